// The Qt data files: the size bound, plain files only, writes that replace a file whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/qt_data_files.h"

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
