#include "editor/fill_tool.h"

#include <utility>
#include <vector>

namespace dolvane {

void Fill::press(Gesture& g, const Press& p) {
  if (p.under != p.colour)
    floodFill(g.canvas, p.under, p.colour, g.stroke.viewX + kToolSample.x, g.stroke.viewY + kToolSample.y);
}

void Fill::floodFill(Canvas& canvas, Colour oldColour, Colour newColour, float x, float y) {
  // With equal colours a filled cell would still match and the fill would never end.
  if (oldColour == newColour) return;
  if (x < 0 || y < 0 || x > kViewSize || y > kViewSize) return;
  const Surface& view = canvas.view;
  // Top-left corners of cells still to look at; each filled cell adds at most four,
  // so a fill of all 1024 cells stays a few thousand entries, on the heap.
  std::vector<std::pair<int, int>> pending;
  pending.reserve(64);
  pending.emplace_back(kCellSize * cellOf(x), kCellSize * cellOf(y));
  while (!pending.empty()) {
    const auto [cx, cy] = pending.back();
    pending.pop_back();
    if (view.point(cx + kToolSample.x, cy + kToolSample.y) != oldColour) continue;
    canvas.paintCell(floorDiv(cx, kCellSize), floorDiv(cy, kCellSize), newColour);
    // A neighbour is looked at when its sample point lies inside the view. Pushed in
    // reverse, so the left neighbour is looked at first, then right, up, down.
    const int below = cy + kCellSize, above = cy - kCellSize, right = cx + kCellSize, left = cx - kCellSize;
    if (below + kToolSample.y < view.height()) pending.emplace_back(cx, below);
    if (above + kToolSample.y > 0) pending.emplace_back(cx, above);
    if (right + kToolSample.x < view.width()) pending.emplace_back(right, cy);
    if (left + kToolSample.x > 0) pending.emplace_back(left, cy);
  }
}

}  // namespace dolvane
