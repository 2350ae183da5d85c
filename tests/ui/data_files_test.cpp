// The Qt data files: the size bound, plain files only, writes that replace a file whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt/qt_data_files.h"

namespace dolvane {
namespace {

struct DataFilesTest : testing::Test {
  QTemporaryDir dir;
  QtDataFiles files;
  std::string path(const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
};

TEST_F(DataFilesTest, ReadsUpToTheBoundAndNoFurther) {
  ASSERT_TRUE(files.write(path("p.hex"), "ff0000\r\n00ff00\n").ok());
  const ReadResult whole = files.read(path("p.hex"), 15);
  EXPECT_TRUE(whole.ok());
  EXPECT_EQ(whole.bytes, "ff0000\r\n00ff00\n");
  const ReadResult over = files.read(path("p.hex"), 14);
  EXPECT_FALSE(over.ok());
  EXPECT_TRUE(over.tooLarge);
  EXPECT_TRUE(over.bytes.empty());
  for (const std::string& p : {path("missing.gpl"), dir.path().toStdString(), std::string("/dev/zero")}) {
    const ReadResult none = files.read(p, 100);
    EXPECT_FALSE(none.ok()) << p;
    EXPECT_FALSE(none.tooLarge) << p;
  }
}

TEST_F(DataFilesTest, ARefusedReadSaysWhich) {
  const std::string text(100, 'x');
  ASSERT_TRUE(files.write(path("over.json"), text + "y").ok());
  ASSERT_TRUE(files.write(path("huge.json"), text).ok());
  ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("huge.json")), 100'000'000));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.json")));
  ASSERT_EQ(mkfifo(path("pipe.json").c_str(), 0600), 0);
  ASSERT_TRUE(files.write(path("locked.json"), text).ok());
  ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("locked.json")), QFileDevice::WriteOwner));
  const bool root = ::geteuid() == 0;
  const struct {
    std::string path;
    std::size_t bound;
    std::string error;
  } cases[] = {
      {path("over.json"), 100, "it is larger than 100 bytes"},
      {path("over.json"), 1, "it is larger than 1 byte"},
      {path("huge.json"), 1024 * 1024, "it is larger than 1 MiB"},
      {path("huge.json"), 2048, "it is larger than 2 KiB"},
      {path("folder.json"), 100, "it is a folder"},
      {path("pipe.json"), 100, "it is not a regular file"},
      {"/dev/zero", 100, "it is not a regular file"},
      {path("missing.json"), 100, "No such file or directory"},
      {path("locked.json"), 100, root ? "" : "Permission denied"},
  };
  for (const auto& c : cases) {
    const ReadResult r = files.read(c.path, c.bound);
    EXPECT_EQ(r.error, c.error) << c.path;
    EXPECT_EQ(r.tooLarge, c.error.find("larger") != std::string::npos) << c.path;
  }
}

TEST_F(DataFilesTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  ASSERT_TRUE(files.write(path("keep.gpl"), "old").ok());
  ASSERT_TRUE(files.write(path("keep.gpl"), "new text").ok());
  EXPECT_EQ(files.read(path("keep.gpl"), 100).bytes, "new text");
  const SaveResult noFolder = files.write(path("missing/x.gpl"), "x");
  EXPECT_FALSE(noFolder.ok());
  EXPECT_FALSE(noFolder.error.empty());
  EXPECT_EQ(files.read(path("keep.gpl"), 100).bytes, "new text");
}

TEST_F(DataFilesTest, TellsFolders) {
  ASSERT_TRUE(files.write(path("a.json"), "{}").ok());
  EXPECT_TRUE(files.isFolder(dir.path().toStdString()));
  EXPECT_FALSE(files.isFolder(path("a.json")));
  EXPECT_FALSE(files.isFolder(path("missing")));
}

}  // namespace
}  // namespace dolvane
