#include "editor/paint_tools.h"

#include <algorithm>

namespace dolvane {

void Draw::press(Gesture& g, const Press& p) { g.canvas.paintCell(p.c, p.r, p.colour); }

void Draw::move(Gesture& g, Colour colour, float x, float y) {
  Stroke& s = g.stroke;
  const int c0 = static_cast<int>(s.pixelX);
  const int r0 = static_cast<int>(s.pixelY);
  const int c1 = cellOf(x, g.canvas.cellSize);
  const int r1 = cellOf(y, g.canvas.cellSize);
  // The pointer may jump several cells between two events: the whole rectangle
  // between them is painted, so a fast stroke has no holes.
  g.canvas.view.fillBox(kCellSize * std::min(c0, c1), kCellSize * std::min(r0, r1), kCellSize * (std::max(c0, c1) + 1),
                        kCellSize * (std::max(r0, r1) + 1), colour);
  g.canvas.workingImage.fillBox(c0, r0, c1, r1, colour);
  s.viewX = static_cast<float>(kCellSize * c1);
  s.viewY = static_cast<float>(kCellSize * r1);
  s.pixelX = static_cast<float>(c1);
  s.pixelY = static_cast<float>(r1);
}

void EyeDropper::press(Gesture& g, const Press& p) {
  // A press on the view's rim lies beside every cell: there is nothing to pick.
  if (p.under == kNoColour) return;
  if (p.left) {
    g.palette.setLeftColour(p.under);
    g.palette.fillToneStrip(p.under);
  } else {
    g.palette.setRightColour(p.under);
  }
}

}  // namespace dolvane
