#include "export/character_state.h"

#include "export/character_recipes.h"

namespace dolvane {

Character characterShown(const MainPainter& m, const ColourMapping* colours) {
  return characterOf(recipeOf(m.catalogue, m.palette.rightColor), m.parts.setName, colours);
}

void openCharacterInto(MainPainter& m, const Character& c, ColourMapping* colours) {
  applyCharacter(m.catalogue, c);
  m.palette.setRightColour(c.transparent);
  if (colours) *colours = c.colours;
  m.builder.Command8_Click();
}

}  // namespace dolvane
