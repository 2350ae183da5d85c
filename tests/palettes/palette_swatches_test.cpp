// The palette window's model: the last file's colours sixteen to a row, picked by
// the button pressed.
#include "palettes/palette_swatches.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "palettes/palette_rig.h"

namespace dolvane {
namespace {

using Rig = test::PaletteRig;

std::string hexList(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    char line[8];
    std::snprintf(line, sizeof line, "%06x\n", 0x010203 * (i + 1) % 0x1000000);
    text += line;
  }
  return text;
}

TEST(PaletteSwatches, ShowsEveryColourOfTheLastFileUpTo256) {
  Rig r;
  PaletteSwatches& s = r.paletteFiles.loaded;
  EXPECT_TRUE(s.colours().empty());
  EXPECT_NE(s.caption.find("No palette loaded yet"), std::string::npos);

  r.files.files["/p/big.hex"] = hexList(300);
  ASSERT_TRUE(r.paletteFiles.loadPalette("/p/big.hex"));
  ASSERT_EQ(s.colours().size(), 256u);
  EXPECT_EQ(s.caption, "300 colours from big.hex (the first 256 shown)");
  // The last cell's middle shows the 256th colour; the gap after the first cell is gap.
  constexpr int c = PaletteSwatches::kCell;
  EXPECT_EQ(s.swatches.point(15 * c + 6, 15 * c + 6), s.colours()[255]);
  EXPECT_EQ(s.swatches.point(c - 1, 3), PaletteSwatches::kGap);

  // A refused file leaves the window as it was; a smaller one clears the rest.
  r.files.files["/p/bad.hex"] = "red\n";
  EXPECT_FALSE(r.paletteFiles.loadPalette("/p/bad.hex"));
  EXPECT_EQ(s.colours().size(), 256u);
  r.files.files["/p/one.hex"] = "ff0000\n";
  ASSERT_TRUE(r.paletteFiles.loadPalette("/p/one.hex"));
  EXPECT_EQ(s.caption, "1 colour from one.hex");
  EXPECT_EQ(s.swatches.point(6, 6), rgb(255, 0, 0));
  EXPECT_EQ(s.swatches.point(c + 6, 6), PaletteSwatches::kGap);
}

TEST(PaletteSwatches, APressPicksTheColourForTheButtonAsAPaletteBoxDoes) {
  Rig r;
  r.files.files["/p/three.gpl"] = "GIMP Palette\n10 20 30\n40 50 60\n70 80 90\n";
  ASSERT_TRUE(r.paletteFiles.loadPalette("/p/three.gpl"));
  PaletteSwatches& s = r.paletteFiles.loaded;
  constexpr float c = PaletteSwatches::kCell;
  struct Case {
    int button;
    float x, y;
    Colour left, right;
  } cases[] = {
      {1, 2 * c + 3, 5, rgb(70, 80, 90), kWhite},  // left button, third cell
      {2, c + 0.5f, 12, kBlack, rgb(40, 50, 60)},  // right button, second cell
      {4, 3, 3, kBlack, kWhite},                   // the middle button picks nothing
      {1, 3 * c + 3, 5, kBlack, kWhite},           // beyond the last colour
      {1, 3, c + 3, kBlack, kWhite},               // the second row is empty
      {1, -1, 3, kBlack, kWhite},
  };
  for (const auto& k : cases) {
    Rig fresh;
    fresh.files.files["/p/three.gpl"] = r.files.files["/p/three.gpl"];
    ASSERT_TRUE(fresh.paletteFiles.loadPalette("/p/three.gpl"));
    fresh.paletteFiles.loaded.Picture1_MouseDown(k.button, 0, k.x, k.y);
    EXPECT_EQ(fresh.palette.leftColor, k.left) << k.button << " at " << k.x << "," << k.y;
    EXPECT_EQ(fresh.palette.rightColor, k.right) << k.button << " at " << k.x << "," << k.y;
  }
  // A pick shows the colour's tones and channels, as a palette box's pick does.
  s.Picture1_MouseDown(1, 0, c + 3, 3);
  EXPECT_EQ(r.palette.toneBoxes[2].backColour(), rgb(40, 50, 60));
  EXPECT_EQ(r.palette.rgbFields, (std::array<std::string, 3>{"40", "50", "60"}));
}

}  // namespace
}  // namespace dolvane
