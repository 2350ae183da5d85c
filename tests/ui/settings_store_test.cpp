// The real settings file: Qt's own INI files read the same, and a file that is
// hostile or unlucky never hangs start-up or close, and is never replaced by a
// file of another kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include "app/settings.h"
#include "platform/qt/qt_settings_store.h"
#include "scratch_disk.h"

namespace dolvane {
namespace {

// A configuration folder of the test's own with the program's settings file in it.
struct SettingsFolder {
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("Dolvane/Dolvane.conf"));
  SettingsFolder() { QDir(dir.path()).mkdir(QStringLiteral("Dolvane")); }

  void writeFile(const QByteArray& bytes) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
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
    EXPECT_LT(t.restart(), 2000) << "start-up";
    writeSettings(store, folder, palette);
    store.flush();
    EXPECT_LT(t.elapsed(), 2600) << "close";
  }
  mode_t type() const {
    struct stat s {};
    return ::lstat(QFile::encodeName(file).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
  }
};

struct SettingsStoreTest : testing::Test, SettingsFolder {};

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
    QSettings qt(file, QSettings::IniFormat);
    for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
      qt.setValue(QStringLiteral("Settings/k%1").arg(i), QString::fromStdString(kTrickyValues[i]));
  }
  for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
    EXPECT_EQ(read(("k" + std::to_string(i)).c_str()), kTrickyValues[i]) << i;

  QFile::remove(file);
  {
    QtSettingsStore store(dir.path());
    for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
      store.save("Dolvane", "Settings", "k" + std::to_string(i), kTrickyValues[i]);
    ASSERT_TRUE(store.flush().ok());
  }
  QSettings qt(file, QSettings::IniFormat);
  for (std::size_t i = 0; i < kTrickyValues.size(); ++i)
    EXPECT_EQ(qt.value(QStringLiteral("Settings/k%1").arg(i)).toString().toStdString(), kTrickyValues[i]) << i;
}

TEST_F(SettingsStoreTest, AHandEditedFolderWithACommaReadsWhole) {
  writeFile("[Settings]\ncustomSetPath=/home/me/parts,old/\n");
  EXPECT_EQ(read("customSetPath"), "/home/me/parts,old/");
}

TEST_F(SettingsStoreTest, OnlyTheSavedKeysChangeAndOtherGroupsStay) {
  writeFile("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncustomSetPath=/old/\n");
  QtSettingsStore store(dir.path());
  ASSERT_EQ(store.get("Dolvane", "Settings", "color0", ""), "255");
  // Another running copy writes meanwhile; what it wrote and this run did not save stays.
  writeFile("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncolor1=7\ncustomSetPath=/old/\n");
  store.save("Dolvane", "Settings", "customSetPath", "/new/");
  ASSERT_TRUE(store.flush().ok());
  EXPECT_EQ(test::contentsOf(file), QByteArray("[General]\nother=kept\n\n[Settings]\ncolor0=255\ncolor1=7\n"
                                               "customSetPath=/new/\n"));
}

TEST_F(SettingsStoreTest, StoredObjectsAreNeverDecodedAndStayAsTheyWere) {
  {
    QSettings qt(file, QSettings::IniFormat);
    QImage noise(200, 200, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, QRandomGenerator::global()->generate());
    qt.setValue(QStringLiteral("Settings/picture1"), noise);
    qt.setValue(QStringLiteral("Settings/picture2"), noise.mirrored());
    qt.setValue(QStringLiteral("Settings/customSetPath"), QStringLiteral("/parts/"));
  }
  ASSERT_GT(QFileInfo(file).size(), 300 * 1024);
  ASSERT_LT(QFileInfo(file).size(), QtSettingsStore::kMaxFileBytes);
  EXPECT_EQ(read("picture1"), "<absent>");
  EXPECT_EQ(read("customSetPath"), "/parts/");
  startAndClose();
  QSettings qt(file, QSettings::IniFormat);
  EXPECT_EQ(qt.value(QStringLiteral("Settings/picture1")).value<QImage>().size(), QSize(200, 200));
}

TEST_F(SettingsStoreTest, AHugeFileIsTreatedAsAbsentAndLeftAlone) {
  QByteArray huge = "[Settings]\ncustomSetPath=/parts/\n";
  huge += QByteArray(10 * 1024 * 1024, 'x');
  writeFile(huge);
  EXPECT_EQ(read("customSetPath"), "<absent>");
  startAndClose();
  EXPECT_EQ(QFileInfo(file).size(), huge.size());
}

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
    EXPECT_EQ(t.type(), row.viaLink ? static_cast<mode_t>(S_IFLNK) : row.node);
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & S_IFMT, row.node);
  }
}

TEST_F(SettingsStoreTest, ALockThatNeverFreesEndsCloseInTime) {
  writeFile("[Settings]\ncustomSetPath=/old/\n");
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

}  // namespace
}  // namespace dolvane
