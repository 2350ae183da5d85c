#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

struct PictureFilesTest : testing::Test, test::RealFiles {};

Picture sample() {
  Picture p(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) p.setPixel(x, y, rgb(x * 8, y * 8, (x ^ y) * 7));
  return p;
}

TEST_F(PictureFilesTest, ABitmapWrittenAndReadBackIsIdenticalAnd24Bit) {
  ASSERT_TRUE(files.save(sample(), path("a.bmp")).ok());
  EXPECT_EQ(files.load(path("a.bmp")).picture, sample());
  const QByteArray bytes = read(path("a.bmp"));
  ASSERT_GE(bytes.size(), 30);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel
  EXPECT_EQ(QImage(QString::fromStdString(path("a.bmp"))).size(), QSize(32, 32));
}

TEST_F(PictureFilesTest, BrokenFilesLoadAsNothing) {
  ASSERT_TRUE(files.save(sample(), path("whole.bmp")).ok());
  write("truncated.bmp", read(path("whole.bmp")).left(100));
  write("text.bmp", "this is not a picture\n");
  // A valid header that claims 100000 x 100000 pixels and has no pixels.
  QByteArray huge = read(path("whole.bmp")).left(54);
  const qint32 side = 100000;
  memcpy(huge.data() + 18, &side, 4);
  memcpy(huge.data() + 22, &side, 4);
  write("huge.bmp", huge);
  for (const char* name : {"truncated.bmp", "text.bmp", "huge.bmp", "missing.bmp"})
    EXPECT_FALSE(files.load(path(name)).picture) << name;
}

TEST_F(PictureFilesTest, FailedSavesReportAReasonAndKeepTheOldFile) {
  write("plain", "a regular file");
  for (const char* name : {"no-such-folder/a.bmp", "plain/a.bmp"}) {
    const SaveResult r = files.save(sample(), path(name));
    EXPECT_FALSE(r.ok()) << name;
    EXPECT_FALSE(r.error.empty());
  }
  // A folder in the way of the file itself cannot be replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
  EXPECT_FALSE(files.save(sample(), path("taken.bmp")).ok());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(path("taken.bmp"))).isDir());
}

// A large PNG shows the busy pointer while it is encoded; it must be given back
// whether the save works or fails, or the window would stay busy for good.
TEST_F(PictureFilesTest, ALargePngSaveGivesThePointerBackWhateverTheOutcome) {
  const RgbaPicture large(1024, 1024);
  for (const char* name : {"large.png", "no-such-folder/large.png"}) {
    files.savePng(large, path(name));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
  }
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path("large.png"))));
}

TEST_F(PictureFilesTest, ASaveOverAFileReplacesItWhole) {
  write("old.bmp", "old contents");
  ASSERT_TRUE(files.save(sample(), path("old.bmp")).ok());
  EXPECT_EQ(files.load(path("old.bmp")).picture, sample());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left behind
}

TEST_F(PictureFilesTest, OtherFormatsAndAlphaReadOverWhite) {
  QImage png(2, 1, QImage::Format_ARGB32);
  png.setPixel(0, 0, qRgba(255, 0, 0, 255));
  png.setPixel(1, 0, qRgba(0, 0, 0, 0));
  ASSERT_TRUE(png.save(QString::fromStdString(path("p.png"))));
  const PictureRead read = files.load(path("p.png"));
  const std::optional<Picture>& p = read.picture;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->uncheckedPixel(0, 0), kRed);
  EXPECT_EQ(p->uncheckedPixel(1, 0), kWhite);
}

}  // namespace
}  // namespace dolvane
