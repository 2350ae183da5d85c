#pragma once

#include <string>
#include <vector>

#include "platform/rgba_picture.h"

namespace dolvane {

// A GIF file's bytes, or why there are none.
struct GifBytes {
  std::string bytes;
  std::string error;  // empty when encoded
  bool ok() const { return error.empty(); }
};

// An animated GIF that loops for ever: frame i shown for delaysMs[i] (GIF keeps
// hundredths of a second), every frame replacing the one before. The frames share
// one colour table; transparent pixels become the GIF's transparent colour, and
// only pixels that are wholly transparent or wholly opaque can be kept, at most 255
// colours besides the transparent one. The frames must all have the size of the
// first. The same frames always give the same bytes.
GifBytes encodeGif(const std::vector<RgbaPicture>& frames, const std::vector<int>& delaysMs);

}  // namespace dolvane
