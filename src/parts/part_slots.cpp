/*
 * Holds the slots' pictures and ties each slot's poses to the still picture they were given for.
 * Poses are not erased when a picture changes; the lookup compares pictures and hides them, so
 * they count again if the same picture returns. The current-set lists do not follow the slots by
 * themselves and need a refresh.
 */
#include "parts/part_slots.h"

#include <algorithm>
#include <utility>

namespace dolvane {

PartSlots::PartSlots(BuiltInLists builtIn) : poses_(kSlots), builtIn_(std::move(builtIn)) {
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
    const int count = std::min(static_cast<int>(list.size()), kVariants);
    for (int i = 0; i < count; ++i) {
      slot(firstSlotOf(n) + i).setPicture(list[static_cast<std::size_t>(i)]);
      // Must follow setPicture, since setPoses records the picture the slot shows at that moment
      // and pose() later compares against it.
      setPoses(firstSlotOf(n) + i, builtIn_.poses[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)]);
    }
  }
  choices.resetChoices();
  setName = kBuiltInSetName;
}

const Picture* PartSlots::pose(int slot, PoseStep step) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  const SlotPoses& p = poses_[static_cast<std::size_t>(slot)];
  const auto& picture = p.steps[static_cast<std::size_t>(step)];
  // Shared pixels make this a pointer comparison while the picture is the one they were given for.
  if (!picture || p.still != this->slot(slot).picture()) return nullptr;
  // Points into the stored poses, so the next setPoses for this slot makes it stale.
  return &*picture;
}

void PartSlots::setPoses(int slot, PosePictures poses) {
  if (slot < 0 || slot >= kSlots) return;
  SlotPoses& p = poses_[static_cast<std::size_t>(slot)];
  if (!takesPoses(slot)) poses = {};
  for (auto& pose : poses)
    if (pose && (pose->width() != kSpriteSide || pose->height() != kSpriteSide))
      pose = pose->cropped(kSpriteSide, kSpriteSide, this->slot(slot).backColour());
  p.steps = std::move(poses);
  p.still = this->slot(slot).picture();
  ++posesRevision_;
}

void PartSlots::snapshotPartLists() {
  for (int n = 1; n <= kPartLists; ++n)
    for (int s = firstSlotOf(n); s < firstSlotOf(n) + kVariants; ++s)
      currentSetLists[static_cast<std::size_t>(n - 1)].add(s - firstSlotOf(n) + 1, slot(s).picture());
}

// A list takes a picture only at count + 1, so without the clearing a filled list would keep its
// old pictures.
void PartSlots::refreshPartLists() {
  for (auto& list : currentSetLists) list.clear();
  snapshotPartLists();
}

}  // namespace dolvane
