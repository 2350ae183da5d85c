#pragma once

#include <functional>
#include <vector>

#include "colours/colour_mapping.h"
#include "colours/colour_scheme.h"
#include "colours/scheme_colours.h"
#include "editor/palette.h"
#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "parts/random_options.h"
#include "platform/services.h"

namespace dolvane {

// One of `schemes` drawn as drawSchemeColours draws it. With several, a first
// number picks which; with one, no number is drawn for the choice; with none, nothing is.
void drawFromSchemes(const std::vector<ColourScheme>& schemes, ColourMapping& mapping, ShadeCounts& counts,
                     const PartSlots& parts, const Catalogue& catalogue, Colour key, RandomSource& rnd);

// Where the random build's colours come from once its variants are drawn.
struct ColourDraws {
  RandomColours from = RandomColours::AsTheyAre;
  bool randomColours = false;  // "random colours", when not from the schemes
};

// The colours the random build draws after the variants, from the same generator:
// from the schemes (asked for only then) when `draws` says so, else the palette's
// "random colours" when they are on, else none. The window's part colours and the
// command line both draw through this.
void drawColoursAfterVariants(const ColourDraws& draws,
                              const std::function<const std::vector<ColourScheme>&()>& schemes, ColourMapping& mapping,
                              ShadeCounts& counts, PartSlots& parts, const Catalogue& catalogue, const Palette& palette,
                              RandomSource& rnd);

}  // namespace dolvane
