#pragma once

#include <array>
#include <cstdint>

#include "parts/catalogue.h"
#include "parts/composer.h"
#include "parts/part_slots.h"
#include "platform/picture.h"

namespace dolvane {

// Everything a character's pictures are composed from besides the part set: the
// chosen variants' slots, the two orders and the transparent colour. It is what
// the variant buttons and order boxes hold, with no window behind it, so the
// build, the command line, the random crowds and the animations share it.
struct CharacterRecipe {
  std::array<std::int16_t, kCategories> frontSlot{};  // by category, as Catalogue holds them
  std::array<std::int16_t, kCategories> sideSlot{};
  std::array<int, kCategories> frontOrder{};  // by category; -1 lays nothing
  std::array<int, kCategories> backOrder{};
  Colour key = kWhite;
  bool operator==(const CharacterRecipe&) const = default;
};

// What the variant buttons and order boxes of `catalogue` say now, with `key` as the transparent colour.
CharacterRecipe recipeOf(const Catalogue& catalogue, Colour key);

// The pictures the slots of `slots` show in `parts` (a number that is no part slot lays nothing), for the composer.
ViewParts viewPartsOf(const std::array<std::int16_t, kCategories>& slots, const PartSlots& parts, Colour key,
                      const PartRecolour* recolour);

// Front, back and side, as the build lays them: the back view lays the front
// pictures in the back order, the side view the side pictures in the side order.
using CharacterViews = std::array<Picture, 3>;
CharacterViews composeCharacter(const CharacterRecipe& recipe, const PartSlots& parts,
                                const PartRecolour* recolour = nullptr);

}  // namespace dolvane
