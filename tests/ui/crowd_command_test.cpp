// The crowd options of `dolvane random`, through the real program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "batch/jobs.h"
#include "export/character_file.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "support/fakes.h"
#include "ui/application.h"

namespace dolvane {
namespace {

struct Outcome {
  int status;
  QString err;
};

struct CrowdCommandTest : testing::Test {
  QTemporaryDir dir;
  QString at(const QString& name) const { return dir.filePath(name); }
  Outcome dolvane(const QStringList& arguments) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(DOLVANE_PROGRAM), QStringList{"random"} + arguments);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
  }
  QByteArray contentOf(const QString& name) const {
    QFile f(at(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  std::vector<Character> characters(const QString& folder, int count) const {
    std::vector<Character> out;
    for (int k = 0; k < count; ++k) {
      const CharacterRead read =
          parseCharacter(contentOf(folder + QStringLiteral("/character%1.dolvane.json").arg(k)).toStdString());
      EXPECT_TRUE(read.character) << k << ": " << read.problem;
      if (read.character) out.push_back(*read.character);
    }
    return out;
  }
};

TEST_F(CrowdCommandTest, LikeButtonIsTheButtonsCrowdAndTheDefaultAreCompleteColouredFigures) {
  ASSERT_EQ(
      dolvane({"--count", "30", "--seed", "7", "-o", "button.png", "--like-button", "--characters", "button"}).status,
      0);
  // The same job in-process, with the button's options, gives the same picture.
  const BuiltInLists builtIn = loadBuiltInFromResources();
  QtPictureFiles pictures;
  QtDataFiles data;
  RandomJob job;
  job.count = 30;
  job.seed = 7;
  job.output = at("inside.png").toStdString();
  ASSERT_EQ(runRandom(job, {builtIn, pictures, data}).status, 0);
  EXPECT_EQ(QImage(at("button.png")), QImage(at("inside.png")));
  for (const Character& c : characters("button", 30)) {
    EXPECT_TRUE(c.colours.empty());
    for (PartCategory c2 : {PartCategory::hair, PartCategory::helmets, PartCategory::shields, PartCategory::weapons})
      EXPECT_EQ(c.variants[static_cast<std::size_t>(indexOf(c2))], 0);
  }

  // The default: a fresh folder a level deep is made, and the figures are coloured.
  ASSERT_EQ(dolvane({"--count", "30", "--seed", "7", "-o", "crowd.png", "--characters", "out/crowd/"}).status, 0);
  int armed = 0;
  for (const Character& c : characters("out/crowd", 30)) {
    EXPECT_FALSE(c.colours.of(PartCategory::head).empty());
    EXPECT_EQ(c.colours.of(PartCategory::head), c.colours.of(PartCategory::arms));
    armed += c.variants[static_cast<std::size_t>(indexOf(PartCategory::weapons))] != 0;
  }
  EXPECT_GT(armed, 0);
  ASSERT_EQ(dolvane({"--count", "30", "--seed", "7", "-o", "scheme.png", "--colours", "scheme"}).status, 0);
  EXPECT_EQ(contentOf("scheme.png"), contentOf("crowd.png"));
  ASSERT_EQ(dolvane({"--count", "30", "--seed", "7", "-o", "plain.png", "--colours", "none"}).status, 0);
  EXPECT_NE(contentOf("plain.png"), contentOf("crowd.png"));
}

TEST_F(CrowdCommandTest, WrongOptionsAndTooFewDistinctSayWhyAndWriteNothing) {
  QFile notes(at("notes.json"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("{}");
  notes.close();
  const struct {
    QStringList arguments;
    int status;
    QString message;
  } cases[] = {
      {{"--count", "3", "-o", "a.png", "--draw", "head,hat"},
       2,
       "dolvane random: --draw: 'hat' is not a part category."},
      {{"--count", "3", "-o", "a.png", "--may-be-blank", "wings"},
       2,
       "dolvane random: --may-be-blank: 'wings' is not a part category."},
      {{"--count", "3", "-o", "a.png", "--like-button", "--draw", "head"},
       2,
       "dolvane random: --like-button does not go with --draw."},
      {{"--count", "3", "-o", "a.png", "--random-colours", "--colours", "scheme"},
       2,
       "dolvane random: --random-colours does not go with --colours scheme."},
      {{"--count", "3", "-o", "a.png", "--colours", "notes.json"},
       1,
       R"(dolvane random: --colours "notes.json": "format" is missing, not "dolvane-colour-scheme")"},
      {{"--count", "13", "-o", "a.png", "--draw", "face", "--colours", "none", "--distinct"},
       1,
       "dolvane random: --distinct: only 12 distinct characters exist with these options, fewer than --count 13"},
      {{"--count", "3", "-o", "a.png", "--characters", ".", "--colours", "none"},
       1,
       R"(dolvane random: --characters: "./character0.dolvane.json" is not a character file; it is left as it is)"},
  };
  QFile(at("notes.json")).copy(at("character0.dolvane.json"));
  for (const auto& c : cases) {
    const Outcome r = dolvane(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"character0.dolvane.json", "notes.json"}));
}

TEST_F(CrowdCommandTest, DistinctMakesNoTwoAlike) {
  ASSERT_EQ(dolvane({"--count", "12", "-o", "faces.png", "--draw", "face", "--colours", "none", "--distinct",
                     "--characters", "f"})
                .status,
            0);
  std::set<int> faces;
  for (const Character& c : characters("f", 12))
    faces.insert(c.variants[static_cast<std::size_t>(indexOf(PartCategory::face))]);
  EXPECT_EQ(faces.size(), 12u);
}

}  // namespace
}  // namespace dolvane
