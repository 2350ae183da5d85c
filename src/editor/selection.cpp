#include "editor/selection.h"

#include <algorithm>

namespace dolvane {

namespace {

template <std::size_t N>
std::array<Surface, N> cells() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Surface, N>{((void)I, Surface(kCellSize, kCellSize, kWhite))...};
  }
  (std::make_index_sequence<N>{});
}

void fillCell(Surface& cell, Colour c) { cell.fillBox(0, 0, kCellSize, kCellSize, c); }

// A marker cell is one colour throughout; its middle says which.
Colour markerOf(const Surface& cell) { return cell.point(kCellSize / 2, kCellSize / 2); }

int bound(int i) { return std::clamp(i, 0, kSpriteSide - 1); }

}  // namespace

Selection::Selection() : rowSelectors(cells<kSpriteSide>()), columnSelectors(cells<kSpriteSide>()) {
  for (int i = 1; i < kSpriteSide; ++i) rowSelectors[i].visible = columnSelectors[i].visible = false;
}

void Selection::createStrips() {
  // Each new cell is a fresh copy of cell 0: its colours and size, not its drawings;
  // the window places it a cell further on.
  const auto load = [](const Surface& first, Surface& cell) {
    cell.clearPicture();
    cell.setBackColour(first.backColour());
    cell.setBorder(first.border());
  };
  for (int i = 1; i < kSpriteSide; ++i) {
    Surface& v = rowSelectors[i];
    load(rowSelectors[0], v);
    v.visible = true;
    Surface& h = columnSelectors[i];
    load(columnSelectors[0], h);
    h.visible = true;
  }
}

void Selection::placeSelectors(int top, int bottom, int left, int right) {
  selTop = bound(top);
  selBottom = bound(bottom);
  selLeft = bound(left);
  selRight = bound(right);
  // The old markers are found by their colour, not remembered.
  for (int i = 0; i < kSpriteSide; ++i)
    for (Surface* cell : {&rowSelectors[i], &columnSelectors[i]}) {
      if (markerOf(*cell) == kFirstMarker) fillCell(*cell, kNoMarker);
      if (markerOf(*cell) == kLastMarker) fillCell(*cell, kNoMarker);
    }
  // Red after blue: a one-row (one-column) selection shows red.
  fillCell(rowSelectors[selTop], kFirstMarker);
  fillCell(rowSelectors[selBottom], kLastMarker);
  fillCell(columnSelectors[selLeft], kFirstMarker);
  fillCell(columnSelectors[selRight], kLastMarker);
}

void Selection::Picture17_MouseUp(int index, int button) {
  if (index < 0 || index >= kSpriteSide) return;
  if (button == 1)
    placeSelectors(index, selBottom, selLeft, selRight);
  else if (button == 2)
    placeSelectors(selTop, index, selLeft, selRight);
}

void Selection::Picture18_MouseUp(int index, int button) {
  if (index < 0 || index >= kSpriteSide) return;
  if (button == 1)
    placeSelectors(selTop, selBottom, index, selRight);
  else if (button == 2)
    placeSelectors(selTop, selBottom, selLeft, index);
}

}  // namespace dolvane
