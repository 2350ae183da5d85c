#include "parts/xpm.h"

#include <gtest/gtest.h>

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
  for (const char* text : cases) EXPECT_FALSE(parseXpm(text)) << text;
}

}  // namespace
}  // namespace dolvane
