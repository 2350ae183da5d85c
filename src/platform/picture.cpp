#include "platform/picture.h"

#include <algorithm>

namespace dolvane {

Picture::Picture(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Picture::fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Picture Picture::cropped(int w, int h, Colour fill) const {
  Picture out(w, h, fill);
  const int cw = std::min(w, width_);
  const int ch = std::min(h, height_);
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) out.setPixel(x, y, at(x, y));
  return out;
}

}  // namespace dolvane
