#include "editor/transform.h"

#include <functional>

#include "editor_support.h"

namespace dolvane {
namespace {

using test::tracer;

enum Arrow { Left = 0, Up = 1, Down = 2, Right = 3 };

struct TransformTest : test::EditorTest {
  Transform& t = m.transform;
  Selection& s = m.selection;
  const Picture start = test::tracerPicture();
  TransformTest() { load(start); }

  void select(int top, int bottom, int left, int right) { s.placeSelectors(top, bottom, left, right); }
  std::array<int, 4> bounds() const { return {s.selTop, s.selBottom, s.selLeft, s.selRight}; }
  // The start picture with each cell taken from the cell `from` names.
  Picture expected(const std::function<Colour(int c, int r)>& from) const {
    Picture p(32, 32);
    for (int c = 0; c < 32; ++c)
      for (int r = 0; r < 32; ++r) p.setPixel(c, r, from(c, r));
    return p;
  }
  void expectBoth(const Picture& want) {
    EXPECT_EQ(image(), want);
    EXPECT_EQ(view(), want);
  }
  bool gridIntact() const {
    for (int k = 10; k < 320; k += 10)
      if (canvas.view.point(k, 3) != kBlack || canvas.view.point(3, k) != kBlack) return false;
    return true;
  }
};

TEST_F(TransformTest, MovingTheWholeImageRightTwice) {
  t.Picture21_MouseUp(Right, 1);
  t.Picture21_MouseUp(Right, 2);  // any button
  expectBoth(expected([](int c, int r) { return tracer(std::max(c - 2, 0), r); }));
  EXPECT_EQ(bounds(), (std::array<int, 4>{0, 31, 2, 31}));
  EXPECT_TRUE(committed());
  EXPECT_TRUE(gridIntact());
}

TEST_F(TransformTest, MovesAtEachEdgeOfTheWholeImage) {
  struct Case {
    Arrow arrow;
    std::array<int, 4> bounds;
    std::function<Colour(int, int)> from;
  };
  // Left or up from the edge: the first line is lost and the last keeps its colour,
  // since nothing lies beyond the view to take it from.
  const Case cases[] = {
      {Left, {0, 31, 0, 30}, [](int c, int r) { return tracer(std::min(c + 1, 31), r); }},
      {Up, {0, 30, 0, 31}, [](int c, int r) { return tracer(c, std::min(r + 1, 31)); }},
      {Down, {1, 31, 0, 31}, [](int c, int r) { return tracer(c, std::max(r - 1, 0)); }},
      {Right, {0, 31, 1, 31}, [](int c, int r) { return tracer(std::max(c - 1, 0), r); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.arrow);
    load(start);
    s.Command10_Click();
    t.Picture21_MouseUp(k.arrow, 1);
    expectBoth(expected(k.from));
    EXPECT_EQ(bounds(), k.bounds);
  }
}

TEST_F(TransformTest, AMovedBlockDragsItsOutsideNeighbourAlong) {
  // A block of columns 10 ... 12, rows 5 ... 6, moved left: column 9 takes column 10,
  // column 12 takes column 13 (the neighbour on the far side), nothing else changes.
  select(5, 6, 10, 12);
  t.Picture21_MouseUp(Left, 1);
  expectBoth(expected([](int c, int r) {
    const bool moved = r >= 5 && r <= 6 && c >= 9 && c <= 12;
    return tracer(moved ? c + 1 : c, r);
  }));
  EXPECT_EQ(bounds(), (std::array<int, 4>{5, 6, 9, 11}));
  load(start);
  select(5, 6, 10, 12);
  t.Picture21_MouseUp(Down, 1);  // row 5 takes row 4 from above
  expectBoth(expected([](int c, int r) {
    const bool moved = c >= 10 && c <= 12 && r >= 5 && r <= 7;
    return tracer(c, moved ? r - 1 : r);
  }));
  EXPECT_EQ(bounds(), (std::array<int, 4>{6, 7, 10, 12}));
}

TEST_F(TransformTest, InvertedBoundsKeepThePictureButMovesStillShiftThem) {
  select(20, 10, 25, 5);
  t.Picture13_Click();
  t.Picture20_Click();
  t.Command7_Click();
  expectBoth(start);
  t.Picture21_MouseUp(Up, 1);
  EXPECT_EQ(bounds(), (std::array<int, 4>{19, 9, 25, 5}));
  t.Picture21_MouseUp(Right, 1);
  expectBoth(start);
  EXPECT_EQ(bounds(), (std::array<int, 4>{19, 9, 26, 6}));
}

TEST_F(TransformTest, EachMirrorTwiceGivesBackTheImage) {
  const std::function<void()> mirrors[] = {[this] { t.Picture13_Click(); }, [this] { t.Picture20_Click(); }};
  for (const auto& mirror : mirrors) {
    mirror();
    EXPECT_NE(image(), start);
    EXPECT_TRUE(committed());
    mirror();
    expectBoth(start);
    EXPECT_TRUE(gridIntact());
  }
}

TEST_F(TransformTest, MirrorsOfTheWholeImageAndOfABand) {
  t.Picture13_Click();
  EXPECT_EQ(image().uncheckedPixel(31, 4), tracer(0, 4));
  EXPECT_EQ(image().uncheckedPixel(19, 4), tracer(12, 4));
  expectBoth(expected([](int c, int r) { return tracer(31 - c, r); }));
  load(start);
  select(4, 9, 0, 31);
  t.Picture20_Click();
  expectBoth(expected([](int c, int r) { return tracer(c, r >= 4 && r <= 9 ? 13 - r : r); }));
  EXPECT_TRUE(committed());
}

TEST_F(TransformTest, RotateOfOneCellAndOfATwoByTwoBlock) {
  m.palette.setRightColour(kRed);
  select(7, 7, 3, 3);
  t.Command7_Click();
  expectBoth(start);
  select(7, 8, 3, 4);
  t.Command7_Click();
  expectBoth(expected([](int c, int r) {
    if (c == 4 && r == 7) return tracer(3, 8);  // top right takes bottom left
    if ((c == 3 || c == 4) && r == 8) return kRed;
    return tracer(c, r);
  }));
  EXPECT_EQ(bounds(), (std::array<int, 4>{7, 8, 3, 4}));
}

TEST_F(TransformTest, RotateTurnsCounterClockwiseAndFourTurnsGiveTheBlockBack) {
  select(10, 14, 5, 9);  // 5 x 5 about cell (7, 12), clear of column 0 and row 0
  t.Command7_Click();
  // The top-right corner comes to the top-left: a counter-clockwise quarter turn.
  EXPECT_EQ(image().uncheckedPixel(5, 10), tracer(9, 10));
  EXPECT_EQ(image().uncheckedPixel(5, 14), tracer(5, 10));
  EXPECT_EQ(image().uncheckedPixel(9, 14), tracer(5, 14));
  EXPECT_EQ(image().uncheckedPixel(4, 10), tracer(4, 10));  // outside stays
  for (int i = 0; i < 3; ++i) t.Command7_Click();
  expectBoth(start);
}

TEST_F(TransformTest, RotateOfTheWholeImageTurnsExactlyAboutCell15) {
  m.palette.setRightColour(kBlue);
  canvas.commitWorkingImage();
  t.Command7_Click();
  // Row 31 has no source; column 0 and row 30 keep their turned cells.
  expectBoth(expected([](int c, int r) { return r == 31 ? kBlue : tracer(30 - r, c); }));
  EXPECT_EQ(image().uncheckedPixel(0, 0), tracer(30, 0));
  EXPECT_EQ(image().uncheckedPixel(14, 30), tracer(0, 14));
  EXPECT_EQ(*canvas.workingImage.picture(), start);  // rotate does not commit
  EXPECT_EQ(bounds(), (std::array<int, 4>{0, 31, 0, 31}));
  EXPECT_TRUE(gridIntact());
}

TEST_F(TransformTest, UndoAfterACommandReturnsToTheLastSnapshot) {
  click(0, 0);
  press(5, 5, 1, 2);  // a Ctrl-press only takes the snapshot: the start picture with (0, 0) black
  release(5, 5);
  const Picture before = image();
  EXPECT_EQ(before.uncheckedPixel(0, 0), kBlack);
  t.Picture21_MouseUp(Right, 1);
  t.Picture13_Click();
  t.Command7_Click();
  canvas.undo();
  expectBoth(before);
}

}  // namespace
}  // namespace dolvane
