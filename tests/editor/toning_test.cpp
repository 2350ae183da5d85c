/*
 * Checks the press that randomly lightens or darkens pixels in the working image and in results 1
 * and 2, and then makes result 0 a copy of the working image. Each pixel that is not white takes
 * one random number. A number below the percentage tones the pixel, and the quarter of the range
 * it falls in picks the step: 100 lighter, 50 lighter, 50 darker or 100 darker. Where exact
 * outcomes matter, the tests feed a list of numbers to the fake source and count the draws, which
 * shows how many pixels were considered.
 */
#include <gtest/gtest.h>

#include "editor/tones.h"
#include "platform/rnd.h"
#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::Harness;

struct ToningTest : testing::Test {
  Harness h;
  Toning& toning = h.model.toning;
  Canvas& canvas = h.model.canvas;
  // A reference to the model's own slot, so a picture set through it is what the press works on.
  Surface& result(int i) { return h.model.parts.slots[static_cast<std::size_t>(i)]; }
  void setPercentage(const std::string& typed) { toning.percentageBox.type(typed); }
  // The working image as a committed picture, as the editor holds it after an edit.
  void setImage(const Picture& p) {
    canvas.workingImage.setPicture(p);
    canvas.renderImageToView();
  }
};

TEST_F(ToningTest, ThePercentageBoxStartsWithTwentyEntriesAndTwentySelected) {
  std::vector<std::string> want;
  for (int p = 5; p <= 100; p += 5) want.push_back(std::to_string(p));
  EXPECT_EQ(toning.percentageBox.items, want);
  // The entries go up in fives from 5, so index 3 is 20.
  EXPECT_EQ(toning.percentageBox.listIndex, 3);
  EXPECT_EQ(toning.percentageBox.text, "20");
  EXPECT_EQ(toning.percentage(), 20);
}

TEST_F(ToningTest, TypedTextCountsOnlyAsAWholeNumberFromZeroToHundred) {
  // An empty optional means there is no usable percentage, which differs from a valid 0. The last
  // entry ends in the letter O, so reading only the leading digits would wrongly accept it as 2.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"35", 35},
      {"7", 7},
      {"0", 0},
      {"100", 100},
      {"101", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"12.5", std::nullopt},
      {"abc", std::nullopt},
      {"2O", std::nullopt},
  };
  for (const auto& [typed, want] : cases) {
    setPercentage(typed);
    EXPECT_EQ(toning.percentage(), want) << '"' << typed << '"';
  }
}

TEST_F(ToningTest, WithoutAPercentageThePressDoesNothingAtAll) {
  setImage(Picture(32, 32, kRed));
  result(0).setPicture(Picture(32, 32, kBlue));
  // This cell is painted but not committed, so the image and the committed picture differ. That
  // difference must survive the press, or the press has committed something.
  canvas.paintCell(1, 1, kBlack);
  const Picture snapshot = canvas.undoSnapshot.image();
  setPercentage("lots");
  toning.Command17_Click();
  EXPECT_EQ(h.rnd.drawn, 0);
  EXPECT_EQ(canvas.undoSnapshot.image(), snapshot);
  EXPECT_EQ(result(0).image(), Picture(32, 32, kBlue));
  EXPECT_NE(canvas.workingImage.picture(), canvas.workingImage.image()) << "not even a commit";
}

// All surfaces are white, so no number is drawn even at 100 percent. Result 0 is still
// overwritten, which shows that the copy does not depend on a pixel having changed.
TEST_F(ToningTest, WhiteStaysWhiteAndResultZeroBecomesTheWorkingImageAnyway) {
  result(0).setPicture(Picture(32, 32, kRed));
  setPercentage("100");
  toning.Command17_Click();
  EXPECT_EQ(h.rnd.drawn, 0);
  EXPECT_EQ(canvas.workingImage.image(), Picture(32, 32, kWhite));
  EXPECT_EQ(result(0).image(), Picture(32, 32, kWhite));
  EXPECT_EQ(result(0).picture(), result(0).image());
}

// A number must be below 0.2 to tone at all, and everything below 0.2 lies in the first quarter,
// so the other three steps cannot occur at this percentage.
TEST_F(ToningTest, AtTwentyPercentATonedPixelIsOnlyEverLightenedByHundred) {
  // Pixels are visited column by column: (0, 0), (0, 1), (0, 2), (1, 0).
  Picture image(32, 32, kWhite);
  const Colour k = rgb(10, 200, 250);
  for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) image.setPixel(x, y, k);
  setImage(image);
  // The numbers are used up in the order the pixels are visited: 0.0 and 0.1999 tone, 0.2 and 0.9
  // do not. A toned pixel goes from 10, 200, 250 to 110, 255, 255, as each channel stops at 255.
  h.rnd.numbers = {0.0f, 0.2f, 0.1999f, 0.9f};
  toning.Command17_Click();
  EXPECT_EQ(h.rnd.drawn, 4);
  const Colour lighter = rgb(110, 255, 255);
  EXPECT_EQ(canvas.workingImage.point(0, 0), lighter);
  EXPECT_EQ(canvas.workingImage.point(0, 1), k) << "u = 0.2 is not below 20 %";
  EXPECT_EQ(canvas.workingImage.point(0, 2), lighter);
  EXPECT_EQ(canvas.workingImage.point(1, 0), k);
}

TEST_F(ToningTest, AtHundredPercentTheQuarterOfTheDrawPicksTheStep) {
  const Colour grey = rgb(120, 120, 120);
  Picture image(32, 32, kWhite);
  for (int y = 0; y < 4; ++y) image.setPixel(0, y, grey);
  image.setPixel(0, 4, kBlack);
  image.setPixel(0, 5, kBlack);
  setImage(image);
  setPercentage("100");
  // The first four numbers fall in one quarter each, in order. The last two darken the black
  // pixels, which have nothing left to lose and stay black.
  h.rnd.numbers = {0.1f, 0.3f, 0.6f, 0.9f, 0.6f, 0.99f};
  toning.Command17_Click();
  EXPECT_EQ(canvas.workingImage.point(0, 0), toneUp100(grey));
  EXPECT_EQ(canvas.workingImage.point(0, 1), toneUp50(grey));
  EXPECT_EQ(canvas.workingImage.point(0, 2), toneDown50(grey));
  EXPECT_EQ(canvas.workingImage.point(0, 3), toneDown100(grey));
  EXPECT_EQ(canvas.workingImage.point(0, 4), kBlack);
  EXPECT_EQ(canvas.workingImage.point(0, 5), kBlack);
  EXPECT_EQ(test::viewCells(canvas.view), canvas.workingImage.image());
  // The point lies on the line between two cells, so the view must have been redrawn with its grid
  // and not just filled with colours.
  EXPECT_EQ(canvas.view.point(10, 5), kBlack) << "grid";
  EXPECT_EQ(canvas.workingImage.picture(), canvas.workingImage.image()) << "committed";
}

// A black pixel is not skipped as white is: it can be lightened, and even when darkening leaves it
// unchanged it has used up a number.
TEST_F(ToningTest, EveryPixelButWhiteTakesADrawAndItsStepBlackIncluded) {
  // One pixel in the working image, white elsewhere and in both other results: the
  // press draws exactly once, and the draw decides what the pixel becomes.
  struct Row {
    const char* what;
    Colour colour;
    float draw;
    Colour toned;
  };
  const Colour grey = rgb(120, 120, 120);
  const Row rows[] = {
      {"black lightened by 100", kBlack, 0.1f, rgb(100, 100, 100)},
      {"black lightened by 50", kBlack, 0.3f, rgb(50, 50, 50)},
      {"black darkened stays black", kBlack, 0.6f, kBlack},
      {"grey darkened by 100", grey, 0.9f, rgb(20, 20, 20)},
      {"near white lightened to white", rgb(250, 250, 250), 0.2f, kWhite},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Picture image(32, 32, kWhite);
    image.setPixel(3, 5, row.colour);
    setImage(image);
    // The previous press may have left other colours in these results, and each such pixel would
    // take a draw of its own.
    result(1).setPicture(Picture(32, 32, kWhite));
    result(2).setPicture(Picture(32, 32, kWhite));
    setPercentage("100");
    // The counter runs on across presses, so it is cleared to count this row alone.
    h.rnd.drawn = 0;
    h.rnd.numbers = {row.draw};
    toning.Command17_Click();
    EXPECT_EQ(h.rnd.drawn, 1);
    EXPECT_EQ(canvas.workingImage.point(3, 5), row.toned);
    EXPECT_EQ(result(0).point(3, 5), row.toned);
  }
}

TEST_F(ToningTest, TheDrawsInterleaveWorkingImageBackAndSide) {
  const Picture start = test::pictureFromRows({"o"}).cropped(32, 32);
  setImage(start);
  result(1).setPicture(start);
  result(2).setPicture(start);
  setPercentage("100");
  // The same pixel is coloured in three surfaces, and the numbers go to the working image, then
  // result 1, then result 2. They give 100 lighter, 50 lighter and 100 darker. Result 0 takes no
  // number, as it is a copy.
  h.rnd.numbers = {0.1f, 0.3f, 0.9f};
  toning.Command17_Click();
  EXPECT_EQ(h.rnd.drawn, 3);
  const Colour o = test::colourOfChar('o');
  EXPECT_EQ(canvas.workingImage.point(0, 0), toneUp100(o));
  EXPECT_EQ(result(1).point(0, 0), toneUp50(o));
  EXPECT_EQ(result(2).point(0, 0), toneDown100(o));
  EXPECT_EQ(result(0).image(), canvas.workingImage.image());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(result(i).picture(), result(i).image()) << i;
}

TEST_F(ToningTest, TheSameStartEndsDifferentlyInEachSurfaceAndTheSelectionPlaysNoPart) {
  Rnd rnd;
  // This toning works on the model's surfaces but takes its numbers from the real generator, so
  // the outcome is not scripted. The checks therefore hold for whatever numbers come.
  Toning own(canvas, {result(0), result(1), result(2)}, rnd);
  own.fillCombo3();
  own.percentageBox.type("100");
  const Picture grey(32, 32, rgb(120, 120, 120));
  setImage(grey);
  result(1).setPicture(grey);
  result(2).setPicture(grey);
  // Only rows and columns 3 and 4 are selected, yet the loop below expects every pixel of the
  // image to change.
  h.model.selection.placeSelectors(3, 4, 3, 4);
  own.Command17_Click();
  // At 100 percent every number tones, and grey 120 has room for each step, ending at 220, 170, 70
  // or 20, so no pixel can keep its colour.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_NE(canvas.workingImage.point(x, y), grey.uncheckedPixel(x, y)) << x << "," << y;
  EXPECT_NE(canvas.workingImage.image(), result(1).image());
  EXPECT_NE(canvas.workingImage.image(), result(2).image());
  EXPECT_NE(result(1).image(), result(2).image());
}

TEST_F(ToningTest, APixelToneToWhiteIsLeftAloneByTheNextPress) {
  setImage(test::pictureFromRows({"o"}).cropped(32, 32));
  setPercentage("100");
  // One number is enough for both presses: the first turns the only coloured pixel white, and the
  // second then finds nothing to draw for, so the count stays at 1.
  h.rnd.numbers = {0.0f};
  toning.Command17_Click();
  EXPECT_EQ(canvas.workingImage.point(0, 0), kWhite);
  toning.Command17_Click();
  EXPECT_EQ(h.rnd.drawn, 1);
}

TEST_F(ToningTest, UndoBringsBackTheEditorButNotTheResults) {
  const Picture before = test::pictureFromRows({"r#", "bo"}).cropped(32, 32);
  setImage(before);
  result(1).setPicture(before);
  setPercentage("100");
  // Four pixels in the working image and the same four in result 1 make up to eight draws, each
  // choosing 100 lighter.
  h.rnd.numbers = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  toning.Command17_Click();
  const Picture toned = canvas.workingImage.image();
  const Picture back = result(1).image();
  // If the press had changed nothing, the undo check below would pass without proving anything, so
  // the test stops here.
  ASSERT_NE(toned, before);
  h.model.mnuUndo_Click();
  EXPECT_EQ(canvas.workingImage.image(), before);
  // Result 0 was a copy of the toned image, and undo does not carry the older picture over to it.
  EXPECT_EQ(result(0).image(), toned);
  EXPECT_EQ(result(1).image(), back);
}

}  // namespace
}  // namespace dolvane
