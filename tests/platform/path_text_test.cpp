#include "platform/path_text.h"

#include <gtest/gtest.h>

#include "export/file_names.h"

namespace dolvane {
namespace {

TEST(PathText, EndingsAreReadInAnyCaseAndAddedOnlyWhenNotExactlyThere) {
  const struct {
    const char* name;
    bool png, bmp;
    const char* atlas;
  } kinds[] = {
      {"X.png", true, false, "X.json"},     {"X.PNG", true, false, "X.json"},
      {"X.Png", true, false, "X.json"},     {"X.BMP", false, true, "X.BMP.json"},
      {"X.bmp", false, true, "X.bmp.json"}, {"png", false, false, "png.json"},
      {".png", true, false, ".json"},       {"X.png.jpg", false, false, "X.png.jpg.json"},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(hasPngEnding(k.name), k.png) << k.name;
    EXPECT_EQ(hasBmpEnding(k.name), k.bmp) << k.name;
    EXPECT_EQ(atlasPathFor(k.name), k.atlas) << k.name;
  }
  EXPECT_EQ(frameBaseOf("/out/Sheet.PNG"), "Sheet");
  // The window's Save rule: only the exact ending is kept.
  EXPECT_EQ(withPngExtension("sheet.png"), "sheet.png");
  EXPECT_EQ(withPngExtension("sheet.PNG"), "sheet.PNG.png");
  EXPECT_EQ(withEnding("hero", ".dolvane.json"), "hero.dolvane.json");
}

TEST(PathText, OnlyWellFormedUtf8IsAName) {
  const struct {
    const char* bytes;
    bool utf8;
  } cases[] = {
      {"cafe.png", true},
      {"caf\xC3\xA9.png", true},    // é
      {"\xF0\x9F\x99\x82", true},   // U+1F642
      {"a\nb", true},               // a control character is UTF-8 still
      {"caf\xE9.png", false},       // Latin-1 é
      {"\xC0\xAF", false},          // an overlong "/"
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xC3", false},              // cut short
      {"\xE2\x82", false},
      {"\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.utf8) << quotedName(c.bytes);
}

TEST(PathText, QuotedNamesAreOneLineAndTellEveryByte) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"out.png", R"("out.png")"},
      {"caf\xC3\xA9.png", "\"caf\xC3\xA9.png\""},
      {"caf\xE9.png", R"("caf\xE9.png")"},
      {"a\nb.png", R"("a\nb.png")"},
      {"a\tb\r", R"("a\tb\r")"},
      {std::string("a\0b", 3), R"("a\x00b")"},
      {"\x1B[31m\x7F", R"("\x1B[31m\x7F")"},
      {"next\xC2\x85line", R"("next\u0085line")"},
      {R"(back\slash "quoted")", R"("back\\slash \"quoted\"")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quotedName(c.name), c.shown);
    EXPECT_EQ(quotedName(c.name).find('\n'), std::string::npos);
  }
  EXPECT_EQ(quotedName("it's", '\''), R"('it\'s')");
  // A whole message keeps its text and loses only its line breaks.
  EXPECT_EQ(oneLine("Unknown option 'a\nb'. \\ stays"), R"(Unknown option 'a\nb'. \ stays)");
}

}  // namespace
}  // namespace dolvane
