// Saves whose name is not a plain new or old file: links, pipes and devices of the
// test's own, a file of another owner, and a limit on the size of files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "qt/checked_write.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "qt/qt_services.h"
#include "real_files_rig.h"
#include "scratch_disk.h"

namespace dolvane {
namespace {

struct SpecialFilesTest : testing::Test, test::RealFiles {
  QString at(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  mode_t typeOf(const char* name) const {
    struct stat s {};
    return ::lstat(QFile::encodeName(at(name)).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
  }
};

TEST_F(SpecialFilesTest, PipesAndDevicesAreRefusedAndStayWhatTheyWere) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.bmp")).constData(), 0600), 0);
  const bool device = ::mknod(QFile::encodeName(at("device.bmp")).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
  ASSERT_TRUE(QFile::link(at("pipe.bmp"), at("to-pipe.bmp")));
  std::vector<std::pair<const char*, mode_t>> cases = {{"pipe.bmp", S_IFIFO}, {"to-pipe.bmp", S_IFLNK}};
  if (device) {
    ASSERT_TRUE(QFile::link(at("device.bmp"), at("to-device.bmp")));
    cases.insert(cases.end(), {{"device.bmp", S_IFCHR}, {"to-device.bmp", S_IFLNK}});
  }
  for (const auto& [name, type] : cases) {
    const SaveResult r = files.save(Picture(32, 32), path(name));
    EXPECT_EQ(r.error, "It is not a regular file") << name;
    EXPECT_EQ(typeOf(name), type) << name;
  }
  EXPECT_EQ(typeOf("pipe.bmp"), static_cast<mode_t>(S_IFIFO));
  if (!device) GTEST_SKIP() << "no device node of our own could be made (needs root); pipes checked";
  EXPECT_EQ(typeOf("device.bmp"), static_cast<mode_t>(S_IFCHR));
}

TEST_F(SpecialFilesTest, ALinkToAPlainFileIsFollowed) {
  ASSERT_TRUE(files.save(Picture(32, 32, kRed), path("real.bmp")).ok());
  ASSERT_TRUE(QFile::link(at("real.bmp"), at("link.bmp")));
  ASSERT_TRUE(files.save(Picture(32, 32, kBlue), path("link.bmp")).ok());
  EXPECT_EQ(typeOf("link.bmp"), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(files.load(path("real.bmp")).picture, Picture(32, 32, kBlue));
}

// What tells a run that an output would replace one of its inputs: names of one
// file are one, whether through a link, a hard link or "..", and so are names of a
// file not made yet that lead to the same place.
TEST_F(SpecialFilesTest, NamesOfOneFileHaveOneIdentity) {
  QtDataFiles data;
  write("hero.dolvane.json", "{}");
  ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
  ASSERT_TRUE(QFile::link(at("hero.dolvane.json"), at("link.png")));
  ASSERT_EQ(
      ::link(QFile::encodeName(at("hero.dolvane.json")).constData(), QFile::encodeName(at("hard.png")).constData()), 0);
  ASSERT_TRUE(QFile::link(at("sub"), at("to-sub")));
  const std::string hero = data.identity(path("hero.dolvane.json"));
  for (const char* same : {"link.png", "hard.png", "sub/../hero.dolvane.json"})
    EXPECT_EQ(data.identity(path(same)), hero) << same;
  EXPECT_EQ(data.identity(path("to-sub/new.png")), data.identity(path("sub/new.png")));
  EXPECT_EQ(data.identity(path("sub/./new.png")), data.identity(path("sub/new.png")));
  for (const char* other : {"hero.dolvane.png", "sub/hero.dolvane.json", "sub"})
    EXPECT_NE(data.identity(path(other)), hero) << other;
  EXPECT_TRUE(data.exists(path("link.png")));
  EXPECT_TRUE(data.exists(path("sub")));
  EXPECT_FALSE(data.exists(path("sub/new.png")));
  // A link to nothing is something under the name all the same.
  ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling.png")));
  EXPECT_TRUE(data.exists(path("dangling.png")));
}

TEST_F(SpecialFilesTest, AReplacedFileKeepsItsOwnerAndMode) {
  ASSERT_TRUE(files.save(Picture(32, 32), path("theirs.bmp")).ok());
  const QByteArray name = QFile::encodeName(at("theirs.bmp"));
  ASSERT_EQ(::chmod(name.constData(), 0640), 0);
  if (::chown(name.constData(), 4321, 4322) != 0) GTEST_SKIP() << "cannot give a file away here (needs root)";
  ASSERT_TRUE(files.save(Picture(32, 32, kRed), path("theirs.bmp")).ok());
  struct stat s {};
  ASSERT_EQ(::stat(name.constData(), &s), 0);
  EXPECT_EQ(s.st_uid, 4321u);
  EXPECT_EQ(s.st_gid, 4322u);
  EXPECT_EQ(s.st_mode & 0777, 0640u);
}

// Runs `write` in a child limited to 2 KiB files, as "ulimit -f 2" does: the exit
// status when it ends, or the signal that ended it (negative).
int underFileSizeLimit(bool ignoreSignal, const QString& target) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (ignoreSignal) ignoreFileSizeSignal();
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SaveResult r = writeFileChecked(target, QByteArray(10000, 'x'));
    ::_exit(!r.ok() && r.error == "File too large" ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(SpecialFilesTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
  ASSERT_TRUE(writeFileChecked(at("old.bin"), "old").ok());
  EXPECT_EQ(underFileSizeLimit(false, at("old.bin")), -SIGXFSZ) << "the limit was not reached";
  EXPECT_EQ(underFileSizeLimit(true, at("old.bin")), 0);
  EXPECT_EQ(test::contentsOf(at("old.bin")), QByteArray("old"));
}

// The file dialogs must never read a file to show it: Qt's own provider does, to
// name a file without an extension by its contents.
TEST_F(SpecialFilesTest, TheFileDialogsNameFilesWithoutReadingThem) {
  QFile png(at("noextension"));
  ASSERT_TRUE(png.open(QIODevice::WriteOnly));
  png.write("\x89PNG\r\n\x1a\n", 8);
  png.close();
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
  const QFileInfo noExtension(at("noextension"));
  ASSERT_NE(QFileIconProvider().type(noExtension), QStringLiteral("File")) << "Qt's provider no longer sniffs";
  const NameOnlyIconProvider icons;
  EXPECT_EQ(icons.type(noExtension), QStringLiteral("File"));
  EXPECT_EQ(icons.type(QFileInfo(at("pipe"))), QStringLiteral("File"));
  EXPECT_EQ(icons.type(QFileInfo(at("old.bmp"))), QStringLiteral("BMP File"));
  EXPECT_EQ(icons.type(QFileInfo(dir.path())), QStringLiteral("Folder"));
  EXPECT_FALSE(icons.icon(noExtension).isNull());
}

}  // namespace
}  // namespace dolvane
