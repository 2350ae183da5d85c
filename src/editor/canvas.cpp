#include "editor/canvas.h"

namespace dolvane {

void Canvas::drawGrid(std::int16_t stepX, std::int16_t stepY) {
  // Lines past the view's edge are clipped away by the surface.
  const int columns = view.width() / kCellSize + 1;
  const int rows = view.height() / kCellSize + 1;
  view.gridLines(stepX, columns, stepY, rows, kBlack);
}

void Canvas::fillCellBox(int c, int r, Colour colour) {
  view.fillBox(kCellSize * c, kCellSize * r, kCellSize * (c + 1), kCellSize * (r + 1), colour);
}

void Canvas::renderImageToView() {
  // Painting the 11 x 11 box of every cell, columns outer and rows inner, leaves
  // each view pixel in the colour of the cell it lies in: later boxes cover the
  // shared edges. So the view is the image enlarged a cell a pixel, then the grid.
  view.paintEnlarged(workingImage.image(), kCellSize);
  drawGrid(kCellSize, kCellSize);
}

void Canvas::restoreImageFromView() {
  for (int c = 0; c < kSpriteSide; ++c)
    for (int r = 0; r < kSpriteSide; ++r)
      workingImage.pset(c, r, view.point(kCellSize * c + kUndoSample.x, kCellSize * r + kUndoSample.y));
  commitWorkingImage();
}

void Canvas::paintCell(int c, int r, Colour colour) {
  fillCellBox(c, r, colour);
  workingImage.pset(c, r, colour);
}

void Canvas::takeUndoSnapshot() { undoSnapshot.setPictureCopy(view.image()); }

void Canvas::clear() {
  workingImage.fillBox(0, 0, kSpriteSide - 1, kSpriteSide - 1, kWhite);
  renderImageToView();
  drawGrid(kCellSize, kCellSize);
}

void Canvas::undo() {
  view.setPicture(undoSnapshot.image());
  restoreImageFromView();
}

}  // namespace dolvane
