#pragma once

#include <cstdint>

namespace dolvane {

// A colour laid out as 0x00BBGGRR: red in the low byte, blue in the third.
using Colour = std::int32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;
// What a read outside a surface or picture returns.
inline constexpr Colour kNoColour = -1;

constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

}  // namespace dolvane
