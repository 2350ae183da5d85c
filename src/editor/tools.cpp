#include "editor/tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dolvane {

namespace {

// Three thousand cells either way keeps a cell's view position inside 16 bits, which
// the line arithmetic relies on; no screen reaches that far.
constexpr int kFarCell = 3000;

// Division rounded down, also for negative positions left of or above the view.
int floorDiv(long long a, long long b) {
  long long q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

int cellOf(double position, int cellSize) {
  if (!(position == position)) return 0;  // NaN from a broken event: the top-left cell
  const double cell = std::floor(position / cellSize);
  return static_cast<int>(std::clamp(cell, double{-kFarCell}, double{kFarCell}));
}

const char* Tools::caption(int tool) {
  static const char* const kCaptions[] = {"Draw Tool", "Eye Droppre Tool", "Fill Tool", "Line Tool"};
  return kCaptions[tool];
}

const char* Tools::toolTip(int tool) {
  static const char* const kTips[] = {"Draw", "Select Color", "Paint Area", "Line Tool"};
  return kTips[tool];
}

void Tools::Image1_Click(int index) {
  if (index < DrawTool || index > LineTool) return;
  shownTool = index;
  toolCaption = caption(index);
  toolMode = static_cast<std::int16_t>(index);
}

namespace {

// What a tool works on during one gesture.
struct Gesture {
  Tools& tools;
  Canvas& canvas;
  Palette& palette;
  Stroke& stroke;
};

// A left or right press without Shift or Ctrl, on cell (c, r), once the stroke stands there.
struct Press {
  int c, r;
  bool left;
  Colour colour;  // of the pressed button
  Colour under;   // of the pressed cell
};

// One tool's answer to each step of a gesture on the view. A step a tool leaves
// alone does nothing; the handlers do what every tool shares around it.
class Tool {
 public:
  virtual ~Tool() = default;
  virtual void press(Gesture&, const Press&) const {}
  // With the left or right button held, which paints in colour.
  virtual void move(Gesture&, Colour /*colour*/, float /*x*/, float /*y*/) const {}
  // Of any gesture, before the grid is drawn again and the image committed.
  virtual void release(Gesture&, int /*button*/, float /*x*/, float /*y*/) const {}
};

class Draw final : public Tool {
 public:
  void press(Gesture& g, const Press& p) const override { g.canvas.paintCell(p.c, p.r, p.colour); }
  void move(Gesture& g, Colour colour, float x, float y) const override {
    Stroke& s = g.stroke;
    const int c0 = static_cast<int>(s.pixelX);
    const int r0 = static_cast<int>(s.pixelY);
    const int c1 = cellOf(x, g.canvas.cellSize);
    const int r1 = cellOf(y, g.canvas.cellSize);
    // The pointer may jump several cells between two events: the whole rectangle
    // between them is painted, so a fast stroke has no holes.
    g.canvas.view.fillBox(kCellSize * std::min(c0, c1), kCellSize * std::min(r0, r1),
                          kCellSize * (std::max(c0, c1) + 1), kCellSize * (std::max(r0, r1) + 1), colour);
    g.canvas.workingImage.fillBox(c0, r0, c1, r1, colour);
    s.viewX = static_cast<float>(kCellSize * c1);
    s.viewY = static_cast<float>(kCellSize * r1);
    s.pixelX = static_cast<float>(c1);
    s.pixelY = static_cast<float>(r1);
  }
};

class EyeDropper final : public Tool {
 public:
  void press(Gesture& g, const Press& p) const override {
    // A press on the view's rim lies beside every cell: there is nothing to pick.
    if (p.under == kNoColour) return;
    if (p.left) {
      g.palette.setLeftColour(p.under);
      g.palette.fillToneStrip(p.under);
    } else {
      g.palette.setRightColour(p.under);
    }
  }
};

class Fill final : public Tool {
 public:
  void press(Gesture& g, const Press& p) const override {
    if (p.under != p.colour)
      g.tools.floodFill(p.under, p.colour, g.stroke.viewX + kToolSample.x, g.stroke.viewY + kToolSample.y);
  }
};

class Line final : public Tool {
 public:
  void press(Gesture& g, const Press& p) const override {
    g.stroke.lineStartX = g.stroke.viewX;
    g.stroke.lineStartY = g.stroke.viewY;
    g.stroke.lineStarted = true;
    g.canvas.paintCell(p.c, p.r, p.colour);
  }
  void release(Gesture& g, int button, float x, float y) const override {
    // Only a gesture whose press started a line draws one: a Shift-press that moved
    // the markers, a Ctrl-press or a middle press must not draw from an old start.
    if (!g.stroke.lineStarted) return;
    g.tools.drawLineCells(g.stroke.lineStartX, g.stroke.lineStartY, x, y,
                          button == 2 ? g.palette.rightColor : g.palette.leftColor);
  }
};

// The tool a mode names; a mode no palette picture sets does nothing.
const Tool& toolFor(int mode) {
  static const Draw draw;
  static const EyeDropper eyeDropper;
  static const Fill fill;
  static const Line line;
  static const Tool none;
  switch (mode) {
    case DrawTool:
      return draw;
    case EyeDropperTool:
      return eyeDropper;
    case FillTool:
      return fill;
    case LineTool:
      return line;
    default:
      return none;
  }
}

}  // namespace

void Tools::Picture1_MouseDown(int button, int shift, float x, float y) {
  canvas_.takeUndoSnapshot();
  const int c = cellOf(x);
  const int r = cellOf(y);
  stroke_.viewX = static_cast<float>(kCellSize * c);
  stroke_.viewY = static_cast<float>(kCellSize * r);
  stroke_.pixelX = static_cast<float>(c);
  stroke_.pixelY = static_cast<float>(r);
  stroke_.lineStarted = false;

  const bool left = button == 1;
  if (!left && button != 2) {
    canvas_.commitWorkingImage();
    return;
  }
  if (shift == 1) {
    if (left)
      selection_.placeSelectors(r, selection_.selBottom, c, selection_.selRight);
    else
      selection_.placeSelectors(selection_.selTop, r, selection_.selLeft, c);
    return;
  }
  // Ctrl only holds the left button back; with the right one it means nothing.
  if (left && shift == 2) return;

  Gesture g{*this, canvas_, palette_, stroke_};
  const Colour colour = left ? palette_.leftColor : palette_.rightColor;
  toolFor(toolMode).press(g, Press{c, r, left, colour, canvas_.cellColour(c, r)});
  canvas_.commitWorkingImage();
}

void Tools::Picture1_MouseMove(int button, int, float x, float y) {
  if (button != 1 && button != 2) return;
  Gesture g{*this, canvas_, palette_, stroke_};
  toolFor(toolMode).move(g, button == 1 ? palette_.leftColor : palette_.rightColor, x, y);
}

void Tools::Picture1_MouseUp(int button, int, float x, float y) {
  Gesture g{*this, canvas_, palette_, stroke_};
  toolFor(toolMode).release(g, button, x, y);
  stroke_.lineStarted = false;
  canvas_.drawGrid(kCellSize, kCellSize);
  canvas_.commitWorkingImage();
  canvas_.recordState();
}

void Tools::floodFill(Colour oldColour, Colour newColour, float x, float y) {
  // With equal colours a filled cell would still match and the fill would never end.
  if (oldColour == newColour) return;
  if (x < 0 || y < 0 || x > kViewSize || y > kViewSize) return;
  const Surface& view = canvas_.view;
  // Top-left corners of cells still to look at; each filled cell adds at most four,
  // so a fill of all 1024 cells stays a few thousand entries, on the heap.
  std::vector<std::pair<int, int>> pending;
  pending.reserve(64);
  pending.emplace_back(kCellSize * cellOf(x), kCellSize * cellOf(y));
  while (!pending.empty()) {
    const auto [cx, cy] = pending.back();
    pending.pop_back();
    if (view.point(cx + kToolSample.x, cy + kToolSample.y) != oldColour) continue;
    canvas_.paintCell(floorDiv(cx, kCellSize), floorDiv(cy, kCellSize), newColour);
    // A neighbour is looked at when its sample point lies inside the view. Pushed in
    // reverse, so the left neighbour is looked at first, then right, up, down.
    const int below = cy + kCellSize, above = cy - kCellSize, right = cx + kCellSize, left = cx - kCellSize;
    if (below + kToolSample.y < view.height()) pending.emplace_back(cx, below);
    if (above + kToolSample.y > 0) pending.emplace_back(cx, above);
    if (right + kToolSample.x < view.width()) pending.emplace_back(right, cy);
    if (left + kToolSample.x > 0) pending.emplace_back(left, cy);
  }
}

void Tools::drawLineCells(float x1, float y1, float x2, float y2, Colour colour) {
  const int d = kCellSize * cellOf(x1);
  const int f = kCellSize * cellOf(y1);
  const int l = kCellSize * cellOf(x2);
  const int t = kCellSize * cellOf(y2);
  const int dx = l - d;
  const int dy = t - f;
  // Each sample paints the cell its point lies in, in the view and the working
  // image alike, so the saved image is the line the user sees. Samples run through
  // the cells in order, so a cell is painted once however many samples fall in it.
  int lastC = 0, lastR = 0;
  bool any = false;
  const auto sample = [&](int x, int y) {
    const int c = floorDiv(x, kCellSize);
    const int r = floorDiv(y, kCellSize);
    if (any && c == lastC && r == lastR) return;
    canvas_.paintCell(c, r, colour);
    lastC = c;
    lastR = r;
    any = true;
  };
  if (std::abs(dy) <= std::abs(dx)) {
    const int step = dx >= 0 ? 1 : -1;
    for (int x = d;; x += step) {
      sample(x, dx == 0 ? f : f + floorDiv(static_cast<long long>(dy) * (x - d), dx));
      if (x == l) break;
    }
  } else {
    const int step = dy >= 0 ? 1 : -1;
    for (int y = f;; y += step) {
      sample(d + floorDiv(static_cast<long long>(dx) * (y - f), dy), y);
      if (y == t) break;
    }
  }
}

}  // namespace dolvane
