// Edit > Step Back and Step Forward: at the end of the Edit menu, greyed with
// nothing to step to, and reached by Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "ui/history_entries.h"
#include "ui/key_shortcuts.h"
#include "ui/shown_main_window.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

// Drives the history entries through a shown window, by menu action and by key. Both actions stay
// null when their text is not found, which the first test checks before it uses them.
struct HistoryKeysTest : testing::Test, test::ShownMainWindow {
  QAction* back = nullptr;
  QAction* forward = nullptr;
  QMenu* edit = nullptr;

  HistoryKeysTest() {
    // The entries have to be added before the Edit menu, second on the bar, is searched for them.
    // The search goes by text, mnemonic mark included.
    addHistoryEntries(window);
    window.refresh();
    edit = window.menuBar()->actions().at(1)->menu();
    for (QAction* a : edit->actions()) {
      if (a->text() == QStringLiteral("Step &Back")) back = a;
      if (a->text() == QStringLiteral("Step &Forward")) forward = a;
    }
    window.activateWindow();
    // Key presses reach shortcuts only in an active window, hence the wait. It is an EXPECT
    // because a fatal assertion cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Clicks the middle of one pixel as the editor shows it, ten units to a pixel: paint(2, 2)
  // presses and releases at (25, 25). The two together count as one step, so a single Ctrl+Z takes
  // the pixel back.
  void paint(int c, int r) {
    window.run([this, c, r] {
      h.model.tools.Picture1_MouseDown(1, 0, 10.f * c + 5, 10.f * r + 5);
      h.model.tools.Picture1_MouseUp(1, 0, 10.f * c + 5, 10.f * r + 5);
    });
  }
  Colour at(int c, int r) const { return h.model.canvas.workingImage.point(c, r); }
};

TEST_F(HistoryKeysTest, EntriesComeLastAfterASeparatorGreyedWithNothingToStepTo) {
  ASSERT_TRUE(back && forward);
  const QList<QAction*> actions = edit->actions();
  // Guards the index of the third entry from the end.
  ASSERT_GE(actions.size(), 3);
  EXPECT_TRUE(actions[actions.size() - 3]->isSeparator());
  EXPECT_EQ(actions[actions.size() - 2], back);
  EXPECT_EQ(actions.back(), forward);
  EXPECT_EQ(back->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  paint(2, 2);
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  // The one painted pixel is the whole history, so a single step back uses it up and the two
  // entries change places.
  back->trigger();
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());
}

TEST_F(HistoryKeysTest, CtrlZStepsBackAndCtrlShiftZAndCtrlYStepForward) {
  paint(2, 2);
  paint(5, 5);
  ASSERT_EQ(at(5, 5), kBlack);
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(at(5, 5), kWhite);
  EXPECT_EQ(at(2, 2), kBlack);
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(at(2, 2), kWhite);
  // Steps return in the order they were made: the pixel at (2, 2), undone last, comes back first,
  // and (5, 5) waits for the next key.
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(at(2, 2), kBlack);
  EXPECT_EQ(at(5, 5), kWhite);
  QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(at(5, 5), kBlack);
  // The point (55, 55) of the view lies in the middle of pixel (5, 5).
  EXPECT_EQ(h.model.canvas.view.point(55, 55), kBlack) << "the view follows";
}

}  // namespace
}  // namespace dolvane

namespace dolvane {
namespace {

struct FileKeysTest : testing::Test, test::ShownMainWindow {
  FileKeysTest() {
    addButtonShortcuts(window);
    addToolKeys(window);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Control is held unless the caller names other modifiers, so press(Qt::Key_O) is Ctrl+O.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(&window, key, modifiers);
  }
};

TEST_F(FileKeysTest, CtrlOSAndEOpenTheirDialogsAndCtrlShiftERepeatsTheLastExport) {
  press(Qt::Key_O);
  EXPECT_EQ(h.fileDialog.shown, 1);
  press(Qt::Key_S);
  // The counter runs on from the first dialog, so 2 means that Ctrl+S opened exactly one more.
  EXPECT_EQ(h.fileDialog.shown, 2);

  ExportChoices working;
  working.choose(ExportWhat::WorkingImage);
  x.exportDialog.answers.push_back(working);
  x.pictureDialog.answers.push_back("/out/hero");
  press(Qt::Key_E);
  EXPECT_EQ(x.exportDialog.startedOn.size(), 1u);
  ASSERT_EQ(h.files.pngs.count("/out/hero.png"), 1u);

  // Emptied so that the file found after the repeat can only come from the second export.
  h.files.pngs.clear();
  window.run([this] { h.model.builder.Command8_Click(); });
  press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(x.exportDialog.startedOn.size(), 1u) << "no dialog the second time";
  EXPECT_EQ(x.pictureDialog.shown, 1);
  EXPECT_EQ(h.files.pngs.count("/out/hero.png"), 1u);
}

TEST_F(FileKeysTest, CtrlBBuildsAndCtrlRBuildsARandomCharacter) {
  const Picture blank = h.model.canvas.workingImage.image();
  press(Qt::Key_B);
  const Picture built = h.model.canvas.workingImage.image();
  EXPECT_FALSE(built == blank);
  // Read after Ctrl+B, so numbers drawn by that build are not credited to Ctrl+R. The count shows
  // that the random build ran without relying on how its picture turns out.
  const int drawn = h.rnd.drawn;
  press(Qt::Key_R);
  EXPECT_GT(h.rnd.drawn, drawn);
}

TEST_F(FileKeysTest, SingleKeysChooseToolsOnlyWhileTheEditorViewHasTheFocus) {
  SurfaceView* view = test::viewOf(window, h.model.canvas.view);
  ASSERT_TRUE(view);
  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  struct Case {
    Qt::Key key;
    int tool;
  } const cases[] = {{Qt::Key_F, FillTool}, {Qt::Key_L, LineTool}, {Qt::Key_I, EyeDropperTool}, {Qt::Key_D, DrawTool}};
  for (const auto& c : cases) {
    // Sent to the view itself, as these keys depend on which widget has the focus.
    QTest::keyClick(view, c.key);
    EXPECT_EQ(h.model.tools.toolMode, c.tool) << c.tool;
    EXPECT_EQ(h.model.tools.shownTool, c.tool);
    auto* tool = window.findChild<QWidget*>(QStringLiteral("Image1(%1)").arg(c.tool));
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->toolTip().contains(QStringLiteral("key %1").arg(QKeySequence(c.key).toString())))
        << tool->toolTip().toStdString();
  }
  // In a text box the letters are text.
  auto* box = window.findChild<QLineEdit*>();
  ASSERT_TRUE(box);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F);
  EXPECT_EQ(h.model.tools.toolMode, DrawTool);
}

}  // namespace
}  // namespace dolvane
