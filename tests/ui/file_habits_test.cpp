// The file dialogs and picture reading beside the menus: a save dialog's name takes
// the chosen type's extension, and File > Open reads a PNG's transparency as the
// transparent colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include "qt/qt_picture_files.h"
#include "qt/qt_services.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

// The real dialog: a name typed without an extension, with a file type chosen.
TEST(SaveDialogSuffix, TheDialogGivesTheNameWithTheChosenTypesExtension) {
  QTemporaryDir dir;
  QWidget* parent = nullptr;
  QtFileDialog dialog(parent, QStringLiteral("Palettes (*.gpl *.pal *.txt *.hex)"),
                      QStringLiteral("GIMP palette (*.gpl);;JASC-PAL palette (*.pal);;Hex palette (*.hex)"));
  // The answer is typed once the dialog runs; polled, as it opens in its own loop. On a
  // loaded machine the dialog can take seconds to show and to take a name, so the answer
  // is given again at every poll until the dialog closes; one that still shows after
  // thirty seconds is closed, failing the test rather than hanging it.
  int answers = 0;
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
      if (++answers > 1500) {
        d->reject();
        return;
      }
      if (answers == 1) {
        d->setDirectory(dir.path());
        d->selectNameFilter(QStringLiteral("JASC-PAL palette (*.pal)"));
      }
      // Typed into the name box, as a user does; selectFile can lose a name given while
      // the folder is still being read.
      if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(QStringLiteral("mine"));
      static_cast<QDialog*>(d)->accept();  // as the Save button does
      return;
    }
  });
  typist.start(20);
  const std::optional<std::string> chosen = dialog.showSave();
  ASSERT_TRUE(chosen.has_value()) << "the dialog was not answered";
  EXPECT_EQ(*chosen, (dir.path() + QStringLiteral("/mine.pal")).toStdString());
}

TEST(SaveDialogSuffix, ANameWithoutExtensionTakesTheChosenTypes) {
  struct Case {
    const char *name, *filter, *expected;
  } const cases[] = {
      {"/p/mine", "JASC-PAL palette (*.pal)", "/p/mine.pal"},
      {"/p/mine", "GIMP palette (*.gpl)", "/p/mine.gpl"},
      {"/p/mine.gpl", "JASC-PAL palette (*.pal)", "/p/mine.gpl"},  // typed with one: kept
      {"/p/mine", "All files (*)", "/p/mine"},
      {"/p/hero", "Dolvane character (*.dolvane.json)", "/p/hero.dolvane.json"},
      {"/p/sheet", "Palettes (*.gpl *.pal *.txt *.hex)", "/p/sheet.gpl"},
      {"/p.d/mine", "Bitmap (*.bmp)", "/p.d/mine.bmp"},  // a dot in a folder is no extension
  };
  for (const auto& c : cases)
    EXPECT_EQ(withFilterSuffix(QString::fromUtf8(c.name), QString::fromUtf8(c.filter)).toStdString(), c.expected)
        << c.name << " with " << c.filter;
}

TEST(OpenPng, TransparentPixelsOpenAsTheTransparentColourOthersAsTheyAre) {
  QTemporaryDir dir;
  QImage image(4, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));
  image.setPixel(1, 0, qRgba(200, 100, 50, 0));  // clear
  image.setPixel(2, 0, qRgba(1, 2, 3, 100));     // mostly clear
  image.setPixel(3, 0, qRgba(90, 80, 70, 200));  // mostly opaque
  const QString png = dir.filePath(QStringLiteral("a.png"));
  ASSERT_TRUE(image.save(png, "PNG"));
  QtPictureFiles files;
  const Colour key = rgb(255, 0, 255);
  const auto opened = files.loadForEditor(png.toStdString(), key).picture;
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->pixel(0, 0), rgb(10, 20, 30));
  EXPECT_EQ(opened->pixel(1, 0), key);
  EXPECT_EQ(opened->pixel(2, 0), key);
  EXPECT_EQ(opened->pixel(3, 0), rgb(90, 80, 70));

  // The plain read the other commands use is as it was.
  const auto plain = files.load(png.toStdString()).picture;
  ASSERT_TRUE(plain);
  EXPECT_NE(plain->pixel(1, 0), key);

  // A BMP opens as it always did, whatever the transparent colour.
  const QString bmp = dir.filePath(QStringLiteral("b.bmp"));
  ASSERT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(bmp, "BMP"));
  EXPECT_TRUE(*files.loadForEditor(bmp.toStdString(), key).picture == *files.load(bmp.toStdString()).picture);
}

TEST(OpenPng, FileOpenPassesTheRightButtonsColour) {
  QTemporaryDir dir;
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  image.setPixel(1, 0, qRgba(0, 0, 0, 255));
  const QString png = dir.filePath(QStringLiteral("c.png"));
  ASSERT_TRUE(image.save(png, "PNG"));
  QtPictureFiles files;
  test::Harness h(true, test::builtInFromSourceTree(), "/opt/dolvane", &files);
  h.model.palette.setRightColour(rgb(0, 255, 0));
  h.fileDialog.answers.push_back(png.toStdString());
  h.model.mnuFileOpen_Click();
  EXPECT_EQ(h.model.canvas.workingImage.point(0, 0), rgb(0, 255, 0));
  EXPECT_EQ(h.model.canvas.workingImage.point(1, 0), kBlack);
}

}  // namespace
}  // namespace dolvane

namespace dolvane {
namespace {

TEST(Notice, GoesByAsATipOverTheWindowAndReturnsAtOnce) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  QWidget* parent = &window;
  QtMessageBoxes boxes(parent);
  boxes.notify("Saved \"/out/a.bmp\"");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "Saved \"/out/a.bmp\"");
  QToolTip::hideText();
}

}  // namespace
}  // namespace dolvane
