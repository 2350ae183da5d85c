#pragma once

#include <algorithm>
#include <vector>

#include "platform/colour.h"

namespace dolvane {

// A width x height block of colours; what a picture file loads into and what a
// surface keeps as its persistent picture. Reads outside give kNoColour, writes
// outside do nothing: that one rule is stated here and everything relies on it.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Colour fill = kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour pixel(int x, int y) const { return contains(x, y) ? at(x, y) : kNoColour; }
  void setPixel(int x, int y, Colour c) {
    if (contains(x, y)) pixels_[index(x, y)] = c;
  }
  void fill(Colour c);
  // Unchecked: xa ... xb of row y, all inside.
  void fillRow(int y, int xa, int xb, Colour c) {
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(index(xa, y)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(index(xb, y)) + 1, c);
  }

  // Unchecked: n pixels of row sy of src from column sx, to row dy here from column dx.
  void copyRow(const Picture& src, int sx, int sy, int dx, int dy, int n) {
    const auto from = src.pixels_.begin() + static_cast<std::ptrdiff_t>(src.index(sx, sy));
    std::copy(from, from + n, pixels_.begin() + static_cast<std::ptrdiff_t>(index(dx, dy)));
  }

  // Unchecked: the first pixel of row y, for loops that stay inside.
  Colour* row(int y) { return pixels_.data() + index(0, y); }

  // Unchecked access for loops that stay inside.
  Colour at(int x, int y) const { return pixels_[index(x, y)]; }
  const std::vector<Colour>& pixels() const { return pixels_; }

  // The top-left part of this picture, w x h, padded with fill where it does not reach.
  Picture cropped(int w, int h, Colour fill = kWhite) const;

  bool operator==(const Picture&) const = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace dolvane
