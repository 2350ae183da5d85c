#include "editor/transform.h"

#include <algorithm>
#include <array>

namespace dolvane {

namespace {
constexpr int kLast = kSpriteSide - 1;
// Half of a span rounded down: of an even width the cell left of the middle is the pivot.
int halfDown(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }
}  // namespace

const char* Transform::arrowToolTip(int index) {
  static const char* const kTips[] = {"Move Selection Left", "Move Selection Up", "Move Selection Down",
                                      "Move Selection Right"};
  return index >= 0 && index < 4 ? kTips[index] : "";
}

void Transform::setCellFrom(int c, int r, int fromC, int fromR) {
  const Colour colour = canvas_.cellColour(fromC, fromR);
  // Column or row 32 lies outside the view and holds no colour: the cell keeps its own.
  if (colour == kNoColour) return;
  canvas_.paintCell(c, r, colour);
}

void Transform::Picture21_MouseUp(int index, int) {
  int t = selection_.selTop, b = selection_.selBottom, l = selection_.selLeft, r = selection_.selRight;
  // Each inner loop runs away from its source, so every cell is read before it is overwritten.
  switch (index) {
    case 0:
      for (int row = t; row <= b; ++row)
        for (int c = std::max(l - 1, 0); c <= r; ++c) setCellFrom(c, row, c + 1, row);
      l = std::max(l - 1, 0);
      r = std::max(r - 1, 0);
      break;
    case 1:
      for (int c = l; c <= r; ++c)
        for (int row = std::max(t - 1, 0); row <= b; ++row) setCellFrom(c, row, c, row + 1);
      t = std::max(t - 1, 0);
      b = std::max(b - 1, 0);
      break;
    case 2:
      for (int c = l; c <= r; ++c)
        for (int row = b + 1; row >= std::max(t, 1); --row) setCellFrom(c, row, c, row - 1);
      t = std::min(t + 1, kLast);
      b = std::min(b + 1, kLast);
      break;
    case 3:
      for (int row = t; row <= b; ++row)
        for (int c = r + 1; c >= std::max(l, 1); --c) setCellFrom(c, row, c - 1, row);
      l = std::min(l + 1, kLast);
      r = std::min(r + 1, kLast);
      break;
    default:
      return;
  }
  selection_.placeSelectors(t, b, l, r);
  canvas_.drawGrid(kCellSize, kCellSize);
  canvas_.commitWorkingImage();
  canvas_.recordState();
}

void Transform::Command7_Click() {
  const int t = selection_.selTop, b = selection_.selBottom, l = selection_.selLeft, r = selection_.selRight;
  const Colour background = palette_.rightColor;
  using Grid = std::array<std::array<Colour, kSpriteSide>, kSpriteSide>;  // [column][row]
  Grid source, result;
  for (auto& column : source) column.fill(background);
  for (auto& column : result) column.fill(background);
  for (int c = l; c <= r; ++c)
    for (int row = t; row <= b; ++row) source[c][row] = canvas_.cellColour(c, row);

  // An exact quarter turn in whole cells: a cell a columns right of and b rows
  // below the pivot lands b columns right of and a rows above it.
  const int px = l + halfDown(r - l);
  const int py = t + halfDown(b - t);
  for (int c = l; c <= r; ++c)
    for (int row = t; row <= b; ++row) {
      const int sx = px - (row - py);
      const int sy = py + (c - px);
      if (sx >= 0 && sx <= kLast && sy >= 0 && sy <= kLast) result[c][row] = source[sx][sy];
    }

  for (int c = l; c <= r; ++c)
    for (int row = t; row <= b; ++row) canvas_.fillCellBox(c, row, result[c][row]);
  for (int c = 0; c < kSpriteSide; ++c)
    for (int row = 0; row < kSpriteSide; ++row)
      canvas_.workingImage.pset(c, row,
                                canvas_.view.point(kCellSize * c + kTurnSample.x, kCellSize * row + kTurnSample.y));
  canvas_.drawGrid(kCellSize, kCellSize);
  canvas_.recordState();
}

void Transform::mirror(bool leftToRight) {
  const int t = selection_.selTop, b = selection_.selBottom, l = selection_.selLeft, r = selection_.selRight;
  const Surface& image = canvas_.workingImage;
  // Every scratch pixel is written once, so nothing of an earlier mirror survives there.
  for (int x = 0; x < kSpriteSide; ++x)
    for (int y = 0; y < kSpriteSide; ++y) {
      const Colour k = image.point(x, y);
      const bool selected = l <= x && x <= r && t <= y && y <= b;
      if (!selected)
        mirrorScratch.pset(x, y, k);
      else if (leftToRight)
        mirrorScratch.pset(l + r - x, y, k);
      else
        mirrorScratch.pset(x, t + b - y, k);
    }
  mirrorScratch.commit();
  canvas_.workingImage.setPicture(*mirrorScratch.picture());
  if (!leftToRight) canvas_.commitWorkingImage();
  canvas_.renderImageToView();
  canvas_.recordState();
}

}  // namespace dolvane
