// Qt's plugin folders are withheld from the start until the window's first paint.
#include "ui/plugin_folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTest>
#include <QWidget>

namespace dolvane {
namespace {

// Runs the event loop until the folders are back or `ms` have passed. (QtTest's
// QTRY macros report to QtTest, not to this test, so they cannot fail it.)
bool givenBackWithin(const PluginFoldersAfterStart& plugins, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (plugins.withheld() && clock.elapsed() < ms) QTest::qWait(10);
  return !plugins.withheld();
}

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
    ASSERT_TRUE(givenBackWithin(plugins, 300)) << "not given back after the first paint";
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
  ASSERT_TRUE(givenBackWithin(plugins, PluginFoldersAfterStart::kLatest)) << "not given back in time";
  EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
}

TEST(PluginFolders, GivenBackWhenNoWindowIsPainted) {
  const QStringList folders = QCoreApplication::libraryPaths();
  { PluginFoldersAfterStart plugins; }
  EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
}

}  // namespace
}  // namespace dolvane
