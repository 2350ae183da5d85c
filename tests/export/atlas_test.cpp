/*
 * Checks the JSON atlas that goes with an exported picture: frame rectangles, names, tags,
 * animations and meta data. Each test builds pictures in memory, passes them to a layout function
 * with a scale and often a spacing, then reads the text from atlasJson back as JSON or looks at
 * the layout's tags and grid directly. The layout decides which cells are listed and where they
 * lie; atlasJson puts the base name before the tags and writes the text. Json here is
 * ordered_json, so key order survives parsing and counts in comparisons.
 */
#include "export/atlas.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/version.h"
#include "export/layouts.h"

namespace dolvane {
namespace {

using Json = nlohmann::ordered_json;

Json atlasOf(const ExportLayout& layout) { return Json::parse(atlasJson(layout, "hero", "hero.png")); }

Json rectOf(const Json& atlas, int n) { return atlas["frames"][std::to_string(n)]["frame"]; }

// The keys stand in the order the atlas writes them. ordered_json keeps its members in a list, so
// two objects with the same values in another order compare unequal.
Json rect(int x, int y, int w, int h) { return {{"x", x}, {"y", y}, {"w", w}, {"h", h}}; }

// Three 32 x 32 cells that show something: red, black and blue squares.
struct Views {
  // Layout functions take these by address or reference, so each test keeps its Views in a local
  // that lives as long as its layouts.
  Picture a{32, 32, kRed}, b{32, 32, kBlack}, c{32, 32, kBlue};
};

TEST(Atlas, FrameRectanglesAndSizeForEachKindScaleAndSpacing) {
  Views v;
  // The braces leave the other five slots null, and slot 1 is a gap between two filled ones.
  std::array<const Picture*, 8> slots{&v.a, nullptr, &v.b};
  Picture sheet(512, 512, kWhite);
  sheet.setPixel(300, 40, kBlack);  // place 3 (x 256, row 1), its second cell
  struct Case {
    const char* kind;
    int scale, spacing;
    ExportLayout layout;
    int frames;
    int lastFrame;
    Json lastRect;
    int w, h;
  };
  // A cell starts at spacing + index * (32 * scale + spacing). For the results at scale 2 and
  // spacing 3 the last of three is at 3 + 2 * 67 = 137 and the width is 3 + 3 * 67 = 204. The
  // strip has eight frames even with slots empty. The sheet lists the eight frames of its one
  // filled place, so its last is column 15 of row 1, at 3 + 15 * 67 = 1008 and 3 + 67 = 70, while
  // its size covers all 16 columns and rows.
  Case cases[] = {
      {"working", 1, 0, workingImageLayout(v.a, 1), 1, 0, rect(0, 0, 32, 32), 32, 32},
      {"working", 2, 3, workingImageLayout(v.a, 2), 1, 0, rect(0, 0, 64, 64), 64, 64},  // no spacing
      {"view", 1, 0, viewLayout(v.a, "side", 1, 0), 1, 0, rect(0, 0, 32, 32), 32, 32},
      {"view", 4, 2, viewLayout(v.a, "side", 4, 2), 1, 0, rect(2, 2, 128, 128), 132, 132},
      {"results", 1, 0, resultsLayout({&v.a, &v.b, &v.c}, 1, 0), 3, 2, rect(64, 0, 32, 32), 96, 32},
      {"results", 1, 3, resultsLayout({&v.a, &v.b, &v.c}, 1, 3), 3, 2, rect(73, 3, 32, 32), 108, 38},
      {"results", 2, 0, resultsLayout({&v.a, &v.b, &v.c}, 2, 0), 3, 2, rect(128, 0, 64, 64), 192, 64},
      {"results", 2, 3, resultsLayout({&v.a, &v.b, &v.c}, 2, 3), 3, 2, rect(137, 3, 64, 64), 204, 70},
      {"strip", 1, 0, stripLayout(slots, 1, 0), 8, 7, rect(224, 0, 32, 32), 256, 32},
      {"strip", 1, 3, stripLayout(slots, 1, 3), 8, 7, rect(248, 3, 32, 32), 283, 38},
      {"strip", 2, 0, stripLayout(slots, 2, 0), 8, 7, rect(448, 0, 64, 64), 512, 64},
      {"strip", 2, 3, stripLayout(slots, 2, 3), 8, 7, rect(472, 3, 64, 64), 539, 70},
      {"sheet", 1, 0, sheetLayout(sheet, 1, 0, kWhite), 8, 7, rect(480, 32, 32, 32), 512, 512},
      {"sheet", 1, 3, sheetLayout(sheet, 1, 3, kWhite), 8, 7, rect(528, 38, 32, 32), 563, 563},
      {"sheet", 2, 0, sheetLayout(sheet, 2, 0, kWhite), 8, 7, rect(960, 64, 64, 64), 1024, 1024},
      {"sheet", 2, 3, sheetLayout(sheet, 2, 3, kWhite), 8, 7, rect(1008, 70, 64, 64), 1075, 1075},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " scale " + std::to_string(c.scale) + " spacing " + std::to_string(c.spacing));
    const Json atlas = atlasOf(c.layout);
    EXPECT_EQ(atlas["frames"].size(), static_cast<std::size_t>(c.frames));
    EXPECT_EQ(rectOf(atlas, c.lastFrame), c.lastRect);
    EXPECT_EQ(atlas["meta"]["size"], (Json{{"w", c.w}, {"h", c.h}}));
    // Engines take meta.scale as the picture's resolution: the frames are the size the file says.
    EXPECT_EQ(atlas["meta"]["scale"], "1");
    // The enlargement is recorded in a field of its own. The source sizes below are in enlarged
    // pixels too, 64 at scale 2, so they agree with the frame's rectangle.
    EXPECT_EQ(atlas["meta"]["dolvane"]["exportScale"], c.scale);
    const Json& frame = atlas["frames"]["0"];
    const int side = 32 * c.scale;
    EXPECT_EQ(frame["sourceSize"], (Json{{"w", side}, {"h", side}}));
    EXPECT_EQ(frame["spriteSourceSize"], rect(0, 0, side, side));
  }
}

TEST(Atlas, FramesAreNamedInOrderWithTheFixedFieldsAndMeta) {
  Views v;
  const std::string text = atlasJson(resultsLayout({&v.a, &v.b, &v.c}, 1, 0), "hero", "hero.png");
  // Keys in a fixed order, two-space indent: the first lines read the same every time.
  const std::string start = "{\n  \"frames\": {\n    \"0\": {\n      \"frame\": {\n        \"x\": 0,\n";
  // Compared as text, before parsing, because the indentation is lost once the JSON is read.
  EXPECT_EQ(text.substr(0, start.size()), start);
  const Json atlas = Json::parse(text);
  std::vector<std::string> keys;
  // items() walks an ordered_json in the order written; the plain json type would give the keys
  // sorted, with animations first.
  for (const auto& [key, value] : atlas.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"frames", "animations", "meta"}));
  const Json& f = atlas["frames"]["1"];
  EXPECT_EQ(f["rotated"], false);
  EXPECT_EQ(f["trimmed"], false);
  EXPECT_EQ(f["duration"], 100);
  const Json& meta = atlas["meta"];
  EXPECT_EQ(meta["app"], "Dolvane");
  EXPECT_EQ(meta["version"], kVersionText);
  EXPECT_EQ(meta["image"], "hero.png");
  EXPECT_EQ(meta["format"], "RGBA8888");
  // Tag 1 is the back view, a range of one frame. Parsing the expected text fixes its key order as
  // well as its values.
  EXPECT_EQ(meta["frameTags"][1], Json::parse(R"({"name":"hero_back","from":1,"to":1,"direction":"forward"})"));
  EXPECT_EQ(meta["dolvane"], (Json{{"version", kVersionText}, {"source", "results"}, {"exportScale", 1}}));
}

// The atlas is written in one pass, as the JSON library would write it with a
// two-space indent: readers that compare files see no difference. Names that JSON
// must escape, and names of more than ASCII, included.
TEST(Atlas, IsWrittenAsTheJsonLibraryWouldIndentIt) {
  Views v;
  // With no slot filled the strip still has eight frames but no tag, so the empty tag list and the
  // empty animations object must also be written as the library writes them.
  std::array<const Picture*, 8> none{};
  const std::vector<Picture> crowd(9, Picture(32, 32, kRed));
  const struct {
    ExportLayout layout;
    const char* base;
  } cases[] = {
      {workingImageLayout(v.a, 1), "plain"},
      {stripLayout(none, 1, 0), "no frames tagged"},
      {resultsLayout({&v.a, &v.b, &v.c}, 2, 3), "quote \" and \\ backslash"},
      {charactersLayout(crowd, 4, 1, 0), "h\u00e9ros \t tab"},
      {sheetLayout(Picture(512, 512, kWhite), 1, 0, kWhite), "empty sheet"},
  };
  for (const auto& c : cases) {
    const std::string text = atlasJson(c.layout, c.base, std::string(c.base) + ".png");
    // Parsing into ordered_json keeps the keys in place, so the dump can differ from the text only
    // in spacing, escapes or the form of a value. The atlas ends in a newline, which dump does not
    // add.
    EXPECT_EQ(Json::parse(text).dump(2) + "\n", text) << c.base;
  }
}

// What an engine reads of each kind of export: the frame names in order, the tags
// (named after the file, so two files never share one) and the same groups as
// animations of frame names.
TEST(Atlas, FrameNamesTagsAndAnimationsOfEachKind) {
  Views v;
  // The empty slot 1 still belongs to the strip's tag, which runs from frame 0 to the last filled
  // slot, frame 2.
  std::array<const Picture*, 8> slots{&v.a, nullptr, &v.b};
  Picture sheet(512, 512, kWhite);
  sheet.setPixel(300, 40, kBlack);  // place 3
  // Two filled places give 16 frames: place 3 takes 0 to 7 and place 6 takes 8 to 15, whatever
  // lies between them on the sheet. A tag ends at the last filled cell, so place 3, marked in cell
  // 1, has frames 0 and 1, and place 6, marked in cell 0, has frame 8 alone.
  sheet.setPixel(10, 100, kBlack);  // place 6, its first cell
  const std::vector<Picture> crowd(6, Picture(32, 32, kRed));
  using Tags = std::vector<std::pair<std::string, std::vector<std::string>>>;
  struct Case {
    const char* source;
    ExportLayout layout;
    const char* base;
    int frames;
    Tags tags;
  } cases[] = {
      {"working image", workingImageLayout(v.a, 2), "hero", 1, {}},
      {"view", viewLayout(v.a, "side", 1, 0), "hero", 1, {{"hero_side", {"0"}}}},
      {"results",
       resultsLayout({&v.a, &v.b, &v.c}, 4, 2),
       "hero",
       3,
       {{"hero_front", {"0"}}, {"hero_back", {"1"}}, {"hero_side", {"2"}}}},
      {"strip", stripLayout(slots, 1, 0), "walk", 8, {{"walk_strip", {"0", "1", "2"}}}},
      {"sheet",
       sheetLayout(sheet, 1, 0, kWhite),
       "sheet",
       16,
       {{"sheet_strip 3", {"0", "1"}}, {"sheet_strip 6", {"8"}}}},
      {"characters",
       charactersLayout(crowd, 4, 1, 0),
       "crowd",
       6,
       {{"crowd_character0_front", {"0"}},
        {"crowd_character0_back", {"1"}},
        {"crowd_character0_side", {"2"}},
        {"crowd_character0", {"0", "1", "2"}},
        {"crowd_character1_front", {"3"}},
        {"crowd_character1_back", {"4"}},
        {"crowd_character1_side", {"5"}},
        {"crowd_character1", {"3", "4", "5"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Json atlas = Json::parse(atlasJson(c.layout, c.base, std::string(c.base) + ".png"));
    std::vector<std::string> names;
    for (const auto& [name, frame] : atlas["frames"].items()) names.push_back(name);
    // Names count up from 0 without gaps and in written order, so in the sheet's atlas "10"
    // follows "9" and not "1", as it would in a sorted map.
    std::vector<std::string> counting(static_cast<std::size_t>(c.frames));
    for (std::size_t n = 0; n < counting.size(); ++n) counting[n] = std::to_string(n);
    EXPECT_EQ(names, counting);

    // Tags and animations hold the same groups in two forms. Both are turned into lists of frame
    // names, so one expected value serves for the two, and the order of the groups is checked as
    // well.
    Tags fromTags, fromAnimations;
    for (const Json& t : atlas["meta"]["frameTags"]) {
      std::vector<std::string> frames;
      for (int n = t["from"]; n <= t["to"].get<int>(); ++n) frames.push_back(std::to_string(n));
      fromTags.emplace_back(t["name"], frames);
      EXPECT_EQ(t["direction"], "forward");
    }
    for (const auto& [name, frames] : atlas["animations"].items())
      fromAnimations.emplace_back(name, frames.get<std::vector<std::string>>());
    EXPECT_EQ(fromTags, c.tags);
    EXPECT_EQ(fromAnimations, c.tags);
    // The working image has no groups, and items() over a null or an empty array would give the
    // same empty list as an empty object. This check tells them apart.
    EXPECT_TRUE(atlas["animations"].is_object());
    EXPECT_EQ(atlas["meta"]["dolvane"]["source"], c.source);
    EXPECT_EQ(atlas["meta"]["scale"], "1");
  }
}

// The tag starts at slot 0 even when the first filled slot comes later, so a lone picture in slot
// 7 gives 0 to 7. Empty slots in between are included, and with no slot filled there is no tag.
// The names have no file prefix yet, as atlasJson adds it.
TEST(Atlas, StripTagEndsAtTheLastFilledSlot) {
  Views v;
  EXPECT_EQ(stripLayout({&v.a, nullptr, &v.b, nullptr, nullptr, &v.c}, 1, 0).tags,
            (std::vector<AtlasTag>{{"strip", 0, 5}}));
  EXPECT_EQ(stripLayout({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &v.a}, 1, 0).tags,
            (std::vector<AtlasTag>{{"strip", 0, 7}}));
  EXPECT_TRUE(stripLayout({}, 1, 0).tags.empty());
}

TEST(Atlas, SheetListsFilledPlacesInFillOrderWithTheirTags) {
  Picture sheet(512, 512, kWhite);
  // Sets one black pixel inside the given cell of a place. Places go two to a row, each eight
  // cells or 256 pixels wide: place 5 is the right half of row 2, so its cell 0 gets x 261 and y
  // 71. The offsets 5 and 7 stay within the 32-pixel cell.
  auto mark = [&sheet](int place, int cell) {
    sheet.setPixel((place % 2) * 256 + cell * 32 + 5, (place / 2) * 32 + 7, kBlack);
  };
  mark(0, 0);
  mark(0, 2);
  mark(1, 7);
  mark(5, 0);
  // Frames are numbered over the filled places alone: places 0, 1 and 5 take 0 to 7, 8 to 15 and
  // 16 to 23. A tag runs from the place's first cell to its last marked one, so the unmarked cell
  // 1 of place 0 stays inside 0 to 2, and place 1, marked in cell 7 alone, has all eight.
  const ExportLayout layout = sheetLayout(sheet, 1, 0, kWhite);
  EXPECT_EQ(layout.tags, (std::vector<AtlasTag>{{"strip 0", 0, 2}, {"strip 1", 8, 15}, {"strip 5", 16, 16}}));
  const Json atlas = atlasOf(layout);
  ASSERT_EQ(atlas["frames"].size(), 24u);
  EXPECT_EQ(rectOf(atlas, 0), rect(0, 0, 32, 32));
  EXPECT_EQ(rectOf(atlas, 8), rect(256, 0, 32, 32));
  EXPECT_EQ(rectOf(atlas, 15), rect(480, 0, 32, 32));
  EXPECT_EQ(rectOf(atlas, 16), rect(256, 64, 32, 32));
  EXPECT_EQ(rectOf(atlas, 23), rect(480, 64, 32, 32));
  // The whole sheet is in the picture, listed or not.
  EXPECT_EQ(layout.cells.size(), 256u);
  // With no key every place shows something.
  EXPECT_EQ(sheetLayout(sheet, 1, 0, std::nullopt).tags.size(), 32u);
}

// Three views make a character, whose tags come as front, back, side and then the whole. The four
// columns do not follow that grouping: character 1 starts in the last column of the first row, and
// frame 4 begins the next row at y 32.
TEST(Atlas, CharactersAreTaggedByViewAndWhole) {
  std::vector<Picture> views(6, Picture(32, 32, kRed));
  const ExportLayout layout = charactersLayout(views, 4, 1, 0);
  EXPECT_EQ(layout.grid.width(), 128);
  EXPECT_EQ(layout.grid.height(), 64);
  EXPECT_EQ(layout.tags, (std::vector<AtlasTag>{{"character0_front", 0, 0},
                                                {"character0_back", 1, 1},
                                                {"character0_side", 2, 2},
                                                {"character0", 0, 2},
                                                {"character1_front", 3, 3},
                                                {"character1_back", 4, 4},
                                                {"character1_side", 5, 5},
                                                {"character1", 3, 5}}));
  EXPECT_EQ(rectOf(atlasOf(layout), 4), rect(0, 32, 32, 32));
  // Fewer frames than columns: the row is only as wide as the frames.
  EXPECT_EQ(charactersLayout(std::vector<Picture>(3, Picture(32, 32)), 24, 1, 0).grid.width(), 96);
}

}  // namespace
}  // namespace dolvane
