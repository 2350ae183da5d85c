#include "parts/random_options.h"

#include <gtest/gtest.h>

#include "parts/parts_fixtures.h"
#include "platform/rnd.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

std::size_t at(PartCategory c) { return static_cast<std::size_t>(indexOf(c)); }

constexpr PartCategory kBody[] = {PartCategory::head, PartCategory::torso, PartCategory::arms, PartCategory::legs,
                                  PartCategory::feet};

// A model on `lists` drawing from the program's generator.
struct Drawing {
  test::Harness h;
  Rnd rnd{3};
  MainPainter m;
  explicit Drawing(BuiltInLists lists, Colour key = kWhite)
      : h(false),
        m(Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
          std::move(lists)) {
    m.Form_Load();
    m.palette.setRightColour(key);
  }
  bool blank(PartCategory c, int v) {
    const Colour key = m.palette.rightColor;
    for (int s : {rowOf(c).frontBase + v, rowOf(c).sideBase + v})
      for (Colour p : m.parts.slot(s).image().pixels())
        if (p != key) return false;
    return true;
  }
};

// The built-in set with these variants of a category's front and side lists made all `fill`.
BuiltInLists withBlanks(PartCategory c, std::initializer_list<int> variants, Colour fill) {
  BuiltInLists lists = test::builtInFromSourceTree();
  for (std::size_t n = 0; n < lists.size(); ++n)
    if (test::categoryOfList(static_cast<int>(n)) == c)
      for (int v : variants) lists[n][static_cast<std::size_t>(v)] = Picture(32, 32, fill);
  return lists;
}

TEST(RandomOptions, NotBlankMeansNeverBlankOverTenThousandDraws) {
  const struct {
    const char* name;
    BuiltInLists lists;
    Colour key;
  } sets[] = {
      {"built-in", test::builtInFromSourceTree(), kWhite},
      // A custom set whose transparent colour is not white, with most heads and torsos blank.
      {"custom", withBlanks(PartCategory::head, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kRed), kRed},
  };
  for (const auto& set : sets) {
    BuiltInLists lists = set.lists;
    if (set.key != kWhite)
      for (auto& list : lists)
        for (Picture& p : list)
          for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
              if (p.uncheckedPixel(x, y) == kWhite) p.setPixel(x, y, set.key);
    Drawing d(std::move(lists), set.key);
    d.m.randomBuild.options = completeFigure();
    std::array<std::set<int>, kCategories> seen;
    for (int k = 0; k < 10000; ++k) {
      d.m.randomBuild.Command9_Click();
      for (PartCategory c : kBody) {
        const int v = d.m.catalogue.optionOn[at(c)];
        ASSERT_FALSE(d.blank(c, v)) << set.name << ": " << test::nameOf(c) << " " << v << " in draw " << k;
        seen[at(c)].insert(v);
      }
      for (PartCategory c : {PartCategory::hair, PartCategory::weapons})
        seen[at(c)].insert(d.m.catalogue.optionOn[at(c)]);
    }
    // Every variant that is not blank comes up, and blanks still do where they may.
    for (PartCategory c : kBody)
      for (int v = 0; v < kVariants; ++v) EXPECT_EQ(seen[at(c)].count(v) == 1, !d.blank(c, v)) << set.name << " " << v;
    EXPECT_EQ(seen[at(PartCategory::hair)].size(), 12u) << set.name;
    EXPECT_EQ(seen[at(PartCategory::head)].size(), set.key == kWhite ? 12u : 2u) << set.name;
  }
}

TEST(RandomOptions, ACategoryOfBlanksOnlyIsDrawnBlankAndNothingHangs) {
  Drawing d(withBlanks(PartCategory::torso, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kWhite));
  d.m.randomBuild.options = completeFigure();
  std::set<int> seen;
  for (int k = 0; k < 200; ++k) {
    d.m.randomBuild.Command9_Click();
    seen.insert(d.m.catalogue.optionOn[at(PartCategory::torso)]);
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(d.m.randomBuild.candidates(PartCategory::torso).size(), 12u);
}

TEST(RandomOptions, ALockedCategoryKeepsTheUsersChoiceAndTakesNoNumber) {
  test::Harness h;
  MainPainter& m = h.model;
  m.catalogue.Option1_Click(7);  // head
  m.catalogue.Option7_Click(3);  // hair
  m.randomBuild.options = completeFigure();
  m.randomBuild.options.draw[at(PartCategory::head)] = false;
  m.randomBuild.options.draw[at(PartCategory::hair)] = false;
  const Catalogue before = m.catalogue;
  h.rnd.numbers = {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f};
  m.randomBuild.Command9_Click();
  EXPECT_EQ(h.rnd.drawn, 8);
  for (PartCategory c : {PartCategory::head, PartCategory::hair}) {
    EXPECT_EQ(m.catalogue.optionOn[at(c)], before.optionOn[at(c)]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.frontSlot[at(c)], before.frontSlot[at(c)]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.sideSlot[at(c)], before.sideSlot[at(c)]) << test::nameOf(c);
  }
  // The others took the last variant that is not blank.
  EXPECT_EQ(m.catalogue.optionOn[at(PartCategory::weapons)], 11);  // may be blank
  EXPECT_EQ(m.catalogue.optionOn[at(PartCategory::torso)], 9);     // 10 and 11 are blank
  EXPECT_EQ(m.catalogue.optionOn[at(PartCategory::legs)], 11);
}

TEST(RandomOptions, CategoryListsReadBackAndNameWhatIsNoCategory) {
  std::string unknown;
  const auto set = categorySetOf("weapons,head,legs", unknown);
  ASSERT_TRUE(set);
  EXPECT_EQ(categoryListOf(*set), "head,legs,weapons");
  EXPECT_EQ(categorySetOf("", unknown), CategorySet{});
  EXPECT_FALSE(categorySetOf("head,hat", unknown));
  EXPECT_EQ(unknown, "hat");
  EXPECT_FALSE(categorySetOf("head,", unknown));
  EXPECT_EQ(unknown, "");
}

}  // namespace
}  // namespace dolvane
