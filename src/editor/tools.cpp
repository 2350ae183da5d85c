/*
 * Turns mouse events on the view into steps of the tool that toolMode names. A press takes an undo
 * snapshot, moves the stroke to the pressed cell and resets the tools, then places selection
 * corners or goes to the active tool. Moves go straight to that tool, and a release lets it finish
 * before the grid is drawn, the image committed and the state recorded. The tools are made once
 * and kept, so one can hold state between the steps of a gesture.
 */
#include "editor/tools.h"

#include <algorithm>
#include <cmath>

#include "editor/fill_tool.h"
#include "editor/line_tool.h"
#include "editor/paint_tools.h"

namespace dolvane {

namespace {

// Three thousand cells either way keeps a cell's view position inside 16 bits, which
// the line arithmetic relies on; no screen reaches that far.
constexpr int kFarCell = 3000;

template <class T>
std::unique_ptr<Tool> make() {
  return std::make_unique<T>();
}

}  // namespace

// The row number is also the toolMode value, so the rows must stay in the order of the ToolMode
// enum.
const std::array<ToolRow, kToolCount> kToolRows = {{
    {"Draw Tool", "Draw", "tool-pen", make<Draw>},
    {"Eye Droppre Tool", "Select Color", "tool-eyedropper", make<EyeDropper>},
    {"Fill Tool", "Paint Area", "tool-bucket", make<Fill>},
    {"Line Tool", "Line Tool", "tool-line", make<Line>},
}};

int floorDiv(long long a, long long b) {
  // Integer division truncates toward zero, so an inexact quotient of opposite signs is one too
  // high: -3 / 16 gives 0 and is lowered to -1, while -32 / 16 is exact and stays -2.
  long long q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

int cellOf(double position, int cellSize) {
  if (!(position == position)) return 0;  // NaN from a broken event: the top-left cell
  const double cell = std::floor(position / cellSize);
  // Clamped while still a double, because converting a value outside int's range is undefined.
  return static_cast<int>(std::clamp(cell, double{-kFarCell}, double{kFarCell}));
}

Tools::Tools(Canvas& canvas, Palette& palette, Selection& selection)
    : canvas_(canvas), palette_(palette), selection_(selection) {
  for (std::size_t i = 0; i < tools_.size(); ++i) tools_[i] = kToolRows[i].make();
}

const char* Tools::caption(int tool) { return kToolRows[static_cast<std::size_t>(tool)].caption; }

const char* Tools::toolTip(int tool) { return kToolRows[static_cast<std::size_t>(tool)].toolTip; }

const Tool* Tools::tool(int mode) const {
  return mode >= 0 && mode < kToolCount ? tools_[static_cast<std::size_t>(mode)].get() : nullptr;
}

Tool* Tools::active() {
  return toolMode >= 0 && toolMode < kToolCount ? tools_[static_cast<std::size_t>(toolMode)].get() : nullptr;
}

// What a tool kept of a gesture ends with it, whichever tool the gesture went to.
void Tools::endGestures() {
  // toolMode can change between a press and its release, so resetting just the active tool could
  // leave another with half a gesture.
  for (auto& t : tools_) t->begin();
}

void Tools::Image1_Click(int index) {
  if (index < 0 || index >= kToolCount) return;
  shownTool = index;
  toolCaption = caption(index);
  toolMode = static_cast<std::int16_t>(index);
}

void Tools::Picture1_MouseDown(int button, int shift, float x, float y) {
  canvas_.takeUndoSnapshot();
  const int c = cellOf(x);
  const int r = cellOf(y);
  stroke_.viewX = static_cast<float>(kCellSize * c);
  stroke_.viewY = static_cast<float>(kCellSize * r);
  stroke_.pixelX = static_cast<float>(c);
  stroke_.pixelY = static_cast<float>(r);
  endGestures();

  const bool left = button == 1;
  if (!left && button != 2) {
    canvas_.commitWorkingImage();
    return;
  }
  // The whole mask must be 1: Shift with Ctrl gives 3 and goes on to the tool. Left moves the
  // top-left corner, right the bottom-right, and the opposite corner stays.
  if (shift == 1) {
    if (left)
      selection_.placeSelectors(r, selection_.selBottom, c, selection_.selRight);
    else
      selection_.placeSelectors(selection_.selTop, r, selection_.selLeft, c);
    return;
  }
  // Ctrl only holds the left button back; with the right one it means nothing.
  if (left && shift == 2) return;

  Gesture g{canvas_, palette_, stroke_};
  const Colour colour = left ? palette_.leftColor : palette_.rightColor;
  if (Tool* t = active()) t->press(g, Press{c, r, left, colour, canvas_.cellColour(c, r)});
  canvas_.commitWorkingImage();
}

void Tools::Picture1_MouseMove(int button, int, float x, float y) {
  // Here button is a sum, so holding left and right together gives 3 and paints nothing.
  if (button != 1 && button != 2) return;
  Gesture g{canvas_, palette_, stroke_};
  if (Tool* t = active()) t->move(g, button == 1 ? palette_.leftColor : palette_.rightColor, x, y);
}

void Tools::Picture1_MouseUp(int button, int, float x, float y) {
  Gesture g{canvas_, palette_, stroke_};
  // The tool finishes first, since endGestures clears what it kept.
  if (Tool* t = active()) t->release(g, button, x, y);
  endGestures();
  canvas_.drawGrid(kCellSize, kCellSize);
  canvas_.commitWorkingImage();
  canvas_.recordState();
}

}  // namespace dolvane
