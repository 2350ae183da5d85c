// Files the program writes, read back by Qt and by another reader (ImageMagick).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "qt/qt_convert.h"
#include "support/fakes.h"
#include "ui/image_magick.h"
#include "ui/real_files_rig.h"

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
struct SheetFilesTest : testing::Test, test::RealFilesRig {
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
  const QByteArray before = read(path("big.bmp"));
  h.fileDialog.answers.push_back(path("big.bmp"));
  m.mnuFileOpen_Click();
  EXPECT_EQ(m.canvas.workingImage.image(), pattern(64, 64, 3).cropped(32, 32));
  EXPECT_EQ(read(path("big.bmp")), before);
}

TEST_F(SheetFilesTest, WorkingImageStripAndSheetFilesReadTheSameElsewhere) {
  m.canvas.workingImage.setPicture(pattern(32, 32, 1));
  h.fileDialog.answers.push_back(path("image"));
  m.mnuFileSave_Click();
  expectReadersAgree(path("image.bmp"), pattern(32, 32, 1));

  m.strip.Picture16_Click();
  m.canvas.workingImage.setPicture(pattern(32, 32, 2));
  m.strip.Picture16_Click();
  h.fileDialog.answers.push_back(path("strip.BMP"));
  m.mnuFileSaveStrip_Click();
  Picture strip(256, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) strip.setPixel(x, y, pattern(32, 32, x < 32 ? 1 : 2).uncheckedPixel(x % 32, y));
  expectReadersAgree(path("strip.BMP.bmp"), strip);

  m.sheet.Command12_Click();
  m.sheet.Command12_Click();
  h.sheetFileDialog.answers.push_back(path("sheet.bmp"));
  m.sheet.Command2_Click();
  Picture sheet(512, 512, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 256; ++x) {
      sheet.setPixel(x, y, strip.uncheckedPixel(x, y));
      sheet.setPixel(256 + x, y, strip.uncheckedPixel(x, y));
    }
  expectReadersAgree(path("sheet.bmp"), sheet);
  EXPECT_TRUE(h.messages.notices.empty());
}

TEST_F(SheetFilesTest, ASaveIntoAMissingFolderOrOverAFolderSaysSoAndKeepsWhatIsThere) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
  h.fileDialog.answers = {path("no-such-folder/a"), path("taken.bmp")};
  m.mnuFileSave_Click();
  m.mnuFileSave_Click();
  ASSERT_EQ(h.messages.notices.size(), 2u);
  EXPECT_NE(h.messages.notices[0].prompt.find(path("no-such-folder/a.bmp")), std::string::npos);
  EXPECT_NE(h.messages.notices[1].prompt.find(path("taken.bmp")), std::string::npos);
  EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no-such-folder"))).exists());
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.bmp"))).isDir());

  // New Sprite Sheet keeps the sheet when its save fails.
  m.canvas.workingImage.setPicture(Picture(32, 32, kRed));
  m.strip.Picture16_Click();
  m.sheet.Command12_Click();
  h.messages.answers = {true};
  h.fileDialog.answers = {path("no-such-folder/sheet")};
  m.mnuNewSpriteSheet_Click();
  EXPECT_EQ(h.messages.notices.size(), 3u);
  EXPECT_EQ(m.sheet.sheetImage.point(0, 0), kRed);
}

}  // namespace
}  // namespace dolvane
