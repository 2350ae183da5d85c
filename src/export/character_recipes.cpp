#include "export/character_recipes.h"

namespace dolvane {

Character characterOf(const CharacterRecipe& recipe, const std::string& set, const ColourMapping* colours) {
  Character c;
  for (const auto& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    c.variants[i] = recipe.frontSlot[i] - row.frontBase;
    c.front[i] = recipe.frontOrder[i];
    c.back[i] = recipe.backOrder[i];
  }
  c.transparent = recipe.key;
  c.set = set;
  if (colours) c.colours = *colours;
  return c;
}

Catalogue startingCatalogue() {
  Catalogue catalogue;
  catalogue.resetChoices();
  catalogue.fillOrderBoxes();
  return catalogue;
}

void applyCharacter(Catalogue& catalogue, const Character& c) {
  for (const auto& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    catalogue.optionClick(row.category, c.variants[i]);
    // Entry e of an order box reads e - 1.
    const auto k = static_cast<std::size_t>(row.orderBox);
    catalogue.frontOrderBoxes[k].select(c.front[i] + 1);
    catalogue.backOrderBoxes[k].select(c.back[i] + 1);
  }
}

CharacterRecipe recipeOfCharacter(const Character& c) {
  Catalogue catalogue = startingCatalogue();
  applyCharacter(catalogue, c);
  return recipeOf(catalogue, c.transparent);
}

}  // namespace dolvane
