#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/colour.h"

namespace dolvane {

// A width x height block of colours; what a picture file loads into and what a
// surface keeps as its persistent picture. Reads outside give kNoColour, writes
// outside do nothing: that one rule is stated here and everything relies on it.
//
// Copies share one buffer until one of them is written, and a picture of one
// colour (a new one, or one just filled) keeps no buffer at all: the part lists,
// the slots showing them and the many blank boxes of the windows would otherwise
// each hold pixels of their own. Reading never makes a buffer; the first write does.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Colour fill = kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour pixel(int x, int y) const { return contains(x, y) ? uncheckedPixel(x, y) : kNoColour; }
  void setPixel(int x, int y, Colour c) {
    if (contains(x, y)) writable()[index(x, y)] = c;
  }
  void fill(Colour c);
  // Unchecked: xa ... xb of row y, all inside.
  void fillRow(int y, int xa, int xb, Colour c) {
    Colour* p = writable() + index(xa, y);
    std::fill(p, p + (xb - xa + 1), c);
  }

  // Unchecked: n pixels of row sy of src from column sx, to row dy here from column dx.
  void copyRow(const Picture& src, int sx, int sy, int dx, int dy, int n) {
    Colour* to = writable() + index(dx, dy);
    if (src.pixels_)
      std::copy_n(src.pixels_.get() + src.index(sx, sy), n, to);
    else
      std::fill_n(to, n, src.fill_);
  }

  // Unchecked: the first pixel of row y, for loops that stay inside.
  Colour* row(int y) { return writable() + index(0, y); }

  // For loops that stay inside: no bounds check, unlike pixel().
  Colour uncheckedPixel(int x, int y) const { return pixels_ ? pixels_[index(x, y)] : fill_; }
  // The pixels row by row, or nullptr while the picture is all one colour.
  const Colour* buffer() const { return pixels_.get(); }
  // A copy of every pixel, row by row.
  std::vector<Colour> pixels() const;

  // This picture becomes a copy of src in a buffer of its own, reusing the one it
  // has when the sizes match: for a snapshot taken again and again, where sharing
  // would only move the copy to the next write of the original.
  void copyFrom(const Picture& src);

  // The top-left part of this picture, w x h, padded with fill where it does not reach.
  Picture cropped(int w, int h, Colour fill = kWhite) const;

  bool operator==(const Picture& other) const;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  std::size_t size() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  // The buffer, made or unshared first.
  Colour* writable() {
    if (!pixels_ || pixels_.use_count() != 1) ownBuffer();
    return pixels_.get();
  }
  void ownBuffer();

  int width_ = 0;
  int height_ = 0;
  Colour fill_ = kWhite;  // every pixel's colour while there is no buffer
  std::shared_ptr<Colour[]> pixels_;
};

}  // namespace dolvane
