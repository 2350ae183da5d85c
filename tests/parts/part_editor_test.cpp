/*
 * Checks how pictures move between the drawing canvas and the slots. A mouse click on a slot
 * selects it by removing its border, and button 2 also brings its picture into the editor; the
 * replace click asks first and then writes the committed drawing into the selected slots. The
 * selection is kept in the borders, so it lasts from a click to a later replace. On the canvas,
 * image() is what the editor shows and picture() what was last committed, and several tests depend
 * on the two being different.
 */
#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;

// A slot without a border counts as selected. Results are included, so this returns 0 to 11 until
// the first click.
std::vector<int> selected(PartSlots& parts) {
  std::vector<int> s;
  for (int i = 0; i < PartSlots::kSlots; ++i)
    if (!parts.slot(i).border()) s.push_back(i);
  return s;
}

// The diagonal crosses the blue box of drawing(), and the red pixel lies outside it, so the
// overlay tests can tell part, drawing and key apart.
Picture part() {
  Picture p(32, 32, kWhite);
  for (int i = 0; i < 32; ++i) p.setPixel(i, i, kBlack);
  p.setPixel(30, 1, kRed);
  return p;
}

struct PartEditorTest : testing::Test {
  Harness h;
  MainPainter& m = h.model;
  Canvas& canvas = m.canvas;
  // The editor with a committed drawing: a blue box at the top left.
  Picture drawing() {
    canvas.clear();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) canvas.paintCell(c, r, kBlue);
    // The commit makes the box the image that a replace stores. The snapshot comes after it, so
    // that an undo returns to the box and not to the empty canvas.
    canvas.commitWorkingImage();
    canvas.takeUndoSnapshot();
    return canvas.workingImage.image();
  }
};

TEST_F(PartEditorTest, ReplaceBeforeAnyClickWritesIntoAllTwelveResults) {
  const Picture d = drawing();
  const Picture head = *m.parts.slot(12).picture();
  m.partEditor.Picture19_Click();
  ASSERT_EQ(h.messages.questions.size(), 1u);
  EXPECT_EQ(h.messages.questions[0].prompt, "Replace Part?");
  EXPECT_EQ(h.messages.questions[0].title, "Replace A Part");
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(m.parts.slot(i).picture()) << i;
    EXPECT_EQ(*m.parts.slot(i).picture(), d) << i;
    EXPECT_EQ(m.parts.slot(i).image(), d) << i;
  }
  // Slot 12 is the first with a border at the start, so the write must stop before it.
  EXPECT_EQ(*m.parts.slot(12).picture(), head);
}

TEST_F(PartEditorTest, DecliningTheQuestionChangesNothing) {
  drawing();
  h.messages.yes = false;
  // Slot 100 is selected first, so a replace that ignored the answer would show there.
  m.partEditor.Picture11_MouseUp(100, 1);
  const Picture before = *m.parts.slot(100).picture();
  m.partEditor.Picture19_Click();
  EXPECT_EQ(*m.parts.slot(100).picture(), before);
  EXPECT_FALSE(m.parts.slot(0).picture());
}

TEST_F(PartEditorTest, ALeftClickSelectsOnlyThatSlotAndLeavesTheEditor) {
  const Picture d = drawing();
  const Picture undo = canvas.undoSnapshot.image();
  // A part, a result and the last slot; each click must also give the previous slot its border
  // back.
  for (int i : {40, 0, 251}) {
    m.partEditor.Picture11_MouseUp(i, 1);
    EXPECT_EQ(selected(m.parts), std::vector<int>{i});
  }
  // Button 4 is treated like button 1: it selects the slot and loads nothing.
  m.partEditor.Picture11_MouseUp(77, 4);
  EXPECT_EQ(selected(m.parts), std::vector<int>{77});
  EXPECT_EQ(canvas.workingImage.image(), d);
  EXPECT_EQ(canvas.undoSnapshot.image(), undo);
  EXPECT_EQ(test::viewCells(canvas.view), d);
}

TEST_F(PartEditorTest, ARightClickReplacesTheEditorWithTheSlotAndCommits) {
  const Picture d = drawing();
  m.parts.slot(50).setPicture(part());
  m.partEditor.Picture11_MouseUp(50, 2);
  EXPECT_EQ(selected(m.parts), std::vector<int>{50});
  EXPECT_EQ(canvas.workingImage.image(), part());
  // The committed picture matches as well, so the load did not stay a mere preview.
  EXPECT_EQ(*canvas.workingImage.picture(), part());
  EXPECT_EQ(test::viewCells(canvas.view), part());
  EXPECT_EQ(canvas.view.point(10, 3), kBlack);  // grid drawn again
  // The right click took a snapshot before it replaced the drawing, so one undo brings the drawing
  // back.
  m.mnuUndo_Click();
  EXPECT_EQ(canvas.workingImage.image(), d);
}

TEST_F(PartEditorTest, ASmallerPartSitsTopLeftOnWhite) {
  drawing();
  m.parts.slot(50).setPicture(test::pictureFromRows({"#r", "b#"}));
  m.partEditor.Picture11_MouseUp(50, 2);
  Picture expected(32, 32, kWhite);
  expected.setPixel(0, 0, kBlack);
  expected.setPixel(1, 0, kRed);
  expected.setPixel(0, 1, kBlue);
  expected.setPixel(1, 1, kBlack);
  EXPECT_EQ(canvas.workingImage.image(), expected);
}

TEST_F(PartEditorTest, ARightClickWithAndLaysTheSlotOverTheDrawing) {
  const Picture d = drawing();
  m.parts.slot(50).setPicture(part());
  m.partEditor.Check2_Click(true);
  m.partEditor.Picture11_MouseUp(50, 2);
  Picture expected = d;
  // White is the key here, so only the diagonal and the red pixel cover the drawing; the rest of
  // the blue box stays.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y)
      if (part().pixel(x, y) != kWhite) expected.setPixel(x, y, part().pixel(x, y));
  EXPECT_EQ(canvas.workingImage.image(), expected);
  EXPECT_EQ(*canvas.workingImage.picture(), d);  // not committed
  EXPECT_EQ(test::viewCells(canvas.view), expected);

  // With red as the key, the part's white covers the drawing and its red does not.
  canvas.undo();
  // The right colour of the palette is the key for the overlay.
  m.palette.setRightColour(kRed);
  m.partEditor.Picture11_MouseUp(50, 2);
  expected = part();
  // The red pixel is now left out, so the drawing's own pixel, white at this place, remains.
  expected.setPixel(30, 1, d.pixel(30, 1));
  EXPECT_EQ(canvas.workingImage.image(), expected);
}

TEST_F(PartEditorTest, ReplaceRightAfterABuildStoresTheLastCommittedImage) {
  const Picture d = drawing();
  m.builder.Command8_Click();
  // The build shows its result without committing it. Without this difference the checks below
  // could not tell which of the two images was stored.
  ASSERT_NE(canvas.workingImage.image(), d);
  m.partEditor.Picture11_MouseUp(101, 1);
  m.partEditor.Picture19_Click();
  EXPECT_EQ(*m.parts.slot(101).picture(), d);
  EXPECT_EQ(m.parts.slot(101).image(), d);
  EXPECT_EQ(selected(m.parts), std::vector<int>{101});
  // The next build lays the new helmet.
  for (auto& box : m.catalogue.frontOrderBoxes) box.type("-1");
  // With the other orders at -1, the helmets alone are laid in the front view. Variant 5 is slot
  // 96 + 5 = 101, the one just replaced.
  m.catalogue.frontOrderBoxes[rowOf(PartCategory::helmets).orderBox].type("5");
  m.catalogue.Option8_Click(5);
  m.builder.Command8_Click();
  EXPECT_EQ(canvas.workingImage.image(), d);
}

TEST_F(PartEditorTest, ReplaceWhileAResultIsSelectedOverwritesThatResultOnly) {
  m.builder.Command8_Click();
  const Picture front = m.parts.slot(0).image();
  const Picture side = m.parts.slot(2).image();
  const Picture d = drawing();
  // Result 1 is the back view; selecting it ends the state in which all twelve results are
  // written.
  m.partEditor.Picture11_MouseUp(1, 1);
  m.partEditor.Picture19_Click();
  EXPECT_EQ(m.parts.slot(1).image(), d);
  EXPECT_EQ(m.parts.slot(0).image(), front);
  EXPECT_EQ(m.parts.slot(2).image(), side);
}

}  // namespace
}  // namespace dolvane
