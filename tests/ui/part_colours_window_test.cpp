// The Part Colours window and the palette entries on the real main window.
#include "ui/part_colours_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "qt/qt_convert.h"
#include "support/export_fakes.h"
#include "support/features.h"
#include "ui/main_window.h"
#include "ui/palette_entries.h"
#include "ui/palette_window.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

QStringList entriesOf(QMainWindow& w, const QString& menu) {
  QStringList entries;
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == menu)
      for (QAction* a : top->menu()->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return entries;
}

QAction* entry(QMainWindow& w, const QString& menu, const QString& caption) {
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == menu)
      for (QAction* a : top->menu()->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

// The first colour of a picture, row by row, that is neither black nor white.
Colour firstColourOf(const Picture& p) {
  for (Colour c : p.pixels())
    if (c != kBlack && c != kWhite) return c;
  return kNoColour;
}

struct PartColoursWindowTest : testing::Test {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  test::ExportFakes x{m, &f.colours.mapping};
  MainWindow window{m, x.menu};
  PartColoursWindowTest() {
    addPaletteEntries(window, f.paletteFiles);
    addPartColoursEntry(window, f.colours);
    window.show();
    window.refresh();
  }
  PartColoursWindow* colourWindow() { return window.findChild<PartColoursWindow*>(); }
  PartColoursWindow* open() {
    QAction* a = entry(window, QStringLiteral("Parts"), QString::fromUtf8("Part &Colours\u2026"));
    if (!a) return nullptr;
    a->trigger();
    return colourWindow();
  }
  static Colour colourAt(const QImage& grabbed) {
    return static_cast<Colour>(rgb(qRed(grabbed.pixel(4, 4)), qGreen(grabbed.pixel(4, 4)), qBlue(grabbed.pixel(4, 4))));
  }
  static Colour shownColour(SurfaceView* v) { return colourAt(v->grab().toImage()); }
  static Colour shownColour(const test::Painted& p) { return colourAt(p.shown()); }
};

TEST_F(PartColoursWindowTest, MenusKeepTheirEntriesAndGainTheNewOnesAtTheEnd) {
  EXPECT_EQ(entriesOf(window, QStringLiteral("&Edit")),
            (QStringList{"&Clear", "&Undo Last", QString::fromUtf8("&Load Palette\u2026"),
                         QString::fromUtf8("Sa&ve Palette\u2026"), QString::fromUtf8("&Palette Window\u2026")}));
  EXPECT_EQ(entriesOf(window, QStringLiteral("Parts")),
            (QStringList{"Re-Load Default Set", "Load Custom Set", "Save Custom Set",
                         QString::fromUtf8("Part &Colours\u2026")}));
}

TEST_F(PartColoursWindowTest, ListsTheChosenColoursAClickMapsOneAndTheBuildShowsIt) {
  PartColoursWindow* pc = open();
  ASSERT_TRUE(pc);
  EXPECT_TRUE(pc->isVisible());
  EXPECT_FALSE(pc->isModal());
  EXPECT_EQ(pc->parentWidget(), &window);
  // The same window again, not a second one.
  EXPECT_EQ(open(), pc);
  EXPECT_EQ(window.findChildren<PartColoursWindow*>().size(), 1);

  const int torso = indexOf(PartCategory::torso);
  const PartColours::Row& row = f.colours.rows()[static_cast<std::size_t>(torso)];
  ASSERT_GT(row.count, 0);
  const Colour own = row.entries[0].own;
  EXPECT_EQ(own, firstColourOf(m.parts.slot(m.catalogue.frontSlot[static_cast<std::size_t>(torso)]).image()));
  auto* drawn = pc->findChild<SurfaceView*>(QStringLiteral("Drawn_%1_0").arg(torso));
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->isVisible());
  EXPECT_EQ(shownColour(drawn), own);
  auto* beyond = pc->findChild<SurfaceView*>(QStringLiteral("Drawn_%1_%2").arg(torso).arg(row.count));
  ASSERT_TRUE(beyond);
  EXPECT_FALSE(beyond->isVisible());

  const Colour red = kRed;
  m.palette.setLeftColour(red);
  QTest::mouseClick(drawn, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.colours.mapping.drawnIn(PartCategory::torso, own), red);
  EXPECT_EQ(shownColour(drawn), red);

  // Every torso pixel of that colour comes out red; the part picture keeps it.
  const Picture& torsoPart = m.parts.slot(m.catalogue.frontSlot[static_cast<std::size_t>(torso)]).image();
  QTest::mouseClick(test::buttonCaptioned(window, QStringLiteral("build")), Qt::LeftButton);
  int mapped = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (torsoPart.uncheckedPixel(x, y) == own && m.canvas.workingImage.point(x, y) == red) ++mapped;
  EXPECT_GT(mapped, 0);
  for (const Colour c : torsoPart.pixels()) EXPECT_NE(c, red);
  const QImage shown = test::viewOf(window, m.canvas.workingImage)->grab().toImage();
  EXPECT_EQ(fromQImage(shown.copy(1, 1, 32, 32)), m.canvas.workingImage.image());

  // A variant click on the main window changes the rows.
  m.parts.slot(rowOf(PartCategory::torso).frontBase + 1).setPicture(Picture(32, 32, rgb(1, 2, 3)));
  window.run([&] { m.catalogue.Option5_Click(1); });
  EXPECT_EQ(row.entries[0].own, rgb(1, 2, 3));

  // Random colours and "Reset all" reach the model.
  auto* random = pc->findChild<QCheckBox*>(QStringLiteral("Check1"));
  ASSERT_TRUE(random);
  EXPECT_EQ(random->text(), QStringLiteral("random colours"));
  EXPECT_FALSE(random->isChecked());
  QTest::mouseClick(random, Qt::LeftButton);
  EXPECT_TRUE(f.colours.randomColours);
  QTest::mouseClick(test::buttonCaptioned(*pc, QStringLiteral("Reset all")), Qt::LeftButton);
  EXPECT_TRUE(f.colours.mapping.empty());
}

TEST_F(PartColoursWindowTest, LoadPaletteFillsTheCustomBoxesOnScreen) {
  f.dataFiles.files["/p/warm.gpl"] = "GIMP Palette\nName: warm\n#\n255 0 0\tred\n255 128 0\torange\n";
  f.paletteDialog.answers = {"/p/warm.gpl"};
  entry(window, QStringLiteral("&Edit"), QString::fromUtf8("&Load Palette\u2026"))->trigger();
  EXPECT_EQ(m.palette.customColour(0), kRed);
  EXPECT_EQ(m.palette.customColour(1), rgb(255, 128, 0));
  EXPECT_EQ(shownColour(test::paintedOf(window, m.palette.paletteBoxes[Palette::kFirstCustom + 1])), rgb(255, 128, 0));
  f.paletteDialog.answers = {"/p/out.hex"};
  entry(window, QStringLiteral("&Edit"), QString::fromUtf8("Sa&ve Palette\u2026"))->trigger();
  EXPECT_EQ(f.dataFiles.files["/p/out.hex"].substr(0, 14), "ff0000\nff8000\n");
}

TEST_F(PartColoursWindowTest, ThePaletteWindowShowsTheFileAndAClickPicksAColour) {
  QAction* open = entry(window, QStringLiteral("&Edit"), QString::fromUtf8("&Palette Window\u2026"));
  ASSERT_NE(open, nullptr);
  open->trigger();
  auto* shown = window.findChild<PaletteWindow*>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_FALSE(shown->isModal());
  // Opened before any palette, it follows the next load.
  f.dataFiles.files["/p/warm.gpl"] = "GIMP Palette\n255 0 0\tred\n255 128 0\torange\n";
  f.paletteDialog.answers = {"/p/warm.gpl"};
  entry(window, QStringLiteral("&Edit"), QString::fromUtf8("&Load Palette\u2026"))->trigger();
  EXPECT_NE(shown->findChild<QLabel*>()->text().indexOf(QStringLiteral("2 colours from warm.gpl")), -1);
  SurfaceView* swatches = test::viewOf(*shown, f.paletteFiles.loaded.swatches);
  ASSERT_NE(swatches, nullptr);
  const QPoint second(1 + PaletteSwatches::kCell + 5, 1 + 5);
  const QRgb painted = swatches->grab().toImage().pixel(second);
  EXPECT_EQ(rgb(qRed(painted), qGreen(painted), qBlue(painted)), rgb(255, 128, 0));
  QTest::mouseClick(swatches, Qt::RightButton, {}, second);
  EXPECT_EQ(m.palette.rightColor, rgb(255, 128, 0));
  QTest::mouseClick(swatches, Qt::LeftButton, {}, QPoint(1 + 5, 1 + 5));
  EXPECT_EQ(m.palette.leftColor, kRed);
  EXPECT_EQ(shownColour(test::paintedOf(window, m.palette.chosenColourBoxes[0])), kRed);
  // The entry shows the same window again, not a second one.
  shown->hide();
  open->trigger();
  EXPECT_EQ(window.findChildren<PaletteWindow*>().size(), 1);
  EXPECT_TRUE(shown->isVisible());
}

}  // namespace
}  // namespace dolvane
