#pragma once

#include <string>

#include "platform/rgba_picture.h"

namespace dolvane {

// A PNG file's bytes, or why there are none.
struct PngBytes {
  std::string bytes;
  std::string error;  // empty when encoded
  bool ok() const { return error.empty(); }
};

// The picture as a PNG that every reader decodes to exactly its RGBA pixels. A
// picture of at most 256 colours, as sprite sheets are, is written indexed (1, 2, 4
// or 8 bits a pixel, alpha in a tRNS chunk); any other as 8-bit RGBA. The output
// depends only on the pixels, so the same picture always gives the same bytes.
PngBytes encodePng(const RgbaPicture& picture);

}  // namespace dolvane
