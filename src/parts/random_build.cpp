#include "parts/random_build.h"

#include <array>
#include <cmath>

namespace dolvane {

namespace {
// The order of drawing; the variants come from the count of each category's
// current-set front list.
constexpr std::array<PartCategory, 6> kDrawn = {PartCategory::legs, PartCategory::torso, PartCategory::arms,
                                                PartCategory::feet, PartCategory::head,  PartCategory::face};
// The order the radio buttons are turned on in.
constexpr std::array<PartCategory, 6> kShown = {PartCategory::head, PartCategory::face,  PartCategory::arms,
                                                PartCategory::feet, PartCategory::torso, PartCategory::legs};
}  // namespace

void RandomBuild::Command9_Click() {
  keptView.setPicture(canvas_.view.image());
  std::array<int, kCategories> drawn{};
  for (PartCategory c : kDrawn) {
    const int base = rowOf(c).frontBase;
    const int n = parts_.listOfSlot(base).count();
    // In double the product stays below n for every draw below 1.
    int r = static_cast<int>(std::floor(static_cast<double>(rnd_.next()) * n));
    if (r >= n) r = n - 1;
    if (r < 0) r = 0;
    drawn[static_cast<std::size_t>(indexOf(c))] = r;
    catalogue_.frontSlot[static_cast<std::size_t>(indexOf(c))] = static_cast<std::int16_t>(base + r);
  }
  for (PartCategory c : kShown) catalogue_.setOption(c, drawn[static_cast<std::size_t>(indexOf(c))]);
  if (afterDraws_) afterDraws_();
  canvas_.clear();
  builder_.build();
  canvas_.undoSnapshot.setPicture(keptView.image());
}

}  // namespace dolvane
