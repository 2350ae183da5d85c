#include "editor/tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dolvane {

namespace {

// Three thousand cells either way keeps ten times a cell inside 16 bits, which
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
  image2Tool = index;
  label1Caption = caption(index);
  toolMode = static_cast<std::int16_t>(index);
}

void Tools::Picture1_MouseDown(int button, int shift, float x, float y) {
  canvas_.takeUndoSnapshot();
  const int c = cellOf(x);
  const int r = cellOf(y);
  viewX = static_cast<float>(10 * c);
  viewY = static_cast<float>(10 * r);
  pixelX = static_cast<float>(c);
  pixelY = static_cast<float>(r);
  lineStarted_ = false;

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

  const Colour colour = left ? palette_.leftColor : palette_.rightColor;
  const Colour under = canvas_.cellColour(c, r);
  switch (toolMode) {
    case DrawTool:
      canvas_.paintCell(c, r, colour);
      break;
    case EyeDropperTool:
      // A press on the view's rim lies beside every cell: there is nothing to pick.
      if (under == kNoColour) break;
      if (left) {
        palette_.setLeftColor(under);
        palette_.fillToneStrip(under);
      } else {
        palette_.setRightColor(under);
      }
      break;
    case FillTool:
      if (under != colour) floodFill(under, colour, viewX + 2, viewY + 2);
      break;
    case LineTool:
      lineStartX = viewX;
      lineStartY = viewY;
      lineStarted_ = true;
      canvas_.paintCell(c, r, colour);
      break;
    default:
      break;
  }
  canvas_.commitWorkingImage();
}

void Tools::Picture1_MouseMove(int button, int, float x, float y) {
  if (toolMode != DrawTool) return;
  Colour colour;
  if (button == 1)
    colour = palette_.leftColor;
  else if (button == 2)
    colour = palette_.rightColor;
  else
    return;
  const int c0 = static_cast<int>(pixelX);
  const int r0 = static_cast<int>(pixelY);
  const int c1 = cellOf(x, canvas_.cellSize);
  const int r1 = cellOf(y, canvas_.cellSize);
  // The pointer may jump several cells between two events: the whole rectangle
  // between them is painted, so a fast stroke has no holes.
  canvas_.picture1.fillBox(10 * std::min(c0, c1), 10 * std::min(r0, r1), 10 * std::max(c0, c1) + 10,
                           10 * std::max(r0, r1) + 10, colour);
  canvas_.picture5.fillBox(c0, r0, c1, r1, colour);
  viewX = static_cast<float>(10 * c1);
  viewY = static_cast<float>(10 * r1);
  pixelX = static_cast<float>(c1);
  pixelY = static_cast<float>(r1);
}

void Tools::Picture1_MouseUp(int button, int, float x, float y) {
  // Only a gesture whose press started a line draws one: a Shift-press that moved
  // the markers, a Ctrl-press or a middle press must not draw from an old start.
  if (toolMode == LineTool && lineStarted_)
    drawLineCells(lineStartX, lineStartY, x, y, button == 2 ? palette_.rightColor : palette_.leftColor);
  lineStarted_ = false;
  canvas_.drawGrid(10, 10);
  canvas_.commitWorkingImage();
}

void Tools::floodFill(Colour oldColour, Colour newColour, float x, float y) {
  // With equal colours a filled cell would still match and the fill would never end.
  if (oldColour == newColour) return;
  if (x < 0 || y < 0 || x > 320 || y > 320) return;
  const Surface& view = canvas_.picture1;
  // Top-left corners of cells still to look at; each filled cell adds at most four,
  // so a fill of all 1024 cells stays a few thousand entries, on the heap.
  std::vector<std::pair<int, int>> pending;
  pending.reserve(64);
  pending.emplace_back(10 * cellOf(x), 10 * cellOf(y));
  while (!pending.empty()) {
    const auto [cx, cy] = pending.back();
    pending.pop_back();
    if (view.point(cx + 2, cy + 2) != oldColour) continue;
    canvas_.paintCell(floorDiv(cx, 10), floorDiv(cy, 10), newColour);
    // Pushed in reverse, so the left neighbour is looked at first, then right, up, down.
    if (cy + 12 < view.height()) pending.emplace_back(cx, cy + 10);
    if (cy - 8 > 0) pending.emplace_back(cx, cy - 10);
    if (cx + 12 < view.width()) pending.emplace_back(cx + 10, cy);
    if (cx - 8 > 0) pending.emplace_back(cx - 10, cy);
  }
}

void Tools::drawLineCells(float x1, float y1, float x2, float y2, Colour colour) {
  const int d = 10 * cellOf(x1);
  const int f = 10 * cellOf(y1);
  const int l = 10 * cellOf(x2);
  const int t = 10 * cellOf(y2);
  const int dx = l - d;
  const int dy = t - f;
  // Each sample paints the cell its point lies in, in the view and the working
  // image alike, so the saved image is the line the user sees. Samples run through
  // the cells in order, so a cell is painted once however many samples fall in it.
  int lastC = 0, lastR = 0;
  bool any = false;
  const auto sample = [&](int x, int y) {
    const int c = floorDiv(x, 10);
    const int r = floorDiv(y, 10);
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
