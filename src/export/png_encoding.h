#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rgba_picture.h"

namespace dolvane {

// A PNG file's bytes, or why there are none.
struct PngBytes {
  std::string bytes;
  std::string error;  // empty when encoded
  bool ok() const { return error.empty(); }
};

// The colours of an indexed PNG: those that are not opaque first, so the tRNS chunk
// that gives their alpha is as short as it can be; otherwise in order of first use.
struct PngPalette {
  std::vector<RgbaPicture::Pixel> colours;
  int transparentCount = 0;
};

// Collects a picture's colours in the order its rows show them, row by row, so
// that a picture written in bands can choose its format before the first band.
class ColourCollector {
 public:
  void add(const RgbaPicture::Pixel* pixels, std::size_t count);
  // Nothing once more than 256 colours were seen.
  std::optional<PngPalette> palette() const;

 private:
  std::vector<RgbaPicture::Pixel> seen_;
  bool tooMany_ = false;
};

// A PNG written a band of rows at a time, so that only the band need be in memory.
// With a palette it is indexed and every pixel must be one of its colours.
class PngStream {
 public:
  PngStream(int width, int height, std::optional<PngPalette> palette);
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  // `count` rows of the picture's width, the next ones from the top.
  void writeRows(const RgbaPicture::Pixel* pixels, int count);
  // The file, once every row was written.
  PngBytes finish();

 private:
  struct State;
  State* state_;
};

// The picture as a PNG that every reader decodes to exactly its RGBA pixels. A
// picture of at most 256 colours, as sprite sheets are, is written indexed (1, 2, 4
// or 8 bits a pixel, alpha in a tRNS chunk); any other as 8-bit RGBA. The output
// depends only on the pixels, so the same picture always gives the same bytes.
PngBytes encodePng(const RgbaPicture& picture);

}  // namespace dolvane
