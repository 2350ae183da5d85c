#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace dolvane {

// For bytes that start like a BMP file: false when the headers are cut short,
// an uncompressed image claims more pixel rows than the file holds, or a
// run-length stream ends before its end mark and its last row. Image
// readers tend to fill the missing rows with black and report success; a cut
// download should load as nothing instead. Bytes that are not a BMP pass.
bool bmpLooksComplete(const std::uint8_t* data, std::size_t size);

// How many bytes from the start a BMP's picture can reach by its headers: the
// pixel offset (or the end of the largest palette, if further) plus the rows of
// pixels, or the longest run-length stream of its size. What follows is never
// read, so a file padded to any size costs what its picture does. Nothing for
// bytes that are no BMP, headers cut short, or a compression sized otherwise.
std::optional<std::uint64_t> bmpBytesNeeded(const std::uint8_t* data, std::size_t size);

// How many bits the red, green and blue values of a 16- or 32-bit BMP carry: 5 each
// for plain 16-bit pixels, the widths of its masks with bit fields, 8 for anything
// else. A reader that widens a 5-bit value by a plain shift turns white into
// (248, 252, 248), which no longer matches white as the transparent colour.
struct ChannelBits {
  int red = 8, green = 8, blue = 8;
  bool narrow() const { return red < 8 || green < 8 || blue < 8; }
};
ChannelBits bmpChannelBits(const std::uint8_t* data, std::size_t size);

}  // namespace dolvane
