/*
 * Checks the catalogue's choices and the slots that hold the part pictures, mostly on a Harness
 * that has already started the model. List n, counted from 1, owns slots 12 * n to 12 * n + 11:
 * lists 1 to 10 are the front views and 11 to 20 the side views, while slots 0 to 11 are results.
 * A choice is a slot number, the category's base plus the variant. Choices and orders live in the
 * catalogue and pictures in the slots, so the tests change one and check what happens to the
 * other.
 */
#include <gtest/gtest.h>

#include "parts/parts_fixtures.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

using test::Harness;

// The index is the category's, not its list's: arms have index 2, but their front slots start at
// 60, which is list 5.
std::size_t at(PartCategory c) { return static_cast<std::size_t>(indexOf(c)); }

TEST(PartCatalogue, StartUpWithTheBuiltInSet) {
  Harness h;
  MainPainter& m = h.model;
  const BuiltInLists& builtIn = m.parts.builtIn();
  for (int n = 1; n <= kPartLists; ++n) {
    // Stops the test on a wrong size, because the inner loop reads entries 0 to 11 of this vector.
    ASSERT_EQ(builtIn[static_cast<std::size_t>(n - 1)].size(), 12u) << "built-in list " << n;
    EXPECT_EQ(m.parts.currentSetLists[static_cast<std::size_t>(n - 1)].count(), 12) << "ILss" << n;
    for (int v = 0; v < 12; ++v) {
      const Surface& slot = m.parts.slot(12 * n + v);
      ASSERT_TRUE(slot.picture());
      EXPECT_EQ(*slot.picture(), builtIn[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(v)]);
      // The image lists count pictures from 1, the vectors and slots from 0, hence v + 1 here.
      EXPECT_EQ(m.parts.currentSetLists[static_cast<std::size_t>(n - 1)].picture(v + 1), *slot.picture());
    }
  }
  for (const auto& row : kCatalogue) {
    EXPECT_EQ(m.catalogue.frontSlot[at(row.category)], row.frontBase) << row.caption;
    EXPECT_EQ(m.catalogue.sideSlot[at(row.category)], row.sideBase) << row.caption;
    EXPECT_EQ(m.catalogue.optionOn[at(row.category)], 0) << row.caption;
  }
  // Literal numbers pin the table itself, which the loop above only compares with the catalogue:
  // hair is front list 7, 12 * 7 = 84, and side list 18, 12 * 18 = 216.
  EXPECT_EQ(m.catalogue.frontSlot[at(PartCategory::hair)], 84);
  EXPECT_EQ(m.catalogue.sideSlot[at(PartCategory::hair)], 216);
  // Results are selected and shown empty; part slots carry a border.
  for (int i = 0; i < PartSlots::kSlots; ++i) EXPECT_EQ(m.parts.slot(i).border(), i >= 12) << i;
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m.parts.slot(i).visible, i < 3) << i;
}

TEST(PartCatalogue, OrderBoxesFilledWithTheDefaultOrders) {
  Harness h;
  Catalogue& c = h.model.catalogue;
  const std::vector<std::string> entries = {"-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(c.frontOrderBoxes[k].items, entries);
    EXPECT_EQ(c.backOrderBoxes[k].items, entries);
  }
  std::vector<int> front, back;
  for (std::size_t k = 0; k < 10; ++k) {
    front.push_back(c.frontOrderBoxes[k].listIndex);
    back.push_back(c.backOrderBoxes[k].listIndex);
  }
  // Entry 0 is "-1", so an order is the list index minus 1. The boxes are not in category order
  // either: helmets use box 8, where front index 6 means order 5 and back index 11 means order 10.
  EXPECT_EQ(front, (std::vector<int>{7, 8, 9, 4, 5, 3, 2, 10, 6, 11}));
  EXPECT_EQ(back, (std::vector<int>{5, 0, 4, 7, 6, 8, 9, 3, 11, 2}));
  EXPECT_EQ(c.frontOrder(PartCategory::helmets), 5);
  EXPECT_EQ(c.backOrder(PartCategory::helmets), 10);
  EXPECT_EQ(c.frontOrder(PartCategory::shields), 9);
  EXPECT_EQ(c.backOrder(PartCategory::face), -1);
}

TEST(PartCatalogue, TypedOrdersCountAsTheirNumberOrAsNotDrawn) {
  Harness h;
  Catalogue& c = h.model.catalogue;
  struct Case {
    // Spaces around a number are ignored. Anything but a whole number from -1 to 10 counts as -1,
    // so 11, -2, 2.5 and an empty box all take the part out of the view.
    const char* typed;
    int order;
  } cases[] = {{"3", 3}, {"10", 10}, {"-1", -1}, {" 4 ", 4}, {"11", -1}, {"-2", -1}, {"x", -1}, {"", -1}, {"2.5", -1}};
  for (const auto& t : cases) {
    c.frontOrderBoxes[0].type(t.typed);
    EXPECT_EQ(c.frontOrder(PartCategory::head), t.order) << '"' << t.typed << '"';
  }
}

// One variant number is added to two bases: face 7 gives 24 + 7 = 31 in front and 192 + 7 = 199 at
// the side.
TEST(PartCatalogue, OptionClicksChooseOneVariantForBothViews) {
  struct Case {
    void (Catalogue::*click)(int);
    PartCategory category;
    int variant, front, side;
  } cases[] = {
      {&Catalogue::Option1_Click, PartCategory::head, 0, 12, 132},
      {&Catalogue::Option2_Click, PartCategory::face, 7, 31, 199},
      {&Catalogue::Option3_Click, PartCategory::arms, 11, 71, 155},
      {&Catalogue::Option4_Click, PartCategory::feet, 1, 37, 157},
      {&Catalogue::Option5_Click, PartCategory::torso, 2, 50, 182},
      {&Catalogue::Option6_Click, PartCategory::legs, 3, 75, 171},
      {&Catalogue::Option7_Click, PartCategory::hair, 4, 88, 220},
      {&Catalogue::Option8_Click, PartCategory::helmets, 5, 101, 233},
      {&Catalogue::Option9_Click, PartCategory::shields, 6, 114, 246},
      {&Catalogue::Option10_Click, PartCategory::weapons, 9, 129, 213},
  };
  for (const auto& t : cases) {
    // A new model for each case, so that a choice made by an earlier click cannot hide a wrong
    // write by this one.
    Harness h;
    Catalogue& c = h.model.catalogue;
    const Catalogue before = c;
    (c.*t.click)(t.variant);
    EXPECT_EQ(c.frontSlot[at(t.category)], t.front) << test::nameOf(t.category);
    EXPECT_EQ(c.sideSlot[at(t.category)], t.side) << test::nameOf(t.category);
    EXPECT_EQ(c.optionOn[at(t.category)], t.variant) << test::nameOf(t.category);
    // The other nine categories must keep all three values; a handler that wrote to a wrong index
    // would show here.
    for (const auto& row : kCatalogue)
      if (row.category != t.category) {
        EXPECT_EQ(c.frontSlot[at(row.category)], before.frontSlot[at(row.category)]);
        EXPECT_EQ(c.sideSlot[at(row.category)], before.sideSlot[at(row.category)]);
        EXPECT_EQ(c.optionOn[at(row.category)], before.optionOn[at(row.category)]);
      }
  }
}

TEST(PartCatalogue, AListShorterThanTwelveFillsOnlyItsFirstSlots) {
  // The lists have to be cut before the Harness is made, since it fills the slots from them as it
  // starts.
  BuiltInLists lists = test::crossLists();
  lists[0].resize(3);  // front heads
  lists[19].clear();   // side shields
  Harness h(true, lists);
  PartSlots& p = h.model.parts;
  // List index 0 owns slots 12 to 23, and with three pictures left only 12, 13 and 14 are filled.
  for (int s = 12; s < 24; ++s) EXPECT_EQ(p.slot(s).picture().has_value(), s < 15) << s;
  for (int s = 240; s < 252; ++s) EXPECT_FALSE(p.slot(s).picture()) << s;
  // A list ends at the first slot without a picture.
  EXPECT_EQ(p.currentSetLists[0].count(), 3);
  EXPECT_EQ(p.currentSetLists[19].count(), 0);
  // The next list is still full, so a short list does not pull later pictures into its own slots.
  EXPECT_EQ(p.currentSetLists[1].count(), 12);
}

TEST(PartCatalogue, ReLoadDefaultSetRestoresPartsAndChoicesOnly) {
  Harness h;
  MainPainter& m = h.model;
  // A copy, because slot 15 is overwritten below.
  const Picture builtInHead3 = *m.parts.slot(15).picture();
  m.catalogue.Option1_Click(3);
  m.catalogue.Option8_Click(5);
  m.parts.slot(15).setPicture(Picture(32, 32, kRed));
  m.parts.slot(0).setPicture(Picture(32, 32, kBlue));
  // Emptied so that a reload that refilled the lists would be noticed.
  m.parts.currentSetLists[0].clear();
  // Index 1 is the entry "0", which differs from the head's default order of 6.
  m.catalogue.frontOrderBoxes[0].select(1);

  m.mnuToolDefault_Click();
  EXPECT_EQ(*m.parts.slot(15).picture(), builtInHead3);
  for (const auto& row : kCatalogue) {
    EXPECT_EQ(m.catalogue.frontSlot[at(row.category)], row.frontBase);
    EXPECT_EQ(m.catalogue.sideSlot[at(row.category)], row.sideBase);
    EXPECT_EQ(m.catalogue.optionOn[at(row.category)], 0);  // the panels show what the build uses
  }
  EXPECT_EQ(*m.parts.slot(0).picture(), Picture(32, 32, kBlue));  // results wait for the next build
  EXPECT_EQ(m.parts.currentSetLists[0].count(), 0);               // the current-set lists stay
  EXPECT_EQ(m.catalogue.frontOrder(PartCategory::head), 0);       // and so do the orders
  // The reload drops edited parts without asking first.
  EXPECT_TRUE(h.messages.questions.empty());
}

}  // namespace
}  // namespace dolvane
