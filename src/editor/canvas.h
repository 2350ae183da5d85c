#pragma once

#include <cstdint>

#include "editor/history.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace dolvane {

// The working image, its ten-times view with the grid, and one level of undo.
// Cell (c, r) of the view is x = kCellSize c ... kCellSize (c + 1) - 1, and so for y.
class Canvas {
 public:
  Surface workingImage{kSpriteSide, kSpriteSide};  // Picture5
  Surface view{kViewSize, kViewSize};              // Picture1, the editor view
  Surface undoSnapshot{kViewSize, kViewSize};      // Picture6, never shown
  std::int16_t cellSize = kCellSize;

  void drawGrid(std::int16_t stepX, std::int16_t stepY);
  void renderImageToView();
  void restoreImageFromView();
  void paintCell(int c, int r, Colour colour);
  void takeUndoSnapshot();
  void commitWorkingImage() { workingImage.commit(); }

  // The view box of a cell: 11 x 11 pixels, over the grid lines on its right and bottom.
  void fillCellBox(int c, int r, Colour colour);
  // The colour the tools read for a cell, one pixel clear of the grid.
  Colour cellColour(int c, int r) const {
    return view.point(kCellSize * c + kToolSample.x, kCellSize * r + kToolSample.y);
  }

  void clear();
  void undo();

  // The history of the working image and its view, apart from the undo snapshot:
  // Undo Last and the history never touch each other.
  History history;
  // The working image and view as they are now become the history's newest state.
  void recordState();
  // Show the state before or after the current one; false when there is none.
  bool stepBack();
  bool stepForward();

  // "Clear" and "undo" below the editor.
  void Command11_Click() { clear(); }
  void Command18_Click() { undo(); }
};

}  // namespace dolvane
