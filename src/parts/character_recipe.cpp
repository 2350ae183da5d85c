/*
 * Copies the catalogue's current choices into a recipe that stands alone, then resolves its slot
 * numbers against a part set to compose three views. Pictures are looked up only at composing
 * time, so a recipe follows whatever the slots then show.
 */
#include "parts/character_recipe.h"

namespace dolvane {

CharacterRecipe recipeOf(const Catalogue& catalogue, Colour key) {
  CharacterRecipe r;
  r.frontSlot = catalogue.frontSlot;
  r.sideSlot = catalogue.sideSlot;
  for (const CategoryRow& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    r.frontOrder[i] = catalogue.frontOrder(row.category);
    r.backOrder[i] = catalogue.backOrder(row.category);
  }
  r.key = key;
  return r;
}

ViewParts viewPartsOf(const std::array<std::int16_t, kCategories>& slots, const PartSlots& parts, Colour key,
                      const PartRecolour* recolour) {
  // Holds pointers to the slots' pictures and to `recolour`, not copies, so `parts` and `recolour`
  // must outlive the result.
  ViewParts out{{}, key, recolour};
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] >= 0 && slots[i] < PartSlots::kSlots) out.pictures[i] = &parts.slot(slots[i]).image();
  return out;
}

CharacterViews composeCharacter(const CharacterRecipe& recipe, const PartSlots& parts, const PartRecolour* recolour) {
  const ViewParts front = viewPartsOf(recipe.frontSlot, parts, recipe.key, recolour);
  return {composeView(layOrderOf(recipe.frontOrder), front), composeView(layOrderOf(recipe.backOrder), front),
          composeView(sideLayOrder(), viewPartsOf(recipe.sideSlot, parts, recipe.key, recolour))};
}

}  // namespace dolvane
