#pragma once

#include "editor/tool.h"

namespace dolvane {

// Fills the 4-connected region of the pressed cell's colour with the button's colour.
class Fill final : public Tool {
 public:
  void press(Gesture& g, const Press& p) override;

  // The 4-connected region of cells of oldColour around view position (x, y)
  // becomes newColour; nothing happens when the two are equal.
  static void floodFill(Canvas& canvas, Colour oldColour, Colour newColour, float x, float y);
};

}  // namespace dolvane
