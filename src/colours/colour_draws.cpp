#include "colours/colour_draws.h"

#include "colours/chosen_colours.h"

namespace dolvane {

void drawFromSchemes(const std::vector<ColourScheme>& schemes, ColourMapping& mapping, ShadeCounts& counts,
                     const PartSlots& parts, const Catalogue& catalogue, Colour key, RandomSource& rnd) {
  if (schemes.empty()) return;
  const std::size_t which = schemes.size() > 1 ? drawnEntry(rnd.next(), schemes.size()) : 0;
  drawSchemeColours(schemes[which], mapping, counts, parts, catalogue, key, rnd);
}

void drawColoursAfterVariants(const ColourDraws& draws,
                              const std::function<const std::vector<ColourScheme>&()>& schemes, ColourMapping& mapping,
                              ShadeCounts& counts, PartSlots& parts, const Catalogue& catalogue, const Palette& palette,
                              RandomSource& rnd) {
  if (draws.from == RandomColours::FromSchemes)
    drawFromSchemes(schemes(), mapping, counts, parts, catalogue, palette.rightColor, rnd);
  else if (draws.randomColours)
    drawRandomColours(mapping, parts, catalogue, palette, rnd);
}

}  // namespace dolvane
