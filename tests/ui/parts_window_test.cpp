// The character builder's controls on the real main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "qt/qt_convert.h"
#include "support/export_fakes.h"
#include "ui/main_window.h"
#include "ui/shown_main_window.h"
#include "ui/slot_hosts.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

struct PartsWindowTest : testing::Test, test::ShownMainWindow {
  template <class T>
  T* named(const QString& name) {
    return window.findChild<T*>(name);
  }
  QPushButton* button(const QString& caption) { return test::buttonCaptioned(window, caption); }
  SurfaceView* viewOf(const Surface& s) { return test::viewOf(window, s); }
  test::Painted slotOf(const Surface& s) { return test::paintedOf(window, s); }
  // What a view shows on screen, inside its border margin.
  static Picture shown(SurfaceView* view) {
    const QImage grabbed = view->grab().toImage();
    return fromQImage(grabbed.copy(1, 1, grabbed.width() - 2, grabbed.height() - 2));
  }
  // What a part slot shows on screen. The margins of neighbouring slots overlap, and the
  // slot added later lies over the one before, so the outermost pixels of the area may
  // show a neighbour's border.
  static Picture shown(const test::Painted& s) { return fromQImage(s.widget->grab(s.area()).toImage()); }
  static Picture inside(const Picture& p) {
    Picture out(p.width() - 2, p.height() - 2);
    for (int y = 0; y < out.height(); ++y) out.copyRow(p, 1, y + 1, 0, y, out.width());
    return out;
  }
};

TEST_F(PartsWindowTest, PanelsWithTheirControlsAndDefaultOrders) {
  struct Panel {
    const char* caption;
    int orderBox;
    const char *front, *back;
  } panels[] = {
      {"head (6,4)", 0, "6", "4"},      {"face (7,-)", 1, "7", "-1"}, {"arms (8,3)", 2, "8", "3"},
      {"feet (3,6)", 3, "3", "6"},      {"torso (4,5)", 4, "4", "5"}, {"legs (2,7)", 5, "2", "7"},
      {"weapons (10,1)", 9, "10", "1"}, {"hair (1,8)", 6, "1", "8"},  {"shields (9,2)", 7, "9", "2"},
      {"helmets (5,9)", 8, "5", "10"},
  };
  for (const auto& p : panels) {
    QGroupBox* frame = nullptr;
    for (auto* g : window.findChildren<QGroupBox*>())
      if (g->title() == QString::fromUtf8(p.caption)) frame = g;
    ASSERT_TRUE(frame) << p.caption;
    EXPECT_EQ(frame->toolTip(), QStringLiteral("Click a Radio Button to Select a Part"));
    EXPECT_EQ(frame->findChildren<QRadioButton*>().size(), 12) << p.caption;
    ASSERT_TRUE(paintedSlotsOf(frame)) << p.caption;
    EXPECT_EQ(paintedSlotsOf(frame)->count(), 24) << p.caption;
    auto* front = named<QComboBox>(QStringLiteral("Combo1_%1").arg(p.orderBox));
    auto* back = named<QComboBox>(QStringLiteral("Combo2_%1").arg(p.orderBox));
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->parentWidget(), frame);
    EXPECT_EQ(front->count(), 12);
    EXPECT_EQ(front->currentText(), QString::fromUtf8(p.front)) << p.caption;
    EXPECT_EQ(back->currentText(), QString::fromUtf8(p.back)) << p.caption;
  }
  for (int i = 0; i < 10; ++i) {
    auto* on = named<QRadioButton>(QStringLiteral("Option%1_0").arg(i + 1));
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->isChecked()) << i;
  }
}

TEST_F(PartsWindowTest, ARadioButtonAndBuildChangeTheWorkingImageAndTheResults) {
  MainPainter& m = h.model;
  const Picture before = m.canvas.workingImage.image();
  auto* helmet5 = named<QRadioButton>(QStringLiteral("Option8_5"));
  ASSERT_TRUE(helmet5);
  QTest::mouseClick(helmet5, Qt::LeftButton);
  EXPECT_TRUE(helmet5->isChecked());
  EXPECT_FALSE(named<QRadioButton>(QStringLiteral("Option8_0"))->isChecked());
  EXPECT_EQ(m.catalogue.frontSlot[indexOf(PartCategory::helmets)], 101);
  EXPECT_EQ(m.catalogue.sideSlot[indexOf(PartCategory::helmets)], 233);

  QPushButton* build = button(QStringLiteral("build"));
  ASSERT_TRUE(build);
  QTest::mouseClick(build, Qt::LeftButton);
  EXPECT_NE(m.canvas.workingImage.image(), before);
  EXPECT_EQ(shown(viewOf(m.canvas.workingImage)), m.canvas.workingImage.image());

  auto* results = named<QGroupBox>(QStringLiteral("Frame4"));
  ASSERT_TRUE(results);
  EXPECT_EQ(results->title(), QStringLiteral("Results"));
  EXPECT_EQ(results->toolTip(), QStringLiteral("Right-Click to Edit"));
  ASSERT_TRUE(paintedSlotsOf(results));
  EXPECT_EQ(paintedSlotsOf(results)->count(), 3);
  for (int r = 0; r < 3; ++r) {
    const test::Painted view = slotOf(m.parts.slot(r));
    ASSERT_TRUE(view) << r;
    EXPECT_EQ(view.widget, results);
    EXPECT_NE(m.parts.slot(r).image(), Picture(32, 32, kWhite)) << r;
    EXPECT_EQ(shown(view), m.parts.slot(r).image()) << r;
  }
  EXPECT_EQ(m.parts.slot(0).image(), m.canvas.workingImage.image());
  EXPECT_NE(m.parts.slot(1).image(), m.parts.slot(2).image());
}

TEST_F(PartsWindowTest, RandomRightClickAndReplaceReachTheModel) {
  MainPainter& m = h.model;
  h.rnd.numbers = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  QTest::mouseClick(button(QStringLiteral("random")), Qt::LeftButton);
  EXPECT_EQ(m.catalogue.optionOn[indexOf(PartCategory::head)], 6);
  EXPECT_TRUE(named<QRadioButton>(QStringLiteral("Option1_6"))->isChecked());

  // A right click on a part loads it; "AND" is off.
  auto* check = named<QCheckBox>(QStringLiteral("Check2"));
  ASSERT_TRUE(check);
  EXPECT_EQ(check->text(), QStringLiteral("AND"));
  EXPECT_FALSE(check->isChecked());
  const test::Painted slot = slotOf(m.parts.slot(40));
  ASSERT_TRUE(slot.widget);
  QTest::mouseClick(slot.widget, Qt::RightButton, {}, slot.area().topLeft() + QPoint(10, 10));
  EXPECT_EQ(m.canvas.workingImage.image(), m.parts.slot(40).image());
  EXPECT_FALSE(m.parts.slot(40).border());
  EXPECT_TRUE(m.parts.slot(0).border());

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(m.partEditor.layOver);

  // Replace writes the editor's image into the selected slot after the question.
  m.canvas.paintCell(0, 0, kBlue);
  m.canvas.commitWorkingImage();
  auto* replace = named<QLabel>(QStringLiteral("Picture19"));
  ASSERT_TRUE(replace);
  EXPECT_EQ(replace->toolTip(), QStringLiteral("Replace Selected Part"));
  QTest::mouseClick(replace, Qt::LeftButton);
  ASSERT_EQ(h.messages.questions.size(), 1u);
  EXPECT_EQ(m.parts.slot(40).point(0, 0), kBlue);
}

// Each panel paints every slot's picture at its place, and the border of every slot but
// the selected one; a change in the model shows after the handler that made it.
TEST_F(PartsWindowTest, PanelsShowEverySlotAndFollowTheModel) {
  MainPainter& m = h.model;
  for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) {
    const test::Painted slot = slotOf(m.parts.slot(s));
    ASSERT_TRUE(slot.widget) << s;
    EXPECT_EQ(inside(shown(slot)), inside(m.parts.slot(s).image())) << "slot " << s;
  }
  const test::Painted torso = slotOf(m.parts.slot(62));
  QTest::mouseClick(torso.widget, Qt::LeftButton, {}, torso.area().center());
  const QImage after = torso.widget->grab().toImage();
  const QRect box = torso.box;
  EXPECT_EQ(after.pixel(box.topLeft()), after.pixel(box.topLeft() + QPoint(-2, 0)))
      << "the selected slot has no border";
  const test::Painted other = slotOf(m.parts.slot(63));
  EXPECT_EQ(QColor(after.pixel(other.box.topLeft())), QColor(0x80, 0x80, 0x80));

  m.canvas.paintCell(3, 3, kBlue);
  m.canvas.commitWorkingImage();
  QTest::mouseClick(named<QLabel>(QStringLiteral("Picture19")), Qt::LeftButton);
  ASSERT_EQ(m.parts.slot(62).point(3, 3), kBlue);
  EXPECT_EQ(inside(shown(torso)), inside(m.parts.slot(62).image()));
}

// A slot keeps the mouse from its press to the last release, wherever that is, as a
// widget of its own did; a press between slots reaches no slot.
TEST_F(PartsWindowTest, APressOnASlotIsReleasedToItAndAPressBetweenSlotsToNone) {
  MainPainter& m = h.model;
  const test::Painted slot = slotOf(m.parts.slot(40));
  const test::Painted next = slotOf(m.parts.slot(41));
  ASSERT_TRUE(slot.widget && next.widget);
  EXPECT_TRUE(m.parts.slot(40).border());
  QTest::mousePress(slot.widget, Qt::RightButton, {}, slot.area().center());
  QTest::mouseRelease(slot.widget, Qt::RightButton, {}, next.area().center());
  EXPECT_FALSE(m.parts.slot(40).border());
  EXPECT_TRUE(m.parts.slot(41).border());
  EXPECT_EQ(m.canvas.workingImage.image(), m.parts.slot(40).image());

  const QRect a = slot.box;
  QPoint gap = a.topLeft() + QPoint(a.width() / 2, -3);
  ASSERT_EQ(paintedSlotsOf(slot.widget)->slotAt(gap), -1);
  ASSERT_EQ(slot.widget->childAt(gap), nullptr);
  QTest::mouseClick(slot.widget, Qt::LeftButton, {}, gap);
  EXPECT_FALSE(m.parts.slot(40).border()) << "a click between slots selected one";

  // The head panel's first front and side views overlap by their margins; the side,
  // added later, lies on top there and takes the click.
  const test::Painted front = slotOf(m.parts.slot(rowOf(PartCategory::head).frontBase));
  const test::Painted side = slotOf(m.parts.slot(rowOf(PartCategory::head).sideBase));
  ASSERT_EQ(front.widget, side.widget);
  const QRect both = front.box & side.box;
  ASSERT_FALSE(both.isEmpty());
  QTest::mouseClick(front.widget, Qt::LeftButton, {}, both.center());
  EXPECT_FALSE(m.parts.slot(rowOf(PartCategory::head).sideBase).border());
  EXPECT_TRUE(m.parts.slot(rowOf(PartCategory::head).frontBase).border());
}

TEST_F(PartsWindowTest, TypedOrdersReachTheModel) {
  MainPainter& m = h.model;
  auto* headFront = named<QComboBox>(QStringLiteral("Combo1_0"));
  headFront->lineEdit()->selectAll();
  QTest::keyClicks(headFront->lineEdit(), QStringLiteral("none"));
  EXPECT_EQ(m.catalogue.frontOrderBoxes[0].text, "none");
  EXPECT_EQ(m.catalogue.frontOrder(PartCategory::head), -1);
  headFront->lineEdit()->selectAll();
  QTest::keyClicks(headFront->lineEdit(), QStringLiteral("2"));
  EXPECT_EQ(m.catalogue.frontOrder(PartCategory::head), 2);
  EXPECT_EQ(m.catalogue.frontOrderBoxes[0].listIndex, 3);
  EXPECT_EQ(headFront->currentText(), QStringLiteral("2"));
}

}  // namespace
}  // namespace dolvane
