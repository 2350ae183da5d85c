// Files the program writes, read back by Qt and by another reader (ImageMagick).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_picture_files.h"
#include "support/fakes.h"
#include "ui/image_magick.h"

namespace dolvane {
namespace {

using test::haveImageMagick;
using test::readWithImageMagick;

Picture pattern(int w, int h, int seed) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, rgb((x * 7 + seed) & 255, (y * 5 + seed) & 255, (x ^ y) & 255));
  return p;
}

// The model with scripted dialogs and messages but real picture files.
struct SheetFilesTest : testing::Test {
  QTemporaryDir dir;
  test::ScriptedFileDialog fileDialog, sheetFileDialog;
  test::ScriptedColourDialog colour;
  test::ScriptedMessages messages;
  test::MemorySettings settings;
  QtPictureFiles files;
  test::RecordingWindows windows;
  test::ScriptedRandom rnd;
  MainPainter m{Services{fileDialog, sheetFileDialog, colour, messages, settings, files, windows, rnd, "/opt/dolvane"},
                test::builtInFromSourceTree()};
  SheetFilesTest() { m.Form_Load(); }
  std::string path(const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
  QByteArray bytesOf(const std::string& p) {
    QFile f(QString::fromStdString(p));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void expectReadersAgree(const std::string& file, const Picture& want) {
    const QImage qt(QString::fromStdString(file));
    ASSERT_FALSE(qt.isNull()) << file;
    EXPECT_EQ(fromQImage(qt), want) << file;
    if (!haveImageMagick()) {
      std::cout << "ImageMagick not found; only Qt read " << file << "\n";
      return;
    }
    const auto other = readWithImageMagick(QString::fromStdString(file), want.width(), want.height());
    ASSERT_TRUE(other) << "ImageMagick cannot read " << file;
    EXPECT_EQ(*other, want) << file;
  }
};

TEST_F(SheetFilesTest, OpenReadsAForeignBitmapAndLeavesTheFileAlone) {
  QImage big = toQImage(pattern(64, 64, 3)).convertToFormat(QImage::Format_RGB888);
  ASSERT_TRUE(big.save(QString::fromStdString(path("big.bmp")), "BMP"));
  const QByteArray before = bytesOf(path("big.bmp"));
  fileDialog.answers.push_back(path("big.bmp"));
  m.mnuFileOpen_Click();
  EXPECT_EQ(m.canvas.workingImage.image(), pattern(64, 64, 3).cropped(32, 32));
  EXPECT_EQ(bytesOf(path("big.bmp")), before);
}

TEST_F(SheetFilesTest, WorkingImageStripAndSheetFilesReadTheSameElsewhere) {
  m.canvas.workingImage.setPicture(pattern(32, 32, 1));
  fileDialog.answers.push_back(path("image"));
  m.mnuFileSave_Click();
  expectReadersAgree(path("image.bmp"), pattern(32, 32, 1));

  m.strip.Picture16_Click();
  m.canvas.workingImage.setPicture(pattern(32, 32, 2));
  m.strip.Picture16_Click();
  fileDialog.answers.push_back(path("strip.BMP"));
  m.mnuFileSaveStrip_Click();
  Picture strip(256, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) strip.setPixel(x, y, pattern(32, 32, x < 32 ? 1 : 2).uncheckedPixel(x % 32, y));
  expectReadersAgree(path("strip.BMP.bmp"), strip);

  m.sheet.Command12_Click();
  m.sheet.Command12_Click();
  sheetFileDialog.answers.push_back(path("sheet.bmp"));
  m.sheet.Command2_Click();
  Picture sheet(512, 512, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 256; ++x) {
      sheet.setPixel(x, y, strip.uncheckedPixel(x, y));
      sheet.setPixel(256 + x, y, strip.uncheckedPixel(x, y));
    }
  expectReadersAgree(path("sheet.bmp"), sheet);
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(SheetFilesTest, ASaveIntoAMissingFolderOrOverAFolderSaysSoAndKeepsWhatIsThere) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
  fileDialog.answers = {path("no-such-folder/a"), path("taken.bmp")};
  m.mnuFileSave_Click();
  m.mnuFileSave_Click();
  ASSERT_EQ(messages.notices.size(), 2u);
  EXPECT_NE(messages.notices[0].prompt.find(path("no-such-folder/a.bmp")), std::string::npos);
  EXPECT_NE(messages.notices[1].prompt.find(path("taken.bmp")), std::string::npos);
  EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no-such-folder"))).exists());
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.bmp"))).isDir());

  // New Sprite Sheet keeps the sheet when its save fails.
  m.canvas.workingImage.setPicture(Picture(32, 32, kRed));
  m.strip.Picture16_Click();
  m.sheet.Command12_Click();
  messages.answers = {true};
  fileDialog.answers = {path("no-such-folder/sheet")};
  m.mnuNewSpriteSheet_Click();
  EXPECT_EQ(messages.notices.size(), 3u);
  EXPECT_EQ(m.sheet.sheetImage.point(0, 0), kRed);
}

}  // namespace
}  // namespace dolvane
