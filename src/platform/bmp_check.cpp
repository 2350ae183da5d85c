#include "platform/bmp_check.h"

#include <cstdlib>

namespace dolvane {

namespace {
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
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
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return true;
  if (width <= 0 || height == 0 || bits == 0 || bits > 32) return true;  // the reader refuses these itself
  const std::int64_t stride = ((width * bits + 31) / 32) * 4;
  // Row count times stride can pass 2^63; compare by division instead.
  const std::int64_t available = static_cast<std::int64_t>(size) - static_cast<std::int64_t>(offset);
  return available >= 0 && available / stride >= std::llabs(height);
}

}  // namespace dolvane
