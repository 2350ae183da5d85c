#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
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
// each hold pixels of their own. A picture of few colours can be kept at one byte
// a pixel beside its colour table, as the built-in parts are: a quarter of the
// memory for the lists and the slots that share them. Reading never makes a
// buffer; the first write makes one of a colour a pixel.
class Picture {
 public:
  static constexpr std::size_t kMaxTable = 256;

  Picture() = default;
  Picture(int width, int height, Colour fill = kWhite);
  // Unchecked: `indices` holds width x height entries row by row, each the place in
  // `table` (1 ... kMaxTable colours) of its pixel's colour. A picture whose pixels
  // are all one colour keeps no buffer, as a new one.
  static Picture indexed(int width, int height, std::span<const Colour> table, std::span<const std::uint8_t> indices);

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
    src.readRow(sx, sy, n, to);
  }
  // Unchecked: n pixels of row y from column x into `out`, however they are kept.
  void readRow(int x, int y, int n, Colour* out) const {
    if (!pixels_)
      std::fill_n(out, n, fill_);
    else if (table_ == 0)
      std::copy_n(pixels_.get() + index(x, y), n, out);
    else
      for (const std::uint8_t* in = indices() + index(x, y); n > 0; --n) *out++ = pixels_[*in++];
  }

  // Unchecked: the first pixel of row y, for loops that stay inside.
  Colour* row(int y) { return writable() + index(0, y); }

  // For loops that stay inside: no bounds check, unlike pixel().
  Colour uncheckedPixel(int x, int y) const {
    if (!pixels_) return fill_;
    const std::size_t i = index(x, y);
    return table_ == 0 ? pixels_[static_cast<std::ptrdiff_t>(i)] : pixels_[indices()[i]];
  }
  // Whether the picture is kept as one colour, with no buffer.
  bool oneColour() const { return !pixels_; }
  // The pixels row by row, or nullptr while the picture is all one colour or kept
  // at one byte a pixel.
  const Colour* buffer() const { return table_ == 0 ? pixels_.get() : nullptr; }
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
  // The buffer of a colour a pixel, made or unshared first.
  Colour* writable() {
    if (!pixels_ || table_ != 0 || pixels_.use_count() != 1) ownBuffer();
    return pixels_.get();
  }
  void ownBuffer();
  // Of a picture kept at one byte a pixel: the bytes, after the table.
  const std::uint8_t* indices() const { return reinterpret_cast<const std::uint8_t*>(pixels_.get() + table_); }

  int width_ = 0;
  int height_ = 0;
  Colour fill_ = kWhite;  // every pixel's colour while there is no buffer
  std::uint16_t table_ = 0;
  // A colour a pixel; or, when table_ is not 0, that many colours and then a byte a pixel.
  std::shared_ptr<Colour[]> pixels_;
};

}  // namespace dolvane
