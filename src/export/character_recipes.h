#pragma once

#include <string>

#include "colours/colour_mapping.h"
#include "export/character_file.h"
#include "parts/catalogue.h"
#include "parts/character_recipe.h"

namespace dolvane {

// The character file of a recipe: its variants, orders and transparent colour,
// the part set it is made from (its name) and the part colours of `colours`
// (none when there is no such mapping).
Character characterOf(const CharacterRecipe& recipe, const std::string& set, const ColourMapping* colours);

// The variant buttons and order boxes as start-up leaves them: variant 0 each, the default orders.
Catalogue startingCatalogue();

// The character's variants and orders set on the variant buttons and order boxes
// as opening it sets them; a value they cannot take leaves what they show.
void applyCharacter(Catalogue& catalogue, const Character& c);

// What opening the character in a window just started builds from.
CharacterRecipe recipeOfCharacter(const Character& c);

}  // namespace dolvane
