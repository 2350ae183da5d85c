/*
 * Checks how presses on the palette and the tone strip change the left and right colours, and what
 * follows from them in the chosen-colour boxes, the strip and the red, green and blue fields. The
 * tests call the press handlers directly and then read the model's state. A pick from the palette
 * refills the strip, while a pick from the strip leaves it as it was. The tone arithmetic is
 * checked against fixed values first, because later expectations are computed with those same
 * functions.
 */
#include "editor/palette.h"

#include "editor/tones.h"
#include "editor_support.h"

namespace dolvane {
namespace {

// Each channel moves by 100 or 50 and is limited to 0 to 255 by itself. For 0xC86432 the channels
// are 200, 100 and 50: up by 100 gives 255, 200 and 150, which is 0xFFC896, and down by 50 gives
// 150, 50 and 0, which is 0x963200.
TEST(Tones, WorkedValues) {
  struct Case {
    Colour colour, up100, up50, down50, down100;
  };
  const Case cases[] = {
      {0xC86432, 0xFFC896, 0xFA9664, 0x963200, 0x640000},
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xCDCDCD, 0x9B9B9B},
      {0x000000, 0x646464, 0x323232, 0x000000, 0x000000},
      {0x0080FF, 0x64E4FF, 0x32B2FF, 0x004ECD, 0x001C9B},  // channels limited one by one
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.colour);
    EXPECT_EQ(toneUp100(k.colour), k.up100);
    EXPECT_EQ(toneUp50(k.colour), k.up50);
    EXPECT_EQ(toneDown50(k.colour), k.down50);
    EXPECT_EQ(toneDown100(k.colour), k.down100);
  }
}

struct PaletteTest : test::EditorTest {
  Palette& p = m.palette;
  static constexpr Colour kOrange = 0x0080FF;  // box 18
  static constexpr Colour kBoxRed = 0x0000FF;  // box 17
  std::array<Colour, 5> strip() const {
    std::array<Colour, 5> s{};
    for (int i = 0; i < 5; ++i) s[i] = p.toneBoxes[i].backColour();
    return s;
  }
  // The strip runs from lightest to darkest with the picked colour itself at index 2, so index 1
  // is 50 lighter and index 3 is 50 darker.
  static std::array<Colour, 5> tonesOf(Colour c) {
    return {toneUp100(c), toneUp50(c), c, toneDown50(c), toneDown100(c)};
  }
  // The fields list red first although red is the lowest byte of a colour: 0x0080FF reads "255",
  // "128", "0".
  static std::array<std::string, 3> rgbText(Colour c) {
    return {std::to_string(redOf(c)), std::to_string(greenOf(c)), std::to_string(blueOf(c))};
  }
};

TEST_F(PaletteTest, StartsWithTheFixedColoursBlackAndWhiteAndAnUntonedStrip) {
  EXPECT_EQ(p.paletteBoxes[0].backColour(), kWhite);
  EXPECT_EQ(p.paletteBoxes[17].backColour(), kRed);
  EXPECT_EQ(p.paletteBoxes[22].backColour(), kBlue);
  EXPECT_EQ(p.paletteBoxes[40].backColour(), kBlack);
  EXPECT_EQ(p.paletteBoxes[47].backColour(), 0x400040);
  // Boxes 48 to 63 are the custom ones. Custom colour n sits in box 48 + n, so box 50 is custom
  // colour 2.
  for (int i = 48; i < 64; ++i) EXPECT_EQ(p.paletteBoxes[i].backColour(), kWhite);
  EXPECT_EQ(p.chosenColourBoxes[0].backColour(), kBlack);
  EXPECT_EQ(p.chosenColourBoxes[1].backColour(), kWhite);
  // Black is already the left colour and shown in the fields, yet the strip has no tones until
  // something fills it.
  EXPECT_EQ(strip(),
            (std::array<Colour, 5>{Palette::kWindowBackground, Palette::kWindowBackground, Palette::kWindowBackground,
                                   Palette::kWindowBackground, Palette::kWindowBackground}));
  EXPECT_EQ(p.rgbFields, rgbText(kBlack));
}

TEST_F(PaletteTest, PressesPickByButtonWhateverCtrlOrAltAndShiftSkipsFixedBoxes) {
  struct Case {
    int box, button, shift;
    bool picksLeft, picksRight;
  };
  // A dialog that would answer, so a fixed box it was opened for would change.
  h.colour.answer = 0x123456;
  // The shift values are bits: 1 is Shift, 2 is Ctrl and 4 is Alt. Shift alone stops a pick, but
  // 3, Shift with Ctrl, still picks. Button 4, the middle one, picks nothing.
  const Case cases[] = {
      {18, 1, 0, true, false},  {18, 2, 0, false, true}, {18, 1, 2, true, false},  {18, 2, 4, false, true},
      {18, 1, 3, true, false},  {18, 2, 6, false, true}, {18, 4, 0, false, false}, {18, 1, 1, false, false},
      {18, 2, 1, false, false}, {0, 1, 1, false, false}, {47, 1, 1, false, false}, {47, 2, 1, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "box " << k.box << " button " << k.button << " shift " << k.shift);
    // Every case starts from the same colours, strip and fields, so a pick in one row cannot make
    // the next row pass.
    p.setLeftColour(kBlack);
    p.setRightColour(kWhite);
    p.fillToneStrip(kBlack);
    p.showRgbFields(kBlack);
    const Colour own = p.paletteBoxes[static_cast<std::size_t>(k.box)].backColour();
    p.Picture3_MouseDown(k.box, k.button, k.shift);
    EXPECT_EQ(p.paletteBoxes[static_cast<std::size_t>(k.box)].backColour(), own);
    const bool picked = k.picksLeft || k.picksRight;
    EXPECT_EQ(p.leftColor, k.picksLeft ? kOrange : kBlack);
    EXPECT_EQ(p.chosenColourBoxes[0].backColour(), p.leftColor);
    EXPECT_EQ(p.rightColor, k.picksRight ? kOrange : kWhite);
    EXPECT_EQ(p.chosenColourBoxes[1].backColour(), p.rightColor);
    EXPECT_EQ(strip(), tonesOf(picked ? kOrange : kBlack));
    EXPECT_EQ(p.rgbFields, rgbText(picked ? kOrange : kBlack));
  }
  EXPECT_TRUE(h.colour.startedOn.empty());  // no fixed box opens the dialog
  // The last row picks nothing, so the fields still show black. The literal strings here and below
  // check the channel order without relying on rgbText.
  EXPECT_EQ(p.rgbFields, (std::array<std::string, 3>{"0", "0", "0"}));
  p.Picture3_MouseDown(18, 1, 0);
  EXPECT_EQ(p.rgbFields, (std::array<std::string, 3>{"255", "128", "0"}));
}

TEST_F(PaletteTest, ShiftOnACustomBoxDefinesItsColourFromTheLeftColour) {
  p.Picture3_MouseDown(17, 1, 0);  // left = red, its tones in the strip
  p.Picture3_MouseDown(40, 2, 0);  // right = black, the strip follows the right pick
  const auto stripBefore = strip();
  const auto textBefore = p.rgbFields;
  h.colour.answer = 0x123456;
  p.Picture3_MouseDown(50, 1, 1);
  h.colour.answer = 0x654321;
  p.Picture3_MouseDown(63, 2, 1);  // the right button opens it too
  // Both dialogs start on the left colour, even the one opened with the right button while the
  // right colour is black.
  EXPECT_EQ(h.colour.startedOn, (std::vector<Colour>{kBoxRed, kBoxRed}));
  EXPECT_EQ(p.customColour(2), 0x123456);
  EXPECT_EQ(p.customColour(15), 0x654321);
  EXPECT_EQ(p.leftColor, kBoxRed);
  EXPECT_EQ(p.rightColor, kBlack);
  EXPECT_EQ(strip(), stripBefore);
  EXPECT_EQ(p.rgbFields, textBefore);

  // An empty answer stands for a cancelled dialog, and the box must keep the colour defined
  // before.
  h.colour.answer.reset();  // cancel
  p.Picture3_MouseDown(50, 1, 1);
  EXPECT_EQ(p.customColour(2), 0x123456);
  EXPECT_EQ(p.leftColor, kBoxRed);

  p.Picture3_MouseDown(50, 1, 0);  // a plain click picks the new colour
  EXPECT_EQ(p.leftColor, 0x123456);
}

TEST_F(PaletteTest, CustomColoursReachTheSettingsOnlyAtShutdown) {
  h.colour.answer = 0x00FF00;
  p.Picture3_MouseDown(48, 1, 1);
  // Defining a colour changes only the palette; the settings hold no key with "color" in it until
  // the window unloads.
  for (const auto& [key, value] : h.settings.values) EXPECT_EQ(key.find("color"), std::string::npos) << key;
  m.Form_QueryUnload();
  EXPECT_EQ(h.settings.values["Dolvane/Settings/color0"], std::to_string(0x00FF00));
}

TEST_F(PaletteTest, PicksFromTheToneStripLeaveTheStripAlone) {
  p.Picture3_MouseDown(18, 1, 0);
  const auto tones = strip();
  p.Picture10_MouseDown(1, 1);
  EXPECT_EQ(p.leftColor, toneUp50(kOrange));
  EXPECT_EQ(p.rgbFields, rgbText(toneUp50(kOrange)));
  // The left colour is now the lighter tone, but the pick still gives orange darkened by 50,
  // 0x004ECD, because the strip was not refilled from the previous pick.
  p.Picture10_MouseDown(3, 1);
  EXPECT_EQ(p.leftColor, toneDown50(kOrange));
  EXPECT_EQ(p.chosenColourBoxes[0].backColour(), toneDown50(kOrange));
  p.Picture10_MouseDown(4, 2);
  EXPECT_EQ(p.rightColor, toneDown100(kOrange));
  EXPECT_EQ(p.chosenColourBoxes[1].backColour(), toneDown100(kOrange));
  // The middle button leaves the left colour from the pick at index 3.
  p.Picture10_MouseDown(0, 4);
  EXPECT_EQ(p.leftColor, toneDown50(kOrange));
  EXPECT_EQ(strip(), tones);
}

// No palette colour has been picked yet, so the box holds only its background, and that is taken
// like any other colour.
TEST_F(PaletteTest, AnUntonedBoxGivesTheWindowBackground) {
  p.Picture10_MouseDown(2, 2);
  EXPECT_EQ(p.rightColor, Palette::kWindowBackground);
  EXPECT_EQ(p.rgbFields, rgbText(Palette::kWindowBackground));
}

// A palette built by itself has no dialog to ask, so a Shift press must act like a cancel and
// leave the custom box white.
TEST_F(PaletteTest, APaletteWithoutADialogCancelsEveryDefinition) {
  Palette alone;
  alone.Picture3_MouseDown(48, 1, 1);
  EXPECT_EQ(alone.customColour(0), kWhite);
}

}  // namespace
}  // namespace dolvane
