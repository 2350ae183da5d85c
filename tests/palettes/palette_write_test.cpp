// Writing the custom boxes as palette files: the exact text each format's
// description asks for, and every written file read back unchanged.
#include <gtest/gtest.h>

#include "palettes/palette_files.h"
#include "palettes/palette_formats.h"
#include "palettes/palette_rig.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

using Rig = test::PaletteRig;

// Sixteen colours in which no two channels of a colour agree, so a swapped channel shows.
void fillCustom(Palette& p) {
  for (int i = 0; i < 16; ++i) p.setCustomColour(i, rgb(16 * i + 15, 255 - 3 * i, 5 * i));
}

TEST(PaletteWrite, EachFormatAsItsDescriptionGivesIt) {
  const Colour colours[] = {rgb(255, 0, 0), rgb(0, 128, 64), rgb(10, 200, 7)};
  // GIMP: the header, the name, the column hint, a comment; channels right-aligned, a tab, the name.
  EXPECT_EQ(writePalette(PaletteFormat::gimp, colours),
            "GIMP Palette\n"
            "Name: Dolvane\n"
            "Columns: 8\n"
            "#\n"
            "255   0   0\tFF0000\n"
            "  0 128  64\t008040\n"
            " 10 200   7\t0AC807\n");
  // JASC-PAL: header, version, count, then "R G B", CR LF throughout.
  EXPECT_EQ(writePalette(PaletteFormat::jasc, colours), "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 64\r\n10 200 7\r\n");
  // Hex: six lower-case digits a line, nothing else.
  EXPECT_EQ(writePalette(PaletteFormat::hex, colours), "ff0000\n008040\n0ac807\n");
}

TEST(PaletteWrite, SaveThenLoadGivesTheSameBoxesInEveryWrittenFormat) {
  for (const char* path : {"/p/mine.gpl", "/p/mine.pal", "/p/mine.hex", "/p/MINE.GPL"}) {
    Rig r;
    fillCustom(r.palette);
    r.dialog.answers = {path};
    r.paletteFiles.mnuSavePalette_Click();
    ASSERT_TRUE(r.files.files.count(path)) << path;
    Rig back;
    back.files.files[path] = r.files.files[path];
    ASSERT_TRUE(back.paletteFiles.loadPalette(path)) << path;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back.palette.customColour(i), r.palette.customColour(i)) << path << " " << i;
    EXPECT_TRUE(r.messages.notices.empty()) << path;
    // And read by content alone, as a file renamed by hand would be.
    EXPECT_EQ(readPalette(r.files.files[path]).colours.size(), 16u) << path;
  }
}

TEST(PaletteWrite, AGimpPaletteIsNamedAfterItsFile) {
  struct Case {
    const char* path;
    const char* nameLine;
  } cases[] = {
      {"/p/mine.gpl", "Name: mine\n"},
      {"/p/forest tones.v2.gpl", "Name: forest tones.v2\n"},
      {"/p/.gpl", "Name: .gpl\n"},
      {"/p/two\nlines.gpl", "Name: two lines\n"},
  };
  for (const auto& c : cases) {
    Rig r;
    ASSERT_TRUE(r.paletteFiles.savePalette(c.path)) << c.path;
    const std::string& text = r.files.files[c.path];
    EXPECT_EQ(text.substr(0, text.find("Columns:")), std::string("GIMP Palette\n") + c.nameLine) << c.path;
  }
}

TEST(PaletteWrite, AnotherExtensionOrAFailedWriteSaysSoAndLeavesNoFile) {
  Rig r;
  fillCustom(r.palette);
  for (const char* path : {"/p/mine.txt", "/p/mine", "/p/mine.bmp"}) {
    EXPECT_FALSE(r.paletteFiles.savePalette(path));
    EXPECT_EQ(r.messages.notices.back().prompt,
              std::string("A palette is saved as .gpl, .pal or .hex; ") + path + " names none of them.");
  }
  r.files.failing = {"/full/"};
  r.files.writeError = "No space left on device";
  EXPECT_FALSE(r.paletteFiles.savePalette("/full/mine.gpl"));
  EXPECT_EQ(r.messages.notices.back().prompt,
            "The palette /full/mine.gpl could not be saved: No space left on device.");
  EXPECT_TRUE(r.files.files.empty());
  r.paletteFiles.mnuSavePalette_Click();  // cancelled
  EXPECT_TRUE(r.files.files.empty());
}

}  // namespace
}  // namespace dolvane
