#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "export/character_state.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "support/export_fakes.h"
#include "ui/export_dialog.h"
#include "ui/main_window.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

// The main window with the real export dialog and real files in a temporary folder;
// only the file dialogs are scripted.
struct ExportWindowTest : testing::Test, test::RealFilesRig {
  QtDataFiles data;
  test::ScriptedFileDialog pictureDialog, characterDialog;
  QWidget* parent = nullptr;
  QtExportDialog exportDialog{parent};
  ExportMenu menu{m, {pictureDialog, characterDialog, exportDialog, data}, nullptr};
  MainWindow window{m, menu};

  ExportWindowTest() {
    parent = &window;
    window.show();
    window.refresh();
  }
  QAction* entry(const QString& caption) {
    for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
};

TEST_F(ExportWindowTest, DialogChoicesReachTheExport) {
  m.builder.Command8_Click();
  bool seen = false;
  // The dialog is modal: its controls are set once it is up, then it is accepted.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    seen = dialog->parent() == &window && dialog->isModal();
    auto* what = dialog->findChild<QComboBox*>("what");
    auto* atlas = dialog->findChild<QCheckBox*>("atlas");
    what->setCurrentIndex(0);  // the working image: no atlas by default
    EXPECT_FALSE(atlas->isChecked());
    EXPECT_FALSE(dialog->findChild<QSpinBox*>("spacing")->isEnabled());
    what->setCurrentIndex(1);  // results
    EXPECT_TRUE(atlas->isChecked());
    dialog->findChild<QComboBox*>("scale")->setCurrentIndex(2);  // 4x
    dialog->findChild<QSpinBox*>("spacing")->setValue(2);
    dialog->findChild<QComboBox*>("transparent")->setCurrentIndex(2);  // none
    auto* maxSize = dialog->findChild<QComboBox*>("maxSize");
    EXPECT_EQ(maxSize->currentText(), QStringLiteral("4096 px"));
    maxSize->setCurrentIndex(0);  // 1024 px: the results still fit one picture
    dialog->accept();
  });
  pictureDialog.answers = {path("hero")};
  entry(QStringLiteral("&Export…"))->trigger();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(h.messages.notices.empty());
  const QImage png(QString::fromStdString(path("hero.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_TRUE(png.hasAlphaChannel());
  EXPECT_EQ(png.size(), QSize(2 + 3 * (128 + 2), 2 + 128 + 2));
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);  // spacing
  const Colour corner = m.parts.slot(0).image().uncheckedPixel(0, 0);
  EXPECT_EQ(png.pixel(5, 5), qRgba(redOf(corner), greenOf(corner), blueOf(corner), 255));  // no key
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path("hero.json"))));
  EXPECT_EQ(readExportChoices(h.settings).scale, 4);
  EXPECT_EQ(readExportChoices(h.settings).maxSize, 1024);

  // Cancel at the dialog writes nothing more.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  entry(QStringLiteral("&Export…"))->trigger();
  EXPECT_EQ(pictureDialog.shown, 1);
}

// The animation box is for Animations only; a name ending in .gif writes the one chosen, a real GIF.
TEST_F(ExportWindowTest, AnimationsToAGifTakeTheAnimationChosenInTheDialog) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    auto* what = dialog->findChild<QComboBox*>("what");
    auto* animation = dialog->findChild<QComboBox*>("animation");
    ASSERT_TRUE(animation);
    what->setCurrentIndex(1);  // results
    EXPECT_FALSE(animation->isEnabled());
    what->setCurrentIndex(what->findText(QStringLiteral("Animations")));
    EXPECT_TRUE(animation->isEnabled());
    EXPECT_EQ(animation->currentText(), QStringLiteral("walk_down"));
    EXPECT_EQ(animation->count(), 8);
    animation->setCurrentIndex(animation->findText(QStringLiteral("idle_right")));
    dialog->findChild<QComboBox*>("scale")->setCurrentIndex(1);  // 2x
    dialog->accept();
  });
  pictureDialog.answers = {path("hero.gif")};
  entry(QStringLiteral("&Export…"))->trigger();
  EXPECT_TRUE(h.messages.notices.empty());
  QFile gif(QString::fromStdString(path("hero.gif")));
  ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
  EXPECT_EQ(gif.read(6), QByteArray("GIF89a"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("hero.json"))));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("hero.gif.png"))));
  const ExportChoices kept = readExportChoices(h.settings);
  EXPECT_EQ(kept.what, ExportWhat::Animations);
  EXPECT_EQ(kept.animation, "idle_right");
}

TEST_F(ExportWindowTest, CharacterSavedChangedReopenedAndRebuilt) {
  m.catalogue.Option2_Click(5);
  m.catalogue.Option9_Click(7);
  m.catalogue.frontOrderBoxes[0].select(9);
  m.palette.setRightColour(kBlue);
  const Character saved = characterShown(m);
  m.builder.Command8_Click();
  const Picture front = m.parts.slot(0).image();

  characterDialog.answers = {path("knight")};
  entry(QStringLiteral("Sa&ve Character…"))->trigger();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path("knight.dolvane.json"))));

  m.catalogue.Option2_Click(0);
  m.catalogue.Option9_Click(0);
  m.catalogue.frontOrderBoxes[0].select(2);
  m.palette.setRightColour(kWhite);
  m.builder.Command8_Click();
  window.refresh();
  ASSERT_NE(m.parts.slot(0).image(), front);

  characterDialog.answers = {path("knight.dolvane.json")};
  entry(QStringLiteral("Open C&haracter…"))->trigger();
  EXPECT_TRUE(h.messages.notices.empty());
  EXPECT_EQ(characterShown(m), saved);
  EXPECT_EQ(m.parts.slot(0).image(), front);
  // The controls follow: the face's variant 5 is on, the head's front order box reads 8.
  EXPECT_TRUE(window.findChild<QAbstractButton*>("Option2_5")->isChecked());
  EXPECT_EQ(window.findChild<QComboBox*>("Combo1_0")->currentText(), QStringLiteral("8"));
}

// The save dialog asks only about the name typed; the files really written, with
// their endings added and the atlas beside them, are asked about before any is.
// The sprite sheet chosen in the dialog before anything was put on it: refused,
// naming what is empty, before a file is asked for.
TEST_F(ExportWindowTest, AnEmptySourceIsRefusedBeforeTheFileIsAsked) {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* what = dialog->findChild<QComboBox*>("what");
    for (int i = 0; i < what->count(); ++i)
      if (what->itemText(i).contains(QStringLiteral("heet"))) what->setCurrentIndex(i);
    dialog->accept();
  });
  pictureDialog.answers = {path("never")};
  entry(QStringLiteral("&Export…"))->trigger();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt.rfind("Nothing was exported: the sprite sheet is empty", 0), 0u)
      << h.messages.notices[0].prompt;
  EXPECT_EQ(pictureDialog.shown, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("never.png"))));
}

TEST_F(ExportWindowTest, ReplacingTheFilesReallyWrittenIsAskedFirst) {
  m.builder.Command8_Click();  // the dialog then opens on the results, which have an atlas
  const QByteArray old("old");
  write("hero.dolvane.json", old);
  write("sheet.png", old);
  write("sheet.json", old);
  const auto exportAs = [&](const std::string& typed) {
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    pictureDialog.answers = {typed};
    entry(QStringLiteral("&Export…"))->trigger();
  };
  const struct {
    const char* what;
    std::function<void()> save;
    std::string question;
    std::vector<const char*> kept;
  } cases[] = {
      {"Save Character as hero",
       [&] {
         characterDialog.answers = {path("hero")};
         entry(QStringLiteral("Sa&ve Character…"))->trigger();
       },
       "\"" + path("hero.dolvane.json") + "\" already exists. Replace it?",
       {"hero.dolvane.json"}},
      {"Export as sheet",
       [&] { exportAs(path("sheet")); },
       "\"" + path("sheet.png") + "\" and \"" + path("sheet.json") + "\" already exist. Replace them?",
       {"sheet.png", "sheet.json"}},
      // The dialog asked about sheet.png itself; its atlas is asked about here.
      {"Export as sheet.png",
       [&] { exportAs(path("sheet.png")); },
       "\"" + path("sheet.json") + "\" already exists. Replace it?",
       {"sheet.png", "sheet.json"}},
      // The atlas of hero.dolvane.png is the character file.
      {"Export as hero.dolvane",
       [&] { exportAs(path("hero.dolvane")); },
       "\"" + path("hero.dolvane.json") + "\" already exists. Replace it?",
       {"hero.dolvane.json"}},
  };
  for (const auto& c : cases) {
    h.messages.questions.clear();
    h.messages.answers = {false};
    c.save();
    ASSERT_EQ(h.messages.questions.size(), 1u) << c.what;
    EXPECT_EQ(h.messages.questions[0].prompt, c.question) << c.what;
    for (const char* name : c.kept) EXPECT_EQ(read(path(name)), old) << c.what << ": " << name;
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("hero.dolvane.png"))));
  EXPECT_EQ(readExportChoices(h.settings), ExportChoices{});
  EXPECT_TRUE(h.messages.notices.empty());

  // Yes writes them all; a name with nothing under it is not asked about.
  h.messages.answers = {true};
  exportAs(path("sheet"));
  EXPECT_NE(read(path("sheet.png")), old);
  EXPECT_NE(read(path("sheet.json")), old);
  h.messages.questions.clear();
  exportAs(path("fresh"));
  EXPECT_TRUE(h.messages.questions.empty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path("fresh.json"))));
}

}  // namespace
}  // namespace dolvane

namespace dolvane {
namespace {

// A filled sheet exported at scale 2 with spacing 3, beside the same sheet saved as
// a BMP, for the consumer check that reads them with another program. It writes
// into DOLVANE_EXPORT_SAMPLES when that is set.
TEST(ExportSamples, SheetExportBesideItsBmp) {
  QTemporaryDir temp;
  const QString folder = qEnvironmentVariableIsSet("DOLVANE_EXPORT_SAMPLES")
                             ? qEnvironmentVariable("DOLVANE_EXPORT_SAMPLES")
                             : temp.path();
  QtPictureFiles pictures;
  QtDataFiles data;
  test::Harness h(true, test::builtInFromSourceTree(), "/opt", &pictures);
  MainPainter& m = h.model;
  test::ExportFakes x{m};
  ExportMenu menu{m, {x.pictureDialog, x.characterDialog, x.exportDialog, data}, nullptr};
  // Three strips: places 0, 1 and 2 of the sheet, the middle one only partly filled.
  for (int strip = 0; strip < 3; ++strip) {
    m.strip.Command14_Click();
    for (int i = 0; i < (strip == 1 ? 1 : 2); ++i) {
      m.randomBuild.Command9_Click();
      m.strip.Command15_Click();
    }
    m.sheet.Command12_Click();
  }
  ExportChoices c;
  c.choose(ExportWhat::Sheet);
  c.scale = 2;
  c.spacing = 3;
  x.exportDialog.answers = {c};
  x.pictureDialog.answers = {(folder + "/sheet.png").toStdString()};
  menu.exporting.mnuFileExport_Click();
  h.sheetFileDialog.answers = {(folder + "/sheet.bmp").toStdString()};
  m.sheet.Command2_Click();
  EXPECT_TRUE(h.messages.notices.empty());
  for (const char* name : {"/sheet.png", "/sheet.json", "/sheet.bmp"})
    EXPECT_TRUE(QFile::exists(folder + name)) << name;
  EXPECT_EQ(QImage(folder + "/sheet.png").size(), QSize(3 + 16 * 67, 3 + 16 * 67));
}

}  // namespace
}  // namespace dolvane
