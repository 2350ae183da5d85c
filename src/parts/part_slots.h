#pragma once

#include <array>
#include <vector>

#include "parts/builtin_set.h"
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

  std::vector<Surface> picture11;
  std::array<ImageList, kPartLists> ilss;  // ilss[n - 1] is ILss n

  const BuiltInLists& builtIn() const { return builtIn_; }

 private:
  BuiltInLists builtIn_;
};

}  // namespace dolvane
