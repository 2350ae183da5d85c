#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "colours/colour_mapping.h"
#include "colours/colour_scheme.h"
#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "platform/services.h"

namespace dolvane {

// A colour of a part and how many of its pixels have it.
struct Shade {
  Colour colour = kNoColour;
  int pixels = 0;
};

// The shades of each part slot's picture, counted once until the picture or the key changes.
class ShadeCounts {
 public:
  const std::vector<Shade>& of(const PartSlots& parts, int slot, Colour key);

 private:
  struct Counted {
    std::uint64_t revision = 0;
    Colour key = kNoColour;
    bool counted = false;
    std::vector<Shade> shades;
  };
  std::array<Counted, PartSlots::kSlots> slots_;
};

// The colours of the category's chosen front and side pictures with their
// pixel counts, as chosenColours lists them: without black and the transparent key.
std::vector<Shade> chosenShades(ShadeCounts& counts, const PartSlots& parts, const Catalogue& catalogue, PartCategory c,
                                Colour key);

// What each shade is drawn in for a base colour. The fill (light grey 224, or
// the most used shade in a part without it) becomes the base; every other shade
// becomes the base one tone step (50 on each channel) lighter or darker for each
// level of lightness it lies above or below the fill, so shading survives in the
// same order of lightness. Black is not among the shades, so outlines stay black.
// No shade is drawn in `key`: a step that lands on it is moved off by one.
std::vector<std::pair<Colour, Colour>> schemeTones(const std::vector<Shade>& shades, Colour base, Colour key);

// The scheme's colours for the chosen variants: one draw per group in the
// scheme's order picks a base, and every category of the group is drawn through
// schemeTones of it (its earlier mappings gone). Categories in no group keep theirs.
void drawSchemeColours(const ColourScheme& scheme, ColourMapping& mapping, ShadeCounts& counts, const PartSlots& parts,
                       const Catalogue& catalogue, Colour key, RandomSource& rnd);

// Entry floor(u n) of a list of n > 0 for a draw u in [0, 1).
std::size_t drawnEntry(float u, std::size_t n);

}  // namespace dolvane
