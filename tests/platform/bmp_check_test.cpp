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

}  // namespace
}  // namespace dolvane
