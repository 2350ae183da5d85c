// The strip, sheet and toning controls on the main window, wired to the model with fakes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/export_fakes.h"
#include "ui/main_window.h"
#include "ui/shown_main_window.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

struct SheetControlsTest : testing::Test, test::ShownMainWindow {
  SheetControlsTest() {
    h.model.parts.slots[0].setPicture(Picture(32, 32, kRed));
    h.model.parts.slots[1].setPicture(Picture(32, 32, kBlue));
  }
  QPushButton* button(const QString& caption) { return test::buttonCaptioned(*window.client(), caption); }
  SurfaceView* viewOf(const Surface& s) { return test::viewOf(window, s); }
};

TEST_F(SheetControlsTest, ControlsCarryTheirToolTipsAndTheFrameHoldsTheSlots) {
  for (const char* caption : {"<-", "clear", "splat", "+>SS", "->SS"}) {
    QPushButton* b = button(QString::fromUtf8(caption));
    ASSERT_TRUE(b) << caption;
    EXPECT_FALSE(b->toolTip().isEmpty()) << caption;
  }
  auto* transfer = window.findChild<QLabel*>(QStringLiteral("Picture16"));
  ASSERT_TRUE(transfer);
  EXPECT_EQ(transfer->toolTip(), QStringLiteral("Transfer image to IMGS"));

  QGroupBox* frame = nullptr;
  for (auto* f : window.findChildren<QGroupBox*>())
    if (f->title() == QStringLiteral("IMGS")) frame = f;
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->toolTip(), QStringLiteral("Left-Click Select/ Right-Click Delete"));
  int lastBottom = 0;
  for (const Surface& slot : h.model.strip.slots) {
    const test::Painted v = test::paintedOf(window, slot);
    ASSERT_TRUE(v);
    EXPECT_EQ(v.widget, frame);
    EXPECT_TRUE(frame->rect().contains(v.box));
    EXPECT_GT(v.box.y(), lastBottom) << "one above the other, slot 0 at the top";
    lastBottom = v.box.bottom();
  }
}

TEST_F(SheetControlsTest, StripButtonsAndSlotClicksReachTheModel) {
  Strip& strip = h.model.strip;
  QTest::mouseClick(button(QStringLiteral("<-")), Qt::LeftButton);
  EXPECT_TRUE(strip.occupied(0) && strip.occupied(1) && strip.occupied(2));
  const test::Painted slot1 = test::paintedOf(window, strip.slots[1]);
  ASSERT_TRUE(slot1);
  QTest::mouseClick(slot1.widget, Qt::LeftButton, {}, slot1.box.topLeft() + QPoint(10, 10));
  EXPECT_EQ(h.model.canvas.workingImage.point(5, 5), kBlue);
  h.messages.answers = {true};
  QTest::mouseClick(slot1.widget, Qt::RightButton, {}, slot1.box.topLeft() + QPoint(10, 10));
  EXPECT_FALSE(strip.occupied(1));
  EXPECT_EQ(h.messages.questions.size(), 1u);
  // The views follow the flags: a border round an occupied slot only.
  const QRgb borderGrey = qRgb(0x80, 0x80, 0x80);
  EXPECT_NE(slot1.shown().pixel(0, 0), borderGrey);
  QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Picture16")), Qt::LeftButton);
  EXPECT_TRUE(strip.occupied(1));
  EXPECT_EQ(slot1.shown().pixel(0, 0), borderGrey);
  QTest::mouseClick(button(QStringLiteral("clear")), Qt::LeftButton);
  for (int i = 0; i < Strip::kSlots; ++i) EXPECT_FALSE(strip.occupied(i));
}

TEST_F(SheetControlsTest, AddToSheetButtonsReachTheModel) {
  QTest::mouseClick(button(QStringLiteral("<-")), Qt::LeftButton);
  QTest::mouseClick(button(QStringLiteral("->SS")), Qt::LeftButton);
  EXPECT_EQ(h.model.sheet.sheetImage.point(0, 0), kRed);
  h.windows.calls.clear();
  QTest::mouseClick(button(QStringLiteral("+>SS")), Qt::LeftButton);
  EXPECT_EQ(h.model.sheet.sheetImage.point(256 + 32, 0), kBlue);
  EXPECT_EQ(h.windows.calls, (std::vector<std::string>{"showModal 0"}));
}

TEST_F(SheetControlsTest, ThePercentageBoxFollowsTheModelAndTypingReachesIt) {
  auto* combo = window.findChild<QComboBox*>(QStringLiteral("Combo3"));
  ASSERT_TRUE(combo);
  EXPECT_TRUE(combo->isEditable());
  ASSERT_EQ(combo->count(), 20);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("5"));
  EXPECT_EQ(combo->itemText(19), QStringLiteral("100"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("20"));

  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("7"));
  EXPECT_EQ(h.model.toning.percentageBox.text, "7");
  EXPECT_EQ(h.model.toning.percentage(), 7);
  EXPECT_EQ(combo->currentText(), QStringLiteral("7"));
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("0"));
  EXPECT_EQ(h.model.toning.percentageBox.listIndex, 13) << "\"70\" is an entry";

  Q_EMIT combo->activated(19);
  EXPECT_EQ(h.model.toning.percentage(), 100);

  h.model.canvas.workingImage.setPicture(Picture(32, 32, rgb(120, 120, 120)));
  QTest::mouseClick(button(QStringLiteral("splat")), Qt::LeftButton);
  EXPECT_EQ(h.rnd.drawn, 2 * 1024) << "the working image and the blue back view; the side view is white";
  EXPECT_EQ(combo->currentText(), QStringLiteral("100"));
}

}  // namespace
}  // namespace dolvane
