#include "parts/variant_draws.h"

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

std::vector<int> variantCandidates(const PartSlots& parts, const RandomOptions& options, BlankVariants& blanks,
                                   PartCategory c, Colour key) {
  const int n = parts.listOfSlot(rowOf(c).frontBase).count();
  if (!options.allowsBlank(c)) {
    std::vector<int> shown = blanks.nonBlank(parts, c, std::min(n, kVariants), key);
    // A category of blanks only is drawn among them: there is nothing else.
    if (!shown.empty()) return shown;
  }
  std::vector<int> all(static_cast<std::size_t>(std::max(n, 0)));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void drawVariants(Catalogue& catalogue, const PartSlots& parts, const RandomOptions& options, BlankVariants& blanks,
                  Colour key, RandomSource& rnd) {
  std::array<int, kCategories> drawn{};
  for (PartCategory c : kDrawn) {
    if (!options.draws(c)) continue;
    // The number is drawn before the candidates are looked at, so an empty list draws one too.
    const float u = rnd.next();
    const std::vector<int> from = variantCandidates(parts, options, blanks, c, key);
    const int r = from.empty() ? 0 : from[static_cast<std::size_t>(entryFor(u, static_cast<int>(from.size())))];
    drawn[static_cast<std::size_t>(indexOf(c))] = r;
    catalogue.frontSlot[static_cast<std::size_t>(indexOf(c))] = static_cast<std::int16_t>(rowOf(c).frontBase + r);
  }
  for (PartCategory c : kShown)
    if (options.draws(c)) catalogue.setOption(c, drawn[static_cast<std::size_t>(indexOf(c))]);
}

}  // namespace dolvane
