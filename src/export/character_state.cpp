#include "export/character_state.h"

namespace dolvane {

Character characterShown(const MainPainter& m, const ColourMapping* colours) {
  Character c;
  for (const auto& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    c.variants[i] = m.catalogue.optionOn[i];
    c.front[i] = m.catalogue.frontOrder(row.category);
    c.back[i] = m.catalogue.backOrder(row.category);
  }
  c.transparent = m.palette.rightColor;
  c.set = m.parts.setName;
  if (colours) c.colours = *colours;
  return c;
}

void openCharacterInto(MainPainter& m, const Character& c, ColourMapping* colours) {
  for (const auto& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    m.catalogue.optionClick(row.category, c.variants[i]);
    // Entry e of an order box reads e - 1.
    const auto k = static_cast<std::size_t>(row.orderBox);
    m.catalogue.frontOrderBoxes[k].select(c.front[i] + 1);
    m.catalogue.backOrderBoxes[k].select(c.back[i] + 1);
  }
  m.palette.setRightColour(c.transparent);
  if (colours) *colours = c.colours;
  m.builder.Command8_Click();
}

}  // namespace dolvane
