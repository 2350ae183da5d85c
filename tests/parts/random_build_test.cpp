/*
 * Checks the random build, which draws one number for each of six categories, turns on the variant
 * it gives and then builds the views. The variant is the number times the count of the category's
 * current-set list, rounded down, so the lists and not the slots set the range. Tests that need
 * known variants script the numbers in the order of kDrawOrder, and the last test uses the real
 * generator. The other four categories and the orders must come through unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "parts/parts_fixtures.h"
#include "platform/rnd.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

using test::Harness;

std::size_t at(PartCategory c) { return static_cast<std::size_t>(indexOf(c)); }

// The six drawn categories in the order of drawing.
constexpr PartCategory kDrawOrder[] = {PartCategory::legs, PartCategory::torso, PartCategory::arms,
                                       PartCategory::feet, PartCategory::head,  PartCategory::face};

TEST(RandomBuild, DrawsSixVariantsInTheTableOrderAndBuilds) {
  // Cross pictures carry a mark for their variant, so the built views themselves can show which
  // one was laid.
  Harness h(true, test::crossLists());
  MainPainter& m = h.model;
  // Times 12 these are 0, 1.2, 2.4, 3.6, 5.4 and just under 12, so rounding down gives 0, 1, 2, 3,
  // 5 and 11. The last is the largest float below 1 and must not reach 12.
  h.rnd.numbers = {0.0f, 0.1f, 0.2f, 0.3f, 0.45f, 0.99999994f};
  m.randomBuild.Command9_Click();
  EXPECT_EQ(h.rnd.drawn, 6);
  const int expected[] = {0, 1, 2, 3, 5, 11};
  for (int i = 0; i < 6; ++i) {
    const PartCategory c = kDrawOrder[i];
    // Torso, drawn second, gets variant 1: front slot 48 + 1 and side slot 180 + 1.
    EXPECT_EQ(m.catalogue.frontSlot[at(c)], rowOf(c).frontBase + expected[i]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.sideSlot[at(c)], rowOf(c).sideBase + expected[i]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.optionOn[at(c)], expected[i]) << test::nameOf(c);
    for (int r = 0; r < 3; ++r) {
      if (r == 1 && c == PartCategory::face) continue;  // not in the back view
      EXPECT_EQ(test::variantShown(m.parts.slot(r).image(), c), expected[i]) << test::nameOf(c) << " in " << r;
    }
  }
  // After a build the editor shows the front view.
  EXPECT_EQ(m.canvas.workingImage.image(), m.parts.slot(0).image());
}

TEST(RandomBuild, KeepsHairHelmetsShieldsWeaponsAndTheOrders) {
  Harness h;
  MainPainter& m = h.model;
  // None of these variants is 0, so a build that reset the choices would be noticed.
  m.catalogue.Option7_Click(3);
  m.catalogue.Option8_Click(5);
  m.catalogue.Option9_Click(2);
  m.catalogue.Option10_Click(4);
  m.catalogue.frontOrderBoxes[0].select(3);
  const Catalogue before = m.catalogue;
  h.rnd.numbers = {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
  m.randomBuild.Command9_Click();
  for (PartCategory c : {PartCategory::hair, PartCategory::helmets, PartCategory::shields, PartCategory::weapons}) {
    EXPECT_EQ(m.catalogue.frontSlot[at(c)], before.frontSlot[at(c)]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.sideSlot[at(c)], before.sideSlot[at(c)]) << test::nameOf(c);
    EXPECT_EQ(m.catalogue.optionOn[at(c)], before.optionOn[at(c)]) << test::nameOf(c);
  }
  for (std::size_t k = 0; k < 10; ++k) {
    // The text is compared and not the list index, since the order is read from what stands in the
    // box, typed or selected.
    EXPECT_EQ(m.catalogue.frontOrderBoxes[k].text, before.frontOrderBoxes[k].text);
    EXPECT_EQ(m.catalogue.backOrderBoxes[k].text, before.backOrderBoxes[k].text);
  }
  // 0.7 * 12 = 8.4 gives variant 8, which shows that a draw did take place.
  EXPECT_EQ(m.catalogue.frontSlot[at(PartCategory::head)], 12 + 8);
}

TEST(RandomBuild, AVariantAlreadyOnKeepsItsSideSlot) {
  Harness h;
  Catalogue& c = h.model.catalogue;
  c.Option1_Click(4);
  // Variant 4 would normally have side slot 132 + 4 = 136, so 140 survives only if nothing writes
  // the slot again.
  c.sideSlot[at(PartCategory::head)] = 140;  // shows that the click handling does not run again
  // The head's number is the fifth. 4.5 / 12 lands in the middle of variant 4, away from any
  // rounding at its edges.
  h.rnd.numbers = {0.5f, 0.5f, 0.5f, 0.5f, 4.5f / 12, 0.5f};
  h.model.randomBuild.Command9_Click();
  EXPECT_EQ(c.frontSlot[at(PartCategory::head)], 16);
  EXPECT_EQ(c.sideSlot[at(PartCategory::head)], 140);
  // Face was at variant 0 and 0.5 * 12 gives 6, so its button changes and sets the side slot.
  EXPECT_EQ(c.sideSlot[at(PartCategory::face)], 192 + 6);  // a newly turned on button runs it
}

TEST(RandomBuild, TheCountOfEachCurrentSetListBoundsItsDraw) {
  Harness h;
  MainPainter& m = h.model;
  m.parts.currentSetLists[0].clear();  // heads: no variants, so variant 0
  m.parts.currentSetLists[5].clear();
  // The pictures can be tiny, because only the count matters for the draw. List pictures are
  // numbered from 1.
  for (int i = 1; i <= 3; ++i) m.parts.currentSetLists[5].add(i, Picture(1, 1));  // legs: three variants
  // Variant 7 is on first, so that the fall back to variant 0 is a visible change.
  m.catalogue.Option1_Click(7);
  // Legs come first, 0.99 * 3 = 2.97 gives 2. The head is fifth, and with a count of 0 even 0.99
  // gives 0.
  h.rnd.numbers = {0.99f, 0.0f, 0.0f, 0.0f, 0.99f, 0.0f};
  m.randomBuild.Command9_Click();
  EXPECT_EQ(m.catalogue.frontSlot[at(PartCategory::head)], 12);
  EXPECT_EQ(m.catalogue.optionOn[at(PartCategory::head)], 0);
  EXPECT_EQ(m.catalogue.sideSlot[at(PartCategory::head)], 132);
  EXPECT_EQ(m.catalogue.frontSlot[at(PartCategory::legs)], 72 + 2);
}

TEST(RandomBuild, UndoReturnsTheEditorFromBeforeTheClick) {
  Harness h;
  MainPainter& m = h.model;
  m.canvas.paintCell(2, 9, kBlue);
  m.canvas.commitWorkingImage();
  const Picture before = m.canvas.workingImage.image();
  // The test takes no snapshot of its own, so the undo below relies on one taken during this
  // click.
  m.randomBuild.Command9_Click();
  EXPECT_NE(m.canvas.workingImage.image(), before);
  m.mnuUndo_Click();
  EXPECT_EQ(m.canvas.workingImage.image(), before);
}

// Two runs of the program give the same first two characters: the generator
// starts from the same seed every time.
TEST(RandomBuild, TheFirstTwoCharactersRepeatFromRunToRun) {
  struct Run {
    Harness h;  // its scripted generator is unused
    // Each run owns a new generator. It stands before m, which is given a reference to it and so
    // must be built later.
    Rnd rnd;
    MainPainter m{
        Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
        test::builtInFromSourceTree()};
    std::vector<std::vector<std::int16_t>> characters;
    Run() : h(false) {
      m.Form_Load();
      for (int i = 0; i < 2; ++i) {
        m.randomBuild.Command9_Click();
        // Front slots come first and side slots after them, so at(c) used on the joined vector
        // reads the front slot.
        characters.emplace_back(m.catalogue.frontSlot.begin(), m.catalogue.frontSlot.end());
        characters.back().insert(characters.back().end(), m.catalogue.sideSlot.begin(), m.catalogue.sideSlot.end());
      }
    }
  };
  Run first, second;
  EXPECT_EQ(first.characters, second.characters);
  EXPECT_EQ(first.m.parts.slot(0).image(), second.m.parts.slot(0).image());
  // And they are the generator's first twelve numbers in the table's order.
  Rnd reference;
  // The reference generator is not restarted between characters, so the second must use numbers
  // seven to twelve. A build that drew more or fewer than six would put it out of step.
  for (const auto& character : first.characters)
    for (PartCategory c : kDrawOrder) {
      // Twelve is the count of each built-in list, so the draw runs from 0 to 11.
      const int v = static_cast<int>(std::floor(static_cast<double>(reference.next()) * 12));
      EXPECT_EQ(character[at(c)], rowOf(c).frontBase + v) << test::nameOf(c);
    }
}

}  // namespace
}  // namespace dolvane
