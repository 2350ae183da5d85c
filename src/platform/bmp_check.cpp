#include "platform/bmp_check.h"

#include <bit>
#include <cstdlib>

namespace dolvane {

namespace {
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// A run-length stream is whole when it reaches its end-of-bitmap mark, or the end
// of its last row, before its bytes run out.
bool rleReachesItsEnd(const std::uint8_t* data, std::size_t size, std::size_t pos, std::int64_t rows, bool nibbles) {
  std::int64_t row = 0;
  while (row < rows) {
    if (size < 2 || pos > size - 2) return false;
    const std::uint8_t count = data[pos], code = data[pos + 1];
    pos += 2;
    if (count != 0) continue;  // a run of one colour
    if (code == 0) {           // end of a row
      ++row;
    } else if (code == 1) {  // end of the bitmap
      return true;
    } else if (code == 2) {  // a move right and up
      if (pos > size - 2) return false;
      row += data[pos + 1];
      pos += 2;
    } else {  // `code` pixels as they are, padded to 16 bits
      const std::size_t bytes = nibbles ? (code + 1u) / 2u : code;
      pos += (bytes + 1u) & ~std::size_t{1};
      if (pos > size) return false;
    }
  }
  return true;
}
}  // namespace

bool bmpLooksComplete(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return true;
  if (size < 26) return false;
  const std::uint32_t offset = le32(data + 10);
  const std::uint32_t headerSize = le32(data + 14);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = kRgb;
  if (headerSize == 12) {  // OS/2 1.x core header
    width = le16(data + 18);
    height = static_cast<std::int16_t>(le16(data + 20));
    bits = le16(data + 24);
  } else {
    if (size < 34) return false;
    width = static_cast<std::int32_t>(le32(data + 18));
    height = static_cast<std::int32_t>(le32(data + 22));
    bits = le16(data + 28);
    compression = le32(data + 30);
  }
  if (width <= 0 || height == 0 || bits == 0 || bits > 32) return true;  // the reader refuses these itself
  if ((compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4))
    return offset <= size && rleReachesItsEnd(data, size, offset, std::llabs(height), compression == kRle4);
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return true;
  const std::int64_t stride = ((width * bits + 31) / 32) * 4;
  // Row count times stride can pass 2^63; compare by division instead.
  const std::int64_t available = static_cast<std::int64_t>(size) - static_cast<std::int64_t>(offset);
  return available >= 0 && available / stride >= std::llabs(height);
}

ChannelBits bmpChannelBits(const std::uint8_t* data, std::size_t size) {
  if (size < 34 || data[0] != 'B' || data[1] != 'M' || le32(data + 14) < 40) return {};
  const std::uint32_t bits = le16(data + 28);
  const std::uint32_t compression = le32(data + 30);
  if (bits == 16 && compression == kRgb) return {5, 5, 5};
  if ((bits != 16 && bits != 32) || (compression != kBitFields && compression != kAlphaBitFields)) return {};
  // The masks follow the 40-byte header, or are its continuation in the longer ones.
  if (size < 66) return {};
  const auto width = [](std::uint32_t mask) {
    const int w = std::popcount(mask);
    return w >= 1 && w < 8 ? w : 8;
  };
  return {width(le32(data + 54)), width(le32(data + 58)), width(le32(data + 62))};
}

}  // namespace dolvane
