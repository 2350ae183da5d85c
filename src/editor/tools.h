#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"
#include "editor/tool.h"

namespace dolvane {

enum ToolMode : std::int16_t { DrawTool = 0, EyeDropperTool = 1, FillTool = 2, LineTool = 3 };

inline constexpr int kToolCount = 4;

// One row per tool of the palette, in the order of its pictures: what Label1 reads
// when it is chosen, its picture's tool tip, the name of that picture among the
// program's icons and the class that answers its gestures.
// Adding a tool is a row here and a class of its own.
struct ToolRow {
  const char* caption;
  const char* toolTip;
  const char* icon;
  std::unique_ptr<Tool> (*make)();
};
extern const std::array<ToolRow, kToolCount> kToolRows;

// The tool palette and the mouse handling of the editor view. Each tool answers the
// press, the moves and the release of a gesture (its own class); the handlers below
// do what every tool shares and hand the rest to the tool the mode names.
class Tools {
 public:
  Tools(Canvas& canvas, Palette& palette, Selection& selection);
  Tools(const Tools&) = delete;
  Tools& operator=(const Tools&) = delete;

  std::int16_t toolMode = DrawTool;

  // Image2 shows the picture of Image1(shownTool); Label1 reads toolCaption.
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

  const Stroke& stroke() const { return stroke_; }
  // The tool a mode names, or null for a mode no palette picture sets.
  const Tool* tool(int mode) const;

 private:
  Tool* active();
  void endGestures();

  Canvas& canvas_;
  Palette& palette_;
  Selection& selection_;
  Stroke stroke_;
  std::array<std::unique_ptr<Tool>, kToolCount> tools_;
};

}  // namespace dolvane
