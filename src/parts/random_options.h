#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/catalogue.h"
#include "parts/part_slots.h"

namespace dolvane {

using CategorySet = std::array<bool, kCategories>;

// Where the random build's colours come from: none drawn (or the part colours'
// "random colours"), or the colour schemes.
enum class RandomColours { AsTheyAre, FromSchemes };

// Parts > Random Options: per category (by index) whether the random build draws
// it and whether a blank variant may come up; a category not drawn keeps the
// user's choice. The defaults are the button's own: the six body categories
// drawn, blanks allowed, no colours.
struct RandomOptions {
  CategorySet draw{true, true, true, true, true, true, false, false, false, false};
  CategorySet mayBeBlank{true, true, true, true, true, true, true, true, true, true};
  RandomColours colours = RandomColours::AsTheyAre;

  bool draws(PartCategory c) const { return draw[static_cast<std::size_t>(indexOf(c))]; }
  bool allowsBlank(PartCategory c) const { return mayBeBlank[static_cast<std::size_t>(indexOf(c))]; }
  // "Complete figure": all ten drawn; head, torso, arms, legs and feet never blank.
  void setCompleteFigure();
  bool operator==(const RandomOptions&) const = default;
};

RandomOptions completeFigure();

// "legs,head": the categories named, in any order; "" names none. Nothing when a
// name is no category's, and `unknown` says which.
std::optional<CategorySet> categorySetOf(std::string_view list, std::string& unknown);
// The names of the set in panel order, as categorySetOf reads them.
std::string categoryListOf(const CategorySet& set);

// Which variants of the loaded set are blank: front and side picture all the
// transparent colour. Remembered per slot until its picture or the key changes,
// so a batch of thousands looks at each picture once.
class BlankVariants {
 public:
  bool isBlank(const PartSlots& parts, PartCategory c, int variant, Colour key);
  // The variants 0 ... count - 1 that are not blank.
  std::vector<int> nonBlank(const PartSlots& parts, PartCategory c, int count, Colour key);

 private:
  bool slotBlank(const PartSlots& parts, int slot, Colour key);
  struct Known {
    std::uint64_t revision = 0;
    Colour key = kNoColour;
    bool blank = false;
    bool known = false;
  };
  std::array<Known, PartSlots::kSlots> known_{};
};

}  // namespace dolvane
