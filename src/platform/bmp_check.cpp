#include "platform/bmp_check.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>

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

namespace {
struct BmpHeader {
  std::uint32_t offset = 0, headerSize = 0, bits = 0, compression = kRgb;
  std::int64_t width = 0, height = 0;
  // Sizes the reader refuses by itself.
  bool refused() const { return width <= 0 || height == 0 || bits == 0 || bits > 32; }
  bool runLength() const { return (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4); }
  bool plain() const { return compression == kRgb || compression == kBitFields || compression == kAlphaBitFields; }
  std::int64_t stride() const { return ((width * bits + 31) / 32) * 4; }
};

// The headers of BMP bytes; nothing when they are cut short.
std::optional<BmpHeader> bmpHeader(const std::uint8_t* data, std::size_t size) {
  if (size < 26) return std::nullopt;
  BmpHeader h;
  h.offset = le32(data + 10);
  h.headerSize = le32(data + 14);
  if (h.headerSize == 12) {  // OS/2 1.x core header
    h.width = le16(data + 18);
    h.height = static_cast<std::int16_t>(le16(data + 20));
    h.bits = le16(data + 24);
  } else {
    if (size < 34) return std::nullopt;
    h.width = static_cast<std::int32_t>(le32(data + 18));
    h.height = static_cast<std::int32_t>(le32(data + 22));
    h.bits = le16(data + 28);
    h.compression = le32(data + 30);
  }
  return h;
}
bool isBmp(const std::uint8_t* data, std::size_t size) { return size >= 2 && data[0] == 'B' && data[1] == 'M'; }
}  // namespace

bool bmpLooksComplete(const std::uint8_t* data, std::size_t size) {
  if (!isBmp(data, size)) return true;
  const std::optional<BmpHeader> h = bmpHeader(data, size);
  if (!h) return false;
  if (h->refused()) return true;
  if (h->runLength())
    return h->offset <= size && rleReachesItsEnd(data, size, h->offset, std::llabs(h->height), h->compression == kRle4);
  if (!h->plain()) return true;
  // Row count times stride can pass 2^63; compare by division instead.
  const std::int64_t available = static_cast<std::int64_t>(size) - static_cast<std::int64_t>(h->offset);
  return available >= 0 && available / h->stride() >= std::llabs(h->height);
}

std::optional<std::uint64_t> bmpBytesNeeded(const std::uint8_t* data, std::size_t size) {
  if (!isBmp(data, size)) return std::nullopt;
  const std::optional<BmpHeader> h = bmpHeader(data, size);
  if (!h || h->refused() || (!h->plain() && !h->runLength())) return std::nullopt;
  // The reader takes the masks and up to 256 palette entries right after the
  // header, wherever the pixel offset points.
  const std::uint64_t tables = 14 + std::uint64_t{h->headerSize} + 16 + 256 * 4;
  const auto rows = static_cast<std::uint64_t>(std::llabs(h->height));
  const auto width = static_cast<std::uint64_t>(h->width);
  // A run-length stream is longest with a run of one pixel for each: two bytes a
  // pixel, two to end each row and two to end the bitmap.
  const std::uint64_t pixels =
      h->runLength() ? 2 * width * rows + 2 * rows + 2 : static_cast<std::uint64_t>(h->stride()) * rows;
  return std::max<std::uint64_t>(h->offset, tables) + pixels;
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
