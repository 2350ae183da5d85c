#pragma once

#include <algorithm>

#include "platform/colour.h"

namespace dolvane {

// Lighter and darker variants of a colour: the same amount added to every
// channel, each channel limited on one side only. Here, so "splat" can have them
// inline for each of its three thousand pixels.
constexpr Colour tonedBy(Colour c, int amount) {
  const auto channel = [amount](int v) { return std::min(std::max(v + amount, 0), 255); };
  return rgb(channel(redOf(c)), channel(greenOf(c)), channel(blueOf(c)));
}
constexpr Colour toneUp50(Colour c) { return tonedBy(c, 50); }
constexpr Colour toneUp100(Colour c) { return tonedBy(c, 100); }
constexpr Colour toneDown50(Colour c) { return tonedBy(c, -50); }
constexpr Colour toneDown100(Colour c) { return tonedBy(c, -100); }

}  // namespace dolvane
