#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane::test {

using Cells = std::set<std::pair<int, int>>;

// A started main window model with helpers to speak in cells.
struct EditorTest : testing::Test {
  Harness h;
  MainPainter& m = h.model;
  Canvas& canvas = m.canvas;

  // The centre of a cell in view positions.
  static float at(int cell) { return static_cast<float>(10 * cell + 5); }

  void press(int c, int r, int button = 1, int shift = 0) { m.tools.Picture1_MouseDown(button, shift, at(c), at(r)); }
  void move(int c, int r, int button = 1) { m.tools.Picture1_MouseMove(button, 0, at(c), at(r)); }
  void release(int c, int r, int button = 1) { m.tools.Picture1_MouseUp(button, 0, at(c), at(r)); }
  void click(int c, int r, int button = 1) {
    press(c, r, button);
    release(c, r, button);
  }

  // Puts a picture into the working image and shows it, committed.
  void load(const Picture& picture) {
    canvas.workingImage.setPicture(picture);
    canvas.renderImageToView();
  }

  // What the view shows cell by cell, and the working image.
  Picture view() const { return viewCells(canvas.view); }
  const Picture& image() const { return canvas.workingImage.image(); }
  bool committed() const { return canvas.workingImage.picture() && *canvas.workingImage.picture() == image(); }
};

// Every cell a colour of its own, so moved cells can be traced.
inline Colour tracer(int c, int r) { return rgb(8 * c + 3, 8 * r + 3, 77); }
inline Picture tracerPicture() {
  Picture p(32, 32);
  for (int c = 0; c < 32; ++c)
    for (int r = 0; r < 32; ++r) p.setPixel(c, r, tracer(c, r));
  return p;
}

// White with the given cells in a colour.
inline Picture withCells(const Cells& cells, Colour colour, Colour ground = kWhite) {
  Picture p(32, 32, ground);
  for (auto [c, r] : cells) p.setPixel(c, r, colour);
  return p;
}

inline Cells cellsOf(const Picture& p, Colour colour) {
  Cells cells;
  for (int c = 0; c < p.width(); ++c)
    for (int r = 0; r < p.height(); ++r)
      if (p.uncheckedPixel(c, r) == colour) cells.insert({c, r});
  return cells;
}

}  // namespace dolvane::test
