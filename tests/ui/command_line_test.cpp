#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "colours/chosen_colours.h"
#include "export/character_file.h"
#include "export/character_state.h"
#include "export/export_output.h"
#include "export/layouts.h"
#include "platform/qt/qt_picture_files.h"
#include "support/features.h"

namespace dolvane {
namespace {

struct Outcome {
  int status;
  QString err;
};

// The real program with no display of any kind.
Outcome dolvane(const QStringList& arguments, const QString& folder) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.start(QStringLiteral(DOLVANE_PROGRAM), arguments);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CommandLineTest : testing::Test {
  QTemporaryDir dir;
  QString at(const QString& name) const { return dir.filePath(name); }
  void write(const QString& name, const std::string& text) {
    QFile f(at(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  // The folder holds exactly these files.
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

Character knight() {
  Character c;
  c.variants = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
  c.front = {6, 7, 8, 3, 4, 2, 1, 5, 9, 10};
  c.back = {4, -1, 3, 6, 5, 7, 8, 10, 2, 1};
  return c;
}

TEST_F(CommandLineTest, RenderWritesTheWindowsBuildAsBmpAndPng) {
  write("knight.dolvane.json", characterJson(knight()));
  ASSERT_EQ(dolvane({"render", "knight.dolvane.json", "-o", "knight.bmp"}, dir.path()).status, 0);
  ASSERT_EQ(
      dolvane({"render", "knight.dolvane.json", "-o", "knight.png", "--atlas", "--scale", "2"}, dir.path()).status, 0);

  test::Harness h;
  openCharacterInto(h.model, knight());
  const std::optional<Picture> bmp = QtPictureFiles().load(at("knight.bmp").toStdString());
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->width(), 96);
  Picture rebuilt(96, 32);
  for (int r = 0; r < 3; ++r)
    for (int y = 0; y < 32; ++y) rebuilt.copyRow(h.model.parts.slot(r).image(), 0, y, 32 * r, y, 32);
  EXPECT_EQ(*bmp, rebuilt);

  const QImage png(at("knight.png"));
  EXPECT_EQ(png.size(), QSize(192, 64));
  EXPECT_TRUE(png.hasAlphaChannel());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 192; ++x) {
      const Colour c = rebuilt.uncheckedPixel(x / 2, y / 2);
      const QRgb want = c == kWhite ? qRgba(0, 0, 0, 0) : qRgba(redOf(c), greenOf(c), blueOf(c), 255);
      ASSERT_EQ(png.pixel(x, y), want) << x << "," << y;
    }
  EXPECT_TRUE(QFile::exists(at("knight.json")));
}

TEST_F(CommandLineTest, RenderDrawsTheFilesPartColours) {
  test::FeatureHarness f;
  openCharacterInto(f.h.model, knight(), &f.colours.mapping);
  Character coloured = knight();
  for (const CategoryRow& row : kCatalogue)
    for (Colour own : chosenColours(f.h.model.parts, f.h.model.catalogue, row.category, kWhite))
      if (coloured.colours.empty()) coloured.colours.set(row.category, own, kBlue);
  ASSERT_FALSE(coloured.colours.empty());
  write("knight.dolvane.json", characterJson(coloured));
  ASSERT_EQ(dolvane({"render", "knight.dolvane.json", "-o", "knight.bmp"}, dir.path()).status, 0);

  openCharacterInto(f.h.model, coloured, &f.colours.mapping);
  const std::optional<Picture> bmp = QtPictureFiles().load(at("knight.bmp").toStdString());
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->width(), 96);
  int blue = 0;
  for (int r = 0; r < 3; ++r)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        ASSERT_EQ(bmp->uncheckedPixel(32 * r + x, y), f.h.model.parts.slot(r).image().uncheckedPixel(x, y))
            << r << " " << x << "," << y;
        blue += bmp->uncheckedPixel(32 * r + x, y) == kBlue;
      }
  EXPECT_GT(blue, 0);
}

TEST_F(CommandLineTest, RandomColoursDifferFromNoneAndAreTheSameForASeed) {
  for (const char* folder : {"plain", "one", "two"}) ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
  const QStringList random{"random", "--count", "20", "--seed", "7", "-o", "crowd.png"};
  ASSERT_EQ(dolvane(random, at("plain")).status, 0);
  for (const char* folder : {"one", "two"})
    ASSERT_EQ(dolvane(random + QStringList{"--random-colours"}, at(folder)).status, 0);
  EXPECT_EQ(contentOf(at("one/crowd.png")), contentOf(at("two/crowd.png")));
  EXPECT_NE(contentOf(at("one/crowd.png")), contentOf(at("plain/crowd.png")));
  // The frames and their names do not depend on the colours.
  EXPECT_EQ(contentOf(at("one/crowd.json")), contentOf(at("plain/crowd.json")));
}

TEST_F(CommandLineTest, RandomWithTheSameSeedIsByteIdentical) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("one") && QDir(dir.path()).mkpath("two"));
  for (const char* folder : {"one", "two"})
    ASSERT_EQ(dolvane({"random", "--count", "50", "--seed", "7", "-o", "crowd.png"}, at(folder)).status, 0);
  for (const char* name : {"/crowd.png", "/crowd.json"}) {
    const QByteArray a = contentOf(at("one") + name);
    EXPECT_FALSE(a.isEmpty()) << name;
    EXPECT_EQ(a, contentOf(at("two") + name)) << name;
  }
  EXPECT_EQ(QImage(at("one/crowd.png")).size(), QSize(24 * 32, 7 * 32));
  ASSERT_EQ(dolvane({"random", "--count", "50", "--seed", "8", "-o", "crowd.png"}, at("two")).status, 0);
  EXPECT_NE(contentOf(at("one/crowd.png")), contentOf(at("two/crowd.png")));
}

TEST_F(CommandLineTest, FailuresSayWhyWithTheirStatusAndLeaveNothing) {
  write("bad.dolvane.json", R"({"format": "dolvane-character", "version": 1, "parts": {}})");
  const struct {
    QStringList arguments;
    int status;
    QString message;
  } cases[] = {
      {{"render", "bad.dolvane.json", "-o", "out.png"},
       1,
       R"(dolvane render: Could not open "bad.dolvane.json": "parts.head" is missing)"},
      {{"render", "none.dolvane.json", "-o", "out.png"},
       1,
       R"(dolvane render: Could not open "none.dolvane.json": the file cannot be read)"},
      {{"random", "--count", "3", "-o", "out.png", "--characters", "nowhere"},
       1,
       R"(dolvane random: --characters "nowhere": no such folder)"},
      {{"random", "--count", "3", "-o", "out.png", "--parts", "nowhere"},
       1,
       R"(dolvane random: --parts "nowhere": no such folder)"},
      {{"random", "--count", "3", "-o", "missing/out.png"},
       1,
       R"(dolvane random: could not write "missing/out.png": )"},
      {{"random", "--count", "3"}, 2, "dolvane random: --output is missing."},
      {{"random", "--count", "many", "-o", "out.png"}, 2, "dolvane random: --count 'many' is not a number"},
      {{"random", "--count", "3", "-o", "out.png", "--scale", "3"},
       2,
       "dolvane random: --scale '3' is not 1, 2, 4 or 8."},
      {{"render", "bad.dolvane.json", "-o", "out.png", "--view", "up"},
       2,
       "dolvane render: --view 'up' is not front, back, side or all."},
      {{"render", "bad.dolvane.json", "-o", "out.bmp", "--scale", "2"}, 2, "dolvane render: --scale applies to PNG"},
      {{"render", "-o", "out.png"}, 2, "dolvane render: The character file is missing."},
      // Only the PNG and the BMP are written, and only under names that say so.
      {{"render", "bad.dolvane.json", "-o", "out.jpg"},
       2,
       "dolvane render: --output 'out.jpg' does not end in .png or .bmp."},
      {{"random", "--count", "3", "-o", "out.bmp"}, 2, "dolvane random: --output 'out.bmp' does not end in .png."},
      {{"random", "--count", "3", "-o", "out"}, 2, "dolvane random: --output 'out' does not end in .png."},
      {{"random", "--bogus"}, 2, "dolvane random: Unknown option 'bogus'."},
  };
  for (const auto& c : cases) {
    const Outcome r = dolvane(c.arguments, dir.path());
    const QString args = c.arguments.join(' ');
    EXPECT_EQ(r.status, c.status) << args.toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << args.toStdString() << "\n" << r.err.toStdString();
    // A failure is one line; bad usage adds where to find the usage.
    EXPECT_EQ(r.err.count('\n'), c.status == 1 ? 1 : 2) << r.err.toStdString();
  }
  EXPECT_EQ(files(), QStringList{"bad.dolvane.json"});
}

TEST_F(CommandLineTest, EachCommandHasItsHelp) {
  for (const char* command : {"render", "random"}) {
    QProcess p;
    p.start(QStringLiteral(DOLVANE_PROGRAM), {command, "--help"});
    p.waitForFinished(20000);
    EXPECT_EQ(p.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("[options] %1").arg(command))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("--transparent"))) << out.toStdString();
  }
}

}  // namespace
}  // namespace dolvane

namespace dolvane {
namespace {

TEST_F(CommandLineTest, TransparentOutsideKeepsWhiteInsideTheFigure) {
  write("knight.dolvane.json", characterJson(knight()));
  ASSERT_EQ(
      dolvane({"render", "knight.dolvane.json", "-o", "knight.png", "--transparent", "outside"}, dir.path()).status, 0);
  test::Harness h;
  openCharacterInto(h.model, knight());
  const ExportOutput want = exportOutput(
      resultsLayout({&h.model.parts.slot(0).image(), &h.model.parts.slot(1).image(), &h.model.parts.slot(2).image()}, 1,
                    0),
      kWhite, "/x.png", false, true);
  // The knight has white inside its outline, which the plain white key would clear.
  EXPECT_NE(std::count(want.picture.pixels().begin(), want.picture.pixels().end(), RgbaPicture::opaque(kWhite)), 0);
  const QImage png = QImage(at("knight.png")).convertToFormat(QImage::Format_RGBA8888);
  ASSERT_EQ(png.size(), QSize(want.picture.width(), want.picture.height()));
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      const RgbaPicture::Pixel p = want.picture.pixel(x, y);
      const QRgb expected = qRgba(static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                  static_cast<int>((p >> 16) & 0xFF), static_cast<int>(p >> 24));
      ASSERT_EQ(png.pixel(x, y), expected) << x << "," << y;
    }
  const Outcome bad = dolvane({"render", "knight.dolvane.json", "-o", "k.png", "--transparent", "inside"}, dir.path());
  EXPECT_NE(bad.status, 0);
  EXPECT_TRUE(bad.err.contains(QStringLiteral("outside"))) << bad.err.toStdString();
}

}  // namespace
}  // namespace dolvane
