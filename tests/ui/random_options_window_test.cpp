// Parts > Random Options on the real main window.
#include "ui/random_options_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/export_fakes.h"
#include "support/features.h"
#include "ui/main_window.h"
#include "ui/part_colours_window.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

// Looks for the exact caption, without an access-key mark, and returns null when no menu has it.
QMenu* partsMenu(QMainWindow& w) {
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == QStringLiteral("Parts")) return top->menu();
  return nullptr;
}

// The window's model on fakes that keep the settings, with both Parts entries.
struct Rig {
  // The order of these members matters: the model lives in the harness, the export fakes refer to
  // the model and the mapping, and the window refers to both. They are built from top to bottom
  // and destroyed in reverse.
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  test::ExportFakes x{m, &f.colours.mapping};
  MainWindow window{m, x.menu};
  explicit Rig(const std::map<std::string, std::string>& settings = {}) : f(false) {
    // The settings go in before Form_Load(), so that the model starts from them as it would from a
    // kept file.
    f.h.settings.values = settings;
    m.Form_Load();
    // The order of these two calls is the order of the entries in the menu, which the first test
    // checks.
    addPartColoursEntry(window, f.colours);
    addRandomOptionsEntry(window);
    window.show();
    window.refresh();
  }
  // Goes through the menu as a user would, then finds the window among the main window's children.
  // The result is null if the entry opened nothing.
  RandomOptionsWindow* open() {
    for (QAction* a : partsMenu(window)->actions())
      if (a->text() == QString::fromUtf8("Random &Options\u2026")) a->trigger();
    return window.findChild<RandomOptionsWindow*>();
  }
  template <class Box>
  Box* box(RandomOptionsWindow* w, const QString& name) {
    // Null when no child has both this name and this type.
    return w->findChild<Box*>(name);
  }
};

TEST(RandomOptionsWindow, IsTheLastEntryOfPartsWithItsOwnAccessKey) {
  Rig r;
  QStringList entries;
  for (QAction* a : partsMenu(r.window)->actions()) entries << a->text();
  EXPECT_EQ(entries,
            (QStringList{"Re-Load Default Set", "Load Custom Set", "Save Custom Set",
                         QString::fromUtf8("Part &Colours\u2026"), QString::fromUtf8("Random &Options\u2026")}));
  QStringList keys;
  // Takes the letter after '&' in lower case and skips entries without one. Here that leaves "c"
  // and "o", and removeDuplicates() returns how many it had to remove.
  for (const QString& e : entries)
    if (const auto amp = e.indexOf('&'); amp >= 0) keys << e.mid(amp + 1, 1).toLower();
  EXPECT_EQ(keys.removeDuplicates(), 0);
}

TEST(RandomOptionsWindow, ItsRowsReachTheRandomBuild) {
  Rig r;
  RandomOptionsWindow* w = r.open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  // Choosing the entry again must bring back the same window, not stack up a second one.
  EXPECT_EQ(r.open(), w);
  EXPECT_EQ(r.window.findChildren<RandomOptionsWindow*>().size(), 1);

  // The defaults are the button's: six drawn, all may be blank, colours as they are.
  auto* hair = r.box<QCheckBox>(w, "Draw_hair");
  auto* headBlank = r.box<QCheckBox>(w, "MayBeBlank_head");
  // Checked before use, since a renamed box would come back as null.
  ASSERT_TRUE(hair && headBlank);
  EXPECT_FALSE(hair->isChecked());
  EXPECT_TRUE(r.box<QCheckBox>(w, "Draw_legs")->isChecked());
  EXPECT_TRUE(headBlank->isChecked());
  EXPECT_TRUE(r.box<QRadioButton>(w, "AsTheyAre")->isChecked());

  // Hair drawn: the random button takes a seventh number for it, and lands on variant 5.
  QTest::mouseClick(hair, Qt::LeftButton);
  EXPECT_TRUE(r.m.randomBuild.options.draws(PartCategory::hair));
  // Hair takes the last number. Twelve variants times 5.5 / 12 is 5.5, cut down to 5, and aiming
  // at the middle of the step keeps float rounding from tipping it into a neighbour.
  r.f.h.rnd.numbers = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 5.5f / 12};
  QTest::mouseClick(test::buttonCaptioned(r.window, QStringLiteral("random")), Qt::LeftButton);
  EXPECT_EQ(r.f.h.rnd.drawn, 7);
  EXPECT_EQ(r.m.catalogue.optionOn[static_cast<std::size_t>(indexOf(PartCategory::hair))], 5);

  // Legs locked: the build keeps the user's choice and draws one number fewer.
  r.m.catalogue.Option6_Click(2);
  QTest::mouseClick(r.box<QCheckBox>(w, "Draw_legs"), Qt::LeftButton);
  // Set back to zero so that the next count covers one build: the seven of before less the one for
  // legs.
  r.f.h.rnd.drawn = 0;
  QTest::mouseClick(test::buttonCaptioned(r.window, QStringLiteral("random")), Qt::LeftButton);
  EXPECT_EQ(r.f.h.rnd.drawn, 6);
  EXPECT_EQ(r.m.catalogue.optionOn[static_cast<std::size_t>(indexOf(PartCategory::legs))], 2);

  // "Complete figure" and the colours' choice.
  QTest::mouseClick(test::buttonCaptioned(*w, QStringLiteral("Complete figure")), Qt::LeftButton);
  RandomOptions complete = completeFigure();
  // Compared before the colours are changed below, because the equality covers the whole set of
  // options.
  EXPECT_EQ(r.m.randomBuild.options, complete);
  // The button must also update the boxes on show: legs were switched off above and are on again.
  EXPECT_TRUE(r.box<QCheckBox>(w, "Draw_legs")->isChecked());
  EXPECT_FALSE(headBlank->isChecked());
  QTest::mouseClick(r.box<QRadioButton>(w, "FromSchemes"), Qt::LeftButton);
  EXPECT_EQ(r.m.randomBuild.options.colours, RandomColours::FromSchemes);
  QTest::mouseClick(test::buttonCaptioned(r.window, QStringLiteral("random")), Qt::LeftButton);
  const ColourMapping& mapping = r.f.colours.mapping;
  // Two empty mappings would be equal as well, so the next check means something only if this one
  // holds.
  EXPECT_FALSE(mapping.of(PartCategory::head).empty());
  EXPECT_EQ(mapping.of(PartCategory::head), mapping.of(PartCategory::arms));
}

TEST(RandomOptionsWindow, TheOptionsComeBackAtTheNextStart) {
  std::map<std::string, std::string> kept;
  {
    // This rig ends with the block, so the copied settings are all that passes from the first run
    // to the second.
    Rig r;
    RandomOptionsWindow* w = r.open();
    QTest::mouseClick(r.box<QCheckBox>(w, "Draw_weapons"), Qt::LeftButton);
    QTest::mouseClick(r.box<QCheckBox>(w, "Draw_face"), Qt::LeftButton);
    QTest::mouseClick(r.box<QCheckBox>(w, "MayBeBlank_feet"), Qt::LeftButton);
    QTest::mouseClick(r.box<QRadioButton>(w, "FromSchemes"), Qt::LeftButton);
    r.m.Form_QueryUnload();
    // The map is copied after Form_QueryUnload(), which is what stores the options in it.
    kept = r.f.h.settings.values;
  }
  // Of the six drawn by default, face was switched off and weapons on. Weapons come last although
  // they were clicked first, so the list does not follow the clicks.
  EXPECT_EQ(kept["Dolvane/RandomOptions/draw"], "head,arms,feet,torso,legs,weapons");
  Rig again(kept);
  // Starts from the defaults and repeats the four clicks, so anything else that changed on the way
  // through the settings shows up as a difference.
  RandomOptions expected;
  expected.draw[static_cast<std::size_t>(indexOf(PartCategory::weapons))] = true;
  expected.draw[static_cast<std::size_t>(indexOf(PartCategory::face))] = false;
  expected.mayBeBlank[static_cast<std::size_t>(indexOf(PartCategory::feet))] = false;
  expected.colours = RandomColours::FromSchemes;
  EXPECT_EQ(again.m.randomBuild.options, expected);
  // The loaded options must reach the window too, not just the model.
  RandomOptionsWindow* w = again.open();
  EXPECT_TRUE(again.box<QCheckBox>(w, "Draw_weapons")->isChecked());
  EXPECT_FALSE(again.box<QCheckBox>(w, "Draw_face")->isChecked());
  EXPECT_FALSE(again.box<QCheckBox>(w, "MayBeBlank_feet")->isChecked());
  EXPECT_TRUE(again.box<QRadioButton>(w, "FromSchemes")->isChecked());
}

}  // namespace
}  // namespace dolvane
