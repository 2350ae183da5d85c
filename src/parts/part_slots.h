#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "parts/builtin_set.h"
#include "parts/catalogue.h"
#include "platform/image_list.h"
#include "platform/surface.h"

namespace dolvane {

// The 252 slots of results (0 ... 11) and parts (12 ... 251), the built-in
// lists they are filled from and the current-set lists ILss1 ... ILss20.
class PartSlots {
 public:
  static constexpr int kSlots = 252;
  static constexpr int kResults = 12;

  explicit PartSlots(BuiltInLists builtIn);

  std::vector<Surface> slots;                         // Picture11(i)
  std::array<ImageList, kPartLists> currentSetLists;  // currentSetLists[n - 1] is ILss n

  const BuiltInLists& builtIn() const { return builtIn_; }

  // Which set was loaded last: "built-in", or the folder of a custom set.
  static constexpr const char* kBuiltInSetName = "built-in";
  std::string setName = kBuiltInSetName;

  // ILss n covers the slots 12 n ... 12 n + 11.
  static constexpr int firstSlotOf(int n) { return kVariants * n; }
  ImageList& listOfSlot(int slot) { return currentSetLists[static_cast<std::size_t>(slot / kVariants - 1)]; }
  const ImageList& listOfSlot(int slot) const {
    return currentSetLists[static_cast<std::size_t>(slot / kVariants - 1)];
  }
  Surface& slot(int i) { return slots[static_cast<std::size_t>(i)]; }
  const Surface& slot(int i) const { return slots[static_cast<std::size_t>(i)]; }

  // Pose pictures belong to the still picture a slot showed when they were given:
  // once a picture of other pixels takes its place, by whatever path, the slot has
  // none. Only the slots of the legs, feet and arms ranges, front and side, take them.
  static bool takesPoses(int slot) { return slot >= kResults && slot < kSlots && listTakesPoses(slot / kVariants - 1); }
  // The slot's pose for `step`, or null for none.
  const Picture* pose(int slot, PoseStep step) const;
  // The poses for the picture the slot shows now, each cut or padded to 32 x 32 as
  // the slot shows its picture; a slot that takes none keeps none.
  void setPoses(int slot, PosePictures poses);
  void clearPoses(int slot) { setPoses(slot, {}); }
  bool hasPoses(int slot) const { return pose(slot, PoseStep::a) || pose(slot, PoseStep::b); }
  // Grows with every setPoses, so a view of the poses can tell it is behind without
  // comparing pictures (a slot's own picture has its revision).
  std::uint64_t posesRevision() const { return posesRevision_; }

  // The built-in pictures and their poses into the part slots (as many as each
  // list holds) and every choice back to variant 0.
  void loadDefaultSet(Catalogue& choices);
  // The slots' pictures appended to the current-set lists; a list ends at
  // the first slot of its range without a picture.
  void snapshotPartLists();
  // The same copy into emptied lists.
  void refreshPartLists();

 private:
  struct SlotPoses {
    PosePictures steps;
    std::optional<Picture> still;  // the picture they were given for
  };
  std::vector<SlotPoses> poses_;
  std::uint64_t posesRevision_ = 0;
  BuiltInLists builtIn_;
};

}  // namespace dolvane
