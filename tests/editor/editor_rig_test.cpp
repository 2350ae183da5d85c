// The editor tests run on the rig, not on the whole program: the rig must start where
// the program's start-up leaves the editor, or those tests check a state nobody sees.
#include <gtest/gtest.h>

#include <string>

#include "editor_support.h"

namespace dolvane {
namespace {

void expectSame(const Surface& rig, const Surface& program, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(rig.image(), program.image());
  EXPECT_EQ(rig.picture(), program.picture());
  EXPECT_EQ(rig.backColor(), program.backColor());
  EXPECT_EQ(rig.border(), program.border());
  EXPECT_EQ(rig.visible, program.visible);
}

template <std::size_t N>
void expectSame(const std::array<Surface, N>& rig, const std::array<Surface, N>& program, const std::string& what) {
  for (std::size_t i = 0; i < N; ++i) expectSame(rig[i], program[i], what + " " + std::to_string(i));
}

TEST(EditorRig, StartsAsTheProgramsStartUpLeavesTheEditor) {
  const test::EditorRig rig;
  const test::Harness h;
  const MainPainter& m = h.model;

  expectSame(rig.canvas.picture1, m.canvas.picture1, "view");
  expectSame(rig.canvas.picture5, m.canvas.picture5, "working image");
  expectSame(rig.canvas.picture6, m.canvas.picture6, "undo snapshot");
  EXPECT_EQ(rig.canvas.cellSize, m.canvas.cellSize);

  EXPECT_EQ(rig.palette.leftColor, m.palette.leftColor);
  EXPECT_EQ(rig.palette.rightColor, m.palette.rightColor);
  expectSame(rig.palette.picture3, m.palette.picture3, "palette box");
  expectSame(rig.palette.picture4, m.palette.picture4, "colour box");
  expectSame(rig.palette.picture10, m.palette.picture10, "tone box");
  EXPECT_EQ(rig.palette.text1, m.palette.text1);

  EXPECT_EQ((std::array{rig.selection.selTop, rig.selection.selBottom, rig.selection.selLeft, rig.selection.selRight}),
            (std::array{m.selection.selTop, m.selection.selBottom, m.selection.selLeft, m.selection.selRight}));
  expectSame(rig.selection.picture17, m.selection.picture17, "row strip cell");
  expectSame(rig.selection.picture18, m.selection.picture18, "column strip cell");

  EXPECT_EQ(rig.tools.toolMode, m.tools.toolMode);
  EXPECT_EQ(rig.tools.image2Tool, m.tools.image2Tool);
  EXPECT_EQ(rig.tools.label1Caption, m.tools.label1Caption);

  EXPECT_EQ(rig.toning.combo3.items, m.toning.combo3.items);
  EXPECT_EQ(rig.toning.combo3.listIndex, m.toning.combo3.listIndex);
  EXPECT_EQ(rig.toning.combo3.text, m.toning.combo3.text);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.results[static_cast<std::size_t>(i)].image(), m.parts.slot(i).image());
  }
}

}  // namespace
}  // namespace dolvane
