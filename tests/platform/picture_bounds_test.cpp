#include "platform/picture_bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace dolvane {
namespace {

std::size_t scansIn(const std::string& bytes) {
  return jpegScanCount(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Segments as a JPEG writes them: marker, a big-endian length that counts itself, payload.
std::string segment(char marker, const std::string& payload) {
  const auto length = payload.size() + 2;
  return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} + payload;
}

TEST(PictureBounds, ScansAreCountedByMarkersNotByBytesThatLookLikeThem) {
  const std::string soi = "\xFF\xD8", eoi = "\xFF\xD9";
  const std::string sos = segment('\xDA', std::string(8, '\1'));
  // Entropy data with a stuffed 0xFF and a restart marker, neither of which ends the scan.
  const std::string data = std::string("\x12\xFF\x00\x34\xFF\xD0\x56", 7);
  // A comment whose text holds the bytes of a start-of-scan marker.
  const std::string comment = segment('\xFE', "\xFF\xDA\x00\x08 not a scan");
  const struct {
    const char* what;
    std::string bytes;
    std::size_t scans;
  } cases[] = {
      {"one scan", soi + sos + data + eoi, 1},
      {"a comment that holds a marker", soi + comment + sos + data + eoi, 1},
      {"three scans, fill bytes between", soi + sos + data + "\xFF\xFF" + sos + data + sos + eoi, 3},
      {"nothing after the end mark counts", soi + sos + data + eoi + sos + sos, 1},
      {"cut in a segment", soi + sos + data + sos.substr(0, 3), 1},
      {"no scans", soi + eoi, 0},
      {"two bytes", soi, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(scansIn(c.bytes), c.scans) << c.what;
}

TEST(PictureBounds, KindsAreTakenFromTheFirstBytes) {
  const auto kind = [](const std::string& b) {
    return pictureKindOf(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
  };
  EXPECT_EQ(kind("BM...."), PictureKind::Bmp);
  EXPECT_EQ(kind("\x89PNG\r\n"), PictureKind::Png);
  EXPECT_EQ(kind("\xFF\xD8\xFF\xE0"), PictureKind::Jpeg);
  EXPECT_EQ(kind("GIF89a"), PictureKind::Other);
  EXPECT_EQ(kind("/* XPM */"), PictureKind::Other);
  EXPECT_EQ(kind("B"), PictureKind::Other);
  // A 256 x 256 part as a 16-bit RGBA PNG fits its bound; the same bytes twice over do not.
  const std::uint64_t png = largestFileFor(PictureKind::Png, 256, 256);
  EXPECT_GE(png, 256u * 256 * 8 + 256);
  EXPECT_LT(png, 2u * 256 * 256 * 8);
}

}  // namespace
}  // namespace dolvane
