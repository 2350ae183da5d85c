// The write set on real files: its temporaries' names, what it does when it is
// dropped or a rename fails, and the tidying of temporaries that stopped runs left.
#include "qt/write_set.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "qt/temporary_files.h"
#include "scratch_disk.h"

namespace dolvane {
namespace {

struct WriteSetTest : testing::Test {
  QTemporaryDir dir;
  std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
  QString read(const char* name) const { return QString::fromUtf8(test::contentsOf(dir.filePath(name))); }
  void put(const char* name, const QByteArray& bytes) const {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QStringList entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
};

// A process id that no running process has: a child that has ended.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(TemporaryNamesTest, AreTheProgramsOwnAndTellTheirProcess) {
  const std::string name = temporaryName("crowd.png", 4321, "ab12cd");
  EXPECT_EQ(name, ".dolvane-4321-ab12cd-crowd.png.tmp");
  EXPECT_EQ(temporaryOwner(name), 4321);
  // A long name is cut, at a character's start, to fit the system's limit.
  std::string longName;
  while (longName.size() < 300) longName += "\xc3\xa9";
  const std::string cut = temporaryName(longName, 4321, "ab12cd");
  EXPECT_LE(cut.size(), static_cast<std::size_t>(NAME_MAX));
  EXPECT_EQ(cut.compare(cut.size() - 6, 6, "\xc3\xa9.tmp"), 0);
  EXPECT_EQ(temporaryOwner(cut), 4321);
  for (const char* other : {"crowd.png", ".dolvane-4321-ab12cd-crowd.png", ".dolvane--ab12cd-x.tmp",
                            ".dolvane-43x1-ab12cd-x.tmp", ".dolvane-4321-AB12CD-x.tmp", ".dolvane-4321-ab12c-x.tmp",
                            ".dolvane-0-ab12cd-x.tmp", ".dolvane-99999999999-ab12cd-x.tmp", "crowd.png.a1B2c3"})
    EXPECT_EQ(temporaryOwner(other), 0) << other;
}

TEST_F(WriteSetTest, NothingIsReplacedUntilTheCommitAndADroppedSetLeavesNoTrace) {
  put("a.txt", "old a");
  {
    QtWriteSet set;
    ASSERT_TRUE(set.stage(path("a.txt"), "new a").ok());
    ASSERT_TRUE(set.stage(path("b.txt"), "new b").ok());
    EXPECT_EQ(read("a.txt"), "old a");
    EXPECT_EQ(entries().size(), 3) << entries().join(' ').toStdString();  // a.txt and two temporaries
  }
  EXPECT_EQ(entries(), QStringList{"a.txt"});
  EXPECT_EQ(read("a.txt"), "old a");

  QtWriteSet set;
  ASSERT_TRUE(set.stage(path("a.txt"), "new a").ok());
  ASSERT_TRUE(set.stage(path("b.txt"), "new b").ok());
  EXPECT_TRUE(set.commit().ok());
  EXPECT_EQ(entries(), (QStringList{"a.txt", "b.txt"}));
  EXPECT_EQ(read("a.txt"), "new a");
  EXPECT_EQ(read("b.txt"), "new b");
}

// A folder put in a target's place after its file was staged: the commit stops
// there, says so, puts back the files it had replaced, removes the one it had
// added, and leaves no temporary.
// A file given in parts goes to its temporary part by part: like a whole one it
// replaces nothing until the commit, and dropped unfinished it leaves no trace.
TEST_F(WriteSetTest, AFileInPartsIsStagedAsAWholeOneIs) {
  put("all.json", "old");
  {
    QtWriteSet set;
    const std::unique_ptr<StagedFile> parts = set.stageInParts(path("all.json"));
    ASSERT_TRUE(parts->append("{\"a\": ").ok());
    EXPECT_EQ(entries().size(), 2) << "the temporary is there from the first part";
  }
  EXPECT_EQ(entries(), QStringList{"all.json"});
  QtWriteSet set;
  const std::unique_ptr<StagedFile> parts = set.stageInParts(path("all.json"));
  for (const char* part : {"{\"a\": ", "1", "}\n"}) ASSERT_TRUE(parts->append(part).ok());
  ASSERT_TRUE(parts->finish().ok());
  EXPECT_EQ(read("all.json"), "old");
  ASSERT_TRUE(set.commit().ok());
  EXPECT_EQ(read("all.json"), "{\"a\": 1}\n");
  EXPECT_EQ(entries(), QStringList{"all.json"});
  // A folder under the name is refused at once, and again for every part.
  ASSERT_TRUE(QDir(dir.path()).mkdir("dir.json"));
  const std::unique_ptr<StagedFile> refused = set.stageInParts(path("dir.json"));
  EXPECT_EQ(refused->append("x").error, "It is a folder, not a file");
  EXPECT_EQ(refused->finish().error, "It is a folder, not a file");
}

TEST_F(WriteSetTest, ARenameThatFailsPutsTheOldFilesBack) {
  put("a.txt", "old a");
  put("b.txt", "old b");
  put("c.txt", "old c");
  QtWriteSet set;
  for (const char* name : {"a.txt", "new.txt", "b.txt", "c.txt"}) ASSERT_TRUE(set.stage(path(name), "new").ok());
  ASSERT_TRUE(QFile::remove(dir.filePath("b.txt")) && QDir(dir.path()).mkdir("b.txt"));
  const CommitResult r = set.commit();
  EXPECT_EQ(r.path, path("b.txt"));
  EXPECT_EQ(r.error, "Is a directory");
  EXPECT_EQ(r.placed, 0);
  EXPECT_EQ(entries(), (QStringList{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(read("a.txt"), "old a");
  EXPECT_EQ(read("c.txt"), "old c");
}

TEST_F(WriteSetTest, StoppedRunsTemporariesGoAndRunningOnesStay) {
  const std::string stale = temporaryName("crowd.png", endedProcess(), "aaaaaa");
  const std::string running = temporaryName("crowd.png", ::getppid(), "bbbbbb");
  const std::string staleFolder = temporaryName("x", endedProcess(), "cccccc");
  for (const std::string& name : {stale, running, std::string("crowd.png.k3Xz9q")}) put(name.c_str(), "x");
  ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(staleFolder)));

  EXPECT_EQ(removeStaleTemporaries(dir.path().toStdString()), std::vector<std::string>{stale});
  EXPECT_EQ(entries(), (QStringList{QString::fromStdString(running), QString::fromStdString(staleFolder),
                                    QStringLiteral("crowd.png.k3Xz9q")}));
}

TEST_F(WriteSetTest, TheFirstWriteIntoAFolderTidiesItAndSaysSoOnce) {
  const QString sub = dir.filePath("sub");
  ASSERT_TRUE(QDir().mkpath(sub));
  for (const char* random : {"aaaaaa", "bbbbbb"})
    put(("sub/" + temporaryName("crowd.png", endedProcess(), random)).c_str(), "cut");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(QtWriteSet().stage(path("sub/crowd.png"), "x").ok());
  put(("sub/" + temporaryName("crowd.png", endedProcess(), "cccccc")).c_str(), "cut");
  EXPECT_TRUE(QtWriteSet().stage(path("sub/crowd.png"), "x").ok());
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, "dolvane: removed 2 temporary files left in \"" + QDir(sub).canonicalPath().toStdString() +
                      "\" by a run that was stopped\n");
  EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden).size(), 1) << "only the later stale one stays";
}

// One set over two file systems: each is synced, and a full one stops the set
// before any target changes.
TEST_F(WriteSetTest, ASetOverTwoDisksChangesNeitherWhenOneIsFull) {
  test::ScratchDisk disk(64);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason;
  put("here.txt", "old");
  QFile there(disk.path("there.txt"));
  ASSERT_TRUE(there.open(QIODevice::WriteOnly) && there.write("old") == 3);
  there.close();
  disk.fill(0);
  QtWriteSet set;
  ASSERT_TRUE(set.stage(path("here.txt"), "new").ok());
  EXPECT_EQ(set.stage(disk.file("there.txt"), std::string(8192, 'n')).error, "No space left on device");
  EXPECT_EQ(read("here.txt"), "old");
  EXPECT_EQ(test::contentsOf(disk.path("there.txt")), QByteArray("old"));

  QtWriteSet roomy;
  ASSERT_TRUE(roomy.stage(path("here.txt"), "new").ok());
  ASSERT_TRUE(QFile::remove(disk.path(".filler")));
  ASSERT_TRUE(roomy.stage(disk.file("there.txt"), "new").ok());
  EXPECT_TRUE(roomy.commit().ok());
  EXPECT_EQ(read("here.txt"), "new");
  EXPECT_EQ(test::contentsOf(disk.path("there.txt")), QByteArray("new"));
}

}  // namespace
}  // namespace dolvane
