#pragma once

#include "editor/tool.h"

namespace dolvane {

// A press marks where a line begins (and paints that cell); the release draws the
// line to the released cell in the colour of the released button.
class Line final : public Tool {
 public:
  void begin() override { started = false; }
  void press(Gesture& g, const Press& p) override;
  void release(Gesture& g, int button, float x, float y) override;

  // The cells from the cell of (x1, y1) to the cell of (x2, y2), in view positions.
  static void drawLineCells(Canvas& canvas, float x1, float y1, float x2, float y2, Colour colour);

  float startX = 0, startY = 0;  // the top-left corner of the pressed cell, in view pixels
  // Set by a press that started a line; only such a gesture's release draws one.
  bool started = false;
};

}  // namespace dolvane
