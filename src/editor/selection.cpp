#include "editor/selection.h"

namespace dolvane {

Selection::Selection() {
  picture17.emplace_back(10, 10, kWhite);
  picture17[0].left = 440;
  picture17[0].top = 200;
  picture18.emplace_back(10, 10, kWhite);
  picture18[0].left = 120;
  picture18[0].top = 520;
}

void Selection::createStrips() {
  for (int i = 1; i < kStripCells; ++i) {
    Surface v = picture17[0];
    v.top = picture17[0].top + i * picture17[0].height();
    v.visible = true;
    picture17.push_back(v);
    Surface h = picture18[0];
    h.left = picture18[0].left + i * picture18[0].width();
    h.visible = true;
    picture18.push_back(h);
  }
}

void Selection::placeSelectors(int top, int bottom, int left, int right) {
  selTop = top;
  selBottom = bottom;
  selLeft = left;
  selRight = right;
}

}  // namespace dolvane
