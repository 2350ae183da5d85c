/*
 * Sends mouse presses, moves and releases to the editor's tools and checks which cells end up
 * painted, in the view and in the working image alike. The fixture's helpers turn a cell number
 * into the view position of its centre, so cell 5 is sent as 55; tests that need a rim or a point
 * outside send raw positions instead. The cases rest on one order: a press takes the undo snapshot
 * and may paint, a move may paint but never commits, and the release commits. Several tests
 * therefore look between these steps, or call undo afterwards to see what the press had stored.
 */
#include "editor/tools.h"

#include "editor/fill_tool.h"
#include "editor/line_tool.h"
#include "editor/tones.h"
#include "editor_support.h"

namespace dolvane {
namespace {

using test::Cells;
using test::cellsOf;
using test::withCells;

struct Tools : test::EditorTest {
  void choose(ToolMode tool) { rig.tools.Image1_Click(tool); }
  // The view and the working image both show exactly these cells in the colour, on white.
  void expectBoth(const Cells& cells, Colour colour = kBlack) {
    // The view and the image are compared separately, so paint that reaches just one of them
    // fails.
    const Picture want = withCells(cells, colour);
    EXPECT_EQ(test::rowsOf(view()), test::rowsOf(want));
    EXPECT_EQ(test::rowsOf(image()), test::rowsOf(want));
  }
  void expectBlank() { expectBoth({}); }
  static Cells rect(int c0, int r0, int c1, int r1) {
    Cells cells;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) cells.insert({c, r});
    return cells;
  }
};

// Truncating would put -3 in cell 0 and let a drag left of the view paint the first column. At the
// other side 325 gives 32, one past the last cell: the result is not clamped, so clipping is left
// to the painting.
TEST(ToolCells, RoundDownAlsoLeftOfTheView) {
  EXPECT_EQ(cellOf(0), 0);
  EXPECT_EQ(cellOf(9.9), 0);
  EXPECT_EQ(cellOf(-3), -1);
  EXPECT_EQ(cellOf(-10), -1);
  EXPECT_EQ(cellOf(-10.5), -2);
  EXPECT_EQ(cellOf(325), 32);
  EXPECT_EQ(cellOf(1e12), 3000);  // far beyond any screen, still exact in 16 bits
}

TEST_F(Tools, PaletteClickChoosesTheToolAndItsCaption) {
  const char* captions[] = {"Draw Tool", "Eye Droppre Tool", "Fill Tool", "Line Tool"};
  // The order ends on 0, the Draw tool, which the click on the unknown index 7 below must leave
  // chosen.
  for (int i : {2, 1, 3, 0}) {
    rig.tools.Image1_Click(i);
    EXPECT_EQ(rig.tools.toolMode, i);
    EXPECT_EQ(rig.tools.shownTool, i);
    EXPECT_EQ(rig.tools.toolCaption, captions[i]);
  }
  rig.tools.Image1_Click(7);
  EXPECT_EQ(rig.tools.toolMode, DrawTool);
  expectBlank();
}

TEST_F(Tools, DragFillsTheWholeRectangleBetweenTwoCellsEitherWay) {
  struct Case {
    int fromC, fromR, toC, toR;
  };
  // Both directions must give the same 4 x 3 cells, so the corners have to be put in order before
  // filling.
  for (Case k : {Case{5, 5, 8, 7}, Case{8, 7, 5, 5}}) {
    canvas.clear();
    press(k.fromC, k.fromR);
    EXPECT_TRUE(committed());
    move(k.toC, k.toR);
    expectBoth(rect(5, 5, 8, 7));
    EXPECT_EQ(rig.tools.stroke().pixelX, k.toC);
    // The stroke holds the top edge of the cell, 70 for row 7, and not the mouse position 75.
    EXPECT_EQ(rig.tools.stroke().viewY, 10 * k.toR);
    EXPECT_FALSE(committed());  // a move never commits; the release does
    release(k.toC, k.toR);
    EXPECT_TRUE(committed());
    EXPECT_EQ(canvas.view.point(60, 65), kBlack);  // grid back inside the block
  }
}

TEST_F(Tools, RightDragPaintsInTheRightColourAndMovesOutsideAreClipped) {
  rig.palette.setRightColour(kRed);
  press(30, 1, 2);
  // 400 is cell 40 and -25 is cell -3. The stroke keeps these unclipped cells, while painting
  // stops at column 31 and row 0, which leaves 2 x 2 cells.
  rig.tools.Picture1_MouseMove(2, 0, 400.0f, -25.0f);  // beyond the right edge and above the top
  expectBoth(rect(30, 0, 31, 1), kRed);
  EXPECT_EQ(rig.tools.stroke().pixelX, 40);
  EXPECT_EQ(rig.tools.stroke().pixelY, -3);
  rig.tools.Picture1_MouseUp(2, 0, 400.0f, -25.0f);
  EXPECT_TRUE(committed());
}

TEST_F(Tools, DragsWithBothButtonsOrTheMiddleButtonPaintNothing) {
  press(5, 5);
  // In a move the button is a sum of the buttons held: 3 is left and right together, 4 the middle
  // one.
  move(9, 9, 3);
  expectBoth({{5, 5}});
  canvas.clear();
  press(5, 5, 4);
  move(9, 9, 4);
  release(9, 9, 4);
  expectBlank();
  for (ToolMode tool : {EyeDropperTool, FillTool, LineTool}) {  // moves paint only with the Draw tool
    choose(tool);
    press(0, 0, 4);  // a middle press puts the stroke on cell (0, 0) and paints nothing
    move(4, 4, 1);
    expectBlank();
  }
}

TEST_F(Tools, ShiftPressMovesTheMarkersPaintsNothingButTakesTheSnapshot) {
  load(withCells({{1, 1}}, kRed));
  canvas.commitWorkingImage();
  for (ToolMode tool : {DrawTool, EyeDropperTool, FillTool, LineTool}) {
    choose(tool);
    canvas.paintCell(2, 2, kBlue);  // not committed: the Shift-press must not commit it either
    // The left button sets the top left marker, 57 and 203 being cells 5 and 20; the right button
    // below sets the bottom right one.
    rig.tools.Picture1_MouseDown(1, 1, 57, 203);
    EXPECT_EQ(rig.selection.selLeft, 5);
    EXPECT_EQ(rig.selection.selTop, 20);
    rig.tools.Picture1_MouseDown(2, 1, 75, 95);
    EXPECT_EQ(rig.selection.selRight, 7);
    EXPECT_EQ(rig.selection.selBottom, 9);
    EXPECT_EQ(rig.tools.stroke().pixelX, 7);
    // picture() is the committed picture and image() the one being worked on, so the blue cell may
    // show in the second alone until the release.
    EXPECT_EQ(canvas.workingImage.picture()->uncheckedPixel(2, 2), kWhite);
    EXPECT_EQ(rig.palette.leftColor, kBlack);
    rig.tools.Picture1_MouseUp(2, 1, 75, 95);  // the release commits, and draws no line from an old start
    EXPECT_EQ(image().uncheckedPixel(1, 1), kRed);
    EXPECT_EQ(image().uncheckedPixel(2, 2), kBlue);
    EXPECT_EQ(cellsOf(view(), kBlack).size(), 0u) << "tool " << tool;
    EXPECT_TRUE(committed());
    canvas.undo();  // the snapshot of the last Shift-press, which shows the blue cell
    EXPECT_EQ(image().uncheckedPixel(2, 2), kBlue);
    // Takes the blue cell away again, so that the next tool also starts with one that is not yet
    // committed.
    canvas.workingImage.setPicture(withCells({{1, 1}}, kRed));
    canvas.renderImageToView();
  }
}

// The Shift-press paints nothing but still puts the stroke on (3, 4). Without that the rectangle
// of the following move would begin at an older cell.
TEST_F(Tools, DragAfterAShiftPressPaintsFromThePressedCell) {
  rig.tools.Picture1_MouseDown(1, 1, at(3), at(4));
  move(4, 4);
  release(4, 4);
  expectBoth({{3, 4}, {4, 4}});
  EXPECT_TRUE(committed());
}

TEST_F(Tools, CtrlLeftPressPaintsNothingInAnyToolButReplacesTheSnapshot) {
  for (ToolMode tool : {DrawTool, EyeDropperTool, FillTool, LineTool}) {
    choose(tool);
    canvas.clear();
    canvas.paintCell(6, 6, kRed);
    press(6, 6, 1, 2);
    release(6, 6, 1);
    expectBoth({{6, 6}}, kRed);
    EXPECT_EQ(rig.palette.leftColor, kBlack) << "tool " << tool;
    // Painted after the press: undo must remove it and keep the red cell, which shows that the
    // snapshot was taken at the Ctrl-press.
    canvas.paintCell(7, 7, kBlue);
    canvas.undo();
    expectBoth({{6, 6}}, kRed);
  }
}

TEST_F(Tools, CtrlMeansNothingToTheRightButton) {
  rig.palette.setRightColour(kBlue);
  press(3, 3, 2, 2);
  expectBoth({{3, 3}}, kBlue);
}

TEST_F(Tools, EyedropperLeftRefreshesTheToneStripRightDoesNot) {
  const Colour orange = 0x0080FF;
  load(withCells({{2, 3}}, orange));
  choose(EyeDropperTool);
  // The right click comes first, while the strip is still unset; after a left click its lack of
  // effect could not be seen.
  click(2, 3, 2);
  EXPECT_EQ(rig.palette.rightColor, orange);
  EXPECT_EQ(rig.palette.chosenColourBoxes[1].backColour(), orange);
  EXPECT_EQ(rig.palette.toneBoxes[2].backColour(), Palette::kWindowBackground);
  click(2, 3, 1);
  EXPECT_EQ(rig.palette.leftColor, orange);
  EXPECT_EQ(rig.palette.chosenColourBoxes[0].backColour(), orange);
  // The tones add 100 and 50, then take away 50 and 100, in each channel, held within 0 and 255.
  // For the lightest, 0x80 becomes 0xE4 and 0x00 becomes 0x64, while 0xFF stays.
  const Colour strip[] = {0x64E4FF, 0x32B2FF, orange, 0x004ECD, 0x001C9B};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.palette.toneBoxes[i].backColour(), strip[i]);
  EXPECT_EQ(rig.palette.rgbFields, (std::array<std::string, 3>{"0", "0", "0"}));
  expectBoth({{2, 3}}, orange);
}

// The 32 cells of 10 end at 320, so both positions lie half a unit outside and the starting
// colours must remain.
TEST_F(Tools, EyedropperOnTheViewsRimPicksNothing) {
  choose(EyeDropperTool);
  rig.tools.Picture1_MouseDown(1, 0, -0.5f, 40.0f);
  rig.tools.Picture1_MouseDown(2, 0, 320.5f, 40.0f);
  EXPECT_EQ(rig.palette.leftColor, kBlack);
  EXPECT_EQ(rig.palette.rightColor, kWhite);
}

TEST_F(Tools, FillOnItsOwnColourDoesNothingButTakesTheSnapshot) {
  choose(FillTool);
  load(withCells({{0, 0}}, kBlack));
  press(0, 0);
  expectBoth({{0, 0}});
  canvas.paintCell(9, 9, kBlack);
  canvas.undo();
  expectBoth({{0, 0}});
}

TEST_F(Tools, FillCrossesEdgesNotCornersAndStaysInTheCells) {
  // A ring of black with a one-cell corner step at the bottom right: the fill
  // inside the ring must not leak through the step.
  const Picture ring = test::pictureFromRows({
      "......",
      ".####.",
      ".#..#.",
      ".#..#.",
      ".###..",
      "....#.",
  });
  // Cropping to a larger size pads the small drawing with white up to the full 32 x 32 cells.
  load(ring.cropped(32, 32, kWhite));
  rig.palette.setLeftColour(kRed);
  choose(FillTool);
  click(2, 2);
  EXPECT_EQ(cellsOf(image(), kRed), (Cells{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  EXPECT_EQ(view(), image());
  // The outside region reaches every edge of the 32 x 32 cells and nothing beyond.
  rig.palette.setLeftColour(kBlue);
  click(0, 0);
  EXPECT_EQ(cellsOf(image(), kBlue).size(), 1024u - 12u - 4u);  // all but the black and the red
  // This cell touches the inside of the ring only at a corner, at (3, 3), and joins the outside
  // through (5, 4). It must turn blue here, having stayed white in the red fill.
  EXPECT_EQ(image().uncheckedPixel(4, 4), kBlue);
  EXPECT_EQ(view(), image());
  EXPECT_TRUE(committed());
}

// The diagonal neighbours are white too, so a fill that also went across corners would escape.
TEST_F(Tools, FillOfACellWalledInOnItsFourSidesStaysInIt) {
  load(test::pictureFromRows({".#.", "#.#", ".#."}).cropped(32, 32, kWhite));
  rig.palette.setLeftColour(kRed);
  choose(FillTool);
  click(1, 1);
  EXPECT_EQ(cellsOf(image(), kRed), (Cells{{1, 1}}));
  EXPECT_EQ(cellsOf(view(), kRed), (Cells{{1, 1}}));
}

TEST_F(Tools, WorstCaseFillCoversAll1024Cells) {
  rig.palette.setLeftColour(kRed);
  choose(FillTool);
  click(31, 31);
  EXPECT_EQ(cellsOf(image(), kRed).size(), 1024u);
  EXPECT_EQ(cellsOf(view(), kRed).size(), 1024u);
  EXPECT_EQ(canvas.view.point(310, 5), kBlack);  // the release drew the grid again
}

TEST_F(Tools, FloodFillIgnoresEqualColoursAndPositionsOffTheView) {
  // With equal colours a filled cell still looks unfilled, so a fill needs this case stopped
  // before it begins.
  Fill::floodFill(rig.canvas, kWhite, kWhite, 5, 5);
  Fill::floodFill(rig.canvas, kWhite, kRed, -1, 5);
  Fill::floodFill(rig.canvas, kWhite, kRed, 5, 321);
  expectBlank();
}

struct LineCase {
  const char* name;
  int c0, r0, c1, r1;
  Cells cells;
};

// Lines run between the top left corners of their cells. Going up from (0, 31), y drops below 310
// at once while x is still in column 0, so (0, 30) is painted as well. Each row but the last thus
// has two cells: 31 x 2 + 1 = 63.
Cells antiDiagonal() {
  Cells cells{{0, 31}};
  for (int r = 0; r <= 30; ++r) cells.insert({{30 - r, r}, {31 - r, r}});
  return cells;
}

Cells diagonal() {
  Cells cells;
  for (int i = 0; i < 32; ++i) cells.insert({i, i});
  return cells;
}

TEST_F(Tools, LinesPaintTheirCellsInTheViewAndTheImage) {
  const LineCase cases[] = {
      {"diagonal down", 0, 0, 31, 31, diagonal()},
      {"diagonal back", 31, 31, 0, 0, diagonal()},
      {"anti-diagonal up", 0, 31, 31, 0, antiDiagonal()},
      {"anti-diagonal back", 31, 0, 0, 31, antiDiagonal()},
      {"horizontal right", 3, 7, 9, 7, rect(3, 7, 9, 7)},
      {"horizontal left", 9, 7, 3, 7, rect(3, 7, 9, 7)},
      {"vertical down", 4, 2, 4, 12, rect(4, 2, 4, 12)},
      {"vertical up", 4, 12, 4, 2, rect(4, 2, 4, 12)},
      {"one cell", 6, 6, 6, 6, {{6, 6}}},
      // Rounding down makes a rising line one cell longer than its mirror image.
      {"shallow down", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {"shallow up", 0, 1, 3, 0, {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"steep up-left", 1, 2, 0, 0, {{1, 2}, {0, 1}, {0, 0}}},
  };
  choose(LineTool);
  for (const LineCase& k : cases) {
    SCOPED_TRACE(k.name);
    // Without this the cells of the case before would count against the next one.
    canvas.clear();
    press(k.c0, k.r0);
    release(k.c1, k.r1);
    expectBoth(k.cells);
    EXPECT_TRUE(committed());
  }
  EXPECT_EQ(antiDiagonal().size(), 63u);
}

TEST_F(Tools, ALineReleasedOutsideTheViewIsClipped) {
  choose(LineTool);
  press(28, 5);
  rig.tools.Picture1_MouseUp(1, 0, 455.0f, 55.0f);
  expectBoth(rect(28, 5, 31, 5));
  canvas.clear();
  press(2, 2);
  // The line also has to be clipped when it runs towards negative cells; 25 keeps it in row 2, so
  // columns 0 to 2 remain.
  rig.tools.Picture1_MouseUp(1, 0, -95.0f, 25.0f);  // cell -10
  expectBoth(rect(0, 2, 2, 2));
}

TEST_F(Tools, ARightButtonLineIsDrawnInTheRightColourFromTheRightPressedCell) {
  rig.palette.setRightColour(kRed);
  choose(LineTool);
  press(2, 2, 2);
  release(2, 6, 2);
  expectBoth(rect(2, 2, 2, 6), kRed);
  const auto* line = dynamic_cast<const Line*>(rig.tools.tool(LineTool));
  ASSERT_NE(line, nullptr);
  // The start is kept as the corner of the pressed cell, 20 for cell 2, although the press came at
  // 25.
  EXPECT_EQ(line->startX, 20);
  EXPECT_EQ(line->startY, 20);
}

TEST_F(Tools, OnlyAPressThatStartedALineDrawsOne) {
  choose(LineTool);
  // Draws a line of one cell and so leaves (3, 3) behind as a possible old start.
  click(3, 3);
  canvas.clear();
  // A middle press, or a Ctrl-press, starts nothing; their release must not draw from (3, 3).
  press(10, 10, 4);
  release(10, 10, 4);
  press(12, 12, 1, 2);
  // This release looks like that of an ordinary left press. Only what the press recorded can tell
  // that no line was begun.
  release(12, 12, 1);
  expectBlank();
}

}  // namespace
}  // namespace dolvane
