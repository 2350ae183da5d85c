#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>

namespace dolvane {

Surface::Surface(int width, int height, Colour back) : image_(width, height, back), back_(back) {}

void Surface::repaint() {
  image_.fill(back_);
  if (picture_) paintPicture(*picture_, 0, 0, 0, 0, picture_->width(), picture_->height());
  touched();
}

void Surface::setPicture(const Picture& picture) {
  picture_ = picture;
  repaint();
}

void Surface::clearPicture() {
  picture_.reset();
  repaint();
}

void Surface::setBackColor(Colour c) {
  back_ = c;
  repaint();
}

void Surface::setBorder(bool on) {
  if (border_ == on) return;
  border_ = on;
  touched();
}

void Surface::pset(int x, int y, Colour c) {
  image_.setPixel(x, y, c);
  touched();
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c) {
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
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) image_.setPixel(x, y, c);
  touched();
}

void Surface::paintPicture(const Picture& src, int dx, int dy, int sx, int sy, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Colour c = src.pixel(sx + x, sy + y);
      if (c != kNoColour) image_.setPixel(dx + x, dy + y, c);
    }
  touched();
}

}  // namespace dolvane
