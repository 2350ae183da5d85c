// Files dropped on the main window open by what they are, and File > Open Recent
// keeps the last ten, newest first, telling of a file that is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/recent_files.h"
#include "export/character_state.h"
#include "export/file_opener.h"
#include "palettes/palette_files.h"
#include "ui/file_entries.h"
#include "ui/shown_main_window.h"

namespace dolvane {
namespace {

struct DropAndRecent : testing::Test, test::ShownMainWindow {
  test::ScriptedFileDialog paletteDialog;
  PaletteFiles palettes{h.model.palette, paletteDialog, x.data, h.messages};
  RecentFiles recent{h.settings};
  FileOpener opener{h.model, x.menu.characters, palettes, x.data, recent};

  DropAndRecent() {
    addFileEntries(window, recent, opener);
    window.refresh();
  }
  // Sent as the window system sends them: the drag comes in, then the drop.
  bool drop(const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent dropped(QPointF(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
  }
  QMenu* recentMenu() {
    for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
      if (a->text() == QStringLiteral("Open &Recent")) return a->menu();
    return nullptr;
  }
  QStringList recentEntries() {
    QMenu* menu = recentMenu();
    QStringList shown;
    if (!menu) return shown;
    Q_EMIT menu->aboutToShow();
    for (QAction* a : menu->actions()) shown << a->text();
    return shown;
  }
};

TEST_F(DropAndRecent, EachKindOfFileOpensAsItsMenuEntryDoes) {
  // A picture: into the editor.
  h.files.files["/in/a.png"] = Picture(kSpriteSide, kSpriteSide, kRed);
  ASSERT_TRUE(drop({"/in/a.png"}));
  EXPECT_EQ(h.model.canvas.workingImage.point(3, 3), kRed);

  // A character: its choices, built.
  Character c = characterShown(h.model);
  c.variants[static_cast<std::size_t>(indexOf(PartCategory::head))] = 4;
  x.data.files["/in/hero.dolvane.json"] = characterJson(c);
  ASSERT_TRUE(drop({"/in/hero.dolvane.json"}));
  EXPECT_EQ(h.model.catalogue.optionOn[static_cast<std::size_t>(indexOf(PartCategory::head))], 4);

  // A palette: into the custom boxes.
  x.data.files["/in/warm.gpl"] = "GIMP Palette\n10 20 30\n";
  ASSERT_TRUE(drop({"/in/warm.gpl"}));
  EXPECT_EQ(h.model.palette.customColour(0), rgb(10, 20, 30));

  // A folder: asked, then loaded as the custom set.
  x.data.folders.insert("/sets/mine");
  h.messages.answers = {true};
  ASSERT_TRUE(drop({"/sets/mine"}));
  ASSERT_FALSE(h.messages.questions.empty());
  EXPECT_NE(h.messages.questions.back().prompt.find("/sets/mine"), std::string::npos);
  EXPECT_EQ(h.model.customSets.customSetPath, "/sets/mine/");
  EXPECT_TRUE(h.messages.notices.empty());

  EXPECT_EQ(recentEntries(), (QStringList{"/in/warm.gpl", "/in/hero.dolvane.json", "/in/a.png"}));
}

TEST_F(DropAndRecent, AFolderDeclinedOrAnythingElseChangesNothing) {
  const Picture before = h.model.canvas.workingImage.image();
  x.data.folders.insert("/sets/mine");
  h.messages.answers = {false};
  drop({"/sets/mine"});
  EXPECT_NE(h.model.customSets.customSetPath, "/sets/mine/");

  x.data.files["/in/notes.doc"] = "words";
  drop({"/in/notes.doc"});
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_NE(h.messages.notices[0].prompt.find("/in/notes.doc"), std::string::npos);
  EXPECT_TRUE(h.model.canvas.workingImage.image() == before);
  EXPECT_TRUE(recentEntries().isEmpty());
}

TEST_F(DropAndRecent, TheRecentListKeepsTenNewestFirstAndSurvivesARestart) {
  for (int i = 0; i < 12; ++i) recent.add("/in/p" + std::to_string(i) + ".bmp");
  recent.add("/in/p5.bmp");  // again: to the top, once
  QStringList expected{"/in/p5.bmp"};
  for (int i = 11; expected.size() < 10; --i)
    if (i != 5) expected << QStringLiteral("/in/p%1.bmp").arg(i);
  EXPECT_EQ(recentEntries(), expected);

  h.settings.flush();
  RecentFiles again(h.settings);
  again.read();
  ASSERT_EQ(again.paths().size(), 10u);
  EXPECT_EQ(again.paths().front(), "/in/p5.bmp");
}

TEST_F(DropAndRecent, AnEntryWhoseFileIsGoneIsToldAndRemoved) {
  h.files.files["/in/here.bmp"] = Picture(kSpriteSide, kSpriteSide, kBlue);
  x.data.files["/in/here.bmp"] = "BM";  // what the existence check reads
  recent.add("/in/gone.bmp");
  recent.add("/in/here.bmp");
  window.refresh();
  ASSERT_EQ(recentEntries(), (QStringList{"/in/here.bmp", "/in/gone.bmp"}));
  QMenu* menu = recentMenu();
  menu->actions().at(1)->trigger();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_NE(h.messages.notices[0].prompt.find("/in/gone.bmp"), std::string::npos);
  EXPECT_NE(h.messages.notices[0].prompt.find("gone"), std::string::npos);
  EXPECT_EQ(recentEntries(), (QStringList{"/in/here.bmp"}));
  recentMenu()->actions().at(0)->trigger();
  EXPECT_EQ(h.model.canvas.workingImage.point(0, 0), kBlue);
}

TEST(RecordingFileDialog, PicturesCharactersAndPalettesChosenJoinTheList) {
  test::MemorySettings settings;
  RecentFiles recent(settings);
  test::ScriptedFileDialog inner;
  inner.answers = {"/a/x.bmp", "/a/h.dolvane.json", "/a/p.pal", "/a/folder/", std::nullopt};
  RecordingFileDialog dialog(inner, recent);
  for (int i = 0; i < 5; ++i) dialog.showOpen();
  EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/a/p.pal", "/a/h.dolvane.json", "/a/x.bmp"}));
}

}  // namespace
}  // namespace dolvane
