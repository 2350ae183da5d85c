// Part colours at a build and a random build, the rows of the colour window and its settings.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "colours/chosen_colours.h"
#include "editor/tones.h"
#include "parts/parts_fixtures.h"
#include "platform/rnd.h"
#include "support/features.h"
#include "support/hostile_inputs.h"
#include "support/time_limits.h"

namespace dolvane {
namespace {

constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kGreen = rgb(0, 255, 0);

// Head and torso share red and yellow, on rows of their own so no part covers the other;
// the side pictures carry them one column further right. Every other part is blank.
Picture sharedColours(int firstRow, int shift) {
  Picture p(32, 32, kWhite);
  for (int x = 2; x < 8; ++x) {
    p.setPixel(x + shift, firstRow, kRed);
    p.setPixel(x + shift, firstRow + 1, kYellow);
  }
  p.setPixel(1 + shift, firstRow, kBlack);
  return p;
}

struct Rig {
  test::FeatureHarness f{true, BuiltInLists{}};
  MainPainter& m = f.h.model;
  Picture headFront = sharedColours(2, 0), headSide = sharedColours(2, 1);
  Picture torsoFront = sharedColours(10, 0), torsoSide = sharedColours(10, 1);
  Rig() {
    m.parts.slot(rowOf(PartCategory::head).frontBase).setPicture(headFront);
    m.parts.slot(rowOf(PartCategory::head).sideBase).setPicture(headSide);
    m.parts.slot(rowOf(PartCategory::torso).frontBase).setPicture(torsoFront);
    m.parts.slot(rowOf(PartCategory::torso).sideBase).setPicture(torsoSide);
  }
  std::array<Picture, 3> build() {
    m.builder.Command8_Click();
    return {m.parts.slot(0).image(), m.parts.slot(1).image(), m.parts.slot(2).image()};
  }
};

TEST(PartColours, AMappingRedrawsExactlyThatCategorysPixelsInEveryView) {
  using Mapping = std::vector<std::tuple<PartCategory, Colour, Colour>>;
  struct Case {
    const char* name;
    Mapping mapping;
  } cases[] = {
      {"head red to blue", {{PartCategory::head, kRed, kBlue}}},
      {"torso red to blue", {{PartCategory::torso, kRed, kBlue}}},
      // At once: red becomes yellow and yellow green, never red green.
      {"head red to yellow, yellow to green",
       {{PartCategory::head, kRed, kYellow}, {PartCategory::head, kYellow, kGreen}}},
      {"both, in different colours", {{PartCategory::head, kRed, kBlue}, {PartCategory::torso, kYellow, kBlack}}},
      {"a colour no part has", {{PartCategory::legs, kRed, kBlue}}},
  };
  for (const Case& c : cases) {
    Rig r;
    const auto plain = r.build();
    for (const auto& [category, from, to] : c.mapping) r.f.colours.mapping.set(category, from, to);
    const auto mapped = r.build();
    for (int view = 0; view < 3; ++view) {
      Picture expected = plain[view];
      for (PartCategory category : {PartCategory::head, PartCategory::torso}) {
        const bool side = view == 2;
        const Picture& part =
            category == PartCategory::head ? (side ? r.headSide : r.headFront) : (side ? r.torsoSide : r.torsoFront);
        for (int y = 0; y < 32; ++y)
          for (int x = 0; x < 32; ++x)
            if (part.uncheckedPixel(x, y) != kWhite)
              expected.setPixel(x, y, r.f.colours.mapping.drawnIn(category, part.uncheckedPixel(x, y)));
      }
      EXPECT_EQ(mapped[view], expected) << c.name << ", view " << view;
    }
    EXPECT_EQ(r.m.canvas.workingImage.image(), mapped[0]) << c.name;
    // The part pictures stay as they were.
    EXPECT_EQ(*r.m.parts.slot(rowOf(PartCategory::head).frontBase).picture(), r.headFront) << c.name;
    EXPECT_EQ(*r.m.parts.slot(rowOf(PartCategory::torso).sideBase).picture(), r.torsoSide) << c.name;
  }
}

TEST(PartColours, NeitherTheTransparentColourNorBlackIsListedAndTheKeyStaysTransparent) {
  Rig r;
  r.f.colours.followChoices();
  const auto& head = r.f.colours.rows()[indexOf(PartCategory::head)];
  ASSERT_EQ(head.count, 2);
  EXPECT_EQ(head.entries[0].own, kRed);
  EXPECT_EQ(head.entries[1].own, kYellow);
  EXPECT_EQ(head.entries[0].ownBox.backColour(), kRed);
  EXPECT_FALSE(head.entries[2].visible);
  // A mapping from the key, as a file may hold, leaves the transparent pixels transparent.
  r.f.colours.mapping.set(PartCategory::head, kWhite, kBlue);
  const auto plain = Rig().build();
  EXPECT_EQ(r.build(), plain);
}

TEST(PartColours, AMappingOfBlackFromAFileShowsAsAnEntryAndCanBeTakenBack) {
  Rig r;
  r.f.colours.followChoices();
  r.f.colours.mapping.set(PartCategory::head, kBlack, kBlue);  // as opening a character file does
  r.f.colours.followChoices();
  const auto& head = r.f.colours.rows()[indexOf(PartCategory::head)];
  ASSERT_EQ(head.count, 3);
  EXPECT_EQ(head.entries[2].own, kBlack);
  EXPECT_EQ(head.entries[2].drawnBox.backColour(), kBlue);
  // Right on "drawn in" draws it in itself again: the entry goes with the mapping.
  r.f.colours.Drawn_MouseDown(indexOf(PartCategory::head), 2, 2, 0);
  EXPECT_TRUE(r.f.colours.mapping.of(PartCategory::head).empty());
  EXPECT_EQ(head.count, 2);
}

TEST(PartColours, AMappingToTheTransparentColourIsRefusedHoweverItIsChosen) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> choose;
  } cases[] = {
      {"left click with the left colour",
       [](Rig& r) {
         r.m.palette.setLeftColour(kWhite);
         r.f.colours.Drawn_MouseDown(0, 0, 1, 0);
       }},
      {"a tone",
       [](Rig& r) {
         // With another key white is a colour of the part too: find red's entry.
         r.m.palette.setRightColour(toneUp50(kBlue));
         r.f.colours.followChoices();
         const auto& head = r.f.colours.rows()[indexOf(PartCategory::head)];
         int red = 0;
         while (red < head.count && head.entries[static_cast<std::size_t>(red)].own != kRed) ++red;
         r.f.colours.Tone_MouseDown(0, red, 1, 1);
       }},
      {"the colour dialog",
       [](Rig& r) {
         r.f.h.colour.answer = kWhite;
         r.f.colours.Drawn_MouseDown(0, 0, 2, 1);
       }},
  };
  for (const Case& c : cases) {
    Rig r;
    r.f.colours.followChoices();
    r.f.colours.mapping.set(PartCategory::head, kRed, kBlue);
    c.choose(r);
    EXPECT_EQ(r.f.colours.mapping.drawnIn(PartCategory::head, kRed), kBlue) << c.name;
    ASSERT_EQ(r.f.h.messages.notices.size(), 1u) << c.name;
    EXPECT_EQ(r.f.h.messages.notices[0].prompt,
              "A part colour cannot be drawn in the transparent colour: its pixels would vanish.");
  }
}

TEST(PartColours, TheSwatchesSetTonesAndResetAMapping) {
  Rig r;
  PartColours& pc = r.f.colours;
  pc.followChoices();
  auto& red = pc.rows()[indexOf(PartCategory::head)].entries[0];
  r.m.palette.setLeftColour(kBlue);
  pc.Drawn_MouseDown(0, 0, 1, 0);
  EXPECT_EQ(red.drawnBox.backColour(), kBlue);
  EXPECT_EQ(red.toneBoxes[0].backColour(), toneUp100(kBlue));
  // A darker tone twice: each tone is of the colour drawn now.
  pc.Tone_MouseDown(0, 0, 3, 1);
  pc.Tone_MouseDown(0, 0, 3, 1);
  EXPECT_EQ(pc.mapping.drawnIn(PartCategory::head, kRed), toneDown50(toneDown50(kBlue)));
  pc.Tone_MouseDown(0, 0, 0, 2);  // only the left button picks a tone
  EXPECT_EQ(pc.mapping.drawnIn(PartCategory::head, kRed), toneDown50(toneDown50(kBlue)));
  // Shift opens the dialog on the drawn colour.
  r.f.h.colour.answer = kGreen;
  pc.Drawn_MouseDown(0, 0, 1, 1);
  EXPECT_EQ(r.f.h.colour.startedOn, (std::vector<Colour>{toneDown50(toneDown50(kBlue))}));
  EXPECT_EQ(red.drawnBox.backColour(), kGreen);
  r.f.h.colour.answer.reset();
  pc.Drawn_MouseDown(0, 0, 1, 1);  // cancelled
  EXPECT_EQ(red.drawnBox.backColour(), kGreen);
  // Right click: drawn in itself again.
  pc.Drawn_MouseDown(0, 0, 2, 0);
  EXPECT_EQ(red.drawnBox.backColour(), kRed);
  EXPECT_TRUE(pc.mapping.empty());
  // Entries beyond the row's colours do nothing.
  pc.Drawn_MouseDown(0, 2, 1, 0);
  pc.Drawn_MouseDown(11, 0, 1, 0);
  EXPECT_TRUE(pc.mapping.empty());
}

TEST(PartColours, RowsFollowTheVariantsAndMappingsWaitForTheirColour) {
  Rig r;
  PartColours& pc = r.f.colours;
  Picture other(32, 32, kWhite);
  other.setPixel(0, 0, kGreen);
  r.m.parts.slot(rowOf(PartCategory::head).frontBase + 1).setPicture(other);
  pc.followChoices();
  r.m.palette.setLeftColour(kBlue);
  pc.Drawn_MouseDown(0, 0, 1, 0);  // head red to blue

  r.m.catalogue.Option1_Click(1);
  pc.followChoices();
  const auto& head = pc.rows()[indexOf(PartCategory::head)];
  ASSERT_EQ(head.count, 1);
  EXPECT_EQ(head.entries[0].own, kGreen);
  EXPECT_EQ(head.entries[0].drawnBox.backColour(), kGreen);

  r.m.catalogue.Option1_Click(0);
  pc.followChoices();
  EXPECT_EQ(head.count, 2);
  EXPECT_EQ(head.entries[0].drawnBox.backColour(), kBlue);
  // A part edited in its slot shows its new colours.
  r.m.parts.slot(rowOf(PartCategory::head).frontBase).pset(0, 31, kGreen);
  pc.followChoices();
  EXPECT_EQ(head.count, 3);
  EXPECT_EQ(head.entries[2].own, kGreen);

  pc.mapping.set(PartCategory::legs, kRed, kBlue);
  pc.Command1_Click();
  EXPECT_TRUE(pc.mapping.empty());
  EXPECT_EQ(head.entries[0].drawnBox.backColour(), kRed);
}

// The real generator, counting its draws.
struct CountingRnd : RandomSource {
  Rnd rnd;
  int drawn = 0;
  float next() override {
    ++drawn;
    return rnd.next();
  }
};

struct RandomRun {
  test::Harness h{false};
  CountingRnd rnd;
  MainPainter m{
      Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
      test::builtInFromSourceTree()};
  std::optional<test::JoinedPartColours> colours;
  explicit RandomRun(bool withColours) {
    if (withColours) colours.emplace(m);
    m.Form_Load();
  }
  std::vector<Picture> click() {
    m.randomBuild.Command9_Click();
    return {m.parts.slot(0).image(), m.parts.slot(1).image(), m.parts.slot(2).image(), m.canvas.view.image()};
  }
};

TEST(PartColours, RandomColoursOffGiveTheRandomBuildOfToday) {
  RandomRun today(false), off(true);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(off.click(), today.click()) << i;
    EXPECT_EQ(off.m.catalogue.frontSlot, today.m.catalogue.frontSlot) << i;
    EXPECT_EQ(off.rnd.drawn, today.rnd.drawn) << i;
  }
  EXPECT_TRUE(off.colours->mapping.empty());
}

TEST(PartColours, RandomColoursDrawAfterTheVariantsAColourForEachColour) {
  RandomRun today(false), on(true);
  on.colours->Check1_Click(true);
  for (int i = 0; i < 3; ++i) {
    today.rnd.drawn = on.rnd.drawn = 0;
    today.click();
    on.click();
    EXPECT_EQ(on.m.catalogue.frontSlot, today.m.catalogue.frontSlot) << i;
    int colours = 0;
    for (const auto& row : kCatalogue) {
      const auto own = chosenColours(on.m.parts, on.m.catalogue, row.category, kWhite);
      colours += static_cast<int>(own.size());
      for (Colour c : own) {
        const Colour drawn = on.colours->mapping.drawnIn(row.category, c);
        bool inPalette = drawn == c;
        for (const Surface& box : on.m.palette.paletteBoxes) inPalette |= box.backColour() == drawn;
        EXPECT_TRUE(inPalette) << test::nameOf(row.category);
      }
    }
    EXPECT_EQ(on.rnd.drawn, today.rnd.drawn + colours) << i;
    // Keep both generators in step for the next character.
    for (int k = 0; k < colours; ++k) today.rnd.next();
  }
  EXPECT_FALSE(on.colours->mapping.empty());
  EXPECT_NE(on.m.parts.slot(0).image(), today.m.parts.slot(0).image());
}

TEST(PartColours, TheWindowsStateIsKeptInTheSettings) {
  test::MemorySettings kept;
  {
    Rig r;
    r.f.colours.Check1_Click(true);
    r.f.colours.mapping.set(PartCategory::helmets, kYellow, rgb(1, 2, 3));
    r.f.colours.mapping.set(PartCategory::head, kRed, kBlue);
    r.m.Form_QueryUnload();
    kept = r.f.h.settings;
  }
  EXPECT_EQ(kept.values["Dolvane/PartColours/randomColours"], "1");
  EXPECT_EQ(kept.values["Dolvane/PartColours/mapping"],
            R"({"head":{"#FF0000":"#0000FF"},"helmets":{"#FFFF00":"#010203"}})");
  test::FeatureHarness next(false, BuiltInLists{});
  next.h.settings = kept;
  next.h.model.Form_Load();
  EXPECT_TRUE(next.colours.randomColours);
  EXPECT_EQ(next.colours.mapping.drawnIn(PartCategory::helmets, kYellow), rgb(1, 2, 3));
  EXPECT_EQ(next.colours.mapping.drawnIn(PartCategory::head, kRed), kBlue);

  // A stored value that is not JSON, or no value, or one nested far too deep to be
  // a mapping: no mapping, random colours off.
  const std::string deep = R"({"head": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // A megabyte of keys, none a category, is read and left out at once.
  const std::string keys = test::withManyKeys(R"({"head": {}})", 1024 * 1024);
  for (const char* stored : {"{not json", "[]", "", deep.c_str(), keys.c_str()}) {
    const auto start = std::chrono::steady_clock::now();
    test::FeatureHarness bad(false, BuiltInLists{});
    if (*stored) bad.h.settings.values["Dolvane/PartColours/mapping"] = stored;
    bad.h.model.Form_Load();
    EXPECT_TRUE(bad.colours.mapping.empty()) << stored;
    EXPECT_FALSE(bad.colours.randomColours) << stored;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(test::withinMs(2000)));
  }
}

}  // namespace
}  // namespace dolvane
