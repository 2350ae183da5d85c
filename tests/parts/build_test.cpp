#include <gtest/gtest.h>

#include <functional>

#include "parts/parts_fixtures.h"
#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;
using test::layering;
using Names = std::vector<std::string>;

const Names kDefaultFront = {"hair", "legs", "feet", "torso", "helmets", "head", "face", "arms", "shields", "weapons"};
const Names kDefaultBack = {"weapons", "shields", "arms", "head", "torso", "feet", "legs", "hair", "helmets"};
const Names kSide = {"legs", "feet", "torso", "head", "face", "hair", "helmets", "shields", "weapons", "arms"};

// A started model whose parts are the fixture crosses.
struct Rig {
  Harness h{true, test::crossLists()};
  MainPainter& m = h.model;
  const Picture& result(int i) { return m.parts.slot(i).image(); }
  void setFront(PartCategory c, const char* text) { m.catalogue.frontOrderBoxes[rowOf(c).orderBox].type(text); }
  void setBack(PartCategory c, const char* text) { m.catalogue.backOrderBoxes[rowOf(c).orderBox].type(text); }
};

struct BuildTest : testing::Test, Rig {};

TEST(Build, LayersEachViewInItsOrder) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> setUp;
    Names front, back;
  } cases[] = {
      {"start-up orders", [](Rig&) {}, kDefaultFront, kDefaultBack},
      // Equal values: only the higher box index is drawn, the other not at all.
      {"head and hair both front 1",
       [](Rig& t) { t.setFront(PartCategory::head, "1"); },
       {"hair", "legs", "feet", "torso", "helmets", "face", "arms", "shields", "weapons"},
       kDefaultBack},
      {"head and face both front 6",
       [](Rig& t) { t.setFront(PartCategory::face, "6"); },
       {"hair", "legs", "feet", "torso", "helmets", "face", "arms", "shields", "weapons"},
       kDefaultBack},
      // Box 7 is shields, box 8 helmets.
      {"helmets and shields both back 2",
       [](Rig& t) { t.setBack(PartCategory::helmets, "2"); },
       kDefaultFront,
       {"weapons", "helmets", "arms", "head", "torso", "feet", "legs", "hair"}},
      {"order 0 before 1, -1 leaves out",
       [](Rig& t) {
         t.setFront(PartCategory::weapons, "0");
         t.setFront(PartCategory::arms, "-1");
         t.setBack(PartCategory::face, "0");
       },
       {"weapons", "hair", "legs", "feet", "torso", "helmets", "head", "face", "shields"},
       {"face", "weapons", "shields", "arms", "head", "torso", "feet", "legs", "hair", "helmets"}},
      {"typed text that is no order",
       [](Rig& t) { t.setFront(PartCategory::legs, "two"); },
       {"hair", "feet", "torso", "helmets", "head", "face", "arms", "shields", "weapons"},
       kDefaultBack},
  };
  for (const auto& c : cases) {
    Rig t;
    c.setUp(t);
    t.m.builder.Command8_Click();
    EXPECT_EQ(layering(t.m.canvas.workingImage.image()), c.front) << c.name;
    EXPECT_EQ(layering(t.result(0)), c.front) << c.name;
    EXPECT_EQ(layering(t.result(1)), c.back) << c.name;
    EXPECT_EQ(layering(t.result(2)), kSide) << c.name;
    EXPECT_EQ(test::viewCells(t.m.canvas.view), t.m.canvas.workingImage.image()) << c.name;
  }
}

TEST_F(BuildTest, EveryCategoryLeftOutLeavesFrontAndBackWhite) {
  for (const auto& row : kCatalogue) {
    setFront(row.category, "-1");
    setBack(row.category, "-1");
  }
  m.canvas.paintCell(3, 3, kBlack);
  m.builder.Command8_Click();
  const Picture white(32, 32, kWhite);
  EXPECT_EQ(m.canvas.workingImage.image(), white);
  EXPECT_EQ(result(0), white);
  EXPECT_EQ(result(1), white);
  EXPECT_EQ(layering(result(2)), kSide);
}

TEST_F(BuildTest, UsesTheChosenVariantsFrontForBackAndSideForSide) {
  m.catalogue.Option8_Click(5);   // helmets
  m.catalogue.Option10_Click(3);  // weapons
  m.builder.Command8_Click();
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(test::variantShown(result(r), PartCategory::helmets), 5) << r;
    EXPECT_EQ(test::variantShown(result(r), PartCategory::weapons), 3) << r;
    EXPECT_EQ(test::variantShown(result(r), PartCategory::legs), 0) << r;
  }
  // The back view lays the front pictures: a changed side picture shows only in the side view.
  m.parts.slot(233).setPicture(Picture(32, 32, kBlack));
  m.builder.Command8_Click();
  EXPECT_EQ(test::variantShown(result(1), PartCategory::helmets), 5);
  EXPECT_EQ(result(2).pixel(31, 31), kBlack);
  EXPECT_EQ(result(1).pixel(31, 31), kWhite);
}

TEST_F(BuildTest, RightColourAtTheMomentOfTheBuildIsTheKey) {
  // Hair (front 1) is drawn first, legs (front 2) over it.
  Picture hair(32, 32, kBlack);
  Picture legs(32, 32, kWhite);
  legs.setPixel(5, 6, kRed);
  legs.setPixel(7, 8, kBlue);
  m.parts.slot(84).setPicture(hair);
  m.parts.slot(72).setPicture(legs);
  for (const auto& row : kCatalogue)
    if (row.category != PartCategory::hair && row.category != PartCategory::legs) setFront(row.category, "-1");

  m.palette.setRightColour(kRed);
  m.builder.Command8_Click();
  Picture expected(32, 32, kWhite);  // white parts cover everything below, red lets it through
  expected.setPixel(5, 6, kBlack);
  expected.setPixel(7, 8, kBlue);
  EXPECT_EQ(m.canvas.workingImage.image(), expected);

  m.palette.setRightColour(kWhite);
  m.builder.Command8_Click();
  expected.fill(kBlack);
  expected.setPixel(5, 6, kRed);
  expected.setPixel(7, 8, kBlue);
  EXPECT_EQ(m.canvas.workingImage.image(), expected);
}

TEST_F(BuildTest, UndoAfterABuildReturnsTheEditorFromBefore) {
  m.canvas.paintCell(4, 5, kBlue);
  m.canvas.commitWorkingImage();
  const Picture before = m.canvas.workingImage.image();
  m.builder.Command8_Click();
  // The working image is left uncommitted.
  ASSERT_TRUE(m.canvas.workingImage.picture());
  EXPECT_EQ(*m.canvas.workingImage.picture(), before);
  EXPECT_NE(m.canvas.workingImage.image(), before);
  m.mnuUndo_Click();
  EXPECT_EQ(m.canvas.workingImage.image(), before);
}

TEST_F(BuildTest, KeepsEverySelectionMarkAndTheHiddenResults) {
  m.partEditor.Picture11_MouseUp(1, 1);  // result 1 selected, every other slot bordered
  const Picture hidden = test::pictureFromRows({"#r", "b."});
  m.parts.slot(5).setPicture(hidden);
  std::vector<bool> marks;
  for (const Surface& s : m.parts.slots) marks.push_back(s.border());
  const Catalogue choices = m.catalogue;

  m.builder.Command8_Click();
  std::vector<bool> after;
  for (const Surface& s : m.parts.slots) after.push_back(s.border());
  EXPECT_EQ(after, marks);
  EXPECT_EQ(*m.parts.slot(5).picture(), hidden);
  for (int i = 3; i < 12; ++i) EXPECT_EQ(m.parts.slot(i).picture().has_value(), i == 5) << i;
  EXPECT_EQ(m.catalogue.frontSlot, choices.frontSlot);
  EXPECT_EQ(m.catalogue.sideSlot, choices.sideSlot);
  // Results and the editor view are committed.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(*m.parts.slot(r).picture(), result(r)) << r;
  ASSERT_TRUE(m.canvas.view.picture());
  EXPECT_EQ(*m.canvas.view.picture(), m.canvas.view.image());
}

TEST(Build, OverlayCopiesEveryPixelNotInTheKey) {
  Surface source(32, 32), destination(32, 32, kBlue);
  source.fillBox(0, 0, 31, 31, kRed);
  source.pset(0, 0, kWhite);
  source.pset(31, 31, kBlack);
  overlayImage(source, destination, kRed);
  EXPECT_EQ(destination.point(0, 0), kWhite);
  EXPECT_EQ(destination.point(31, 31), kBlack);
  EXPECT_EQ(destination.point(10, 10), kBlue);
  EXPECT_FALSE(destination.picture());  // only what it shows changes
}

}  // namespace
}  // namespace dolvane
