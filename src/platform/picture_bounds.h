#pragma once

#include <cstddef>
#include <cstdint>

namespace dolvane {

// The picture formats whose files are bounded by their own rules; the rest share one.
enum class PictureKind { Bmp, Png, Jpeg, Other };

// What the bytes are, by their first bytes, whatever the file is named.
PictureKind pictureKindOf(const std::uint8_t* data, std::size_t size);
// "BMP", "PNG", "JPEG" or "picture", as a message names it.
const char* kindName(PictureKind kind);

// The most bytes a file of `kind` can need for a `width` x `height` picture: its
// pixels at the densest the format stores them (16-bit RGBA for PNG, 32 bits for a
// BMP, quality 100 without subsampling several times over for JPEG; animations and
// text formats far more), and room for headers, palettes, colour profiles and
// comments. Part files are refused past this for the largest part, so a folder of
// large files loads in a moment instead of being read through.
std::uint64_t largestFileFor(PictureKind kind, std::int64_t width, std::int64_t height);

// The scans of a JPEG: its start-of-scan segments, counted by walking its markers
// up to the end mark. Encoders write 10 for a colour picture in progressive order,
// at most 24 (six for each of four components); each further scan makes the
// decoder go over the picture again.
std::size_t jpegScanCount(const std::uint8_t* data, std::size_t size);
inline constexpr std::size_t kMaxJpegScans = 100;

}  // namespace dolvane
