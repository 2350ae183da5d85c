/*
 * Sets up the slot surfaces and copies pictures from the built-in lists into the slots, and from
 * the slots into the current-set lists. Lists count from 1 but sit at index n - 1.
 */
#include "parts/part_slots.h"

#include <algorithm>
#include <utility>

namespace dolvane {

PartSlots::PartSlots(BuiltInLists builtIn) : builtIn_(std::move(builtIn)) {
  slots.reserve(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    slots.emplace_back(kSpriteSide, kSpriteSide, kWhite);
    slots.back().setBorder(i >= kResults);
    slots.back().visible = i < 3 || i >= kResults;
  }
}

void PartSlots::loadDefaultSet(Catalogue& choices) {
  for (int n = 1; n <= kPartLists; ++n) {
    const auto& list = builtIn_[static_cast<std::size_t>(n - 1)];
    // The cap stops a long list running into the next list's slots; a shorter one leaves its
    // remaining slots untouched.
    const int count = std::min(static_cast<int>(list.size()), kVariants);
    for (int i = 0; i < count; ++i) slot(firstSlotOf(n) + i).setPicture(list[static_cast<std::size_t>(i)]);
  }
  choices.resetChoices();
  setName = kBuiltInSetName;
}

// Pictures go in under numbers from 1: for list 2, slot 24 is added as 1.
void PartSlots::snapshotPartLists() {
  for (int n = 1; n <= kPartLists; ++n)
    for (int s = firstSlotOf(n); s < firstSlotOf(n) + kVariants; ++s)
      currentSetLists[static_cast<std::size_t>(n - 1)].add(s - firstSlotOf(n) + 1, slot(s).picture());
}

void PartSlots::refreshPartLists() {
  for (auto& list : currentSetLists) list.clear();
  snapshotPartLists();
}

}  // namespace dolvane
