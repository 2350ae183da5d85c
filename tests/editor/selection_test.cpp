/*
 * Checks the four bounds of the selection and the two strips of 32 cells that show them, blue for
 * top or left and red for bottom or right. Bounds arrive through releases on a strip, Shift
 * presses in the view or placeSelectors, and Command10_Click selects the whole image again. The
 * strips are read back as strings of letters, so a test can compare the stored bounds with what is
 * drawn. The bounds may cross and are then kept as given, not swapped.
 */
#include "editor/selection.h"

#include "editor_support.h"

namespace dolvane {
namespace {

// A strip as letters: '.' white, 'b' blue, 'r' red, one per cell, read at (5, 5).
std::string stripOf(const std::array<Surface, 32>& cells) {
  std::string s;
  for (const Surface& cell : cells) {
    const Colour c = cell.point(5, 5);
    // Any other colour becomes '?', so a wrongly painted cell fails the comparison instead of
    // passing as white.
    s += c == kWhite ? '.' : c == kBlue ? 'b' : c == kRed ? 'r' : '?';
  }
  return s;
}

// Builds the expected strip from its marked cells alone; indices must lie in 0 to 31, as they are
// not checked.
std::string marks(std::initializer_list<std::pair<int, char>> at) {
  std::string s(32, '.');
  for (auto [i, ch] : at) s[static_cast<std::size_t>(i)] = ch;
  return s;
}

struct SelectionTest : test::EditorTest {
  Selection& s = m.selection;
  // The order is top, bottom, left, right, the same as the arguments of placeSelectors.
  std::array<int, 4> bounds() const { return {s.selTop, s.selBottom, s.selLeft, s.selRight}; }
  std::string vertical() const { return stripOf(s.rowSelectors); }
  std::string horizontal() const { return stripOf(s.columnSelectors); }
};

TEST_F(SelectionTest, StartUpShowsBothStripsAndSelectsTheWholeImage) {
  for (int i = 0; i < 32; ++i) {
    EXPECT_TRUE(s.rowSelectors[i].visible && s.columnSelectors[i].visible);
    EXPECT_EQ(s.rowSelectors[i].width(), 10);
  }
  EXPECT_EQ(bounds(), (std::array<int, 4>{0, 31, 0, 31}));
  EXPECT_EQ(vertical(), marks({{0, 'b'}, {31, 'r'}}));
  EXPECT_EQ(horizontal(), marks({{0, 'b'}, {31, 'r'}}));
}

// A selection built without the model's start-up shows just the first cell of a strip.
TEST(SelectionStrips, CellsBeyondTheFirstWaitForStartUp) {
  Selection s;
  EXPECT_TRUE(s.rowSelectors[0].visible);
  EXPECT_FALSE(s.rowSelectors[1].visible);
  EXPECT_FALSE(s.columnSelectors[31].visible);
}

TEST_F(SelectionTest, StripReleasesByButton) {
  struct Case {
    bool verticalStrip;
    int index, button;
    std::array<int, 4> bounds;
  };
  // Button 1 sets the top or left, button 2 the bottom or right, and button 4 sets nothing. Index
  // 40 is ignored rather than limited: limiting it would have moved the top to 31.
  const Case cases[] = {
      {true, 4, 1, {4, 31, 0, 31}},  {true, 9, 2, {0, 9, 0, 31}},  {false, 6, 1, {0, 31, 6, 31}},
      {false, 7, 2, {0, 31, 0, 7}},  {true, 9, 4, {0, 31, 0, 31}}, {false, 3, 4, {0, 31, 0, 31}},
      {true, 40, 1, {0, 31, 0, 31}},
  };
  for (const Case& k : cases) {
    s.Command10_Click();
    if (k.verticalStrip)
      s.Picture17_MouseUp(k.index, k.button);
    else
      s.Picture18_MouseUp(k.index, k.button);
    EXPECT_EQ(bounds(), k.bounds) << k.verticalStrip << " " << k.index << " " << k.button;
  }
}

TEST_F(SelectionTest, BlueBelowRedWhenTheTopPassesTheBottom) {
  s.Picture17_MouseUp(10, 2);
  s.Picture17_MouseUp(12, 1);
  EXPECT_EQ(vertical(), marks({{10, 'r'}, {12, 'b'}}));
  EXPECT_EQ(s.selTop, 12);
  EXPECT_EQ(s.selBottom, 10);
}

// When both bounds fall on one cell, red covers blue.
TEST_F(SelectionTest, OneRowShowsASingleRedCell) {
  s.Picture17_MouseUp(7, 1);
  s.Picture17_MouseUp(7, 2);
  EXPECT_EQ(vertical(), marks({{7, 'r'}}));
  // Moving the bottom off again brings the blue cell back: markers are redrawn, not remembered.
  s.Picture17_MouseUp(9, 2);
  EXPECT_EQ(vertical(), marks({{7, 'b'}, {9, 'r'}}));
}

TEST_F(SelectionTest, RightClickOnTheBlueCellMovesRedOntoIt) {
  s.Picture18_MouseUp(3, 1);
  s.Picture18_MouseUp(3, 2);
  EXPECT_EQ(horizontal(), marks({{3, 'r'}}));
  EXPECT_EQ(s.selLeft, 3);
  EXPECT_EQ(s.selRight, 3);
}

// A view position is divided by the cell size of 10: 57 gives column 5 and 203 gives row 20.
// Button 1 sets the top left corner and button 2 the bottom right.
TEST_F(SelectionTest, ShiftPressesSetTheCornersAndResetSelectsAll) {
  m.tools.Picture1_MouseDown(1, 1, 57, 203);
  EXPECT_EQ(s.selLeft, 5);
  EXPECT_EQ(s.selTop, 20);
  m.tools.Picture1_MouseDown(2, 1, 319.5f, 244);
  EXPECT_EQ(bounds(), (std::array<int, 4>{20, 24, 5, 31}));
  EXPECT_EQ(vertical(), marks({{20, 'b'}, {24, 'r'}}));
  EXPECT_EQ(horizontal(), marks({{5, 'b'}, {31, 'r'}}));
  s.Command10_Click();
  EXPECT_EQ(bounds(), (std::array<int, 4>{0, 31, 0, 31}));
  EXPECT_EQ(vertical(), marks({{0, 'b'}, {31, 'r'}}));
  EXPECT_EQ(horizontal(), marks({{0, 'b'}, {31, 'r'}}));
}

TEST_F(SelectionTest, BoundsStayInsideTheStrips) {
  // A press on the view's one-pixel rim lies just outside the cells.
  m.tools.Picture1_MouseDown(1, 1, -0.5f, 320.5f);
  EXPECT_EQ(s.selLeft, 0);
  EXPECT_EQ(s.selTop, 31);
  // Each bound is limited by itself, so left 40 becomes 31 and right -1 becomes 0, which leaves
  // them crossed.
  s.placeSelectors(-4, 99, 40, -1);
  EXPECT_EQ(bounds(), (std::array<int, 4>{0, 31, 31, 0}));
  EXPECT_EQ(horizontal(), marks({{0, 'r'}, {31, 'b'}}));
}

}  // namespace
}  // namespace dolvane
