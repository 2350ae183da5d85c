#include "editor/line_tool.h"

#include <cstdlib>

namespace dolvane {

void Line::press(Gesture& g, const Press& p) {
  startX = g.stroke.viewX;
  startY = g.stroke.viewY;
  started = true;
  g.canvas.paintCell(p.c, p.r, p.colour);
}

void Line::release(Gesture& g, int button, float x, float y) {
  // Only a gesture whose press started a line draws one: a Shift-press that moved
  // the markers, a Ctrl-press or a middle press must not draw from an old start.
  if (started) drawLineCells(g.canvas, startX, startY, x, y, button == 2 ? g.palette.rightColor : g.palette.leftColor);
  started = false;
}

void Line::drawLineCells(Canvas& canvas, float x1, float y1, float x2, float y2, Colour colour) {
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
    canvas.paintCell(c, r, colour);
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
