#include "editor/canvas.h"

#include <utility>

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

void Canvas::recordState() {
  // The view is kept only when it is not what rendering the image would give.
  Surface rendered(view.width(), view.height());
  rendered.paintEnlarged(workingImage.image(), kCellSize);
  rendered.gridLines(kCellSize, view.width() / kCellSize + 1, kCellSize, view.height() / kCellSize + 1, kBlack);
  History::State state{workingImage.image(), std::nullopt};
  if (!(rendered.image() == view.image())) state.view = view.image();
  history.record(std::move(state));
}

namespace {
void show(Canvas& canvas, const History::State& state) {
  canvas.workingImage.setPicture(state.image);
  if (state.view)
    canvas.view.setPicture(*state.view);
  else
    canvas.renderImageToView();
}
}  // namespace

bool Canvas::stepBack() {
  const History::State* state = history.stepBack();
  if (state) show(*this, *state);
  return state != nullptr;
}

bool Canvas::stepForward() {
  const History::State* state = history.stepForward();
  if (state) show(*this, *state);
  return state != nullptr;
}

}  // namespace dolvane
