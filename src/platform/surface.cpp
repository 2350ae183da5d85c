#include "platform/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dolvane {

Surface::Surface(int width, int height, Colour back) : image_(width, height, back), back_(back) {}

void Surface::repaint() {
  if (picture_ && picture_->width() == width() && picture_->height() == height()) {
    image_ = *picture_;  // covers every pixel: nothing of the back colour shows
  } else {
    image_.fill(back_);
    if (picture_) paintPicture(*picture_, 0, 0, 0, 0, picture_->width(), picture_->height());
  }
  touched();
}

void Surface::setPicture(const Picture& picture) {
  picture_ = picture;
  repaint();
}

void Surface::setPictureCopy(const Picture& picture) {
  // The image lets go of the buffer it shares with the kept picture first, so the
  // copy goes into memory already there, and the image shares it again after.
  image_ = Picture(width(), height(), back_);
  if (!picture_) picture_.emplace();
  picture_->copyFrom(picture);
  repaint();
}

void Surface::setPicture(Picture&& picture) {
  picture_ = std::move(picture);
  repaint();
}

void Surface::clearPicture() {
  picture_.reset();
  repaint();
}

void Surface::setBackColour(Colour c) {
  back_ = c;
  repaint();
}

void Surface::setBorder(bool on) {
  if (border_ == on) return;
  border_ = on;
  touched();
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c) {
  if (x1 == x2 || y1 == y2) {
    fillBox(x1, y1, x2, y2, c);
    return;
  }
  // Bresenham over all octants; clipping is the picture's write rule.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    image_.setPixel(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  touched();
}

void Surface::fillBox(int x1, int y1, int x2, int y2, Colour c) {
  const int xa = std::max(std::min(x1, x2), 0);
  const int xb = std::min(std::max(x1, x2), width() - 1);
  const int ya = std::max(std::min(y1, y2), 0);
  const int yb = std::min(std::max(y1, y2), height() - 1);
  if (xa <= xb && ya <= yb) {
    Colour* p = image_.row(ya) + xa;
    const int n = xb - xa + 1;
    for (int y = ya; y <= yb; ++y, p += width()) std::fill_n(p, n, c);
  }
  touched();
}

void Surface::gridLines(int stepX, int columns, int stepY, int rows, Colour c) {
  const int w = width(), h = height();
  if (stepX > 0 && stepY > 0 && image_.oneColour() && w > 0 && h > 0) {
    gridOnOneColour(stepX, columns, stepY, rows, c);
    return;
  }
  if (stepX > 0) {
    const int last = std::min(columns * stepX, w - 1);
    for (int y = 0; y < h; ++y) {
      Colour* p = image_.row(y);
      for (int x = stepX; x <= last; x += stepX) p[x] = c;
    }
  } else {
    for (int k = 1; k <= columns; ++k) line(k * stepX, 0, k * stepX, h, c);
  }
  for (int k = 1; k <= rows; ++k) fillBox(0, k * stepY, w, k * stepY, c);
  touched();
}

void Surface::gridOnOneColour(int stepX, int columns, int stepY, int rows, Colour c) {
  // Two colours: the picture stays at a byte a pixel until something draws on it, as
  // the editor view does from start-up to the first stroke.
  const int w = width(), h = height();
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  const int lastColumn = std::min(columns * stepX, w - 1);
  for (int y = 0; y < h; ++y)
    for (int x = stepX; x <= lastColumn; x += stepX) indices[static_cast<std::size_t>(y * w + x)] = 1;
  for (int k = 1; k <= rows && k * stepY < h; ++k)
    std::fill_n(indices.begin() + static_cast<std::ptrdiff_t>(k * stepY) * w, w, std::uint8_t{1});
  const Colour table[] = {image_.uncheckedPixel(0, 0), c};
  image_ = Picture::indexed(w, h, table, indices);
  touched();
}

void Surface::paintPicture(const Picture& src, int dx, int dy, int sx, int sy, int w, int h) {
  // Clip the rectangle against both pictures, then copy row by row.
  const int x0 = std::max({0, -sx, -dx});
  const int y0 = std::max({0, -sy, -dy});
  const int x1 = std::min({w, src.width() - sx, width() - dx});
  const int y1 = std::min({h, src.height() - sy, height() - dy});
  if (x0 < x1)
    for (int y = y0; y < y1; ++y) image_.copyRow(src, sx + x0, sy + y, dx + x0, dy + y, x1 - x0);
  touched();
}

}  // namespace dolvane

namespace dolvane {

void Surface::paintEnlarged(const Picture& src, int factor) {
  const int h = std::min(src.height() * factor, height());
  const int w = std::min(src.width() * factor, width());
  // Each source row makes one enlarged row, copied to the rest of its block.
  for (int y = 0; y < h; ++y) {
    Colour* out = image_.row(y);
    if (y % factor != 0) {
      std::copy_n(image_.row(y - 1), w, out);
      continue;
    }
    for (int x = 0, sx = 0; x < w; x += factor, ++sx)
      std::fill_n(out + x, std::min(factor, w - x), src.uncheckedPixel(sx, y / factor));
  }
  touched();
}

}  // namespace dolvane
