#include "parts/part_slots.h"

#include <utility>

namespace dolvane {

PartSlots::PartSlots(BuiltInLists builtIn) : builtIn_(std::move(builtIn)) {
  picture11.reserve(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    picture11.emplace_back(32, 32, kWhite);
    picture11.back().setBorder(i >= kResults);
    picture11.back().visible = i < 3 || i >= kResults;
  }
}

}  // namespace dolvane
