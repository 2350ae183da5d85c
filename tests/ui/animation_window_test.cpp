// The Animation window on the real main window: following the choices, the timer, the strip.
#include "ui/animation_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <vector>

#include "qt/qt_convert.h"
#include "support/export_fakes.h"
#include "support/features.h"
#include "support/time_limits.h"
#include "ui/frame_view.h"
#include "ui/main_window.h"
#include "ui/part_colours_window.h"
#include "ui/random_options_window.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct AnimationWindowTest : testing::Test {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  test::ExportFakes x{m, &f.colours.mapping};
  MainWindow window{m, x.menu};
  AnimationPreview preview{m, &f.colours.mapping};
  AnimationWindow* shown = nullptr;

  AnimationWindowTest() {
    addPartColoursEntry(window, f.colours);
    addRandomOptionsEntry(window);
    addAnimationEntry(window, preview);
    window.show();
    window.refresh();
  }
  QAction* entry() {
    for (QAction* a : window.menuTitled(QStringLiteral("Parts"))->actions())
      if (a->text() == QString::fromUtf8("&Animation\u2026")) return a;
    return nullptr;
  }
  AnimationWindow* open() {
    entry()->trigger();
    shown = window.findChild<AnimationWindow*>();
    return shown;
  }
  template <typename T>
  T* named(const QString& name) {
    return shown->findChild<T*>(name);
  }
  FrameView* view(Facing f) { return named<FrameView>(QStringLiteral("facing_%1").arg(facingName(f))); }
  // The colour on screen at pixel (x, y) of the frame a view shows.
  static Colour onScreen(FrameView* v, int x, int y, int zoom) {
    const QImage grabbed = v->grab().toImage();
    return fromQRgb(grabbed.pixel(1 + x * zoom + zoom / 2, 1 + y * zoom + zoom / 2));
  }
  Picture builtFront() {
    m.builder.build();
    return m.parts.slot(0).image();
  }
};

TEST_F(AnimationWindowTest, TheEntryEndsThePartsMenuAndShowsOneModelessWindow) {
  QStringList entries;
  for (QAction* a : window.menuTitled(QStringLiteral("Parts"))->actions()) entries << a->text();
  EXPECT_EQ(entries, (QStringList{"Re-Load Default Set", "Load Custom Set", "Save Custom Set",
                                  QString::fromUtf8("Part &Colours\u2026"), QString::fromUtf8("Random &Options\u2026"),
                                  QString::fromUtf8("&Animation\u2026")}));
  ASSERT_TRUE(open());
  EXPECT_TRUE(shown->isVisible());
  EXPECT_FALSE(shown->isModal());
  EXPECT_EQ(shown->parentWidget(), &window);
  shown->close();
  EXPECT_FALSE(shown->isVisible());
  // Hidden, it spends no time on frames nobody sees.
  const int frame = preview.frame();
  QTest::qWait(2 * kWalkMs);
  EXPECT_EQ(preview.frame(), frame);
  AnimationWindow* first = shown;
  EXPECT_EQ(open(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(window.findChildren<AnimationWindow*>().size(), 1);
}

TEST_F(AnimationWindowTest, FacingsShowTheFramesOverACheckerboardAndFollowVariantsAndPartColours) {
  ASSERT_TRUE(open());
  // Standing still and paused: facing down shows the build's front view.
  named<QComboBox>(QStringLiteral("motion"))->setCurrentIndex(1);
  named<QPushButton>(QStringLiteral("play"))->click();
  for (Facing f : {Facing::down, Facing::left, Facing::right, Facing::up})
    EXPECT_TRUE(view(f)->shownFrame() == preview.frames()[frameIndex(f, Motion::idle, 0)]) << facingName(f);
  // At the default zoom of 4 a frame pixel is four on screen; the key shows the checkerboard.
  FrameView* down = view(Facing::down);
  EXPECT_EQ(down->width(), 2 + 32 * 4);
  const Picture& front = down->shownFrame();
  ASSERT_EQ(front.pixel(0, 0), m.palette.rightColor);
  const Colour corner = onScreen(down, 0, 0, 4);
  EXPECT_TRUE(corner == rgb(0xcc, 0xcc, 0xcc) || corner == rgb(0x99, 0x99, 0x99)) << std::hex << corner;
  int drawn = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (front.pixel(x, y) != m.palette.rightColor) {
        EXPECT_EQ(onScreen(down, x, y, 4), front.pixel(x, y));
        ++drawn;
      }
  EXPECT_GT(drawn, 100);

  // A variant button of the main window.
  const Picture before = down->shownFrame();
  QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("Option5_2")), Qt::LeftButton);
  ASSERT_EQ(m.catalogue.optionOn[indexOf(PartCategory::torso)], 2);
  EXPECT_FALSE(down->shownFrame() == before);
  EXPECT_TRUE(down->shownFrame() == builtFront());

  // A colour drawn otherwise in the Part Colours window.
  for (QAction* a : window.menuTitled(QStringLiteral("Parts"))->actions())
    if (a->text() == QString::fromUtf8("Part &Colours\u2026")) a->trigger();
  auto* colours = window.findChild<PartColoursWindow*>();
  ASSERT_TRUE(colours);
  const int torso = indexOf(PartCategory::torso);
  const Colour own = f.colours.rows()[static_cast<std::size_t>(torso)].entries[0].own;
  m.palette.setLeftColour(kRed);
  QTest::mouseClick(colours->findChild<SurfaceView*>(QStringLiteral("Drawn_%1_0").arg(torso)), Qt::LeftButton, {},
                    QPoint(5, 5));
  ASSERT_EQ(f.colours.mapping.drawnIn(PartCategory::torso, own), kRed);
  EXPECT_TRUE(down->shownFrame() == builtFront());
  int red = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (down->shownFrame().pixel(x, y) == kRed && onScreen(down, x, y, 4) == kRed) ++red;
  EXPECT_GT(red, 0);
}

TEST_F(AnimationWindowTest, FramesToStripFillsTheSlotsWithTheChosenFacingsWalk) {
  ASSERT_TRUE(open());
  named<QComboBox>(QStringLiteral("firstFacing"))->setCurrentIndex(2);   // right
  named<QComboBox>(QStringLiteral("secondFacing"))->setCurrentIndex(1);  // left
  QTest::mouseClick(named<QPushButton>(QStringLiteral("framesToStrip")), Qt::LeftButton);
  for (int i = 0; i < Strip::kSlots; ++i) {
    const Facing facing = i < 4 ? Facing::right : Facing::left;
    const Picture& expected = preview.frames()[frameIndex(facing, Motion::walk, i % 4)];
    EXPECT_TRUE(m.strip.occupied(i)) << i;
    EXPECT_TRUE(m.strip.slots[static_cast<std::size_t>(i)].image() == expected) << i;
    // The main window's strip shows them at once.
    const test::Painted painted = test::paintedOf(window, m.strip.slots[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(painted);
    EXPECT_TRUE(fromQImage(painted.shown().copy(1, 1, 32, 32)) == expected) << i;
  }
}

TEST_F(AnimationWindowTest, TheTimerStepsTheFramesAndPauseAndPlayStripReachIt) {
  ASSERT_TRUE(open());
  auto* frame = named<QLabel>(QStringLiteral("frame"));
  EXPECT_EQ(frame->text(), QStringLiteral("Frame 1 of 4"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame->text() == QStringLiteral("Frame 2 of 4"); }, 2000));
  EXPECT_TRUE(view(Facing::up)->shownFrame() == preview.frames()[frameIndex(Facing::up, Motion::walk, 1)]);

  named<QComboBox>(QStringLiteral("motion"))->setCurrentIndex(1);
  EXPECT_EQ(preview.motion(), Motion::idle);
  EXPECT_EQ(frame->text(), QStringLiteral("Frame 1 of 2"));
  auto* play = named<QPushButton>(QStringLiteral("play"));
  EXPECT_EQ(play->text(), QStringLiteral("Pause"));
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_EQ(play->text(), QStringLiteral("Play"));
  QTest::qWait(2 * kIdleMs);
  EXPECT_EQ(frame->text(), QStringLiteral("Frame 1 of 2"));
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame->text() == QStringLiteral("Frame 2 of 2"); }, 2000));

  auto* slot = named<QLabel>(QStringLiteral("stripFrame"));
  EXPECT_EQ(slot->text(), QStringLiteral("Slot 1"));
  QTest::mouseClick(named<QPushButton>(QStringLiteral("playStrip")), Qt::LeftButton);
  EXPECT_TRUE(preview.playingStrip());
  EXPECT_TRUE(QTest::qWaitFor([&] { return slot->text() == QStringLiteral("Slot 3"); }, 2000));
}

TEST_F(AnimationWindowTest, OnlyViewsWhoseFrameChangedRepaintAndTheWholeWindowPaintsQuickly) {
  ASSERT_TRUE(open());
  named<QPushButton>(QStringLiteral("play"))->click();
  // Showing lays the window out and paints it over a few turns of the event loop.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
  QTest::qWait(50);
  std::array<PaintCounter, kFacings + 1> counters;
  std::array<QWidget*, kFacings + 1> views{view(Facing::down), view(Facing::left), view(Facing::right),
                                           view(Facing::up), named<FrameView>(QStringLiteral("strip"))};
  for (std::size_t i = 0; i < views.size(); ++i) views[i]->installEventFilter(&counters[i]);
  window.refresh();
  QApplication::processEvents();
  for (const PaintCounter& c : counters) EXPECT_EQ(c.paints, 0);
  preview.playing = true;
  preview.tick(kWalkMs);
  preview.playing = false;
  shown->refresh();
  QApplication::processEvents();
  for (std::size_t i = 0; i < kFacings; ++i) {
    const auto f = static_cast<Facing>(i);
    const bool moved =
        !(preview.frames()[frameIndex(f, Motion::walk, 0)] == preview.frames()[frameIndex(f, Motion::walk, 1)]);
    EXPECT_EQ(counters[i].paints, moved ? 1 : 0) << facingName(f);
  }
  EXPECT_EQ(counters[kFacings].paints, 0);  // the strip is not playing

  named<QComboBox>(QStringLiteral("zoom"))->setCurrentIndex(3);
  QApplication::processEvents();
  ASSERT_EQ(view(Facing::down)->width(), 2 + 32 * 8);
  // The median of many runs, as the machine may be busy with other work during a few.
  std::vector<double> runs;
  for (int i = 0; i < 51; ++i) {
    QElapsedTimer clock;
    clock.start();
    shown->repaint();
    runs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::nth_element(runs.begin(), runs.begin() + 25, runs.end());
  const double ms = runs[25];
  std::cout << "the whole Animation window at zoom 8 repaints in " << ms << " ms (median of 51)\n";
  EXPECT_LT(ms, static_cast<double>(test::withinMs(2)));
}

}  // namespace
}  // namespace dolvane
