#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "colours/chosen_colours.h"
#include "export/character_file.h"
#include "export/character_state.h"
#include "export/export_output.h"
#include "export/layouts.h"
#include "qt/qt_picture_files.h"
#include "support/features.h"
#include "support/hostile_inputs.h"
#include "support/time_limits.h"

namespace dolvane {
namespace {

struct Outcome {
  int status;
  QString err;
};

Outcome finished(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.start(program, arguments);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

// The real program with no display of any kind.
Outcome dolvane(const QStringList& arguments, const QString& folder) {
  return finished(QStringLiteral(DOLVANE_PROGRAM), arguments, folder);
}

// The same, its arguments written as bash words, so that they can hold any bytes: $'caf\xe9.png'.
Outcome dolvaneInBash(const QString& words, const QString& folder) {
  return finished(QStringLiteral("bash"), {"-c", "exec \"$0\" " + words, QStringLiteral(DOLVANE_PROGRAM)}, folder);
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

// Every file under a folder, by its path there, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
  std::map<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    out[QDir(folder).relativeFilePath(path)] = contentOf(path);
  }
  return out;
}

// The threads share the work out, never the result: one thread, eight and the
// default (one a core) write the same files, byte for byte.
TEST_F(CommandLineTest, AnyNumberOfJobsWritesTheSameFiles) {
  const QStringList runs[] = {
      // Members composed in two blocks, one of them short, on pages, with their character files.
      {"random", "--count", "700", "--seed", "11", "--characters", "folder", "--max-size", "1024"},
      {"random", "--count", "600", "--seed", "3", "--distinct", "--characters", "folder"},
      {"random", "--count", "40", "--seed", "5", "--scale", "8", "--spacing", "2", "--transparent", "none",
       "--random-colours"},
      {"random", "--count", "530", "--seed", "9", "--animations", "--columns", "48", "--characters", "folder"},
      {"render", "knight.dolvane.json", "--scale", "8", "--atlas"},
  };
  for (const QStringList& run : runs) {
    std::map<QString, QByteArray> first;
    for (const QStringList& jobs : {QStringList{"--jobs", "1"}, QStringList{"--jobs", "8"}, QStringList{}}) {
      // Each in a folder of its own, as the atlas names the picture.
      QTemporaryDir folder;
      write(QStringLiteral("knight.dolvane.json"), characterJson(knight()));
      ASSERT_TRUE(QFile::copy(at("knight.dolvane.json"), folder.filePath("knight.dolvane.json")));
      const Outcome done = dolvane(run + jobs + QStringList{"-o", "out.png"}, folder.path());
      ASSERT_EQ(done.status, 0) << run.join(' ').toStdString() << ": " << done.err.toStdString();
      const std::map<QString, QByteArray> made = filesUnder(folder.path());
      ASSERT_GT(made.size(), 2U);
      if (first.empty())
        first = made;
      else
        EXPECT_TRUE(made == first) << run.join(' ').toStdString() << " " << jobs.join(' ').toStdString();
    }
  }
}

TEST_F(CommandLineTest, RenderWritesTheWindowsBuildAsBmpAndPng) {
  write("knight.dolvane.json", characterJson(knight()));
  ASSERT_EQ(dolvane({"render", "knight.dolvane.json", "-o", "knight.bmp"}, dir.path()).status, 0);
  ASSERT_EQ(
      dolvane({"render", "knight.dolvane.json", "-o", "knight.png", "--atlas", "--scale", "2"}, dir.path()).status, 0);

  test::Harness h;
  openCharacterInto(h.model, knight());
  const std::optional<Picture> bmp = QtPictureFiles().load(at("knight.bmp").toStdString()).picture;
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
  const std::optional<Picture> bmp = QtPictureFiles().load(at("knight.bmp").toStdString()).picture;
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
  const QStringList random{"random", "--count", "20", "--seed", "7", "-o", "crowd.png", "--like-button"};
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
       R"(dolvane render: Could not open "none.dolvane.json": No such file or directory)"},
      {{"random", "--count", "3", "-o", "out.png", "--characters", "bad.dolvane.json"},
       1,
       R"(dolvane random: --characters "bad.dolvane.json": not a folder)"},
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
      {{"render", "bad.dolvane.json", "-o", "out.bmp", "--spacing", "2"},
       2,
       "dolvane render: --spacing applies to PNG"},
      {{"random", "--count", "3", "-o", "out.png", "--spacing", "9"},
       2,
       "dolvane random: --spacing '9' is not a number from 0 to 8."},
      {{"random", "--count", "3", "-o", "out.png", "--jobs", "17"},
       2,
       "dolvane random: --jobs '17' is not a number from 1 to 16."},
      {{"render", "bad.dolvane.json", "-o", "out.png", "--jobs", "0"},
       2,
       "dolvane render: --jobs '0' is not a number from 1 to 16."},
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

// --animations and --animation are refused where they do not apply, before anything is written.
TEST_F(CommandLineTest, AnimationOptionsOutOfPlaceAreRefusedOnOneLine) {
  write("hero.dolvane.json", characterJson(knight()));
  const QString names =
      "the animations are idle_down, walk_down, idle_left, walk_left, idle_right, walk_right, idle_up, walk_up.";
  const struct {
    QStringList arguments;
    QString message;
  } cases[] = {
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.gif", "--animation", "run_down"},
       "dolvane render: --animation 'run_down' is not an animation; " + names},
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.gif"}, "dolvane render: --animation is missing."},
      {{"render", "hero.dolvane.json", "-o", "a.gif", "--animation", "walk_down"},
       "dolvane render: --animation goes with --animations."},
      {{"render", "hero.dolvane.json", "-o", "a.gif"}, "dolvane render: A .gif holds an animation"},
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.png", "--animation", "walk_down"},
       "dolvane render: --animation chooses what a .gif shows"},
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.gif", "--animation", "walk_down", "--atlas"},
       "dolvane render: --atlas applies to a PNG only"},
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.gif", "--animation", "walk_down", "--spacing", "1"},
       "dolvane render: --spacing applies to a PNG only"},
      {{"render", "hero.dolvane.json", "--animations", "-o", "a.bmp"},
       "dolvane render: --output 'a.bmp' does not end in .png or .gif."},
      {{"render", "hero.dolvane.json", "--animations", "--view", "side", "-o", "a.png"},
       "dolvane render: --view does not go with --animations."},
      {{"random", "--count", "10923", "--animations", "-o", "a.png"},
       "dolvane random: --count 10923 is too many at --columns 24 and --scale 1: from 10923 characters on"},
  };
  for (const auto& c : cases) {
    const Outcome r = dolvane(c.arguments, dir.path());
    const QString args = c.arguments.join(' ');
    EXPECT_EQ(r.status, 2) << args.toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << args.toStdString() << "\n" << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 2) << r.err.toStdString();
  }
  EXPECT_EQ(files(), QStringList{"hero.dolvane.json"});
}

// Every limit is checked before anything is built, and every name is shown as it is,
// on the one line of the message.
TEST_F(CommandLineTest, LimitsNamesAndInputsAreRefusedAtOnceOnOneLine) {
  write("hero.dolvane.json", characterJson(knight()));
  ASSERT_TRUE(QFile::link("hero.dolvane.json", at("link.png")));
  // A character file under a Latin-1 name, which no UTF-8 reading of it reaches.
  const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xE9.dolvane.json";
  const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const QStringList before = files();
  const struct {
    const char* words;
    int status;
    QString message;
  } cases[] = {
      // A picture larger than a page is written as pages: only what a run cannot number is too many.
      {"random --count 715827883 --columns 1 -o a.png", 2,
       "dolvane random: --count 715827883 is too many: from 715827883 characters on, the pictures hold more frames "
       "than one run can number; --count can be 1 to 715827882."},
      {"random --count 0 -o a.png --scale 2", 2, "dolvane random: --count '0' is not a number from 1 to 715827882."},
      {"random --count 5 --max-size 3000 -o a.png", 2,
       "dolvane random: --max-size 3000 is not 1024, 2048, 4096, 8192 or 16384."},
      {"random --count 5 --max-size 32768 -o a.png", 2,
       "dolvane random: --max-size '32768' is not a number from 1024 to 16384."},
      {"random --count 5 --columns 4097 -o a.png", 2,
       "dolvane random: --columns '4097' is not a number from 1 to 4096."},
      // Names: what is not UTF-8 is refused by its bytes, control characters are escaped.
      {"random --count 1 -o $'caf\\xe9.png'", 2,
       R"(dolvane random: "caf\xE9.png": the name is not valid UTF-8, and only UTF-8 names can be read and written.)"},
      {"render $'caf\\xe9.dolvane.json' -o a.png", 2,
       R"(dolvane render: "caf\xE9.dolvane.json": the name is not valid UTF-8, and only UTF-8 names can be read and )"
       "written."},
      {"random --count 1 -o $'a\\nb.jpg'", 2, R"(dolvane random: --output 'a\nb.jpg' does not end in .png.)"},
      {"render $'no\\nne.dolvane.json' -o a.png", 1, R"(dolvane render: Could not open "no\nne.dolvane.json": )"},
      {"random --bo$'\\n'gus", 2, R"(dolvane random: Unknown option 'bo\ngus'.)"},
      {"$'x\\ty'", 2, R"(dolvane: Unexpected argument 'x\ty'.)"},
      // No output may replace an input, under its own name or another.
      {"render hero.dolvane.json -o hero.dolvane.png --atlas", 1,
       R"(dolvane render: the atlas "hero.dolvane.json" would replace the character file "hero.dolvane.json"; )"
       "nothing was written."},
      {"render hero.dolvane.json -o link.png", 1,
       R"(dolvane render: the picture "link.png" would replace the character file "hero.dolvane.json"; )"
       "nothing was written."},
  };
  for (const auto& c : cases) {
    QElapsedTimer clock;
    clock.start();
    const Outcome r = dolvaneInBash(QString::fromLatin1(c.words), dir.path());
    EXPECT_LT(clock.elapsed(), test::withinMs(3000)) << c.words;
    EXPECT_EQ(r.status, c.status) << c.words << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << c.words << "\n" << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), c.status == 1 ? 1 : 2) << r.err.toStdString();
  }
  EXPECT_EQ(files(), before);
  EXPECT_EQ(contentOf(at("hero.dolvane.json")), QByteArray::fromStdString(characterJson(knight())));
}

// An output's kind is read from its ending in any case, and its atlas named after it.
TEST_F(CommandLineTest, OutputEndingsAreReadInAnyCase) {
  write("hero.dolvane.json", characterJson(knight()));
  ASSERT_EQ(dolvane({"render", "hero.dolvane.json", "-o", "Hero.PNG", "--atlas"}, dir.path()).status, 0);
  ASSERT_EQ(dolvane({"render", "hero.dolvane.json", "-o", "Hero.BMP"}, dir.path()).status, 0);
  ASSERT_EQ(dolvane({"random", "--count", "2", "-o", "Crowd.Png"}, dir.path()).status, 0);
  QStringList written = files();
  written.sort();
  EXPECT_EQ(written,
            (QStringList{"Crowd.Png", "Crowd.json", "Hero.BMP", "Hero.PNG", "Hero.json", "hero.dolvane.json"}));
  EXPECT_EQ(QImageReader(at("Hero.PNG")).format(), "png");
  EXPECT_EQ(QImageReader(at("Hero.BMP")).format(), "bmp");
  EXPECT_TRUE(contentOf(at("Hero.json")).contains(R"("image": "Hero.PNG")")) << contentOf(at("Hero.json")).data();
}

// What cannot be read says why, and what reads wrong is refused before any work.
TEST_F(CommandLineTest, RefusedInputsSayWhichProblemTheyHave) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("folder.dolvane.json") && QDir(dir.path()).mkpath("no parts"));
  ASSERT_EQ(mkfifo(at("pipe.dolvane.json").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("zero.dolvane.json")));
  const std::string valid = characterJson(knight());
  write("over.dolvane.json", valid);
  ASSERT_TRUE(QFile::resize(at("over.dolvane.json"), qint64{kCharacterMaxBytes} + 1));
  write("huge.dolvane.json", valid);
  ASSERT_TRUE(QFile::resize(at("huge.dolvane.json"), 100'000'000));
  write("keys.dolvane.json", test::withManyKeys("{}", kCharacterMaxBytes));
  write("far.dolvane.json", [&] {
    std::string text = valid;
    const std::string head = "\"head\": 6";  // the front order of the head
    return text.replace(text.find(head), head.size(), "\"head\": 18446744073709551615");
  }());
  write("knight.dolvane.json", valid);
  const struct {
    QStringList arguments;
    QString message;
  } cases[] = {
      {{"folder.dolvane.json"}, R"(Could not open "folder.dolvane.json": it is a folder)"},
      {{"pipe.dolvane.json"}, R"(Could not open "pipe.dolvane.json": it is not a regular file)"},
      {{"zero.dolvane.json"}, R"(Could not open "zero.dolvane.json": it is not a regular file)"},
      {{"over.dolvane.json"}, R"(Could not open "over.dolvane.json": it is larger than 1 MiB)"},
      {{"huge.dolvane.json"}, R"(Could not open "huge.dolvane.json": it is larger than 1 MiB)"},
      {{"keys.dolvane.json"}, R"(Could not open "keys.dolvane.json": "format" is missing)"},
      {{"far.dolvane.json"},
       R"(Could not open "far.dolvane.json": "order.front.head" is 18446744073709551615, not an order -1 to 10)"},
      {{"knight.dolvane.json", "--parts", "no parts"},
       R"(--parts: no part files in "no parts" (bmp12.bmp to bmp251.bmp))"},
  };
  for (const auto& c : cases) {
    const QStringList arguments = QStringList{"render"} + c.arguments + QStringList{"-o", "out.png"};
    QElapsedTimer t;
    t.start();
    const Outcome r = dolvane(arguments, dir.path());
    EXPECT_LT(t.elapsed(), test::withinMs(2000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(r.status, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(r.err, "dolvane render: " + c.message + "\n");
  }
  EXPECT_FALSE(QFile::exists(at("out.png")));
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
