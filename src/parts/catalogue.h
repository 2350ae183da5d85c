#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace dolvane {

// The ten part categories, in the order of their panels' variant buttons
// (Option1 ... Option10).
enum class PartCategory : int { head, face, arms, feet, torso, legs, hair, helmets, shields, weapons };
inline constexpr int kCategories = 10;
// Order values the build goes through; -1 (or anything else) is not drawn.
inline constexpr int kOrderValues = 12;

constexpr int indexOf(PartCategory c) { return static_cast<int>(c); }

struct CategoryRow {
  PartCategory category;
  const char* caption;  // the panel's caption: the default orders, helmets' back order as 9
  int orderBox;         // k of Combo1(k) / Combo2(k)
  int frontBase;        // slot of variant 0 in the front set; variant v is base + v
  int sideBase;
  int defaultFront;
  int defaultBack;
};

inline constexpr std::array<CategoryRow, kCategories> kCatalogue = {{
    {PartCategory::head, "head (6,4)", 0, 12, 132, 6, 4},
    {PartCategory::face, "face (7,-)", 1, 24, 192, 7, -1},
    {PartCategory::arms, "arms (8,3)", 2, 60, 144, 8, 3},
    {PartCategory::feet, "feet (3,6)", 3, 36, 156, 3, 6},
    {PartCategory::torso, "torso (4,5)", 4, 48, 180, 4, 5},
    {PartCategory::legs, "legs (2,7)", 5, 72, 168, 2, 7},
    {PartCategory::hair, "hair (1,8)", 6, 84, 216, 1, 8},
    {PartCategory::helmets, "helmets (5,9)", 8, 96, 228, 5, 10},
    {PartCategory::shields, "shields (9,2)", 7, 108, 240, 9, 2},
    {PartCategory::weapons, "weapons (10,1)", 9, 120, 204, 10, 1},
}};

constexpr const CategoryRow& rowOf(PartCategory c) { return kCatalogue[static_cast<std::size_t>(indexOf(c))]; }

// The category's name as its panel shows it ("head", "helmets"), the name files use.
inline std::string categoryName(PartCategory c) {
  const std::string_view caption = rowOf(c).caption;
  return std::string(caption.substr(0, caption.find(' ')));
}

// The category whose order boxes have index k.
constexpr PartCategory categoryOfBox(int k) {
  for (const auto& row : kCatalogue)
    if (row.orderBox == k) return row.category;
  return PartCategory::head;
}

// The side view has no order boxes: it is always drawn in this order.
inline constexpr std::array<PartCategory, kCategories> kSideSequence = {
    PartCategory::legs, PartCategory::feet,    PartCategory::torso,   PartCategory::head,    PartCategory::face,
    PartCategory::hair, PartCategory::helmets, PartCategory::shields, PartCategory::weapons, PartCategory::arms};

// The user's choice of one variant per category and the order boxes.
class Catalogue {
 public:
  // Per category: the slots of the chosen variant, front and side.
  std::array<std::int16_t, kCategories> frontSlot{};
  std::array<std::int16_t, kCategories> sideSlot{};
  // Per panel: the variant whose radio button is on.
  std::array<int, kCategories> optionOn{};
  // By order box index k: front order (Combo1) and back order (Combo2).
  std::array<ComboBox, kCategories> frontOrderBoxes;
  std::array<ComboBox, kCategories> backOrderBoxes;

  // A click on variant `index` of a category's radio buttons.
  void optionClick(PartCategory c, int index);
  void Option1_Click(int index) { optionClick(PartCategory::head, index); }
  void Option2_Click(int index) { optionClick(PartCategory::face, index); }
  void Option3_Click(int index) { optionClick(PartCategory::arms, index); }
  void Option4_Click(int index) { optionClick(PartCategory::feet, index); }
  void Option5_Click(int index) { optionClick(PartCategory::torso, index); }
  void Option6_Click(int index) { optionClick(PartCategory::legs, index); }
  void Option7_Click(int index) { optionClick(PartCategory::hair, index); }
  void Option8_Click(int index) { optionClick(PartCategory::helmets, index); }
  void Option9_Click(int index) { optionClick(PartCategory::shields, index); }
  void Option10_Click(int index) { optionClick(PartCategory::weapons, index); }

  // Turns a radio button on; its click handling runs only when it was off.
  void setOption(PartCategory c, int variant);
  // Every choice back to variant 0, its radio buttons on.
  void resetChoices();

  void fillOrderBoxes();
  // The number a box shows; typed text that is no order value counts as -1.
  int frontOrder(PartCategory c) const { return orderIn(frontOrderBoxes[static_cast<std::size_t>(rowOf(c).orderBox)]); }
  int backOrder(PartCategory c) const { return orderIn(backOrderBoxes[static_cast<std::size_t>(rowOf(c).orderBox)]); }

 private:
  static int orderIn(const ComboBox& box);
};

}  // namespace dolvane
