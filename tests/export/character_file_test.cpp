/*
 * Checks the character file at two levels: the JSON text that characterJson writes and
 * parseCharacter reads, and the menu commands that save and open such files in the window. The
 * text tests compare written text, round trips and the exact message for a bad file, which is
 * mostly a valid one with a value changed. The window tests use fakes for the dialog, the stored
 * files and the messages, and a dialog's answers have to be set before the command that asks for
 * them. Opening either puts the whole character in place and builds it, or tells one problem and
 * changes nothing.
 */
#include "export/character_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "colours/chosen_colours.h"
#include "export/character_state.h"
#include "support/export_fakes.h"
#include "support/features.h"
#include "support/hostile_inputs.h"
#include "support/time_limits.h"

namespace dolvane {
namespace {

// No value occurs twice within a list, so two categories swapped in writing or reading would show.
// The lists also touch the limits: variant 11, and orders -1 and 10. The three bytes of the colour
// differ for the same reason.
Character sample() {
  Character c;
  c.variants = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
  c.front = {6, 7, 8, 3, 4, 2, 1, 5, 9, 10};
  c.back = {4, -1, 3, 6, 5, 7, 8, 10, 2, 1};
  c.transparent = rgb(0x12, 0xAB, 0xEF);
  c.set = "/home/me/parts/";
  return c;
}

TEST(CharacterFile, WritesKeysInAFixedOrderAndReadsBackTheSame) {
  const std::string text = characterJson(sample());
  const std::string expectedStart =
      "{\n"
      "  \"format\": \"dolvane-character\",\n"
      "  \"version\": 1,\n"
      "  \"set\": \"/home/me/parts/\",\n"
      "  \"parts\": {\n"
      "    \"head\": 1,\n"
      "    \"face\": 2,\n"
      "    \"arms\": 3,\n"
      "    \"feet\": 4,\n"
      "    \"torso\": 5,\n"
      "    \"legs\": 6,\n"
      "    \"hair\": 7,\n"
      "    \"helmets\": 8,\n"
      "    \"shields\": 9,\n"
      "    \"weapons\": 11\n"
      "  },\n"
      "  \"order\": {\n"
      "    \"front\": {\n"
      "      \"head\": 6,\n";
  // The start and the end are compared as text; the middle is covered by reading the whole back
  // below.
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedEnd =
      "      \"weapons\": 1\n"
      "    }\n"
      "  },\n"
      "  \"transparent\": \"#12ABEF\"\n"
      "}\n";
  // Without this a shorter text would make the unsigned subtraction below wrap round, and substr
  // would throw instead of failing the check.
  ASSERT_GE(text.size(), expectedEnd.size());
  EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
  const CharacterRead read = parseCharacter(text);
  // The optional must hold a character before it is dereferenced, so a failed read ends the test
  // here and shows its problem.
  ASSERT_TRUE(read.character) << read.problem;
  EXPECT_EQ(*read.character, sample());
}

Character coloured() {
  Character c = sample();
  c.colours.set(PartCategory::torso, rgb(0xC0, 0xC0, 0xC0), rgb(0x80, 0x10, 0x20));
  c.colours.set(PartCategory::torso, rgb(0xFF, 0xFF, 0), rgb(0, 0, 0x0A));
  // Set after torso but expected before it in the file: the colours are written in the order of
  // the categories, not in the order they were set.
  c.colours.set(PartCategory::head, rgb(1, 2, 3), rgb(0xAB, 0xCD, 0xEF));
  return c;
}

TEST(CharacterFile, PartColoursAreWrittenLastOnlyWhenThereAreSomeAndReadBack) {
  // Without part colours the text must end right after "transparent", with no empty "colours"
  // object. In the other case small bytes keep their leading zeros: (0, 0, 0x0A) is "#00000A".
  const struct {
    Character character;
    std::string end;
  } cases[] = {
      {sample(), "  \"transparent\": \"#12ABEF\"\n}\n"},
      {coloured(),
       "  \"transparent\": \"#12ABEF\",\n"
       "  \"colours\": {\n"
       "    \"head\": {\n"
       "      \"#010203\": \"#ABCDEF\"\n"
       "    },\n"
       "    \"torso\": {\n"
       "      \"#C0C0C0\": \"#801020\",\n"
       "      \"#FFFF00\": \"#00000A\"\n"
       "    }\n"
       "  }\n"
       "}\n"},
  };
  for (const auto& c : cases) {
    const std::string text = characterJson(c.character);
    ASSERT_GE(text.size(), c.end.size());
    EXPECT_EQ(text.substr(text.size() - c.end.size()), c.end);
    const CharacterRead read = parseCharacter(text);
    ASSERT_TRUE(read.character) << read.problem;
    EXPECT_EQ(*read.character, c.character);
  }
}

// A valid file with one value replaced through a JSON pointer, or removed.
std::string withValue(const std::string& pointer, const char* value) {
  // A value at a key that is not there yet adds it, as "/colours" does, since sample() has no part
  // colours. A null value removes the key through its parent object, so the parent has to exist.
  auto j = nlohmann::ordered_json::parse(characterJson(sample()));
  const nlohmann::ordered_json::json_pointer p(pointer);
  if (value)
    j[p] = nlohmann::ordered_json::parse(value);
  else
    j[p.parent_pointer()].erase(p.back());
  return j.dump();
}

// For a fault that takes two changes at once, such as a new transparent colour and a part colour
// mapped onto it. That case shows the check uses the transparent colour of the file being read.
// Unlike withValue, this cannot remove a key.
std::string withValues(std::initializer_list<std::pair<const char*, const char*>> values) {
  auto j = nlohmann::ordered_json::parse(characterJson(sample()));
  for (const auto& [pointer, value] : values)
    j[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
  return j.dump();
}

TEST(CharacterFile, BadFilesNameTheFirstProblem) {
  // The large numbers are picked for what a careless cast would make of them. 18446744073709551615
  // is 2^64 - 1 and would turn into -1, a valid order. 4294967297 is 2^32 + 1 and would turn into
  // variant 1 if cut to 32 bits. 18446744073709551617 is past any 64-bit integer, so the parser
  // holds it as a floating-point number, and the message shows it as 1.8446744073709552e+19.
  const struct {
    std::string text;
    // Long values are cut in the message after 60 characters, the opening quote included: the
    // quote, 59 letters, then an ellipsis.
    std::string problem;
  } cases[] = {
      {"not json {", "not a JSON file"},
      {"[1, 2]", "not a character file: a JSON object was expected"},
      {withValue("/format", R"("sprite-sheet")"), R"("format" is "sprite-sheet", not "dolvane-character")"},
      {withValue("/format", nullptr), R"("format" is missing)"},
      {withValue("/version", "2"), R"("version" is 2, newer than this program reads (1))"},
      {withValue("/version", R"("1")"), R"("version" is "1", not a version number)"},
      {withValue("/parts/torso", nullptr), R"("parts.torso" is missing)"},
      {withValue("/parts", nullptr), R"("parts" is missing)"},
      {withValue("/parts/face", "12"), R"("parts.face" is 12, not a variant 0 to 11)"},
      {withValue("/parts/face", "-1"), R"("parts.face" is -1, not a variant 0 to 11)"},
      {withValue("/parts/face", "2.5"), R"("parts.face" is 2.5, not a variant 0 to 11)"},
      {withValue("/order/front/arms", "11"), R"("order.front.arms" is 11, not an order -1 to 10)"},
      {withValue("/order/back/weapons", "-2"), R"("order.back.weapons" is -2, not an order -1 to 10)"},
      {withValue("/order/back", "[]"), R"("order.back" is [], not an object)"},
      // Numbers as written: past the signed range they must not wrap round into it.
      {withValue("/order/front/head", "18446744073709551615"),
       R"("order.front.head" is 18446744073709551615, not an order -1 to 10)"},
      {withValue("/order/back/legs", "-9223372036854775808"),
       R"("order.back.legs" is -9223372036854775808, not an order -1 to 10)"},
      {withValue("/parts/arms", "18446744073709551617"),
       R"("parts.arms" is 1.8446744073709552e+19, not a variant 0 to 11)"},
      {withValue("/parts/arms", "4294967297"), R"("parts.arms" is 4294967297, not a variant 0 to 11)"},
      {withValue("/version", "18446744073709551615"),
       R"("version" is 18446744073709551615, newer than this program reads (1))"},
      {withValue("/version", "0"), R"("version" is 0, not a version number)"},
      {withValue("/version", "-18"), R"("version" is -18, not a version number)"},
      {withValue("/transparent", R"("red")"), R"("transparent" is "red", not a colour "#RRGGBB")"},
      {withValue("/transparent", R"("#12345G")"), R"("transparent" is "#12345G", not a colour "#RRGGBB")"},
      {withValue("/colours", R"({"torso": {"#C0C0C0": "red"}})"),
       R"(colours: "torso": "#C0C0C0": "red": "red" is not a colour as #RRGGBB)"},
      {withValue("/colours", R"({"torso": {"#C0C0C0": "#801020", "C0C0C0": "#801020"}})"),
       R"(colours: "torso": "C0C0C0": "#801020": "C0C0C0" is not a colour as #RRGGBB)"},
      {withValue("/colours", R"({"tail": {}})"), R"(colours: "tail" is not a part category)"},
      // As the window refuses it: pixels drawn in the transparent colour would vanish.
      {withValue("/colours", R"({"torso": {"#C0C0C0": "#12ABEF"}})"),
       R"(colours: "torso": "#C0C0C0": "#12ABEF" is the transparent colour: its pixels would vanish)"},
      {withValues({{"/transparent", R"("#FF00FF")"}, {"/colours", R"({"arms": {"#000000": "#FF00FF"}})"}}),
       R"(colours: "arms": "#000000": "#FF00FF" is the transparent colour: its pixels would vanish)"},
      // Nesting that would overflow the stack when shown, and values too long for a message line.
      {R"({"format": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "not a character file: values are nested more than 64 levels deep"},
      {withValue("/set", (std::string(65, '[') + std::string(65, ']')).c_str()),
       "not a character file: values are nested more than 64 levels deep"},
      {withValue("/format", ('"' + std::string(60, 'x') + "\u00e9\"").c_str()),
       "\"format\" is \"" + std::string(59, 'x') + "\u2026, not \"dolvane-character\""},
      {withValue("/colours", ("{\"" + std::string(5000, 't') + "\": {}}").c_str()),
       "colours: \"" + std::string(59, 't') + "\u2026 is not a part category"},
  };
  for (const auto& c : cases) {
    const CharacterRead read = parseCharacter(c.text);
    EXPECT_FALSE(read.character) << c.text;
    // The exact wording is part of the check, since the window shows this text to the user after
    // the file's name.
    EXPECT_EQ(read.problem, c.problem) << c.text;
  }
}

// A valid file with `colours` as its part colours, put in as text.
std::string withColours(const std::string& colours) {
  // Cuts the text at its last brace, the one that closes the outer object, and adds the key there.
  // Going through ordered_json would be slow for a megabyte of keys, because it finds a key by
  // walking through those before it.
  std::string text = characterJson(sample());
  return text.substr(0, text.rfind('}')) + ",\"colours\": " + colours + "}";
}

// A megabyte of keys: read or refused at once, never in time that grows with the
// square of the key count.
TEST(CharacterFile, AMegabyteOfKeysIsReadOrRefusedWithinTwoSeconds) {
  // The first text has unknown keys at the top level and is read in spite of them; the second has
  // nothing else and fails on the first key needed. The third puts them among the part colours,
  // where an unknown name is refused, and leaves 1000 bytes of the limit for the rest of the file.
  const struct {
    std::string text;
    bool reads;
    std::string problem;
  } cases[] = {
      {test::withManyKeys(characterJson(coloured()), kCharacterMaxBytes), true, {}},
      {test::withManyKeys("{}", kCharacterMaxBytes), false, R"("format" is missing)"},
      {withColours(test::withManyKeys(R"({"torso": {}})", kCharacterMaxBytes - 1000)), false,
       R"(colours: "k0" is not a part category)"},
  };
  for (const auto& c : cases) {
    ASSERT_LE(c.text.size(), kCharacterMaxBytes);
    // The text has to come close to the limit, or a short one could meet the time without showing
    // anything about large files.
    ASSERT_GT(c.text.size(), kCharacterMaxBytes - 2000);
    // A steady clock is not moved by changes to the system time, so the difference is real time
    // passed.
    const auto start = std::chrono::steady_clock::now();
    const CharacterRead read = parseCharacter(c.text);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(ms, test::withinMs(2000));
    EXPECT_EQ(read.character.has_value(), c.reads) << read.problem;
    if (c.reads) {
      EXPECT_EQ(*read.character, coloured());
    }
    EXPECT_EQ(read.problem, c.problem);
  }
}

TEST(CharacterFile, UnknownKeysAreIgnoredAndTheSetIsOptional) {
  // This "colours" lies inside an unknown key, so it must not be taken for the part colours, even
  // though it is a list.
  std::string text = withValue("/palette", R"({"colours": [1, 2]})");
  text = nlohmann::ordered_json::parse(text).dump();
  auto j = nlohmann::ordered_json::parse(text);
  // An unknown part is passed over before its value is looked at: 99 would be out of range for a
  // known one. An unknown category under "colours" is refused instead.
  j["parts"]["tail"] = 99;
  j.erase("set");
  const CharacterRead read = parseCharacter(j.dump());
  ASSERT_TRUE(read.character) << read.problem;
  Character expected = sample();
  // A file that names no set is read as using the built-in one.
  expected.set = "built-in";
  EXPECT_EQ(*read.character, expected);
}

// The order of the members matters: the fakes and the reference are made from h.model, so h has to
// be built before them.
struct CharacterWindow : testing::Test {
  test::Harness h;
  test::ExportFakes x{h.model};
  MainPainter& m = h.model;
};

TEST_F(CharacterWindow, SavedChangedReopenedAndRebuilt) {
  m.catalogue.Option1_Click(3);
  m.catalogue.Option10_Click(11);
  // The list begins at -1, so entry i stands for order i - 1.
  m.catalogue.frontOrderBoxes[2].select(0);  // arms' front order -1
  // This order is typed instead of chosen from the list, to see that text in the box is saved and
  // comes back too.
  m.catalogue.backOrderBoxes[0].type("9");
  // The right colour is what the file keeps as the transparent colour, so opening the file has to
  // bring red back.
  m.palette.setRightColour(kRed);
  m.builder.Command8_Click();
  // Copies of the three results, taken before anything changes, to compare with what opening the
  // file builds.
  const std::array<Picture, 3> built{m.parts.slot(0).image(), m.parts.slot(1).image(), m.parts.slot(2).image()};
  const Character shown = characterShown(m);

  // Given without an ending, the name gets ".dolvane.json" added; the full name used for opening
  // further down is taken as it is.
  x.characterDialog.answers = {"/tmp/hero"};
  x.menu.characters.mnuSaveCharacter_Click();
  ASSERT_EQ(x.data.files.count("/tmp/hero.dolvane.json"), 1u);
  EXPECT_EQ(*parseCharacter(x.data.files["/tmp/hero.dolvane.json"]).character, shown);
  EXPECT_EQ(shown.set, "built-in");

  // Change everything the file holds, and the working image.
  m.catalogue.Option1_Click(0);
  m.catalogue.Option10_Click(0);
  m.catalogue.frontOrderBoxes[2].select(5);
  m.catalogue.backOrderBoxes[0].select(1);
  m.palette.setRightColour(kWhite);
  m.canvas.paintCell(3, 3, kBlue);
  m.canvas.commitWorkingImage();
  // The state undo has to return to after the file is opened. The blue cell makes it differ from
  // what the save left.
  const Picture before = m.canvas.workingImage.image();

  x.characterDialog.answers = {"/tmp/hero.dolvane.json"};
  x.menu.characters.mnuOpenCharacter_Click();
  EXPECT_TRUE(h.messages.notices.empty());
  EXPECT_EQ(characterShown(m), shown);
  EXPECT_EQ(m.catalogue.optionOn[0], 3);
  EXPECT_EQ(m.catalogue.backOrderBoxes[0].text, "9");
  EXPECT_EQ(m.palette.chosenColourBoxes[1].backColour(), kRed);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(m.parts.slot(r).image(), built[static_cast<std::size_t>(r)]) << r;
  // The build also puts the first result into the working image.
  EXPECT_EQ(m.canvas.workingImage.image(), built[0]);
  // Built as the button builds: undo gives back the working image from before.
  m.mnuUndo_Click();
  EXPECT_EQ(m.canvas.workingImage.image(), before);
}

// With part colours: the mapping is saved with the character, and opening a file
// puts the file's mapping in place, an empty one too, before the build.
TEST(CharacterWindowColours, SavedAndReopenedWithTheMappingTheBuildsDrawThrough) {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  test::ExportFakes x{m, &f.colours.mapping};
  // Built before any colour is mapped, as the picture to come back to once the mapping is empty
  // again.
  m.builder.Command8_Click();
  const Picture plain = m.parts.slot(0).image();
  for (PartCategory c : {PartCategory::torso, PartCategory::head}) {
    const std::vector<Colour> own = chosenColours(m.parts, m.catalogue, c, m.palette.rightColor);
    // front() on an empty vector is undefined, so the chosen part must have a colour of its own to
    // map.
    ASSERT_FALSE(own.empty());
    f.colours.mapping.set(c, own.front(), c == PartCategory::torso ? kRed : kBlue);
  }
  // A copy, because the mapping itself is emptied before the second save.
  const ColourMapping saved = f.colours.mapping;
  // The answers are used up in order, one for each save: first the file with colours, then the one
  // without.
  x.characterDialog.answers = {"/tmp/red", "/tmp/plain"};
  x.menu.characters.mnuSaveCharacter_Click();
  // Empties the mapping, so the second file is written without the "colours" key.
  f.colours.Command1_Click();
  x.menu.characters.mnuSaveCharacter_Click();
  EXPECT_EQ(x.data.files["/tmp/plain.dolvane.json"].find("colours"), std::string::npos);

  x.characterDialog.answers = {"/tmp/red.dolvane.json", "/tmp/plain.dolvane.json"};
  x.menu.characters.mnuOpenCharacter_Click();
  EXPECT_EQ(f.colours.mapping, saved);
  // The mapping is in place before the build, so the result is already drawn through it.
  EXPECT_NE(m.parts.slot(0).image(), plain);
  x.menu.characters.mnuOpenCharacter_Click();
  // A file without part colours means none at all: it clears the mapping the first file brought
  // and does not leave it standing.
  EXPECT_TRUE(f.colours.mapping.empty());
  EXPECT_EQ(m.parts.slot(0).image(), plain);
  EXPECT_TRUE(f.h.messages.notices.empty());
}

TEST_F(CharacterWindow, BadOrMissingFileIsToldAndChangesNothing) {
  // Variant 40 is out of range, so this file is found and fails in reading, while the second path
  // in the loop does not exist.
  x.data.files["/tmp/bad.dolvane.json"] = withValue("/parts/legs", "40");
  // Changes the shown character without a build, so both the choice and the older result have to
  // survive the failed opening.
  m.catalogue.Option6_Click(2);
  const Character before = characterShown(m);
  const Picture result = m.parts.slot(0).image();
  for (const char* path : {"/tmp/bad.dolvane.json", "/tmp/none.dolvane.json"}) {
    x.characterDialog.answers = {path};
    x.menu.characters.mnuOpenCharacter_Click();
    EXPECT_EQ(characterShown(m), before);
    EXPECT_EQ(m.parts.slot(0).image(), result);
  }
  // Both notices must be there before they are indexed.
  ASSERT_EQ(h.messages.notices.size(), 2u);
  EXPECT_EQ(h.messages.notices[0].prompt,
            R"(Could not open "/tmp/bad.dolvane.json": "parts.legs" is 40, not a variant 0 to 11)");
  EXPECT_EQ(h.messages.notices[1].prompt, R"(Could not open "/tmp/none.dolvane.json": No such file or directory)");
  EXPECT_EQ(h.messages.notices[0].title, "Dolvane");
  // Cancel changes nothing and tells nothing.
  x.menu.characters.mnuOpenCharacter_Click();
  x.menu.characters.mnuSaveCharacter_Click();
  EXPECT_EQ(h.messages.notices.size(), 2u);
  // Still just the bad file from the start: the cancelled save wrote nothing.
  EXPECT_TRUE(x.data.files.size() == 1);
}

TEST_F(CharacterWindow, FailedSaveIsToldAsASaveAndRecordsTheCustomSet) {
  // Makes the fake storage refuse the path under "/ro/", so the message carries the system's
  // reason for a failed write.
  x.data.failing = {"/ro/"};
  x.characterDialog.answers = {"/ro/hero.dolvane.json"};
  x.menu.characters.mnuSaveCharacter_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, R"(Could not save "/ro/hero.dolvane.json": Permission denied)");
  // The set is recorded by its path once loaded, and going back to the default tools changes it to
  // "built-in" again.
  m.customSets.customSetPath = "/sets/knight/";
  m.customSets.loadCustomSet();
  EXPECT_EQ(characterShown(m).set, "/sets/knight/");
  m.mnuToolDefault_Click();
  EXPECT_EQ(characterShown(m).set, "built-in");
}

// The window is given a name's bytes as the system has them; read as UTF-8, one in
// another encoding would name another file, so it is refused by its own bytes.
TEST_F(CharacterWindow, ANameThatIsNotUtf8IsRefusedAndNamesAreShownOnOneLine) {
  const Character before = characterShown(m);
  // The file is there under this very name, so the refusal comes from the name and not from a
  // missing file. A hex escape runs on over every hex digit that follows; the dot ends this one
  // after E9.
  x.data.files["/tmp/caf\xE9.dolvane.json"] = characterJson(sample());
  x.menu.characters.openCharacter("/tmp/caf\xE9.dolvane.json");
  // Nothing was asked of the storage: the name is checked before any attempt to read.
  EXPECT_TRUE(x.data.askedFor.empty());
  EXPECT_EQ(characterShown(m), before);
  x.menu.characters.openCharacter("/tmp/two\nlines.dolvane.json");
  ASSERT_EQ(h.messages.notices.size(), 2u);
  // In a raw string the backslash stands for itself, so the message must show the odd byte as the
  // four characters \xE9.
  EXPECT_EQ(h.messages.notices[0].prompt,
            R"(Could not open "/tmp/caf\xE9.dolvane.json": the name is not valid UTF-8, and only UTF-8 names can be )"
            "read and written");
  // rfind from position 0 tests how the text begins. The line break in the name is shown as a
  // backslash and an n, and the reason after the colon is left open.
  EXPECT_EQ(h.messages.notices[1].prompt.rfind(R"(Could not open "/tmp/two\nlines.dolvane.json": )", 0), 0u)
      << h.messages.notices[1].prompt;
}

}  // namespace
}  // namespace dolvane
