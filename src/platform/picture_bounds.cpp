#include "platform/picture_bounds.h"

#include <algorithm>
#include <cstring>

namespace dolvane {

namespace {
bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t n) {
  return size >= n && std::memcmp(data, magic, n) == 0;
}

// Headers, a palette of 256 entries, an ICC profile or EXIF block of some size, comments.
constexpr std::uint64_t kRoom = 256 * 1024;
}  // namespace

PictureKind pictureKindOf(const std::uint8_t* data, std::size_t size) {
  if (startsWith(data, size, "BM", 2)) return PictureKind::Bmp;
  if (startsWith(data, size, "\x89PNG", 4)) return PictureKind::Png;
  if (startsWith(data, size, "\xFF\xD8\xFF", 3)) return PictureKind::Jpeg;
  return PictureKind::Other;
}

const char* kindName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return "BMP";
    case PictureKind::Png:
      return "PNG";
    case PictureKind::Jpeg:
      return "JPEG";
    case PictureKind::Other:
      break;
  }
  return "picture";
}

std::uint64_t largestFileFor(PictureKind kind, std::int64_t width, std::int64_t height) {
  const auto w = static_cast<std::uint64_t>(std::max<std::int64_t>(width, 1));
  const auto h = static_cast<std::uint64_t>(std::max<std::int64_t>(height, 1));
  // Bytes a pixel and bytes a row, at the most: 32 bits or run-length pairs of one
  // pixel each (BMP); 16-bit RGBA and a filter byte a row in each interlace pass
  // (PNG); about three times what quality 100 takes for noise (JPEG); the frames of
  // an animation or pixels spelt out as text (the rest).
  std::uint64_t pixel = 32, row = 0;
  if (kind == PictureKind::Bmp) pixel = 4, row = 4;
  if (kind == PictureKind::Png) pixel = 8, row = 2;
  if (kind == PictureKind::Jpeg) pixel = 4;
  return kRoom + pixel * w * h + row * h;
}

std::size_t jpegScanCount(const std::uint8_t* data, std::size_t size) {
  std::size_t scans = 0;
  std::size_t pos = 2;
  // Outside segments, 0xFF starts a marker; in scan data it is followed by 0 (a
  // stuffed byte) or a restart marker, which have no length.
  while (size >= 2 && pos < size - 1) {
    if (data[pos] != 0xFF) {
      ++pos;
      continue;
    }
    const std::uint8_t marker = data[pos + 1];
    if (marker == 0xFF) {
      ++pos;
    } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
    } else if (marker == 0xD9 || pos + 3 >= size) {
      break;
    } else {
      if (marker == 0xDA) ++scans;
      pos += 2 + (std::size_t{data[pos + 2]} << 8 | data[pos + 3]);
    }
  }
  return scans;
}

}  // namespace dolvane
