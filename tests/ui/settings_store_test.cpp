// The real settings file: Qt's own INI files read the same, and a file that is
// hostile or unlucky never hangs start-up or close, and is never replaced by a
// file of another kind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "app/settings.h"
#include "qt/qt_settings_store.h"
#include "scratch_disk.h"

namespace dolvane {
namespace {

// A configuration folder of the test's own with the program's settings file in it.
struct SettingsFolder {
  QTemporaryDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // declaration.
  QString file = dir.filePath(QStringLiteral("Dolvane/Dolvane.conf"));
  // Makes only the folder. Until a test writes the file, the store starts from a missing one.
  SettingsFolder() { QDir(dir.path()).mkdir(QStringLiteral("Dolvane")); }

  // Replaces the whole file. A failed ASSERT leaves only this function, so the test itself would
  // run on.
  void writeFile(const QByteArray& bytes) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Opens a new store for each call, so the answer comes from the disk and not from what an
  // earlier store remembers. The fallback "<absent>" tells a missing key from one stored with an
  // empty value.
  std::string read(const char* key, const char* section = "Settings") const {
    QtSettingsStore store(dir.path());
    return store.get("Dolvane", section, key, "<absent>");
  }
  // Start-up's read and close's write, as the program does them; each must be quick.
  void startAndClose() const {
    QtSettingsStore store(dir.path());
    std::string folder;
    Palette palette;
    QElapsedTimer t;
    t.start();
    readSettings(store, "/opt/dolvane", folder, palette);
    // restart() returns the time so far and begins again at zero, so the limit for close does not
    // include start-up.
    EXPECT_LT(t.restart(), 2000) << "start-up";
    writeSettings(store, folder, palette);
    // The result is not checked here, because some callers set up a file that must not be written;
    // they check afterwards what is left on the disk.
    store.flush();
    EXPECT_LT(t.elapsed(), 2600) << "close";
  }
  // Looks at the name itself: lstat() does not follow a link, so a link gives S_IFLNK whatever it
  // leads to. Gives 0 when nothing is there.
  mode_t type() const {
    struct stat s {};
    return ::lstat(QFile::encodeName(file).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
  }
};

struct SettingsStoreTest : testing::Test, SettingsFolder {};

// Values that an INI file has to quote or escape: separators, outer spaces, quotes, backslashes,
// control characters and the @ that Qt puts before encoded types. In the entry made of two
// literals, the break ends the hex escape after \x01; written as one, the digits 1f would be taken
// into the escape too.
const std::vector<std::string> kTrickyValues = {"",
                                                "/plain/path/",
                                                "/a,b/",
                                                "a;b",
                                                "key=value",
                                                " lead and trail ",
                                                "say \"hi\"",
                                                "back\\slash",
                                                "@at the start",
                                                "@@twice",
                                                "tab\there",
                                                "line\nbreak",
                                                "caf\xc3\xa9",
                                                "\x01"
                                                "1f",
                                                "16777215"};

TEST_F(SettingsStoreTest, ValuesWrittenByQtReadTheSameAndTheOtherWayRound) {
  {
    // The block matters: QSettings writes its pending values at the latest when it is destroyed,
    // so the file is complete before read() opens it.
    QSettings qt(file, QSettings::IniFormat);
    for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
      qt.setValue(QStringLiteral("Settings/k%1").arg(i), QString::fromStdString(kTrickyValues[i]));
  }
  for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
    EXPECT_EQ(read(("k" + std::to_string(i)).c_str()), kTrickyValues[i]) << i;

  // Without this the second half could pass on the values Qt has just written.
  QFile::remove(file);
  {
    QtSettingsStore store(dir.path());
    for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
      store.save("Dolvane", "Settings", "k" + std::to_string(i), kTrickyValues[i]);
    ASSERT_TRUE(store.flush().ok());
  }
  QSettings qt(file, QSettings::IniFormat);
  // A comma left unquoted would make Qt read a list, and toString() of a list with several entries
  // is empty, so this also checks the quoting.
  for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
    EXPECT_EQ(qt.value(QStringLiteral("Settings/k%1").arg(i)).toString().toStdString(), kTrickyValues[i]) << i;
}

TEST_F(SettingsStoreTest, AHandEditedFolderWithACommaReadsWhole) {
  // Qt takes an unquoted comma for a list separator; the store must give back the text as one
  // value.
  writeFile("[Settings]\ncustomSetPath=/home/me/parts,old/\n");
  EXPECT_EQ(read("customSetPath"), "/home/me/parts,old/");
}

TEST_F(SettingsStoreTest, OnlyTheSavedKeysChangeAndOtherGroupsStay) {
  writeFile("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncustomSetPath=/old/\n");
  QtSettingsStore store(dir.path());
  // This get() makes the store read the file now, before color1 exists. flush() must therefore
  // merge into the file as it is at close: writing back the first reading would lose color1=7.
  ASSERT_EQ(store.get("Dolvane", "Settings", "color0", ""), "255");
  // Another running copy writes meanwhile; what it wrote and this run did not save stays.
  writeFile("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncolor1=7\ncustomSetPath=/old/\n");
  store.save("Dolvane", "Settings", "customSetPath", "/new/");
  ASSERT_TRUE(store.flush().ok());
  // Compares exact bytes, so the order of the keys, the blank line and the foreign group must
  // survive as well.
  EXPECT_EQ(test::contentsOf(file), QByteArray("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncolor1=7\n"
                                               "customSetPath=/new/\n"));
}

TEST_F(SettingsStoreTest, StoredObjectsAreNeverDecodedAndStayAsTheyWere) {
  {
    QSettings qt(file, QSettings::IniFormat);
    // Random pixels hardly compress. One picture is 200 * 200 * 4 = 160000 bytes before escaping,
    // so two of them bring the file above the 300 KiB checked below.
    QImage noise(200, 200, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, QRandomGenerator::global()->generate());
    qt.setValue(QStringLiteral("Settings/picture1"), noise);
    qt.setValue(QStringLiteral("Settings/picture2"), noise.mirrored());
    qt.setValue(QStringLiteral("Settings/customSetPath"), QStringLiteral("/parts/"));
  }
  ASSERT_GT(QFileInfo(file).size(), 300 * 1024);
  // Below the size limit, so a missing picture1 cannot come from the whole file being refused;
  // customSetPath still being readable shows the same.
  ASSERT_LT(QFileInfo(file).size(), QtSettingsStore::kMaxFileBytes);
  EXPECT_EQ(read("picture1"), "<absent>");
  EXPECT_EQ(read("customSetPath"), "/parts/");
  // The file lacks the colours, so this close does write it, and the stored pictures have to come
  // through that rewrite still decodable by Qt.
  startAndClose();
  QSettings qt(file, QSettings::IniFormat);
  EXPECT_EQ(qt.value(QStringLiteral("Settings/picture1")).value<QImage>().size(), QSize(200, 200));
}

TEST_F(SettingsStoreTest, AHugeFileIsTreatedAsAbsentAndLeftAlone) {
  QByteArray huge = "[Settings]\ncustomSetPath=/parts/\n";
  // The file begins with a valid key, so "<absent>" below can only come from its size.
  huge += QByteArray(10 * 1024 * 1024, 'x');
  writeFile(huge);
  EXPECT_EQ(read("customSetPath"), "<absent>");
  startAndClose();
  EXPECT_EQ(QFileInfo(file).size(), huge.size());
}

// S_IFIFO makes a pipe, which needs no privilege; with another type it makes a character device,
// which does. Gives false when the node cannot be made.
bool makeNode(const QString& path, mode_t type) {
  const QByteArray name = QFile::encodeName(path);
  return type == S_IFIFO ? ::mkfifo(name.constData(), 0600) == 0
                         : ::mknod(name.constData(), S_IFCHR | 0600, ::makedev(1, 5)) == 0;
}

TEST(SettingsStoreSpecialFilesTest, PipesAndDevicesAsTheFileNeitherBlockNorGetReplaced) {
  struct Row {
    const char* name;
    mode_t node;
    bool viaLink;
  };
  for (const Row& row : {Row{"a pipe", S_IFIFO, false}, Row{"a link to a pipe", S_IFIFO, true},
                         Row{"a link to a device", S_IFCHR, true}}) {
    SCOPED_TRACE(row.name);
    SettingsFolder t;
    // Without a link the node stands at the settings path itself; with one it lies beside the
    // folder, and the settings path only points to it.
    const QString node = row.viaLink ? t.dir.filePath(QStringLiteral("node")) : t.file;
    if (!makeNode(node, row.node)) {
      EXPECT_EQ(row.node, static_cast<mode_t>(S_IFCHR)) << "a pipe can always be made";
      continue;  // device nodes need root
    }
    if (row.viaLink) {
      ASSERT_TRUE(QFile::link(node, t.file));
    }
    EXPECT_EQ(t.read("customSetPath"), "<absent>");
    t.startAndClose();
    // Two checks are needed for the linked rows: type() shows that the link is still a link, and
    // stat(), which follows it, that its target is still the same kind of node.
    EXPECT_EQ(t.type(), row.viaLink ? static_cast<mode_t>(S_IFLNK) : row.node);
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & S_IFMT, row.node);
  }
}

TEST_F(SettingsStoreTest, ALockThatNeverFreesEndsCloseInTime) {
  writeFile("[Settings]\ncustomSetPath=/old/\n");
  // A folder with the lock's name: no lock file can be created there, so flush() has to give up by
  // itself, report it and leave the old contents.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dolvane/Dolvane.conf.lock")));
  QtSettingsStore store(dir.path());
  store.save("Dolvane", "Settings", "customSetPath", "/new/");
  QElapsedTimer t;
  t.start();
  const SaveResult r = store.flush();
  EXPECT_LT(t.elapsed(), 2600);
  EXPECT_NE(r.error.find("was not written"), std::string::npos) << r.error;
  EXPECT_EQ(test::contentsOf(file), QByteArray("[Settings]\ncustomSetPath=/old/\n"));
}

// One running copy of the program, as far as its settings go: it reads them at
// start and saves them all at close, changed or not.
struct RunningCopy {
  // The store comes first and the constructor's body fills folder and palette from it, so both
  // hold what this copy read at start.
  QtSettingsStore store;
  std::string folder;
  Palette palette;
  explicit RunningCopy(const QString& configFolder) : store(configFolder) {
    readSettings(store, "/opt/dolvane", folder, palette);
  }
  SaveResult close() {
    writeSettings(store, folder, palette);
    return store.flush();
  }
};

TEST_F(SettingsStoreTest, TwoCopiesClosingInEitherOrderKeepEachOthersChanges) {
  struct Row {
    const char* name;
    // Applied to a running copy between its start and its close, as a user's change would be.
    std::function<void(RunningCopy&)> changeA, changeB;
    bool aClosesFirst;
    Colour colour3;
    std::string folder;
  };
  // The inner lambda holds c by value, because it is kept in a Row long after this call has
  // returned.
  const auto colour3 = [](Colour c) { return [c](RunningCopy& copy) { copy.palette.setCustomColour(3, c); }; };
  const auto folder = [](const char* f) { return [f](RunningCopy& copy) { copy.folder = f; }; };
  const auto nothing = [](RunningCopy&) {};
  const Row rows[] = {
      {"a new colour, the other copy changes nothing, it closes first", colour3(0xFF0000), nothing, false, 0xFF0000,
       "/parts/"},
      {"a new colour, the other copy changes nothing, it closes last", colour3(0xFF0000), nothing, true, 0xFF0000,
       "/parts/"},
      {"a colour and a folder, colour first", colour3(0x00FF00), folder("/b/"), true, 0x00FF00, "/b/"},
      {"a colour and a folder, folder first", colour3(0x00FF00), folder("/b/"), false, 0x00FF00, "/b/"},
      {"the same colour twice: the later close wins", colour3(0x0000FF), colour3(0x123456), true, 0x123456, "/parts/"},
      {"the same colour twice, the other order", colour3(0x0000FF), colour3(0x123456), false, 0x0000FF, "/parts/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SettingsFolder t;
    t.writeFile("[Settings]\ncolor3=7\ncolor9=9\ncustomSetPath=/parts/\n");
    // Both copies start before either changes anything, so each holds color3=7 and /parts/ as
    // read.
    RunningCopy a(t.dir.path()), b(t.dir.path());
    row.changeA(a);
    row.changeB(b);
    RunningCopy& first = row.aClosesFirst ? a : b;
    RunningCopy& last = row.aClosesFirst ? b : a;
    ASSERT_TRUE(first.close().ok());
    // The later close must write only its own changes. In the row "colour first", a has stored
    // 0x00FF00 = 65280; b still holds 7 for that colour, and saving this 7 must not undo a's
    // value, while b's /b/ goes in.
    ASSERT_TRUE(last.close().ok());
    RunningCopy next(t.dir.path());
    EXPECT_EQ(next.palette.customColour(3), row.colour3);
    // Neither copy changes colour 9, so it must pass through both closes.
    EXPECT_EQ(next.palette.customColour(9), 9);
    EXPECT_EQ(next.folder, row.folder);
  }
}

// What another copy writes between this run's start and its close stays, unless
// this run changed that key; a key, once changed, is this run's even when changed
// back to the value it had at start.
TEST_F(SettingsStoreTest, AKeyIsThisRunsOnlyOnceThisRunChangedIt) {
  struct Row {
    const char* name;
    std::vector<std::string> saves;  // of "k", in turn
    const char* afterClose;
  };
  const Row rows[] = {
      {"saved as read", {"start"}, "other"},
      {"saved as read, twice", {"start", "start"}, "other"},
      {"changed", {"mine"}, "mine"},
      {"changed, then back as read", {"mine", "start"}, "start"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SettingsFolder t;
    t.writeFile("[Settings]\nk=start\n");
    QtSettingsStore store(t.dir.path());
    // Needed for more than the check: this is where the store learns "start" as the value read,
    // against which later saves are compared.
    ASSERT_EQ(store.get("Dolvane", "Settings", "k", ""), "start");
    t.writeFile("[Settings]\nk=other\n");
    // In the last row the final value equals the one read, yet it must replace "other": having
    // been "mine" in between makes the key this run's.
    for (const std::string& v : row.saves) store.save("Dolvane", "Settings", "k", v);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(t.read("k"), row.afterClose);
  }
}

// A value handed back as given fills in a key the file lacks (the first close
// writes every value), but never replaces one another copy wrote meanwhile.
TEST_F(SettingsStoreTest, AFallbackHandedBackOnlyFillsInAKeyTheFileStillLacks) {
  QtSettingsStore store(dir.path());
  // No file exists yet, so both calls hand out the fallback, and the store has to remember that it
  // did.
  ASSERT_EQ(store.get("Dolvane", "Settings", "k", "default"), "default");
  ASSERT_EQ(store.get("Dolvane", "Settings", "lacking", "default"), "default");
  writeFile("[Settings]\nk=other\n");
  store.save("Dolvane", "Settings", "k", "default");
  store.save("Dolvane", "Settings", "lacking", "default");
  // Saved without an earlier get(), so there is no given value to compare it with and it counts as
  // a change.
  store.save("Dolvane", "Settings", "never asked for", "v");
  ASSERT_TRUE(store.flush().ok());
  // The order is part of the check: the changed key comes before the filled-in one, although it
  // was saved after it.
  EXPECT_EQ(test::contentsOf(file), QByteArray("[Settings]\nk=other\nnever asked for=v\nlacking=default\n"));
}

TEST_F(SettingsStoreTest, TheFirstCloseWritesEveryValueAndACloseThatChangesNothingLeavesTheFile) {
  startAndClose();
  const QByteArray first = test::contentsOf(file);
  // The file did not exist, so this is the default folder, made from the program folder
  // /opt/dolvane that startAndClose() passes in.
  EXPECT_TRUE(first.contains("customSetPath=/opt/dolvane/myparts/\n")) << first.constData();
  EXPECT_TRUE(first.contains("color15=16777215\n")) << first.constData();
  // Spaces Qt would not write show whether the file was written again.
  writeFile(first + "\n[Hand]\n a = b \n");
  startAndClose();
  EXPECT_EQ(test::contentsOf(file), first + "\n[Hand]\n a = b \n");
}

qint64 deadPid() {
  const pid_t child = ::fork();
  // _exit() skips the exit handlers and buffered output that the child copied from the test
  // program. The waitpid() that follows is needed too: until it is collected, an ended child still
  // occupies its process id.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A program that runs for the length of a test.
struct Sleeper {
  QProcess process;
  Sleeper() {
    process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    // processId() is valid only once the process has started.
    process.waitForStarted();
  }
  ~Sleeper() {
    process.kill();
    process.waitForFinished();
  }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;
};

// Lock files as a copy of the program leaves them when it is killed, and ones held
// by a copy still running: in the lock, the name of the program with that id; while
// it is making the lock, the lock's flock().
struct LockCase {
  const char* name;
  // True where close must fail and leave both the lock and the old settings; false where the lock
  // is to be removed and the save goes through.
  bool ownerAlive;  // the lock must be respected
  // Called when the lock is written, since the process ids are known only then.
  std::function<QByteArray(const Sleeper&)> contents;
  bool heldWithFlock = false;
};

// The process id, the program's name and an empty line, each ended by a newline: 123 and "sleep"
// give "123\nsleep\n\n".
QByteArray lockOf(qint64 pid, const char* program) { return QByteArray::number(pid) + '\n' + program + "\n\n"; }

// The third and fourth rows use the same living process and differ only in the name: "dolvane"
// does not match the running sleep, so the lock is stale, while "sleep" matches and must be
// respected. The first and last are both empty and differ only in the flock().
const LockCase kLockCases[] = {
    {"empty: killed before it wrote its process id", false, [](const Sleeper&) { return QByteArray(); }},
    {"of a process that is gone", false, [](const Sleeper&) { return lockOf(deadPid(), "ui_tests"); }},
    {"of a process id another program has now", false,
     [](const Sleeper& s) { return lockOf(s.process.processId(), "dolvane"); }},
    {"of a copy still running", true, [](const Sleeper& s) { return lockOf(s.process.processId(), "sleep"); }},
    {"empty and held: a copy about to write its id", true, [](const Sleeper&) { return QByteArray(); }, true},
};

struct LockedFolder : SettingsFolder {
  QString lock = file + QStringLiteral(".lock");
  Sleeper sleeper;
  int held = -1;
  LockedFolder() { writeFile("[Settings]\ncustomSetPath=/old/\n"); }
  ~LockedFolder() {
    // Closing the descriptor also releases the flock().
    if (held >= 0) ::close(held);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  void lockAs(const LockCase& c) {
    {
      // The inner block closes this file, so the contents are on disk before the lock is opened
      // again below.
      QFile f(lock);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contents(sleeper));
    }
    if (c.heldWithFlock) {
      // A flock() belongs to this one opening of the file. The store opens the lock for itself and
      // so meets a conflict, although both are in the same process.
      held = ::open(QFile::encodeName(lock).constData(), O_RDWR);
      ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
  }
};

TEST(SettingsLockTest, CloseTakesOverALockWhoseCopyIsGoneAndLeavesNoLock) {
  for (const LockCase& c : kLockCases) {
    SCOPED_TRACE(c.name);
    LockedFolder t;
    QtSettingsStore store(t.dir.path());
    // Must come before lockAs(): the first read already removes stale locks, so a lock laid
    // earlier would be gone before flush() could meet it.
    ASSERT_EQ(store.get("Dolvane", "Settings", "customSetPath", ""), "/old/");
    t.lockAs(c);
    store.save("Dolvane", "Settings", "customSetPath", "/new/");
    QElapsedTimer timer;
    timer.start();
    const SaveResult r = store.flush();
    EXPECT_LT(timer.elapsed(), 2600);
    EXPECT_EQ(r.ok(), !c.ownerAlive) << r.error;
    EXPECT_EQ(t.read("customSetPath"), c.ownerAlive ? "/old/" : "/new/");
    EXPECT_EQ(QFileInfo::exists(t.lock), c.ownerAlive);
    // The guard used while removing a stale lock must not stay behind either, whether or not the
    // lock was taken over.
    EXPECT_FALSE(QFileInfo::exists(t.lock + QStringLiteral(".rmlock")));
  }
}

TEST(SettingsLockTest, TheFirstReadRemovesALockWhoseCopyIsGone) {
  for (const LockCase& c : kLockCases) {
    SCOPED_TRACE(c.name);
    LockedFolder t;
    t.lockAs(c);
    QtSettingsStore store(t.dir.path());
    // The same value is expected in each case: a lock that must be respected holds up writing, not
    // reading.
    EXPECT_EQ(store.get("Dolvane", "Settings", "customSetPath", ""), "/old/");
    EXPECT_EQ(QFileInfo::exists(t.lock), c.ownerAlive);
  }
}

// Qt guards the removal of a stale lock with a second lock; a kill during the
// removal leaves that one.
TEST(SettingsLockTest, TheFirstReadRemovesTheGuardOfARemovalAKillInterrupted) {
  // lockAs() is not called, so the guard stands alone, without the lock it belonged to.
  LockedFolder t;
  QFile guard(t.lock + QStringLiteral(".rmlock"));
  ASSERT_TRUE(guard.open(QIODevice::WriteOnly));
  guard.write(lockOf(deadPid(), "ui_tests"));
  guard.close();
  QtSettingsStore store(t.dir.path());
  EXPECT_EQ(store.get("Dolvane", "Settings", "customSetPath", ""), "/old/");
  EXPECT_FALSE(guard.exists());
}

TEST(SettingsLockTest, ANormalCloseLeavesNoLock) {
  SettingsFolder t;
  RunningCopy copy(t.dir.path());
  // A changed value, so that the close has something to write.
  copy.folder = "/elsewhere/";
  ASSERT_TRUE(copy.close().ok());
  // Hidden and System widen the listing to dot files and special files, so a leftover of either
  // kind would show beside the settings file.
  EXPECT_EQ(QDir(t.dir.filePath(QStringLiteral("Dolvane"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("Dolvane.conf")});
}

}  // namespace
}  // namespace dolvane
