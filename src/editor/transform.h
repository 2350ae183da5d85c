#pragma once

#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"

namespace dolvane {

// Moving the selected block by one cell, turning it a quarter turn
// counter-clockwise and mirroring it. None of these takes an undo snapshot.
class Transform {
 public:
  Transform(Canvas& canvas, const Palette& palette, Selection& selection)
      : canvas_(canvas), palette_(palette), selection_(selection) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Surface mirrorScratch{kSpriteSide, kSpriteSide};  // scratch for the mirrors, never shown

  // Arrows 0 left, 1 up, 2 down, 3 right; any button moves.
  void Picture21_MouseUp(int index, int button);
  // "Rotate Selection 90".
  void Command7_Click();
  // Mirror left to right.
  void Picture13_Click() { mirror(true); }
  // Mirror top to bottom.
  void Picture20_Click() { mirror(false); }

  static const char* arrowToolTip(int index);

 private:
  // Cell (c, r) takes the colour the view shows in cell (fromC, fromR).
  void setCellFrom(int c, int r, int fromC, int fromR);
  void mirror(bool leftToRight);

  Canvas& canvas_;
  const Palette& palette_;
  Selection& selection_;
};

}  // namespace dolvane
