#include "colours/chosen_colours.h"

#include <algorithm>
#include <cmath>

namespace dolvane {

namespace {

void addColoursOf(const Surface& slot, Colour key, std::vector<Colour>& colours) {
  const Picture& p = slot.image();
  const int w = std::min(p.width(), 32), h = std::min(p.height(), 32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Colour c = p.uncheckedPixel(x, y);
      if (c != kBlack && c != key && std::find(colours.begin(), colours.end(), c) == colours.end())
        colours.push_back(c);
    }
}

void addColoursOfSlot(PartSlots& parts, int s, Colour key, std::vector<Colour>& colours) {
  if (s >= 0 && s < PartSlots::kSlots) addColoursOf(parts.slot(s), key, colours);
}

int boxOf(float draw) {
  int i = static_cast<int>(std::floor(static_cast<double>(draw) * Palette::kBoxes));
  return std::clamp(i, 0, Palette::kBoxes - 1);
}

}  // namespace

std::vector<Colour> chosenColours(PartSlots& parts, const Catalogue& catalogue, PartCategory c, Colour key) {
  const auto i = static_cast<std::size_t>(indexOf(c));
  std::vector<Colour> colours;
  addColoursOfSlot(parts, catalogue.frontSlot[i], key, colours);
  addColoursOfSlot(parts, catalogue.sideSlot[i], key, colours);
  return colours;
}

void drawRandomColours(ColourMapping& mapping, PartSlots& parts, const Catalogue& catalogue, const Palette& palette,
                       RandomSource& rnd) {
  const Colour key = palette.rightColor;
  for (const CategoryRow& row : kCatalogue)
    for (Colour own : chosenColours(parts, catalogue, row.category, key)) {
      const Colour picked = palette.paletteBoxes[static_cast<std::size_t>(boxOf(rnd.next()))].backColour();
      if (picked == key)
        mapping.remove(row.category, own);
      else
        mapping.set(row.category, own, picked);
    }
}

}  // namespace dolvane
