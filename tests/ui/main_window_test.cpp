#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "support/export_fakes.h"
#include "ui/shown_main_window.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

struct MainWindowTest : testing::Test, test::ShownMainWindow {
  QPushButton* button(const QString& caption) { return test::buttonCaptioned(window, caption); }
};

TEST_F(MainWindowTest, ClientAreaAndTitle) {
  EXPECT_EQ(window.centralWidget()->size(), QSize(1016, 709));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Dolvane"));
}

TEST_F(MainWindowTest, MenuBarInOrder) {
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "Parts", "&View", "Help", "About"}));
  QStringList file;
  for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
    file << (a->isSeparator() ? QStringLiteral("-") : a->text());
  // The export and character entries come after the sheet's, before the last separator and Exit.
  EXPECT_EQ(file, (QStringList{"&Save", "&Open", "-", "Save IMGS to strip", "-", "New Sprite Sheet", "-", "&Export…",
                               "Export &Again", "Open C&haracter…", "Sa&ve Character…", "-", "E&xit"}));
}

TEST_F(MainWindowTest, ClearAndUndoReachTheModel) {
  Canvas& canvas = h.model.canvas;
  canvas.paintCell(4, 4, kRed);
  canvas.commitWorkingImage();
  canvas.takeUndoSnapshot();
  QPushButton* clear = button(QStringLiteral("Clear"));
  QPushButton* undo = button(QStringLiteral("undo"));
  ASSERT_TRUE(clear && undo);
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(canvas.workingImage.point(4, 4), kWhite);
  QTest::mouseClick(undo, Qt::LeftButton);
  EXPECT_EQ(canvas.workingImage.point(4, 4), kRed);
}

}  // namespace
}  // namespace dolvane
