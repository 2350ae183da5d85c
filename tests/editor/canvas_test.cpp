#include "editor/canvas.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace dolvane {
namespace {

bool isGridColumn(const Surface& view, int x) {
  for (int y = 0; y < 320; ++y)
    if (view.point(x, y) != kBlack) return false;
  return true;
}

bool isGridRow(const Surface& view, int y) {
  for (int x = 0; x < 320; ++x)
    if (view.point(x, y) != kBlack) return false;
  return true;
}

Canvas startedCanvas() {
  Canvas c;
  c.drawGrid(10, 10);
  return c;
}

TEST(Canvas, GridLiesOnTenToThreeHundredTenOnly) {
  Canvas c = startedCanvas();
  for (int x = 0; x < 320; ++x) EXPECT_EQ(isGridColumn(c.view, x), x % 10 == 0 && x >= 10) << "x " << x;
  for (int y = 0; y < 320; ++y) EXPECT_EQ(isGridRow(c.view, y), y % 10 == 0 && y >= 10) << "y " << y;
}

TEST(Canvas, PaintCellCoversElevenByElevenAndRenderRepairs) {
  Canvas c = startedCanvas();
  c.paintCell(3, 4, kRed);
  EXPECT_EQ(c.workingImage.point(3, 4), kRed);
  EXPECT_EQ(c.view.point(30, 40), kRed);
  EXPECT_EQ(c.view.point(40, 50), kRed);  // the grid corners of the neighbours
  EXPECT_EQ(c.view.point(41, 51), kWhite);
  c.drawGrid(10, 10);
  EXPECT_EQ(c.view.point(40, 45), kBlack);
  EXPECT_EQ(c.cellColour(3, 4), kRed);
}

TEST(Canvas, UndoBeforeAnySnapshotGivesABlankWhiteView) {
  Canvas c = startedCanvas();
  c.paintCell(0, 0, kBlack);
  c.undo();
  for (Colour px : c.view.image().pixels()) ASSERT_EQ(px, kWhite);
  for (Colour px : c.workingImage.image().pixels()) ASSERT_EQ(px, kWhite);
  EXPECT_EQ(*c.workingImage.picture(), c.workingImage.image());
}

TEST(Canvas, UndoRestoresTheSnapshotAndTwiceEqualsOnce) {
  Canvas c = startedCanvas();
  c.paintCell(1, 1, kRed);
  c.takeUndoSnapshot();
  c.paintCell(2, 2, kBlue);
  c.undo();
  const Picture once = c.view.image();
  EXPECT_EQ(c.workingImage.point(1, 1), kRed);
  EXPECT_EQ(c.workingImage.point(2, 2), kWhite);
  c.undo();
  EXPECT_EQ(c.view.image(), once);
  EXPECT_TRUE(isGridColumn(c.view, 100));  // the snapshot holds the grid too
}

TEST(Canvas, ClearDoesNotCommitAndUndoGoesBackToTheSnapshot) {
  Canvas c = startedCanvas();
  c.paintCell(5, 5, kRed);
  c.commitWorkingImage();
  c.takeUndoSnapshot();
  c.paintCell(6, 6, kBlue);
  c.clear();
  EXPECT_EQ(c.workingImage.point(5, 5), kWhite);
  EXPECT_EQ(c.workingImage.picture()->uncheckedPixel(5, 5), kRed);  // last commit kept
  EXPECT_TRUE(isGridColumn(c.view, 310));
  c.undo();
  EXPECT_EQ(c.workingImage.point(5, 5), kRed);
  EXPECT_EQ(c.workingImage.point(6, 6), kWhite);
}

TEST(Canvas, RenderPaintsWhiteCellsAndRestoreReadsInsideCells) {
  Canvas c = startedCanvas();
  c.view.fillBox(0, 0, 319, 319, kRed);
  c.workingImage.setPicture(test::pictureFromRows({"#.", ".#"}));
  c.renderImageToView();
  EXPECT_EQ(c.cellColour(1, 0), kWhite);
  EXPECT_EQ(c.cellColour(31, 31), kWhite);
  EXPECT_EQ(c.cellColour(0, 0), kBlack);
  c.workingImage.fillBox(0, 0, 31, 31, kBlue);
  c.restoreImageFromView();
  EXPECT_EQ(c.workingImage.point(0, 0), kBlack);
  EXPECT_EQ(c.workingImage.point(1, 0), kWhite);
  EXPECT_EQ(c.workingImage.picture()->uncheckedPixel(0, 0), kBlack);
}

TEST(Canvas, RenderEqualsPaintingEveryCellBoxInOrder) {
  Canvas c;
  Surface expected(320, 320);
  for (int r = 0; r < 32; ++r)
    for (int col = 0; col < 32; ++col) c.workingImage.pset(col, r, rgb(col * 7, r * 7, (col * r) & 0xFF));
  for (int col = 0; col < 32; ++col)
    for (int r = 0; r < 32; ++r)
      expected.fillBox(10 * col, 10 * r, 10 * col + 10, 10 * r + 10, c.workingImage.point(col, r));
  for (int k = 1; k <= 33; ++k) {
    expected.line(10 * k, 0, 10 * k, 320, kBlack);
    expected.line(0, 10 * k, 320, 10 * k, kBlack);
  }
  c.renderImageToView();
  EXPECT_EQ(c.view.image(), expected.image());
}

}  // namespace
}  // namespace dolvane
