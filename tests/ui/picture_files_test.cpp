/*
 * Saves pictures to a real temporary folder and reads them back, checking both the results and
 * what lies on disk afterwards. The tests of broken input save sample() first and derive their
 * files from its bytes, by cutting them or overwriting header fields, so that save must succeed
 * before the rest means anything. loadAtMost() adds a side limit to load(), and its result carries
 * an error text and a missing flag besides the picture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "platform/picture_bounds.h"
#include "ui/hostile_pictures.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

struct PictureFilesTest : testing::Test, test::RealFiles {};

// Red grows with x and green with y, so each pixel is unique and flipped rows or swapped channels
// would fail a comparison. The largest values are 31 * 8 = 248 and 31 * 7 = 217, so no channel
// leaves its byte.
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
  // 100 bytes hold the 54 of headers and 46 of pixel data, where 32 * 32 * 3 = 3072 are needed.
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

// Each refusal names its own reason, for the whole picture or a part (at most 256 x 256).
TEST_F(PictureFilesTest, ARefusedPictureSaysWhy) {
  ASSERT_TRUE(files.save(sample(), path("whole.bmp")).ok());
  const QByteArray whole = read(path("whole.bmp"));
  write("cut.bmp", whole.left(100));
  write("text.bmp", "this is not a picture\n");
  QByteArray wide = whole.left(54);
  const qint32 side = 300;
  memcpy(wide.data() + 18, &side, 4);
  memcpy(wide.data() + 22, &side, 4);
  // A row of 300 pixels takes 900 bytes, a multiple of four, so rows need no padding and 270000
  // bytes complete the picture.
  write("wide.bmp", wide + QByteArray(300 * 300 * 3, '\0'));
  // JPEG data under a .bmp name: the refusal expected below speaks of JPEG scans, so the content
  // decides, not the ending.
  write("scans.bmp", test::repeatedScanJpeg(16, 240 * 1024));
  write("padded.jpg", test::repeatedScanJpeg(16, 0));
  ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("padded.jpg")), 600 * 1024));
  write("large.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
  // One MiB over the limit. Behind the signature there is no real PNG, so the size has to be
  // refused before decoding is tried.
  ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("large.png")), 129 * 1024 * 1024));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.bmp")));
  // Nothing opens the writing end, so a plain blocking open for reading would never return.
  ASSERT_EQ(mkfifo(path("pipe.bmp").c_str(), 0600), 0);
  ASSERT_EQ(symlink(path("nowhere.bmp").c_str(), path("dangling.bmp").c_str()), 0);
  // The pointer comes from a temporary array, which lives until the end of this declaration and so
  // outlasts the call.
  const std::size_t scans = jpegScanCount(reinterpret_cast<const std::uint8_t*>(read(path("scans.bmp")).constData()),
                                          static_cast<std::size_t>(read(path("scans.bmp")).size()));
  ASSERT_GT(scans, 10000u);
  const struct {
    const char* name;
    int maxSide;
    std::string error;
  } cases[] = {
      {"missing.bmp", 4096, "No such file or directory"},
      {"dangling.bmp", 4096, "No such file or directory"},  // something is there, though it leads nowhere
      {"folder.bmp", 4096, "it is a folder"},
      {"pipe.bmp", 4096, "it is not a regular file"},
      {"cut.bmp", 4096, "its headers or pixels are cut short"},
      {"text.bmp", 4096, "it cannot be read as a picture (Unsupported image format)"},
      {"wide.bmp", 4096, ""},
      {"wide.bmp", 256, "it is 300 \u00d7 300, larger than 256 \u00d7 256"},
      {"scans.bmp", 4096, "it has " + std::to_string(scans) + " scans, more than the 100 a JPEG is read with"},
      {"padded.jpg", 4096, ""},
      {"padded.jpg", 256, "it is larger than a JPEG of 256 \u00d7 256 can be"},
      {"large.png", 4096, "it is larger than 128 MiB"},
      {"large.png", 256, "it is larger than 128 MiB"},
  };
  for (const auto& c : cases) {
    const PictureRead r = files.loadAtMost(path(c.name), c.maxSide);
    EXPECT_EQ(r.error, c.error) << c.name << " at most " << c.maxSide;
    EXPECT_EQ(r.ok(), c.error.empty()) << c.name;
    // A dangling link gives the same text as a missing file but is not flagged missing, since its
    // name is taken.
    EXPECT_EQ(r.missing, std::string(c.name) == "missing.bmp") << c.name;
  }
  EXPECT_EQ(files.load(path("wide.bmp")).picture->width(), 300);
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
    // overrideCursor() is null only when the stack of override cursors is empty, so a single push
    // without its restore shows here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
  }
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path("large.png"))));
}

TEST_F(PictureFilesTest, ASaveOverAFileReplacesItWhole) {
  write("old.bmp", "old contents");
  ASSERT_TRUE(files.save(sample(), path("old.bmp")).ok());
  EXPECT_EQ(files.load(path("old.bmp")).picture, sample());
  // Without QDir::Hidden a leftover whose name starts with a dot would not be counted.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left behind
}

TEST_F(PictureFilesTest, OtherFormatsAndAlphaReadOverWhite) {
  QImage png(2, 1, QImage::Format_ARGB32);
  png.setPixel(0, 0, qRgba(255, 0, 0, 255));
  // Fully transparent black: it must come out white, whereas merely dropping the alpha would leave
  // it black.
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
