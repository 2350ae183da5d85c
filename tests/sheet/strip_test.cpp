#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;

constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kYellow = rgb(255, 255, 0);

Picture solid(Colour c) { return Picture(32, 32, c); }

// One letter per slot: '.' empty, else the letter of the slot's colour ('?' for a mixed image).
std::string slots(const Strip& s) {
  std::string out;
  for (int i = 0; i < Strip::kSlots; ++i) {
    const Surface& slot = s.slots[static_cast<std::size_t>(i)];
    if (!s.occupied(i)) {
      out += slot.picture() ? '!' : '.';  // a picture without the flag would be a fault
      continue;
    }
    const Picture& img = slot.image();
    const bool uniform = img == solid(img.pixel(0, 0));
    char letter = '?';
    for (char c : std::string(".#rbgy"))
      if (uniform && test::colourOfChar(c) == img.pixel(0, 0)) letter = c;
    out += letter;
  }
  return out;
}

// Results 0, 1, 2 red, blue, green.
struct StripWorld {
  Harness h;
  Strip& strip = h.model.strip;
  Canvas& canvas = h.model.canvas;
  StripWorld() {
    h.model.parts.slots[0].setPicture(solid(kRed));
    h.model.parts.slots[1].setPicture(solid(kBlue));
    h.model.parts.slots[2].setPicture(solid(kGreen));
  }
  // Occupies the slots marked in `layout` ('y') with yellow images.
  void occupy(const std::string& layout) {
    const Picture editor = canvas.workingImage.image();
    canvas.workingImage.setPicture(solid(kYellow));
    for (int i = 0; i < Strip::kSlots; ++i) strip.Picture16_Click();
    for (int i = 0; i < Strip::kSlots; ++i)
      if (layout[static_cast<std::size_t>(i)] != 'y') {
        h.messages.answers.push_back(true);
        strip.Picture15_MouseUp(i, 2);
      }
    canvas.workingImage.setPicture(editor);
    h.messages.questions.clear();
  }
};

struct StripTest : testing::Test, StripWorld {};

TEST(Strip, AddResultsAppendsAfterTheHighestOccupiedSlot) {
  const std::pair<const char*, const char*> cases[] = {
      {"........", "rbg....."},  // empty strip
      {"y.......", "yrbg...."},  // after slot 0
      {"yyyyyy..", "yyyyyyrb"},  // the side view finds no slot
      {"...y....", "...yrbg."},  // empty slots below are not filled
      {".......y", ".......y"},  // slot 7 taken: nothing added
      {"y.y....y", "y.y....y"},
  };
  for (const auto& [before, after] : cases) {
    StripWorld t;
    t.occupy(before);
    ASSERT_EQ(slots(t.strip), before);
    t.strip.Command15_Click();
    EXPECT_EQ(slots(t.strip), after) << "from " << before;
  }
}

TEST_F(StripTest, AddResultsCopiesWholeImagesAndLeavesTheSelectionMarks) {
  h.model.partEditor.Picture11_MouseUp(1, 1);  // result 1 selected: no border
  const bool marks[] = {h.model.parts.slots[0].border(), h.model.parts.slots[1].border(),
                        h.model.parts.slots[2].border()};
  h.model.parts.slots[1].pset(0, 0, kBlack);
  h.model.parts.slots[1].pset(31, 31, kBlack);
  strip.Command15_Click();
  EXPECT_EQ(strip.slots[1].picture(), h.model.parts.slots[1].image());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h.model.parts.slots[static_cast<std::size_t>(i)].border(), marks[i]);
}

TEST_F(StripTest, TransferFillsTheFirstEmptySlotWithWhatTheEditorShows) {
  occupy("yyyyy...");
  h.messages.answers.push_back(true);
  strip.Picture15_MouseUp(2, 2);
  canvas.paintCell(0, 0, kRed);  // not committed: still transferred
  strip.Picture16_Click();
  EXPECT_EQ(strip.slots[2].picture()->pixel(0, 0), kRed);
  EXPECT_EQ(slots(strip).substr(3), "yy...");
  strip.Command15_Click();
  EXPECT_EQ(slots(strip).substr(5), "rbg");
}

TEST_F(StripTest, TransferTakesTheUndoSnapshotEvenWhenTheStripIsFull) {
  occupy("yyyyyyyy");
  canvas.paintCell(4, 4, kBlue);
  const std::string before = slots(strip);
  strip.Picture16_Click();
  EXPECT_EQ(slots(strip), before);
  EXPECT_EQ(canvas.undoSnapshot.image(), canvas.view.image());
  h.model.mnuUndo_Click();
  EXPECT_EQ(canvas.workingImage.point(4, 4), kBlue);  // undo changes nothing
}

TEST_F(StripTest, RightClickAsksBeforeDeletingAndTheOthersStayInPlace) {
  strip.Command15_Click();
  h.messages.answers = {false};
  strip.Picture15_MouseUp(1, 2);
  EXPECT_EQ(slots(strip), "rbg.....");
  h.messages.answers = {true};
  strip.Picture15_MouseUp(1, 2);
  EXPECT_EQ(slots(strip), "r.g.....");
  EXPECT_FALSE(strip.slots[1].picture());
  ASSERT_EQ(h.messages.questions.size(), 2u);
  EXPECT_EQ(h.messages.questions[0].prompt, "Do you want to delete this picture?");
  EXPECT_EQ(h.messages.questions[0].title, "Delete Picture");

  // An empty slot reacts to no button.
  const Picture editor = canvas.workingImage.image();
  for (int button : {1, 2, 4}) strip.Picture15_MouseUp(1, button);
  EXPECT_EQ(h.messages.questions.size(), 2u);
  EXPECT_EQ(canvas.workingImage.image(), editor);
}

TEST_F(StripTest, OtherButtonsLoadTheSlotIntoTheEditorWithoutASnapshot) {
  strip.Command15_Click();
  for (int button : {1, 4}) {
    canvas.paintCell(9, 9, kYellow);
    const Picture snapshot = canvas.undoSnapshot.image();
    strip.Picture15_MouseUp(2, button);
    EXPECT_EQ(canvas.workingImage.image(), solid(kGreen)) << button;
    EXPECT_EQ(canvas.workingImage.picture(), solid(kGreen)) << "committed";
    EXPECT_EQ(test::viewCells(canvas.view), solid(kGreen));
    EXPECT_EQ(canvas.view.point(20, 5), kBlack) << "grid";
    EXPECT_EQ(canvas.undoSnapshot.image(), snapshot);
  }
  EXPECT_TRUE(h.messages.questions.empty());
}

TEST_F(StripTest, ClearEmptiesEverySlotWithoutAsking) {
  occupy("yyy.yyyy");
  strip.Command14_Click();
  EXPECT_EQ(slots(strip), "........");
  EXPECT_TRUE(h.messages.questions.empty());
  strip.Command15_Click();
  EXPECT_EQ(slots(strip), "rbg.....");
}

TEST_F(StripTest, TheStripFileHasSlotZeroLeftmostAndWhiteForEmptySlots) {
  strip.Command15_Click();  // r b g in 0 1 2
  canvas.workingImage.setPicture(test::pictureFromRows({"#.", ".#"}).cropped(32, 32));
  strip.Picture16_Click();  // slot 3
  h.fileDialog.answers.push_back("/out/strip");
  h.model.mnuFileSaveStrip_Click();
  const Picture first = h.files.files.at("/out/strip.bmp");

  // Slot 3 deleted: a later file shows white there, not the earlier image.
  h.messages.answers.push_back(true);
  strip.Picture15_MouseUp(3, 2);
  h.fileDialog.answers.push_back("/out/strip2.bmp");
  h.model.mnuFileSaveStrip_Click();
  const Picture second = h.files.files.at("/out/strip2.bmp");

  Picture want(256, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 96; ++x) want.setPixel(x, y, x < 32 ? kRed : x < 64 ? kBlue : kGreen);
  EXPECT_EQ(second, want);
  want.setPixel(96, 0, kBlack);
  want.setPixel(97, 1, kBlack);
  EXPECT_EQ(first, want);
}

TEST_F(StripTest, SavingTheStripCancelledOrFailedWritesNothingAndSaysWhyOnFailure) {
  strip.Command15_Click();
  h.model.mnuFileSaveStrip_Click();  // cancel
  EXPECT_TRUE(h.files.files.empty());
  EXPECT_TRUE(h.messages.notices.empty());

  h.files.failing = {"/gone/"};
  h.fileDialog.answers.push_back("/gone/strip.BMP");
  h.model.mnuFileSaveStrip_Click();
  EXPECT_TRUE(h.files.files.empty());
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_NE(h.messages.notices[0].prompt.find("/gone/strip.BMP.bmp"), std::string::npos);
  EXPECT_EQ(slots(strip), "rbg.....");
}

}  // namespace
}  // namespace dolvane
