#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace dolvane {

// A picture box: a fixed pixel area with a back colour, an optional persistent
// picture and the image it shows now. Drawing outside the area is clipped; the
// border is only a flag and never takes pixels from the area.
class Surface {
 public:
  Surface(int width, int height, Colour back = kWhite);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  // Setting the picture repaints: the picture from the top-left corner, the back
  // colour elsewhere; earlier drawings are gone.
  void setPicture(const Picture& picture);  // shares the picture's pixels until either is written
  void setPicture(Picture&& picture);
  // The same, with the pixels copied into memory this surface keeps from the last
  // time: for a snapshot taken on every press, where a shared buffer would make the
  // next stroke on the original copy it all into new memory.
  void setPictureCopy(const Picture& picture);
  void clearPicture();
  const std::optional<Picture>& picture() const { return picture_; }

  // What the surface shows now.
  const Picture& image() const { return image_; }
  // The picture becomes what the surface shows now.
  void commit() { picture_ = image_; }

  Colour backColour() const { return back_; }
  // Like a picture box, a new back colour repaints: the picture over the colour.
  void setBackColour(Colour c);

  bool border() const { return border_; }
  void setBorder(bool on);

  Colour point(int x, int y) const { return image_.pixel(x, y); }
  void pset(int x, int y, Colour c) {
    image_.setPixel(x, y, c);
    touched();
  }
  // A one-pixel line, both end points included.
  void line(int x1, int y1, int x2, int y2, Colour c);
  // Every pixel between the two corners, both included, in either order.
  void fillBox(int x1, int y1, int x2, int y2, Colour c);
  // Full-length lines: columns stepX, 2 stepX ... columns stepX, and rows stepY ...
  // rows stepY, as line() draws them. Drawn a row at a time, which a column of
  // lines drawn one by one is not.
  void gridLines(int stepX, int columns, int stepY, int rows, Colour c);
  // Plain copy of the w x h rectangle of src at (sx, sy) to (dx, dy).
  void paintPicture(const Picture& src, int dx, int dy, int sx = 0, int sy = 0, int w = kSpriteSide,
                    int h = kSpriteSide);
  // Every pixel of src as a factor x factor block from the top-left corner.
  void paintEnlarged(const Picture& src, int factor);

  // Whether the window shows it, for surfaces that are shown at run time.
  bool visible = true;

  // Grows with every change of what is shown, so a view repaints only what changed.
  std::uint64_t revision() const { return revision_; }

 private:
  void repaint();
  void touched() { ++revision_; }
  void gridOnOneColour(int stepX, int columns, int stepY, int rows, Colour c);

  Picture image_;
  std::optional<Picture> picture_;
  Colour back_;
  bool border_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace dolvane
