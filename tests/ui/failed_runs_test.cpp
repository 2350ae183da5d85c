// Runs and exports that write several files, made to fail on real disks: every file
// that was there before, the previous run's included, stays byte for byte as it was,
// and no temporary is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <functional>
#include <map>

#include "batch/jobs.h"
#include "export/export_menu.h"
#include "qt/qt_data_files.h"
#include "real_files_rig.h"
#include "scratch_disk.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

// Everything under `folder`, hidden files included: a file by its bytes, anything
// else by its kind.
std::map<QString, QByteArray> snapshot(const QString& folder) {
  std::map<QString, QByteArray> all;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    const QString name = QDir(folder).relativeFilePath(f.filePath());
    if (f.isDir())
      all[name] = "<folder>";
    else if (!f.isFile())
      all[name] = "<not a file>";
    else
      all[name] = test::contentsOf(f.filePath());
  }
  return all;
}

// The names whose entry is new, gone or different.
std::vector<std::string> changed(const std::map<QString, QByteArray>& before,
                                 const std::map<QString, QByteArray>& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end() || now->second != bytes) names.push_back(name.toStdString());
  }
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) names.push_back(name.toStdString() + " (new)");
  return names;
}

// Sets the immutable flag, which makes a file unwritable even for root; it goes
// with the small disk's unmount.
bool setImmutable(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

struct Places {
  QString out, characters;
  QString picture() const { return out + QStringLiteral("/crowd.png"); }
  QString character(int k) const { return characters + QStringLiteral("/character%1.dolvane.json").arg(k); }
};

struct FailedRun {
  const char* name;
  bool charactersOnly;  // only the characters' folder is on the small disk
  // What goes wrong after the first run; false when it cannot be made to here.
  std::function<bool(const Places&, test::ScratchDisk&)> spoil;
  const char* failingFile;  // the one named in the message, in the places
  // Why it could not be written; empty when the run refuses the file before it builds anything.
  const char* reason;
};

const FailedRun kFailedRuns[] = {
    {"a folder in place of the atlas", false,
     [](const Places& p, test::ScratchDisk&) {
       return QFile::remove(p.out + "/crowd.json") && QDir(p.out).mkdir(QStringLiteral("crowd.json"));
     },
     "out/crowd.json", "It is a folder, not a file"},
    {"a full disk", false,
     [](const Places&, test::ScratchDisk& disk) {
       disk.fill(0);
       return true;
     },
     "out/crowd.png", "No space left on device"},
    {"the characters into a read-only mount", true,
     [](const Places&, test::ScratchDisk& disk) { return disk.makeReadOnly(); }, "characters/character0.dolvane.json",
     "Read-only file system"},
    {"a pipe among the characters", false,
     [](const Places& p, test::ScratchDisk&) {
       return QFile::remove(p.character(3)) && ::mkfifo(QFile::encodeName(p.character(3)).constData(), 0600) == 0;
     },
     "characters/character3.dolvane.json", ""},
    {"a character file that may not be written", false,
     [](const Places& p, test::ScratchDisk&) { return setImmutable(p.character(7)); },
     "characters/character7.dolvane.json", "Operation not permitted"},
};

JobResult randomRun(const Places& p, std::uint32_t seed) {
  static const BuiltInLists builtIn = test::builtInFromSourceTree();
  QtPictureFiles pictures;
  QtDataFiles data;
  RandomJob job;
  job.count = 10;
  job.seed = seed;
  job.output = p.picture().toStdString();
  job.characters = p.characters.toStdString();
  return runRandom(job, {builtIn, pictures, data});
}

TEST(FailedRunTest, AFailedRunLeavesEveryFileOfTheRunBeforeIt) {
  for (const FailedRun& row : kFailedRuns) {
    SCOPED_TRACE(row.name);
    test::ScratchDisk disk(256);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason;
    QTemporaryDir elsewhere;
    const QString top = row.charactersOnly ? elsewhere.path() : disk.path();
    const Places p{top + "/out", disk.path() + "/characters"};
    ASSERT_TRUE(QDir().mkpath(p.out) && QDir().mkpath(p.characters));
    ASSERT_EQ(randomRun(p, 1).error, "");
    ASSERT_TRUE(row.spoil(p, disk)) << "could not set the row up";
    const auto outBefore = snapshot(p.out), charactersBefore = snapshot(p.characters);

    const JobResult r = randomRun(p, 2);
    const QString failing = (QString::fromUtf8(row.failingFile).startsWith("out/") ? top : disk.path()) + "/" +
                            QString::fromUtf8(row.failingFile);
    EXPECT_EQ(r.status, 1);
    const std::string expected =
        *row.reason ? "could not write \"" + failing.toStdString() + "\": " + row.reason
                    : "--characters: \"" + failing.toStdString() + "\" is not a character file; it is left as it is";
    EXPECT_EQ(r.error, expected);
    EXPECT_EQ(changed(outBefore, snapshot(p.out)), std::vector<std::string>{});
    EXPECT_EQ(changed(charactersBefore, snapshot(p.characters)), std::vector<std::string>{});
  }
}

// File > Export writes the picture and its atlas together, or neither.
TEST(FailedRunTest, AFailedExportLeavesTheOldPictureAndAtlas) {
  const struct {
    const char* name;
    std::function<void(const QString& folder, test::ScratchDisk&)> spoil;
    const char* failingFile;
    const char* reason;
  } rows[] = {
      {"a folder in place of the atlas",
       [](const QString& folder, test::ScratchDisk&) {
         QFile::remove(folder + "/sheet.json");
         QDir(folder).mkdir(QStringLiteral("sheet.json"));
       },
       "sheet.json", "It is a folder, not a file"},
      {"a full disk", [](const QString&, test::ScratchDisk& disk) { disk.fill(0); }, "sheet.png",
       "No space left on device"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    test::ScratchDisk disk(4096);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason;
    test::RealFilesRig r;
    QtDataFiles data;
    test::ScriptedFileDialog pictureDialog, characterDialog;
    test::ScriptedExportDialog exportDialog;
    ExportMenu menu(r.m, {pictureDialog, characterDialog, exportDialog, data}, nullptr);
    const auto exportSheet = [&] {
      ExportChoices c;
      c.choose(ExportWhat::Sheet);
      exportDialog.answers = {c};
      pictureDialog.answers = {disk.file("sheet.png")};
      menu.exporting.mnuFileExport_Click();
    };
    r.m.sheet.sheetImage.pset(5, 5, kBlack);  // an empty sheet is not exported at all
    exportSheet();
    ASSERT_EQ(r.lastNotice(), "");
    ASSERT_TRUE(QFile::exists(disk.path("sheet.json")));
    const Picture sheetBefore = r.m.sheet.sheetImage.image();
    r.m.canvas.workingImage.line(0, 0, 31, 31, kRed);
    r.m.strip.Picture16_Click();
    r.m.sheet.Command16_Click();
    ASSERT_NE(r.m.sheet.sheetImage.image(), sheetBefore) << "the second export must differ";
    row.spoil(disk.path(), disk);
    const auto before = snapshot(disk.path());

    exportSheet();
    EXPECT_EQ(r.lastNotice(), "Could not save \"" + disk.file(row.failingFile) + "\": " + row.reason);
    EXPECT_EQ(changed(before, snapshot(disk.path())), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace dolvane
