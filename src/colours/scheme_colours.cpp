/*
 * Recolours the chosen parts from a colour scheme while keeping their shading. drawSchemeColours
 * draws one base colour per group, gathers the shades of each category's front and side pictures
 * through chosenShades, and writes the pairs from schemeTones into the mapping. Pixel counts are
 * kept per slot in ShadeCounts and redone only when the surface's revision or the key differs.
 * Black and key pixels drop out during the count, so no pair is made for them.
 */
#include "colours/scheme_colours.h"

#include <algorithm>
#include <cmath>

#include "editor/tones.h"
#include "platform/geometry.h"

namespace dolvane {

namespace {

constexpr Colour kFillGrey = rgb(224, 224, 224);
constexpr int kToneStep = 50;

int lightnessOf(Colour c) { return redOf(c) + greenOf(c) + blueOf(c); }

void countShades(const Picture& p, Colour key, std::vector<Shade>& shades) {
  const int w = std::min(p.width(), kSpriteSide), h = std::min(p.height(), kSpriteSide);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Colour c = p.uncheckedPixel(x, y);
      if (c == kBlack || c == key) continue;
      const auto it = std::find_if(shades.begin(), shades.end(), [c](const Shade& s) { return s.colour == c; });
      if (it == shades.end())
        shades.push_back({c, 1});
      else
        ++it->pixels;
    }
}

// Needs at least one shade, since the last line would otherwise dereference end(); schemeTones
// returns before calling it when the list is empty.
Colour fillOf(const std::vector<Shade>& shades) {
  const auto grey = std::find_if(shades.begin(), shades.end(), [](const Shade& s) { return s.colour == kFillGrey; });
  if (grey != shades.end()) return kFillGrey;
  // The first of the most used, so the choice does not depend on the sort.
  const auto most = std::max_element(shades.begin(), shades.end(),
                                     [](const Shade& a, const Shade& b) { return a.pixels < b.pixels; });
  return most->colour;
}

}  // namespace

std::size_t drawnEntry(float u, std::size_t n) {
  const auto i = static_cast<std::size_t>(std::floor(static_cast<double>(u) * static_cast<double>(n)));
  return std::min(i, n - 1);
}

const std::vector<Shade>& ShadeCounts::of(const PartSlots& parts, int slot, Colour key) {
  static const std::vector<Shade> kNone;
  if (slot < 0 || slot >= PartSlots::kSlots) return kNone;
  const Surface& s = parts.slot(slot);
  Counted& c = slots_[static_cast<std::size_t>(slot)];
  // The flag is needed because a fresh entry's default revision and key could happen to match the
  // slot's.
  if (!c.counted || c.revision != s.revision() || c.key != key) {
    c.shades.clear();
    countShades(s.image(), key, c.shades);
    c.revision = s.revision();
    c.key = key;
    c.counted = true;
  }
  return c.shades;
}

std::vector<Shade> chosenShades(ShadeCounts& counts, const PartSlots& parts, const Catalogue& catalogue, PartCategory c,
                                Colour key) {
  const auto i = static_cast<std::size_t>(indexOf(c));
  // A copy, so adding the side counts below leaves the cached front counts as they were.
  std::vector<Shade> shades = counts.of(parts, catalogue.frontSlot[i], key);
  for (const Shade& side : counts.of(parts, catalogue.sideSlot[i], key)) {
    const auto it = std::find_if(shades.begin(), shades.end(), [&](const Shade& s) { return s.colour == side.colour; });
    if (it == shades.end())
      shades.push_back(side);
    else
      it->pixels += side.pixels;
  }
  return shades;
}

std::vector<std::pair<Colour, Colour>> schemeTones(const std::vector<Shade>& shades, Colour base, Colour key) {
  std::vector<std::pair<Colour, Colour>> out;
  if (shades.empty()) return out;
  std::vector<int> levels;
  for (const Shade& s : shades) levels.push_back(lightnessOf(s.colour));
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  const auto levelOf = [&levels](Colour c) {
    return static_cast<int>(std::lower_bound(levels.begin(), levels.end(), lightnessOf(c)) - levels.begin());
  };
  const int fillLevel = levelOf(fillOf(shades));
  for (const Shade& s : shades) {
    // Greys 174, 224 and 255 have lightness 522, 672 and 765, so levels 0, 1 and 2; with 224 as
    // the fill they become the base shifted by -50, 0 and +50.
    Colour to = tonedBy(base, (levelOf(s.colour) - fillLevel) * kToneStep);
    // Flipping the lowest bit of each channel moves the tone off the key without leaving 0 to 255.
    if (to == key) to ^= 0x010101;
    out.emplace_back(s.colour, to);
  }
  return out;
}

void drawSchemeColours(const ColourScheme& scheme, ColourMapping& mapping, ShadeCounts& counts, const PartSlots& parts,
                       const Catalogue& catalogue, Colour key, RandomSource& rnd) {
  for (const ColourScheme::Group& group : scheme.groups) {
    const Colour base = group.colours[drawnEntry(rnd.next(), group.colours.size())];
    for (PartCategory c : group.categories) {
      // Walks a copy, because remove changes the category's mappings during the loop.
      const ColourMapping::Table earlier = mapping.of(c);
      for (const auto& [from, to] : earlier) mapping.remove(c, from);
      for (const auto& [from, to] : schemeTones(chosenShades(counts, parts, catalogue, c, key), base, key))
        mapping.set(c, from, to);
    }
  }
}

}  // namespace dolvane
