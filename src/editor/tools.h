#pragma once

#include <cstdint>
#include <string>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"

namespace dolvane {

enum ToolMode : std::int16_t { DrawTool = 0, EyeDropperTool = 1, FillTool = 2, LineTool = 3 };

// The cell that holds a view position: rounded down, so -3 lies in cell -1.
// Positions far outside the view (a drag beyond the window) are held to a range
// where the arithmetic stays exact; they are clipped when painted anyway.
int cellOf(double position, int cellSize = kCellSize);

// Where a gesture on the view stands: the cell of its last event, and where a line began.
struct Stroke {
  float viewX = 0, viewY = 0;    // that cell's top-left corner, in view pixels
  float pixelX = 0, pixelY = 0;  // that cell
  float lineStartX = 0, lineStartY = 0;
  // Set by a press that started a line; only such a gesture's release draws one.
  bool lineStarted = false;
};

// The tool palette and the mouse handling of the editor view. Each tool answers the
// press, the moves and the release of a gesture (tools.cpp); the handlers below do
// what every tool shares and hand the rest to the tool the mode names.
class Tools {
 public:
  Tools(Canvas& canvas, Palette& palette, Selection& selection)
      : canvas_(canvas), palette_(palette), selection_(selection) {}
  Tools(const Tools&) = delete;
  Tools& operator=(const Tools&) = delete;

  std::int16_t toolMode = DrawTool;

  // Image2 shows the picture of Image1(image2Tool); Label1 reads label1Caption.
  int shownTool = 0;
  std::string toolCaption = "Draw Tool";

  static const char* caption(int tool);
  static const char* toolTip(int tool);
  void Image1_Click(int index);

  // Buttons 1 left, 2 right, 4 middle (a move gets the sum of those held);
  // shift 1 Shift, 2 Ctrl, 4 Alt, always compared as a whole.
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseUp(int button, int shift, float x, float y);

  // The 4-connected region of cells of oldColour around view position (x, y)
  // becomes newColour; oldColour must differ from newColour.
  void floodFill(Colour oldColour, Colour newColour, float x, float y);
  // The cells from the cell of (x1, y1) to the cell of (x2, y2), in view positions.
  void drawLineCells(float x1, float y1, float x2, float y2, Colour colour);

  const Stroke& stroke() const { return stroke_; }

 private:
  Canvas& canvas_;
  Palette& palette_;
  Selection& selection_;
  Stroke stroke_;
};

}  // namespace dolvane
