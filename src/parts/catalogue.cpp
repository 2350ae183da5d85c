#include "parts/catalogue.h"

#include <string>

#include "parts/builtin_set.h"

namespace dolvane {

void Catalogue::optionClick(PartCategory c, int index) {
  if (index < 0 || index >= kVariants) return;
  const auto i = static_cast<std::size_t>(indexOf(c));
  optionOn[i] = index;
  frontSlot[i] = static_cast<std::int16_t>(rowOf(c).frontBase + index);
  sideSlot[i] = static_cast<std::int16_t>(rowOf(c).sideBase + index);
}

void Catalogue::setOption(PartCategory c, int variant) {
  if (optionOn[static_cast<std::size_t>(indexOf(c))] == variant) return;
  optionClick(c, variant);
}

void Catalogue::resetChoices() {
  for (const auto& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    frontSlot[i] = static_cast<std::int16_t>(row.frontBase);
    sideSlot[i] = static_cast<std::int16_t>(row.sideBase);
    optionOn[i] = 0;
  }
}

void Catalogue::fillOrderBoxes() {
  for (std::size_t k = 0; k < kCategories; ++k) {
    frontOrderBoxes[k].addItem("-1");
    backOrderBoxes[k].addItem("-1");
  }
  for (std::size_t k = 0; k < kCategories; ++k)
    for (int v = 0; v <= 10; ++v) {
      frontOrderBoxes[k].addItem(std::to_string(v));
      backOrderBoxes[k].addItem(std::to_string(v));
    }
  // Entry i reads i - 1.
  for (const auto& row : kCatalogue) {
    frontOrderBoxes[static_cast<std::size_t>(row.orderBox)].select(row.defaultFront + 1);
    backOrderBoxes[static_cast<std::size_t>(row.orderBox)].select(row.defaultBack + 1);
  }
}

int Catalogue::orderIn(const ComboBox& box) { return wholeNumberIn(box.text, -1, 10).value_or(-1); }

}  // namespace dolvane
