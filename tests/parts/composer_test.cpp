// The composer on its own: views from pictures and orders, with no window model.
#include "parts/composer.h"

#include <gtest/gtest.h>

#include "parts/parts_fixtures.h"

namespace dolvane {
namespace {

using test::cross;
using test::layering;
using Names = std::vector<std::string>;

constexpr Colour kGreen = rgb(0, 255, 0);

std::array<Picture, kCategories> crosses() {
  std::array<Picture, kCategories> p;
  for (const auto& row : kCatalogue) p[static_cast<std::size_t>(indexOf(row.category))] = cross(row.category, 0);
  return p;
}

ViewParts partsOf(const std::array<Picture, kCategories>& pictures, Colour key = kWhite) {
  ViewParts parts{{}, key, nullptr};
  for (std::size_t i = 0; i < pictures.size(); ++i) parts.pictures[i] = &pictures[i];
  return parts;
}

// Orders by category, in category order: head face arms feet torso legs hair helmets shields weapons.
using Orders = std::array<int, kCategories>;

TEST(Composer, LaysByOrderValueAndATieLaysOnlyTheHigherBox) {
  struct Case {
    const char* name;
    Orders orders;
    Names laid;
  } cases[] = {
      {"every value once",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {"head", "face", "arms", "feet", "torso", "legs", "hair", "helmets", "shields", "weapons"}},
      {"reversed",
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
       {"weapons", "shields", "helmets", "hair", "legs", "torso", "feet", "arms", "face", "head"}},
      // Head has box 0 and face box 1: at a tie face is laid and head not at all.
      {"head and face tie", {3, 3, 0, 1, 2, -1, -1, -1, -1, -1}, {"arms", "feet", "torso", "face"}},
      {"-1 and values past 11 lay nothing", {-1, 12, 0, 100, -5, 11, -1, -1, -1, -1}, {"arms", "legs"}},
      {"nothing", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {}},
  };
  const auto pictures = crosses();
  for (const auto& c : cases)
    EXPECT_EQ(layering(composeView(layOrderOf(c.orders), partsOf(pictures))), c.laid) << c.name;
  EXPECT_EQ(layering(composeView(sideLayOrder(), partsOf(pictures))),
            (Names{"legs", "feet", "torso", "head", "face", "hair", "helmets", "shields", "weapons", "arms"}));
}

TEST(Composer, KeyPixelsAreLeftOutAndAMissingOrSmallPictureLaysWhatItHas) {
  Picture red(32, 32, kRed);
  red.setPixel(3, 4, kBlue);  // the key of this view
  Picture small(2, 2, kGreen);
  ViewParts parts{{}, kBlue, nullptr};
  parts.pictures[static_cast<std::size_t>(indexOf(PartCategory::legs))] = &red;
  parts.pictures[static_cast<std::size_t>(indexOf(PartCategory::torso))] = &small;
  const Picture view = composeView(sideLayOrder(), parts);  // legs, then torso over it
  ASSERT_EQ(view.width(), 32);
  EXPECT_EQ(view.pixel(3, 4), kWhite);  // the key leaves the white below
  EXPECT_EQ(view.pixel(0, 0), kGreen);
  EXPECT_EQ(view.pixel(1, 1), kGreen);
  EXPECT_EQ(view.pixel(2, 2), kRed);  // outside the small picture the key stands in
  EXPECT_EQ(view.pixel(31, 31), kRed);
}

TEST(Composer, ARecolourRedrawsOnlyTheCategoriesItTakes) {
  struct HeadInGreen : PartRecolour {
    bool recolour(PartCategory c, std::span<const Colour, kPartPixels> part, std::span<Colour, kPartPixels> out,
                  Colour key) const override {
      if (c != PartCategory::head) return false;
      for (std::size_t i = 0; i < kPartPixels; ++i) out[i] = part[i] == key ? key : kGreen;
      return true;
    }
  } recolour;
  const auto pictures = crosses();
  ViewParts parts = partsOf(pictures);
  parts.recolour = &recolour;
  const Picture view = composeView(layOrderOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), parts);
  // Each variant mark lies where no other part does.
  EXPECT_EQ(view.pixel(20, 20), kGreen);
  EXPECT_EQ(view.pixel(20, 21), test::crossColour(PartCategory::face));
  EXPECT_EQ(*parts.pictures[0], cross(PartCategory::head, 0));  // the picture itself is untouched
}

}  // namespace
}  // namespace dolvane
