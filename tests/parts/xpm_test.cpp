#include "parts/xpm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/pictures.h"

namespace dolvane {
namespace {

TEST(Xpm, ReadsOneAndTwoCharacterKeys) {
  const auto one = parseXpm(R"(/* XPM */
static const char *p[] = {
"3 2 3 1",
". c #FFFFFF",
"# c #000000",
"r c None",
"#.#",
".r.",
};)");
  ASSERT_TRUE(one);
  EXPECT_EQ(test::rowsOf(*one), (std::vector<std::string>{"#.#", "..."}));

  const auto two = parseXpm(R"("2 1 2 2", "aa c #FF0000", "ab c #0000ff", "abaa")");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->uncheckedPixel(0, 0), kBlue);
  EXPECT_EQ(two->uncheckedPixel(1, 0), kRed);
}

// Parts are kept at a byte a pixel, and a blank one as one colour; a file of more
// colours than a byte can tell apart is read a colour a pixel, just as right.
TEST(Xpm, KeepsFewColoursAtAByteAPixel) {
  const auto part = parseXpm(R"("3 1 3 1", ". c #FFFFFF", "# c #000000", "r c #FF0000", "#r.")");
  ASSERT_TRUE(part);
  EXPECT_EQ(part->buffer(), nullptr);
  EXPECT_EQ(test::rowsOf(*part), (std::vector<std::string>{"#r."}));

  const auto blank = parseXpm(R"("2 2 2 1", ". c #FFFFFF", "x c None", ".x", "x.")");
  ASSERT_TRUE(blank);
  EXPECT_EQ(*blank, Picture(2, 2, kWhite));
  EXPECT_EQ(blank->buffer(), nullptr);

  std::string many = "\"300 1 300 2\"";
  std::string row;
  for (int i = 0; i < 300; ++i) {
    const std::string key{static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)};
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02X%02X00", i % 256, i / 256);
    many += ", \"" + key + " c " + colour + "\"";
    row += key;
  }
  many += ", \"" + row + "\"";
  const auto wide = parseXpm(many);
  ASSERT_TRUE(wide);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(wide->pixel(i, 0), rgb(i % 256, i / 256, 0)) << i;
}

// Icons keep "None" as transparent; parts read it as white.
TEST(Xpm, WithTransparencyNoneIsTransparentAndColoursOpaque) {
  const char* text = R"("3 1 3 1", "  c None", "# c #000000", "r c #FF0000", "# r")";
  const auto icon = parseXpmWithTransparency(text);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->pixel(0, 0), RgbaPicture::opaque(kBlack));
  EXPECT_EQ(icon->pixel(1, 0), RgbaPicture::kTransparent);
  EXPECT_EQ(icon->pixel(2, 0), RgbaPicture::opaque(kRed));
  EXPECT_EQ(test::rowsOf(*parseXpm(text)), (std::vector<std::string>{"#.r"}));
  EXPECT_FALSE(parseXpmWithTransparency(R"("2 1 1 1", ". c #FFFFFF", ".x")"));
}

TEST(Xpm, MalformedTextGivesNothing) {
  const char* cases[] = {
      "",
      R"("2 1 1 1")",                           // no colours, no rows
      R"("2 1 1 1", ". c #FFFFFF", ".")",       // short row
      R"("2 1 1 1", ". c #FFFFFF", ".x")",      // unknown key
      R"("2 1 1 1", ". c #FFFFF", "..")",       // bad colour
      R"("2 1 1 1", ". c #GGGGGG", "..")",      // not hex
      R"("0 1 1 1", ". c #FFFFFF", "")",        // empty picture
      R"("99999 1 1 1", ". c #FFFFFF", "..")",  // absurd size
      R"("2 1 1 9", ". c #FFFFFF", "..")",      // absurd key length
      R"("2 1 1 1", ". c #FFFFFF", ".)",        // unterminated string
  };
  for (const char* text : cases) {
    EXPECT_FALSE(parseXpm(text)) << text;
    EXPECT_FALSE(parseXpmWithTransparency(text)) << text;
  }
}

}  // namespace
}  // namespace dolvane
