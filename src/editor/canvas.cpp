#include "editor/canvas.h"

namespace dolvane {

void Canvas::drawGrid(std::int16_t stepX, std::int16_t stepY) {
  // Lines past the view's edge (320, 330) are clipped away by the surface.
  const int columns = picture1.width() / 10 + 1;
  for (int k = 1; k <= columns; ++k) picture1.line(k * stepX, 0, k * stepX, picture1.height(), kBlack);
  const int rows = picture1.height() / 10 + 1;
  for (int k = 1; k <= rows; ++k) picture1.line(0, k * stepY, picture1.width(), k * stepY, kBlack);
}

void Canvas::fillCellBox(int c, int r, Colour colour) {
  picture1.fillBox(10 * c, 10 * r, 10 * c + 10, 10 * r + 10, colour);
}

void Canvas::renderImageToView() {
  // Painting the 11 x 11 box of every cell, columns outer and rows inner, leaves
  // each view pixel in the colour of the cell it lies in: later boxes cover the
  // shared edges. So the view is the image enlarged ten times, then the grid.
  picture1.paintEnlarged(picture5.image(), 10);
  drawGrid(10, 10);
}

void Canvas::restoreImageFromView() {
  for (int c = 0; c < kCells; ++c)
    for (int r = 0; r < kCells; ++r) picture5.pset(c, r, picture1.point(10 * c + 1, 10 * r + 1));
  commitWorkingImage();
}

void Canvas::paintCell(int c, int r, Colour colour) {
  fillCellBox(c, r, colour);
  picture5.pset(c, r, colour);
}

void Canvas::takeUndoSnapshot() { picture6.setPicture(picture1.image()); }

void Canvas::clear() {
  picture5.fillBox(0, 0, kCells - 1, kCells - 1, kWhite);
  renderImageToView();
  drawGrid(10, 10);
}

void Canvas::undo() {
  picture1.setPicture(picture6.image());
  restoreImageFromView();
}

}  // namespace dolvane
