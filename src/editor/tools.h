#pragma once

#include <cstdint>
#include <string>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"

namespace dolvane {

enum ToolMode : std::int16_t { DrawTool = 0, EyeDropperTool = 1, FillTool = 2, LineTool = 3 };

// The tool palette and the mouse handling of the editor view.
class Tools {
 public:
  Tools(Canvas& canvas, Palette& palette, Selection& selection)
      : canvas_(canvas), palette_(palette), selection_(selection) {}

  std::int16_t toolMode = DrawTool;
  float viewX = 0, viewY = 0, pixelX = 0, pixelY = 0;
  float lineStartX = 0, lineStartY = 0;

  // Image2 shows the picture of Image1(image2Tool); Label1 reads label1Caption.
  int image2Tool = 0;
  std::string label1Caption = "Draw Tool";

  static const char* caption(int tool);
  void Image1_Click(int index);

 private:
  Canvas& canvas_;
  Palette& palette_;
  Selection& selection_;
};

}  // namespace dolvane
