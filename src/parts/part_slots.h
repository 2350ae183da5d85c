#pragma once

#include <array>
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

  std::vector<Surface> slots;
  std::array<ImageList, kPartLists> currentSetLists;  // ilss[n - 1] is ILss n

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

  // The built-in pictures into the part slots (as many as each list holds)
  // and every choice back to variant 0.
  void loadDefaultSet(Catalogue& choices);
  // The slots' pictures appended to the current-set lists; a list ends at
  // the first slot of its range without a picture.
  void snapshotPartLists();
  // The same copy into emptied lists.
  void refreshPartLists();

 private:
  BuiltInLists builtIn_;
};

}  // namespace dolvane
