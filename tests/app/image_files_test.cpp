#include "app/image_files.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;

// Every pixel different, so a shifted or mirrored copy cannot pass.
Picture gradient(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, rgb(x * 3, y * 3, 7));
  return p;
}

struct EditorState {
  Picture image, view, snapshot;
  std::optional<Picture> committed;
  bool operator==(const EditorState&) const = default;
};

EditorState stateOf(const Canvas& c) {
  return {c.workingImage.image(), c.view.image(), c.undoSnapshot.image(), c.workingImage.picture()};
}

TEST(BmpName, TheExtensionIsAddedUnlessTheNameEndsInExactlyDotBmp) {
  const std::pair<const char*, const char*> cases[] = {
      {"sprite", "sprite.bmp"},
      {"sprite.bmp", "sprite.bmp"},
      {"sprite.BMP", "sprite.BMP.bmp"},
      {"sprite.Bmp", "sprite.Bmp.bmp"},
      {"a.bmp.png", "a.bmp.png.bmp"},
      {"bmp", "bmp.bmp"},
      {".bmp", ".bmp"},
  };
  for (const auto& [name, written] : cases) {
    Harness h;
    h.fileDialog.answers.push_back(std::string("/out/") + name);
    h.model.mnuFileSave_Click();
    ASSERT_EQ(h.files.files.size(), 1u) << name;
    EXPECT_EQ(h.files.files.begin()->first, std::string("/out/") + written) << name;
  }
}

TEST(FileOpen, PlacesThePictureAtTheTopLeftCutOrPaddedWithWhite) {
  for (int side : {64, 16}) {
    Harness h;
    Canvas& c = h.model.canvas;
    c.paintCell(31, 31, kRed);  // must not survive an open, whatever the file's size
    const Picture file = gradient(side, side);
    h.files.files["/in/a.bmp"] = file;
    const Picture snapshot = c.undoSnapshot.image();
    h.fileDialog.answers.push_back("/in/a.bmp");
    h.model.mnuFileOpen_Click();

    const Picture expected = file.cropped(32, 32, kWhite);
    EXPECT_EQ(c.workingImage.image(), expected) << side;
    EXPECT_EQ(c.workingImage.picture(), expected) << side;  // committed too
    EXPECT_EQ(test::viewCells(c.view), expected) << side;
    EXPECT_EQ(c.view.point(10, 3), kBlack) << "grid redrawn";
    EXPECT_EQ(c.undoSnapshot.image(), snapshot) << "no undo snapshot";
    EXPECT_EQ(h.files.files.at("/in/a.bmp"), file) << "the file is only read";
  }
}

TEST(FileOpen, UndoAfterOpenGoesBackToTheLastSnapshot) {
  Harness h;
  Canvas& c = h.model.canvas;
  c.paintCell(2, 2, kBlue);
  c.commitWorkingImage();
  c.takeUndoSnapshot();
  h.files.files["/in/a.bmp"] = gradient(32, 32);
  h.fileDialog.answers.push_back("/in/a.bmp");
  h.model.mnuFileOpen_Click();
  h.model.mnuUndo_Click();
  EXPECT_EQ(c.workingImage.point(2, 2), kBlue);
  EXPECT_EQ(c.workingImage.point(5, 5), kWhite);
}

TEST(FileOpen, ReplaceSelectedPartRightAfterUsesTheOpenedImage) {
  Harness h;
  h.model.partEditor.Picture11_MouseUp(12, 1);
  h.files.files["/in/a.bmp"] = gradient(40, 20);
  h.fileDialog.answers.push_back("/in/a.bmp");
  h.model.mnuFileOpen_Click();
  h.model.partEditor.Picture19_Click();
  EXPECT_EQ(h.model.parts.slots[12].image(), gradient(40, 20).cropped(32, 32));
}

TEST(FileOpenAndSave, CancelEmptyNameOrUnreadableFileChangeNothing) {
  Harness h;
  Canvas& c = h.model.canvas;
  c.paintCell(3, 4, kRed);
  c.takeUndoSnapshot();
  c.paintCell(5, 6, kBlue);
  const EditorState before = stateOf(c);

  h.model.mnuFileOpen_Click();  // cancel
  h.fileDialog.answers.push_back("");
  h.model.mnuFileOpen_Click();
  h.fileDialog.answers.push_back("/in/missing.bmp");
  h.model.mnuFileOpen_Click();
  h.model.mnuFileSave_Click();  // cancel
  h.fileDialog.answers.push_back("");
  h.model.mnuFileSave_Click();

  EXPECT_EQ(stateOf(c), before);
  EXPECT_TRUE(h.files.files.empty());
  EXPECT_TRUE(h.messages.notices.empty());
  EXPECT_TRUE(h.messages.questions.empty());
  EXPECT_EQ(h.fileDialog.shown, 5);
}

TEST(FileSave, WritesWhatTheWorkingImageShowsCommittedOrNot) {
  Harness h;
  Canvas& c = h.model.canvas;
  c.paintCell(1, 1, kRed);
  c.commitWorkingImage();
  c.paintCell(2, 1, kBlue);  // drawn, not committed
  h.fileDialog.answers.push_back("/out/a");
  h.model.mnuFileSave_Click();
  const Picture& saved = h.files.files.at("/out/a.bmp");
  EXPECT_EQ(saved.width(), 32);
  EXPECT_EQ(saved.height(), 32);
  EXPECT_EQ(saved.pixel(1, 1), kRed);
  EXPECT_EQ(saved.pixel(2, 1), kBlue);

  h.model.mnuClear_Click();
  h.fileDialog.answers.push_back("/out/a.bmp");
  h.model.mnuFileSave_Click();
  EXPECT_EQ(h.files.files.at("/out/a.bmp"), Picture(32, 32, kWhite));
}

TEST(FileSave, AFailedSaveSaysWhichFileAndWhyAndChangesNothingElse) {
  Harness h;
  Canvas& c = h.model.canvas;
  c.paintCell(3, 3, kRed);
  h.files.files["/no-such-folder/a.bmp"] = gradient(8, 8);  // what was there stays
  h.files.failing = {"/no-such-folder/"};
  const EditorState before = stateOf(c);
  h.fileDialog.answers.push_back("/no-such-folder/a");
  h.model.mnuFileSave_Click();

  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, saveFailedMessage("/no-such-folder/a.bmp", "No such file or directory"));
  EXPECT_NE(h.messages.notices[0].prompt.find("/no-such-folder/a.bmp"), std::string::npos);
  EXPECT_NE(h.messages.notices[0].prompt.find("No such file or directory"), std::string::npos);
  EXPECT_EQ(h.messages.notices[0].title, "Dolvane");
  EXPECT_EQ(h.files.files.at("/no-such-folder/a.bmp"), gradient(8, 8));
  EXPECT_EQ(stateOf(c), before);
}

TEST(MenuWindows, HelpAndAboutOpenModally) {
  Harness h;
  h.windows.calls.clear();
  h.model.mnuTinyHelp_Click();
  h.model.mnuAboutDolvane_Click();
  EXPECT_EQ(h.windows.calls, (std::vector<std::string>{"showModal 1", "showModal 2"}));
}

}  // namespace
}  // namespace dolvane
