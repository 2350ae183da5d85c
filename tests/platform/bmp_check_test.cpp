#include "platform/bmp_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace dolvane {
namespace {

// A BMP header (file header and 40-byte info header) followed by `pixelBytes` bytes.
std::vector<std::uint8_t> bmp(std::int32_t w, std::int32_t h, std::uint16_t bits, std::uint32_t compression,
                              std::size_t pixelBytes) {
  std::vector<std::uint8_t> b(54 + pixelBytes, 0);
  b[0] = 'B';
  b[1] = 'M';
  const std::uint32_t offset = 54, header = 40;
  std::memcpy(&b[10], &offset, 4);
  std::memcpy(&b[14], &header, 4);
  std::memcpy(&b[18], &w, 4);
  std::memcpy(&b[22], &h, 4);
  std::memcpy(&b[28], &bits, 2);
  std::memcpy(&b[30], &compression, 4);
  return b;
}

TEST(BmpCheck, CompleteAndCutFiles) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool complete;
  } cases[] = {
      {"32 x 32 24-bit, all rows", bmp(32, 32, 24, 0, 32 * 96), true},
      {"rows padded to four bytes", bmp(3, 2, 24, 0, 2 * 12), true},
      {"one row short", bmp(32, 32, 24, 0, 31 * 96), false},
      {"top-down rows", bmp(32, -32, 24, 0, 32 * 96), true},
      {"top-down, cut", bmp(32, -32, 24, 0, 10), false},
      {"huge claim, no pixels", bmp(100000, 100000, 24, 0, 0), false},
      {"claim past 2^63", bmp(0x7fffffff, 0x7fffffff, 32, 0, 0), false},
      {"run-length stream up to its end mark",
       [] {
         auto b = bmp(32, 32, 8, 1, 2);
         b[55] = 1;
         return b;
       }(),
       true},
      {"run-length stream cut before its end", bmp(32, 32, 8, 1, 4), false},
      {"header cut short", std::vector<std::uint8_t>{'B', 'M', 1, 2, 3}, false},
      {"not a bitmap", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(bmpLooksComplete(c.bytes.data(), c.bytes.size()), c.complete) << c.what;
}

// Palette and masks are read right after the header, so they count even when the
// offset points before their end; what lies past the pixels never counts.
TEST(BmpCheck, BytesNeededFollowTheHeaderNotTheFile) {
  constexpr std::uint64_t kTables = 14 + 40 + 16 + 1024;
  const auto farOffset = [] {
    auto b = bmp(2, 2, 24, 0, 0);
    const std::uint32_t offset = 1 << 20;
    std::memcpy(&b[10], &offset, 4);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::optional<std::uint64_t> needed;
  } cases[] = {
      {"1 x 1 24-bit", bmp(1, 1, 24, 0, 4), kTables + 4},
      {"1 x 1 padded", bmp(1, 1, 24, 0, 1 << 20), kTables + 4},
      {"256 x 256 32-bit, top-down", bmp(256, -256, 32, 0, 0), kTables + 256 * 256 * 4},
      {"pixels far into the file", farOffset(), (1u << 20) + 2 * 8},
      {"run-length 8-bit, 4 x 2", bmp(4, 2, 8, 1, 0), kTables + 2 * 4 * 2 + 2 * 2 + 2},
      {"JPEG inside", bmp(4, 2, 24, 4, 0), std::nullopt},
      {"zero width", bmp(0, 2, 24, 0, 0), std::nullopt},
      {"header cut short", std::vector<std::uint8_t>{'B', 'M', 1, 2, 3}, std::nullopt},
      {"not a bitmap", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bmpBytesNeeded(c.bytes.data(), c.bytes.size()), c.needed) << c.what;
}

}  // namespace
}  // namespace dolvane
