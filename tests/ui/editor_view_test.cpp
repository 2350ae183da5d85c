#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "support/export_fakes.h"
#include "support/pictures.h"
#include "ui/main_window.h"
#include "ui/shown_main_window.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

struct EditorView : testing::Test, test::ShownMainWindow {
  MainPainter& m = h.model;
  SurfaceView* view = nullptr;

  EditorView() {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    view = viewOf(m.canvas.view);
  }
  ~EditorView() override {
    // The test library remembers held buttons between tests; leave none held.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  }

  SurfaceView* viewOf(const Surface& s) { return test::viewOf(window, s); }
  template <typename W>
  W* named(const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
  }
  // A view position (pixel of the surface) in the coordinates of the top-level window,
  // so events go the way real ones do: through the window, to whoever holds the mouse.
  QPoint inWindow(int x, int y) const { return view->mapTo(&window, QPoint(x + 1, y + 1)); }
  QWindow* handle() { return window.windowHandle(); }
  // The colour the widget shows inside a cell, as painted on screen.
  QRgb shown(int c, int r) { return view->grab().toImage().pixel(10 * c + 5 + 1, 10 * r + 5 + 1); }
  Picture cells() const { return test::viewCells(m.canvas.view); }
};

TEST_F(EditorView, APressDragAndReleasePaintBothSurfacesAlsoBeyondTheViewsEdge) {
  ASSERT_TRUE(view);
  QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(25, 35));  // cell (2, 3)
  QTest::mouseMove(handle(), inWindow(55, 65));                       // cell (5, 6)
  QTest::mouseMove(handle(), inWindow(-35, 65));                      // over the tool panel
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(-35, 65));
  Picture want(32, 32);
  for (int c = 2; c <= 5; ++c)
    for (int r = 3; r <= 6; ++r) want.setPixel(c, r, kBlack);
  for (int c = 0; c <= 5; ++c) want.setPixel(c, 6, kBlack);  // the move out to cell (-4, 6), clipped
  EXPECT_EQ(test::rowsOf(m.canvas.workingImage.image()), test::rowsOf(want));
  EXPECT_EQ(test::rowsOf(cells()), test::rowsOf(want));
  EXPECT_EQ(*m.canvas.workingImage.picture(), want);  // the release outside was received and committed
  EXPECT_EQ(m.tools.stroke().pixelX, -4);
  EXPECT_EQ(shown(4, 4), qRgb(0, 0, 0));
  EXPECT_EQ(shown(6, 4), qRgb(255, 255, 255));
  EXPECT_EQ(view->grab().toImage().pixel(30 + 1, 45 + 1), qRgb(0, 0, 0));  // grid back on
}

TEST_F(EditorView, ToolPictureChoosesTheLineAndAReleaseBeyondTheEdgeIsClipped) {
  auto* line = named<QLabel>("Image1(3)");
  ASSERT_TRUE(line);
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(m.tools.toolMode, LineTool);
  EXPECT_EQ(named<QLabel>("Label1")->text(), QStringLiteral("Line Tool"));
  EXPECT_EQ(line->toolTip(), QStringLiteral("Line Tool"));

  m.palette.setRightColour(kRed);
  QTest::mousePress(handle(), Qt::RightButton, {}, inWindow(285, 55));    // cell (28, 5)
  QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow(365, 55));  // past the selector strip
  Picture want(32, 32);
  for (int c = 28; c <= 31; ++c) want.setPixel(c, 5, kRed);
  EXPECT_EQ(m.canvas.workingImage.image(), want);
  EXPECT_EQ(cells(), want);
}

TEST_F(EditorView, ColourBoxesPickAndShowTheirChannels) {
  const test::Painted orange = test::paintedOf(window, m.palette.paletteBoxes[18]);
  const test::Painted tone = test::paintedOf(window, m.palette.toneBoxes[4]);
  ASSERT_TRUE(orange && tone);
  EXPECT_EQ(orange.widget->objectName(), QStringLiteral("Picture2"));
  EXPECT_EQ(test::paintedOf(window, m.palette.paletteBoxes[48]).toolTip(),
            QStringLiteral("SHIFT + Click = Select Color"));
  EXPECT_EQ(orange.toolTip(), QString());
  // Only that box shows a tool tip; on the others the request goes on to the widgets
  // under them, as it did from a view without one.
  const test::Painted custom = test::paintedOf(window, m.palette.paletteBoxes[48]);
  const auto hover = [](const test::Painted& p) {
    QHelpEvent help(QEvent::ToolTip, p.box.center(), p.widget->mapToGlobal(p.box.center()));
    QCoreApplication::sendEvent(p.widget, &help);
    return help.isAccepted();
  };
  EXPECT_TRUE(hover(custom));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("SHIFT + Click = Select Color"));
  EXPECT_FALSE(hover(orange));
  QTest::mouseClick(orange.widget, Qt::LeftButton, {}, orange.box.center());
  EXPECT_EQ(m.palette.leftColor, 0x0080FF);
  const char* fields[] = {"Text1(0)", "Text1(1)", "Text1(2)"};
  const char* want[] = {"255", "128", "0"};
  for (int i = 0; i < 3; ++i) {
    auto* field = named<QLineEdit>(fields[i]);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QString::fromLatin1(want[i]));
    EXPECT_TRUE(field->isReadOnly());
  }
  QTest::mouseClick(tone.widget, Qt::RightButton, {}, tone.box.center());
  EXPECT_EQ(m.palette.rightColor, 0x001C9B);
  EXPECT_EQ(named<QLineEdit>("Text1(1)")->text(), QStringLiteral("28"));
}

TEST_F(EditorView, StripsArrowsMirrorAndRotateReachTheModel) {
  SurfaceView* lastRow = viewOf(m.selection.rowSelectors[31]);
  ASSERT_TRUE(lastRow);
  EXPECT_TRUE(lastRow->isVisible());
  for (int i = 0; i < 32; ++i) {
    SurfaceView* row = viewOf(m.selection.rowSelectors[static_cast<std::size_t>(i)]);
    SurfaceView* column = viewOf(m.selection.columnSelectors[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(row && column);
    EXPECT_TRUE(row->isVisible() && column->isVisible()) << i;
  }
  QTest::mouseClick(viewOf(m.selection.rowSelectors[5]), Qt::LeftButton);
  QTest::mouseClick(viewOf(m.selection.columnSelectors[3]), Qt::RightButton);
  EXPECT_EQ(m.selection.selTop, 5);
  EXPECT_EQ(m.selection.selRight, 3);

  m.canvas.paintCell(0, 5, kRed);
  QTest::mouseClick(named<QLabel>("Picture21(3)"), Qt::MiddleButton);  // any button moves
  EXPECT_EQ(m.canvas.workingImage.point(1, 5), kRed);
  EXPECT_EQ(m.selection.selLeft, 1);
  QTest::mouseClick(named<QLabel>("Picture13"), Qt::LeftButton);  // columns 1 ... 4 mirrored
  EXPECT_EQ(m.canvas.workingImage.point(4, 5), kRed);
  EXPECT_EQ(m.canvas.workingImage.point(1, 5), kWhite);

  QPushButton* rotate = nullptr;
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("Rotate Selection 90")) rotate = b;
  ASSERT_TRUE(rotate);
  m.selection.Command10_Click();
  m.canvas.clear();
  m.canvas.paintCell(30, 15, kRed);
  QTest::mouseClick(rotate, Qt::LeftButton);  // the right-hand middle goes to the top middle
  EXPECT_EQ(m.canvas.workingImage.point(15, 0), kRed);
}

}  // namespace
}  // namespace dolvane
