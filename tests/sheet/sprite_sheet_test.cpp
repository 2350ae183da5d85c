#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;

// setStrip(base) fills slot i with the colour base + i, so every cell of the sheet tells where it came from.
struct SheetTest : testing::Test {
  Harness h;
  Strip& strip = h.model.strip;
  SpriteSheet& sheet = h.model.sheet;

  void setStrip(Colour base) {
    strip.Command14_Click();
    for (int i = 0; i < Strip::kSlots; ++i) {
      h.model.canvas.workingImage.setPicture(Picture(32, 32, base + i));
      strip.Picture16_Click();
    }
  }
  std::pair<int, int> position() const { return {sheet.sheetCol, sheet.sheetRow}; }
  // The strip of base colour `base` sits at (x, y): cell i is base + i.
  bool stripAt(int x, int y, Colour base) const {
    for (int i = 0; i < Strip::kSlots; ++i)
      for (int dy = 0; dy < 32; ++dy)
        for (int dx = 0; dx < 32; ++dx)
          if (sheet.sheetImage.point(x + 32 * i + dx, y + dy) != base + i) return false;
    return true;
  }
  bool cellIs(int x, int y, Colour c) const {
    for (int dy = 0; dy < 32; ++dy)
      for (int dx = 0; dx < 32; ++dx)
        if (sheet.sheetImage.point(x + dx, y + dy) != c) return false;
    return true;
  }
  void fillSheet() {
    for (int k = 0; k < 32; ++k) sheet.Command12_Click();
  }
};

TEST_F(SheetTest, StripsFillTheLeftHalfThenTheRightHalfOfEachRow) {
  setStrip(0x100);
  sheet.Command12_Click();
  setStrip(0x200);
  sheet.Command12_Click();
  setStrip(0x300);
  sheet.Command12_Click();
  EXPECT_TRUE(stripAt(0, 0, 0x100));
  EXPECT_TRUE(stripAt(256, 0, 0x200));
  EXPECT_TRUE(stripAt(0, 32, 0x300));
  EXPECT_EQ(sheet.sheetImage.point(256, 32), kWhite);
  EXPECT_EQ(sheet.sheetImage.picture(), sheet.sheetImage.image()) << "committed";
  EXPECT_TRUE(h.messages.questions.empty());
  EXPECT_EQ(h.windows.calls.back(), "showMain") << "->SS shows nothing";
}

TEST_F(SheetTest, ThePositionWalksTwoStripsARowUntilTheSheetIsFull) {
  for (int k = 0; k < 32; ++k) {
    sheet.Command12_Click();
    EXPECT_EQ(position(), std::make_pair(k % 2 ? 512 : 256, 32 * (k / 2))) << k;
  }
  EXPECT_TRUE(h.messages.questions.empty());
}

TEST_F(SheetTest, AnEmptyStripDrawsNothingButUsesItsPlace) {
  sheet.Command12_Click();
  setStrip(0x100);
  sheet.Command12_Click();
  EXPECT_EQ(sheet.sheetImage.image().cropped(256, 32), Picture(256, 32, kWhite));
  EXPECT_TRUE(stripAt(256, 0, 0x100));
}

TEST_F(SheetTest, AnEmptiedSlotLeavesItsCellAsItWas) {
  setStrip(0x100);
  sheet.Command12_Click();
  h.messages.answers = {true};
  strip.Picture15_MouseUp(3, 2);
  sheet.Command12_Click();
  EXPECT_EQ(sheet.sheetImage.point(256 + 64, 0), 0x102);
  EXPECT_TRUE(cellIs(256 + 96, 0, kWhite));
  EXPECT_EQ(sheet.sheetImage.point(256 + 128, 0), 0x104);
}

TEST_F(SheetTest, TheThirtyThirdAddAsksAndNoLeavesEverythingAlone) {
  setStrip(0x100);
  fillSheet();
  setStrip(0x900);
  const Picture full = sheet.sheetImage.image();
  h.messages.answers = {false, false};
  sheet.Command12_Click();
  const auto declined = position();
  sheet.Command12_Click();
  ASSERT_EQ(h.messages.questions.size(), 2u) << "asks again";
  EXPECT_EQ(h.messages.questions[0].prompt, "Sprite Sheet Is Full. Overwrite Srpites?");
  EXPECT_EQ(h.messages.questions[0].title, "Full Sprite Sheet");
  EXPECT_EQ(sheet.sheetImage.image(), full);
  EXPECT_EQ(position(), declined);
  EXPECT_EQ(declined.first, 0);
  EXPECT_GT(declined.second, 480);

  h.messages.answers = {true};
  sheet.Command12_Click();
  EXPECT_TRUE(stripAt(0, 0, 0x900));
  EXPECT_TRUE(stripAt(256, 0, 0x100));
  EXPECT_TRUE(stripAt(0, 32, 0x100));
  EXPECT_TRUE(stripAt(256, 480, 0x100));
  EXPECT_EQ(position(), std::make_pair(256, 0));
}

TEST_F(SheetTest, AddAndShowStartsOverWithoutAskingThenShowsTheSheet) {
  setStrip(0x100);
  fillSheet();
  setStrip(0x900);
  h.windows.calls.clear();
  sheet.Command16_Click();
  EXPECT_TRUE(h.messages.questions.empty());
  EXPECT_TRUE(stripAt(0, 0, 0x900));
  EXPECT_TRUE(stripAt(256, 0, 0x100));
  EXPECT_EQ(h.windows.calls, (std::vector<std::string>{"showModal 0"}));
}

TEST_F(SheetTest, ClearAsksAndOnYesStartsAnEmptySheetAtTheTopLeft) {
  setStrip(0x100);
  sheet.Command12_Click();
  sheet.Command12_Click();
  h.messages.answers = {false};
  sheet.Command3_Click();
  EXPECT_TRUE(stripAt(256, 0, 0x100));
  EXPECT_EQ(h.messages.questions.at(0).prompt, "Clear the Sprite shet?");
  EXPECT_EQ(h.messages.questions.at(0).title, "Clear Sprite Sheet");

  h.messages.answers = {true};
  sheet.Command3_Click();
  EXPECT_EQ(sheet.sheetImage.image(), Picture(512, 512, kWhite));
  EXPECT_FALSE(sheet.sheetImage.picture());
  EXPECT_EQ(position(), std::make_pair(0, 0));
  sheet.Command12_Click();
  EXPECT_TRUE(stripAt(0, 0, 0x100));
}

TEST_F(SheetTest, TheSavedSheetIs512SquareWithTheStripsInTheirCells) {
  setStrip(0x100);
  sheet.Command12_Click();
  setStrip(0x200);
  sheet.Command12_Click();
  strip.Command14_Click();
  h.model.canvas.workingImage.setPicture(test::pictureFromRows({"r.", ".b"}).cropped(32, 32));
  strip.Picture16_Click();
  sheet.Command12_Click();

  h.sheetFileDialog.answers.push_back("/out/sheet");
  sheet.Command2_Click();
  EXPECT_EQ(h.fileDialog.shown, 0) << "the sheet window has its own dialog";

  Picture want(512, 512, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 512; ++x) want.setPixel(x, y, (x < 256 ? 0x100 : 0x200) + (x % 256) / 32);
  for (int y = 32; y < 64; ++y)
    for (int x = 0; x < 32; ++x) want.setPixel(x, y, kWhite);
  want.setPixel(0, 32, kRed);
  want.setPixel(1, 33, kBlue);
  EXPECT_EQ(h.files.files.at("/out/sheet.bmp"), want);
}

TEST_F(SheetTest, SavingTheSheetCancelledWritesNothingAndAFailureIsShown) {
  setStrip(0x100);
  sheet.Command12_Click();
  sheet.Command2_Click();
  EXPECT_TRUE(h.files.files.empty());
  EXPECT_TRUE(h.messages.notices.empty());
  h.files.failing = {"/gone/"};
  h.sheetFileDialog.answers.push_back("/gone/sheet.bmp");
  sheet.Command2_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_NE(h.messages.notices[0].prompt.find("/gone/sheet.bmp"), std::string::npos);
  EXPECT_TRUE(stripAt(0, 0, 0x100));
}

TEST_F(SheetTest, NewSpriteSheetOffersToSaveThenClears) {
  struct Case {
    const char* what;
    bool yes;
    std::optional<std::string> name;
    bool fails;
    bool cleared;
  };
  const Case cases[] = {
      {"no", false, std::nullopt, false, true},
      {"yes, cancel", true, std::nullopt, false, true},
      {"yes, empty name", true, "", false, true},
      {"yes, saved", true, "/out/new", false, true},
      {"yes, save fails", true, "/gone/new", true, false},
  };
  for (const Case& c : cases) {
    Harness fresh;
    SpriteSheet& s = fresh.model.sheet;
    fresh.model.canvas.workingImage.setPicture(Picture(32, 32, kRed));
    fresh.model.strip.Picture16_Click();
    s.Command12_Click();
    fresh.messages.answers = {c.yes};
    if (c.yes) fresh.fileDialog.answers.push_back(c.name);
    fresh.files.failing = {"/gone/"};
    fresh.model.mnuNewSpriteSheet_Click();

    ASSERT_EQ(fresh.messages.questions.size(), 1u) << c.what;
    EXPECT_EQ(fresh.messages.questions[0].prompt, "Save Existing Sprite Sheet?");
    EXPECT_EQ(fresh.messages.questions[0].title, "New Sprite Sheet");
    EXPECT_EQ(fresh.fileDialog.shown, c.yes ? 1 : 0) << c.what;
    EXPECT_EQ(fresh.sheetFileDialog.shown, 0) << c.what;
    EXPECT_EQ(fresh.messages.notices.size(), c.fails ? 1u : 0u) << c.what;
    if (c.name && *c.name == "/out/new") {
      const Picture& saved = fresh.files.files.at("/out/new.bmp");
      EXPECT_EQ(saved.width(), 512);
      EXPECT_EQ(saved.pixel(31, 31), kRed);
      EXPECT_EQ(saved.pixel(32, 0), kWhite);
    }
    if (c.cleared) {
      EXPECT_EQ(s.sheetImage.image(), Picture(512, 512, kWhite)) << c.what;
      EXPECT_EQ(std::make_pair(int{s.sheetCol}, int{s.sheetRow}), std::make_pair(0, 0)) << c.what;
    } else {
      EXPECT_EQ(s.sheetImage.point(0, 0), kRed) << c.what;
      EXPECT_EQ(s.sheetCol, 256) << c.what;
    }
  }
}

TEST_F(SheetTest, TheSheetWindowIsShownFromTheViewMenuAndHiddenByClose) {
  h.windows.calls.clear();
  h.model.mnuSpriteSheet_Click();
  setStrip(0x100);
  sheet.Command12_Click();
  sheet.Command1_Click();
  EXPECT_EQ(h.windows.calls, (std::vector<std::string>{"showModal 0", "hide 0"}));
  EXPECT_TRUE(stripAt(0, 0, 0x100)) << "hiding keeps the sheet";
  EXPECT_EQ(position(), std::make_pair(256, 0));
}

}  // namespace
}  // namespace dolvane
