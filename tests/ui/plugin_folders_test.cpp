// Qt's plugin folders are withheld from the start until the window's first paint.
#include "ui/plugin_folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QTest>
#include <QWidget>

namespace dolvane {
namespace {

TEST(PluginFolders, WithheldUntilTheWindowIsFirstPaintedThenAllBack) {
  const QStringList folders = QCoreApplication::libraryPaths();
  ASSERT_FALSE(folders.isEmpty());
  QWidget window;
  window.resize(40, 30);
  {
    PluginFoldersAfterStart plugins;
    EXPECT_TRUE(QCoreApplication::libraryPaths().isEmpty());
    plugins.giveBackAfterPaint(&window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(plugins.withheld()) << "given back before the window was painted";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!plugins.withheld());
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
  }
  EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
  // What File > Open reads through plugins.
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  EXPECT_TRUE(formats.contains("jpeg"));
  EXPECT_TRUE(formats.contains("gif"));
}

TEST(PluginFolders, GivenBackInTimeWhenTheWindowIsNeverPainted) {
  const QStringList folders = QCoreApplication::libraryPaths();
  QWidget window;  // never shown
  PluginFoldersAfterStart plugins;
  plugins.giveBackAfterPaint(&window);
  QTest::qWait(PluginFoldersAfterStart::kLatest / 2);
  EXPECT_TRUE(plugins.withheld());
  QTRY_VERIFY_WITH_TIMEOUT(!plugins.withheld(), PluginFoldersAfterStart::kLatest);
  EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
}

TEST(PluginFolders, GivenBackWhenNoWindowIsPainted) {
  const QStringList folders = QCoreApplication::libraryPaths();
  { PluginFoldersAfterStart plugins; }
  EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
}

}  // namespace
}  // namespace dolvane
