#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "support/export_fakes.h"
#include "ui/shown_main_window.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

struct MainWindowTest : testing::Test, test::ShownMainWindow {
  QPushButton* button(const QString& caption) { return test::buttonCaptioned(window, caption); }
  SurfaceView* viewOf(const Surface& s) { return test::viewOf(window, s); }
};

TEST_F(MainWindowTest, ClientAreaAndEditorPlaces) {
  EXPECT_EQ(window.centralWidget()->size(), QSize(1016, 709));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Dolvane"));
  SurfaceView* view = viewOf(h.model.canvas.view);
  SurfaceView* image = viewOf(h.model.canvas.workingImage);
  ASSERT_TRUE(view && image);
  // The pixel area sits at the given place; the one-pixel margin holds the border.
  EXPECT_EQ(view->geometry().topLeft() + QPoint(1, 1), QPoint(120, 200));
  EXPECT_EQ(view->size() - QSize(2, 2), QSize(320, 320));
  EXPECT_EQ(image->geometry().topLeft() + QPoint(1, 1), QPoint(456, 448));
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
                               "Open C&haracter…", "Sa&ve Character…", "-", "E&xit"}));
}

TEST_F(MainWindowTest, ClearAndUndoReachTheModel) {
  Canvas& canvas = h.model.canvas;
  canvas.paintCell(4, 4, kRed);
  canvas.commitWorkingImage();
  canvas.takeUndoSnapshot();
  QPushButton* clear = button(QStringLiteral("Clear"));
  QPushButton* undo = button(QStringLiteral("undo"));
  ASSERT_TRUE(clear && undo);
  EXPECT_EQ(clear->y(), 531);  // under the selector strip
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(canvas.workingImage.point(4, 4), kWhite);
  QTest::mouseClick(undo, Qt::LeftButton);
  EXPECT_EQ(canvas.workingImage.point(4, 4), kRed);
}

}  // namespace
}  // namespace dolvane
