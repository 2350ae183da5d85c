// The editor tests run on the rig, not on the whole program: the rig must start where
// the program's start-up leaves the editor, or those tests check a state nobody sees.
#include <gtest/gtest.h>

#include <string>

#include "editor_support.h"

namespace dolvane {
namespace {

// The image and the committed picture are compared separately, because drawing can change the
// first while the second still holds the older state. EXPECT checks let one run report every
// property that differs, and the trace names the surface in each failure.
void expectSame(const Surface& rig, const Surface& program, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(rig.image(), program.image());
  EXPECT_EQ(rig.picture(), program.picture());
  EXPECT_EQ(rig.backColour(), program.backColour());
  EXPECT_EQ(rig.border(), program.border());
  EXPECT_EQ(rig.visible, program.visible);
}

// Both arrays share N, so a rig with a different number of boxes than the program fails to
// compile. The index goes into the name, as in "palette box 17".
template <std::size_t N>
void expectSame(const std::array<Surface, N>& rig, const std::array<Surface, N>& program, const std::string& what) {
  for (std::size_t i = 0; i < N; ++i) expectSame(rig[i], program[i], what + " " + std::to_string(i));
}

// Nothing is pressed on either side, so a difference can only come from how the two are set up.
TEST(EditorRig, StartsAsTheProgramsStartUpLeavesTheEditor) {
  const test::EditorRig rig;
  const test::Harness h;
  const MainPainter& m = h.model;

  expectSame(rig.canvas.view, m.canvas.view, "view");
  expectSame(rig.canvas.workingImage, m.canvas.workingImage, "working image");
  expectSame(rig.canvas.undoSnapshot, m.canvas.undoSnapshot, "undo snapshot");
  EXPECT_EQ(rig.canvas.cellSize, m.canvas.cellSize);

  EXPECT_EQ(rig.palette.leftColor, m.palette.leftColor);
  EXPECT_EQ(rig.palette.rightColor, m.palette.rightColor);
  expectSame(rig.palette.paletteBoxes, m.palette.paletteBoxes, "palette box");
  expectSame(rig.palette.chosenColourBoxes, m.palette.chosenColourBoxes, "colour box");
  expectSame(rig.palette.toneBoxes, m.palette.toneBoxes, "tone box");
  EXPECT_EQ(rig.palette.rgbFields, m.palette.rgbFields);

  // One comparison of all four bounds makes a failure print the whole selection.
  EXPECT_EQ((std::array{rig.selection.selTop, rig.selection.selBottom, rig.selection.selLeft, rig.selection.selRight}),
            (std::array{m.selection.selTop, m.selection.selBottom, m.selection.selLeft, m.selection.selRight}));
  expectSame(rig.selection.rowSelectors, m.selection.rowSelectors, "row strip cell");
  expectSame(rig.selection.columnSelectors, m.selection.columnSelectors, "column strip cell");

  EXPECT_EQ(rig.tools.toolMode, m.tools.toolMode);
  EXPECT_EQ(rig.tools.shownTool, m.tools.shownTool);
  EXPECT_EQ(rig.tools.toolCaption, m.tools.toolCaption);

  EXPECT_EQ(rig.toning.percentageBox.items, m.toning.percentageBox.items);
  EXPECT_EQ(rig.toning.percentageBox.listIndex, m.toning.percentageBox.listIndex);
  EXPECT_EQ(rig.toning.percentageBox.text, m.toning.percentageBox.text);
  // The rig holds its results directly, while the program reaches them through the part slots;
  // slot i must match result i.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.results[static_cast<std::size_t>(i)].image(), m.parts.slot(i).image());
  }
}

}  // namespace
}  // namespace dolvane
