// Every kind of save onto a full and a nearly full file system of the test's own:
// either the old file is byte for byte what it was and the user is told the
// system's reason, or the new file is complete. Nothing is ever swapped for a cut file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "qt/qt_settings_store.h"
#include "real_files_rig.h"
#include "scratch_disk.h"

namespace dolvane {
namespace {

// One row of the table below. The test calls save three times for each amount of free space: to
// make the old file, to make a reference copy elsewhere, and to save onto the filled disk. So save
// must be repeatable on one rig and take its target only from the path.
struct SaveKind {
  const char* name;
  // Answers the save dialog with `path` and runs the command.
  std::function<void(test::RealFilesRig&, const std::string& path)> save;
  int kib;  // a disk that holds the file once, not twice
};

// The seed sets the line's slope and its red value, so two seeds give two different pictures: seed
// 1 draws from (0, 1) to (31, 7) with red 40, seed 2 from (0, 2) to (31, 14) with red 80. The two
// clicks pass the drawing on to the strip and then the sheet, since the kinds save from different
// places.
void drawSomething(test::RealFilesRig& r, int seed) {
  r.m.canvas.workingImage.line(0, seed % 32, 31, (seed * 7) % 32, rgb(seed * 40 % 256, 30, 200));
  r.m.strip.Picture16_Click();
  r.m.sheet.Command16_Click();
}

const SaveKind kKinds[] = {
    {"File > Save",
     [](test::RealFilesRig& r, const std::string& p) {
       r.h.fileDialog.answers = {p};
       r.m.mnuFileSave_Click();
     },
     64},
    {"Save IMGS to strip",
     [](test::RealFilesRig& r, const std::string& p) {
       r.h.fileDialog.answers = {p};
       r.m.mnuFileSaveStrip_Click();
     },
     96},
    {"the sheet's Save",
     [](test::RealFilesRig& r, const std::string& p) {
       r.h.sheetFileDialog.answers = {p};
       r.m.sheet.Command2_Click();
     },
     1600},
    {"New Sprite Sheet > Yes",
     [](test::RealFilesRig& r, const std::string& p) {
       r.h.messages.answers = {true};
       r.h.fileDialog.answers = {p};
       r.m.mnuNewSpriteSheet_Click();
     },
     1600},
};

TEST(FullDiskTest, ASaveKeepsTheOldFileOrWritesAWholeNewOne) {
  for (const SaveKind& kind : kKinds) {
    // With 0 KiB left nothing more fits; 4 and 12 KiB leave room for a write to begin and then run
    // out.
    for (const long leave : {0L, 4L, 12L}) {
      SCOPED_TRACE(std::string(kind.name) + ", KiB left: " + std::to_string(leave));
      test::ScratchDisk disk(kind.kib);
      // GTEST_SKIP returns from the whole test, so the remaining kinds are not tried either.
      if (!disk.mounted()) GTEST_SKIP() << disk.reason;
      test::RealFilesRig r;
      const std::string target = disk.file("sprite.bmp");
      drawSomething(r, 1);
      kind.save(r, target);
      // An empty notice means the save went through. Without a good first file there would be no
      // old one to protect.
      ASSERT_EQ(r.lastNotice(), "");
      const QByteArray before = test::contentsOf(QString::fromStdString(target));

      drawSomething(r, 2);
      // What the new file must be, written where there is room.
      QTemporaryDir roomy;
      const std::string reference = roomy.filePath(QStringLiteral("sprite.bmp")).toStdString();
      kind.save(r, reference);
      const QByteArray expected = test::contentsOf(QString::fromStdString(reference));
      // If both pictures had the same bytes, the checks below could not tell a kept file from a
      // replaced one.
      ASSERT_NE(expected, before);
      const int sheetFillBefore = r.m.sheet.sheetImage.image() == Picture(512, 512, kWhite);

      // Filled only now, because the old file had to be written while there was still room.
      disk.fill(leave);
      kind.save(r, target);
      const QByteArray after = test::contentsOf(QString::fromStdString(target));
      // Either outcome is accepted, but the file must match what the user was told.
      if (r.lastNotice().empty()) {
        EXPECT_EQ(after, expected) << "reported as saved, but the file is not the whole picture";
      } else {
        EXPECT_EQ(r.lastNotice(), "Could not save \"" + target + "\": No space left on device");
        EXPECT_EQ(after, before) << "a failed save changed the old file";
        EXPECT_EQ(r.m.sheet.sheetImage.image() == Picture(512, 512, kWhite), sheetFillBefore)
            << "a failed save cleared the sheet";
      }
      // Hidden files are listed too, so a leftover temporary whose name starts with a dot is also
      // caught.
      const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
      EXPECT_EQ(left, QStringList({QStringLiteral(".filler"), QStringLiteral("sprite.bmp")})) << "temporary left";
    }
  }
}

// Every file of a set is the old one or the new one, whole; the message tells the truth.
void expectEveryFileWhole(const QString& folder, const std::map<int, QByteArray>& oldFiles,
                          const std::map<int, QByteArray>& newFiles) {
  for (int s = 12; s < 252; ++s) {
    const QString name = folder + QStringLiteral("/bmp%1.bmp").arg(s);
    // A file that is absent passes: a set may be written in part, but no file in it may be cut
    // short.
    if (!QFileInfo::exists(name)) continue;
    const QByteArray bytes = test::contentsOf(name);
    // With an empty oldFiles map the lookup finds nothing, and only the new bytes are accepted.
    const auto was = oldFiles.find(s);
    EXPECT_TRUE(bytes == newFiles.at(s) || (was != oldFiles.end() && bytes == was->second)) << "bmp" << s;
  }
}

// The map gets a key for each slot from 12 to 251, 240 in all, which is why newFiles.at(s) above
// cannot throw.
std::map<int, QByteArray> filesOf(const QString& folder) {
  std::map<int, QByteArray> files;
  for (int s = 12; s < 252; ++s) files[s] = test::contentsOf(folder + QStringLiteral("/bmp%1.bmp").arg(s));
  return files;
}

// These disks are sized for the part files alone, a set with no pose pictures.
void dropPoses(test::RealFilesRig& r) {
  for (int s = 12; s < 252; ++s) r.m.parts.clearPoses(s);
}

// The remainder keeps x within 0 to 31: slot 45 is marked at (13, 5), slot 251 at (27, 5).
void markEverySlot(test::RealFilesRig& r, Colour c) {
  for (int s = 12; s < 252; ++s) r.m.parts.slot(s).pset(s % 32, 5, c);
}

TEST(FullDiskTest, ACustomSetOnAFullDiskKeepsTheOldSetAndSaysSo) {
  test::ScratchDisk disk(1200);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason;
  test::RealFilesRig r;
  dropPoses(r);
  r.m.customSets.customSetPath = disk.path().toStdString() + "/";
  r.m.customSets.saveCustomSet();
  ASSERT_EQ(r.lastNotice(), "set saved");
  const auto oldFiles = filesOf(disk.path());

  // The slots change between the two saves, so the set in the roomy folder holds the new bytes and
  // the one on the disk the old.
  markEverySlot(r, kRed);
  QTemporaryDir roomy;
  r.m.customSets.customSetPath = roomy.path().toStdString() + "/";
  r.m.customSets.saveCustomSet();
  const auto newFiles = filesOf(roomy.path());

  disk.fill(0);
  r.m.customSets.customSetPath = disk.path().toStdString() + "/";
  r.m.customSets.saveCustomSet();
  EXPECT_NE(r.lastNotice(), "set saved");
  // Only the reason is looked for, not the full text, as the number of files that fail is not
  // fixed here.
  EXPECT_NE(r.lastNotice().find("No space left on device"), std::string::npos) << r.lastNotice();
  expectEveryFileWhole(disk.path(), oldFiles, newFiles);
}

TEST(FullDiskTest, ACustomSetIntoASmallEmptyDiskWritesNoEmptyFiles) {
  test::ScratchDisk disk(600);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason;
  test::RealFilesRig r;
  dropPoses(r);
  QTemporaryDir roomy;
  r.m.customSets.customSetPath = roomy.path().toStdString() + "/";
  r.m.customSets.saveCustomSet();
  const auto newFiles = filesOf(roomy.path());

  r.m.customSets.customSetPath = disk.path().toStdString() + "/";
  r.m.customSets.saveCustomSet();
  const int written = static_cast<int>(QDir(disk.path()).entryList(QDir::Files).size());
  // If the whole set fitted, no write would have failed and the test would prove nothing.
  ASSERT_LT(written, 240) << "the disk was meant to be too small for the set";
  // The count in the message must agree with the files found on the disk: with 100 written it has
  // to say 140 of the 240.
  EXPECT_EQ(r.lastNotice(), std::to_string(240 - written) +
                                " of the 240 part files could not be written to the folder " +
                                r.m.customSets.customSetPath + " (No space left on device).");
  // No old set was here, so any file present must equal its new version; an empty or cut one
  // fails.
  expectEveryFileWhole(disk.path(), {}, newFiles);
}

TEST(FullDiskTest, SettingsOnAFullDiskKeepTheOldFile) {
  for (const long leave : {0L, 4L}) {
    SCOPED_TRACE("KiB left: " + std::to_string(leave));
    test::ScratchDisk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason;
    const QString file = disk.path(QStringLiteral("Dolvane/Dolvane.conf"));
    {
      // The inner scope ends this store before the file is read and the disk filled; a second
      // store then makes the failing change.
      QtSettingsStore store(disk.path());
      store.save("Dolvane", "Settings", "customSetPath", "/old/");
      ASSERT_TRUE(store.flush().ok());
    }
    const QByteArray before = test::contentsOf(file);
    disk.fill(leave);
    QtSettingsStore store(disk.path());
    // 12000 characters are more than the 4 KiB left in the roomier case, so the write must fail in
    // both.
    store.save("Dolvane", "Settings", "customSetPath", std::string(12000, 'n'));
    const SaveResult r = store.flush();
    EXPECT_NE(r.error.find("No space left on device"), std::string::npos) << r.error;
    EXPECT_EQ(test::contentsOf(file), before);
  }
}

}  // namespace
}  // namespace dolvane
