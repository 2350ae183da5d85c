#include "parts/random_build.h"

#include <array>
#include <cmath>
#include <numeric>

namespace dolvane {

namespace {
// The order of drawing: the six the button has always drawn, then the four it
// draws only when the options say so. The variants come from the count of each
// category's current-set front list.
constexpr std::array<PartCategory, kCategories> kDrawn = {
    PartCategory::legs, PartCategory::torso, PartCategory::arms,    PartCategory::feet,    PartCategory::head,
    PartCategory::face, PartCategory::hair,  PartCategory::helmets, PartCategory::shields, PartCategory::weapons};
// The order the radio buttons are turned on in.
constexpr std::array<PartCategory, kCategories> kShown = {
    PartCategory::head, PartCategory::face, PartCategory::arms,    PartCategory::feet,    PartCategory::torso,
    PartCategory::legs, PartCategory::hair, PartCategory::helmets, PartCategory::shields, PartCategory::weapons};

// Entry floor(u n) of n; the first for n = 0.
int entryFor(float u, int n) {
  // In double the product stays below n for every draw below 1.
  int r = static_cast<int>(std::floor(static_cast<double>(u) * n));
  if (r >= n) r = n - 1;
  if (r < 0) r = 0;
  return r;
}
}  // namespace

std::vector<int> RandomBuild::candidates(PartCategory c) {
  const int n = parts_.listOfSlot(rowOf(c).frontBase).count();
  if (!options.allowsBlank(c)) {
    std::vector<int> shown = blanks_.nonBlank(parts_, c, std::min(n, kVariants), palette_.rightColor);
    // A category of blanks only is drawn among them: there is nothing else.
    if (!shown.empty()) return shown;
  }
  std::vector<int> all(static_cast<std::size_t>(std::max(n, 0)));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

int RandomBuild::drawVariant(PartCategory c) {
  const float u = rnd_.next();
  const std::vector<int> from = candidates(c);
  return from.empty() ? 0 : from[static_cast<std::size_t>(entryFor(u, static_cast<int>(from.size())))];
}

void RandomBuild::Command9_Click() {
  keptView.setPicture(canvas_.view.image());
  std::array<int, kCategories> drawn{};
  for (PartCategory c : kDrawn) {
    if (!options.draws(c)) continue;
    const int r = drawVariant(c);
    const int base = rowOf(c).frontBase;
    drawn[static_cast<std::size_t>(indexOf(c))] = r;
    catalogue_.frontSlot[static_cast<std::size_t>(indexOf(c))] = static_cast<std::int16_t>(base + r);
  }
  for (PartCategory c : kShown)
    if (options.draws(c)) catalogue_.setOption(c, drawn[static_cast<std::size_t>(indexOf(c))]);
  if (afterDraws_) afterDraws_();
  canvas_.clear();
  builder_.build();
  canvas_.undoSnapshot.setPicture(keptView.image());
}

}  // namespace dolvane
