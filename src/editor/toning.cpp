#include "editor/toning.h"

#include <string>

#include "editor/tones.h"

namespace dolvane {

void Toning::fillCombo3() {
  percentageBox.items.clear();
  for (int p = 5; p <= 100; p += 5) percentageBox.addItem(std::to_string(p));
  percentageBox.select(3);
}

std::optional<int> Toning::percentage() const {
  if (percentageBox.listIndex >= 0 && percentageBox.listIndex < static_cast<int>(percentageBox.items.size()))
    return wholeNumberIn(percentageBox.items[static_cast<std::size_t>(percentageBox.listIndex)], 0, 100);
  return wholeNumberIn(percentageBox.text, 0, 100);
}

void Toning::tonePixel(Surface& s, int x, int y, int p) {
  const Colour k = s.point(x, y);
  if (k == kWhite) return;
  const float u = rnd_.next();
  if (!(u * 100.0f < static_cast<float>(p))) return;
  // The same number picks the step by its quarter of [0, 1): toneUp100, toneUp50,
  // toneDown50, toneDown100. Looked up rather than branched on: the quarter is random,
  // and a branch on it would be mispredicted for most of the pixels.
  constexpr int kSteps[] = {100, 50, -50, -100};
  s.pset(x, y, tonedBy(k, kSteps[static_cast<int>(u * 4.0f)]));
}

void Toning::Command17_Click() {
  const std::optional<int> p = percentage();
  if (!p) return;
  auto& [front, back, side] = results_;
  canvas_.takeUndoSnapshot();
  // Interleaved, so the three surfaces draw from one sequence in a fixed order.
  for (int x = 0; x < kSpriteSide; ++x)
    for (int y = 0; y < kSpriteSide; ++y) {
      tonePixel(canvas_.workingImage, x, y, *p);
      tonePixel(back, x, y, *p);
      tonePixel(side, x, y, *p);
    }
  canvas_.commitWorkingImage();
  front.setPicture(canvas_.workingImage.image());
  canvas_.renderImageToView();  // with its grid
  canvas_.recordState();
  front.commit();
  back.commit();
  side.commit();
}

}  // namespace dolvane
