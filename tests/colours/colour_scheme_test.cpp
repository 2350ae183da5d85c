#include "colours/colour_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "colours/part_colours.h"
#include "colours/scheme_colours.h"
#include "platform/rnd.h"
#include "support/features.h"

namespace dolvane {
namespace {

constexpr Colour kFill = rgb(224, 224, 224);

int lightness(Colour c) { return redOf(c) + greenOf(c) + blueOf(c); }

const ColourScheme::Group* groupOf(const ColourScheme& s, PartCategory c) {
  for (const auto& g : s.groups)
    if (std::find(g.categories.begin(), g.categories.end(), c) != g.categories.end()) return &g;
  return nullptr;
}

TEST(ColourScheme, TheBuiltInOneSharesSkinAndHasTheListsItShould) {
  const ColourScheme& s = builtInScheme();
  const auto* skin = groupOf(s, PartCategory::head);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin, groupOf(s, PartCategory::arms));
  EXPECT_GE(skin->colours.size(), 8u);
  // From pale to deep brown.
  const auto [pale, deep] = std::minmax_element(skin->colours.begin(), skin->colours.end(),
                                                [](Colour a, Colour b) { return lightness(a) > lightness(b); });
  EXPECT_GT(lightness(*pale), 3 * 220);
  EXPECT_LT(lightness(*deep), 3 * 80);
  EXPECT_GE(groupOf(s, PartCategory::hair)->colours.size(), 8u);
  EXPECT_GE(groupOf(s, PartCategory::torso)->colours.size(), 12u);
  EXPECT_GE(groupOf(s, PartCategory::legs)->colours.size(), 12u);
  for (PartCategory c : {PartCategory::feet, PartCategory::helmets, PartCategory::shields, PartCategory::weapons})
    EXPECT_TRUE(groupOf(s, c)) << categoryName(c);
  EXPECT_FALSE(groupOf(s, PartCategory::face));
}

TEST(ColourScheme, ToneStepsKeepTheShadesInTheirOrderOfLightness) {
  // A fill, two darker shades, one lighter, and a colour whose lightness ties the darkest.
  const std::vector<Shade> shades = {
      {kFill, 40}, {rgb(160, 160, 160), 10}, {rgb(96, 96, 96), 5}, {rgb(240, 240, 240), 3}, {rgb(128, 64, 96), 2}};
  for (Colour base : {rgb(91, 110, 225), rgb(255, 227, 207), rgb(36, 28, 28), kWhite}) {
    const auto tones = schemeTones(shades, base, kWhite);
    ASSERT_EQ(tones.size(), shades.size());
    for (const auto& [from, to] : tones) {
      EXPECT_NE(to, kWhite) << "the transparent colour is never a target";
      if (from == kFill && base != kWhite) {
        EXPECT_EQ(to, base);
      }
    }
    for (const auto& [a, ta] : tones)
      for (const auto& [b, tb] : tones)
        if (lightness(a) < lightness(b)) {
          EXPECT_LE(lightness(ta), lightness(tb)) << std::hex << base;
        }
  }
  // For a mid base each level is its own step of 50 on every channel.
  const Colour mid = rgb(120, 110, 130);
  const auto tones = schemeTones(shades, mid, kWhite);
  EXPECT_EQ(tones[1].second, rgb(70, 60, 80));
  EXPECT_EQ(tones[2].second, rgb(20, 10, 30));
  EXPECT_EQ(tones[3].second, rgb(170, 160, 180));
  EXPECT_EQ(tones[4].second, tones[2].second);
  // Without the light grey, the most used shade takes the base.
  const auto weapon =
      schemeTones({{rgb(192, 255, 255), 30}, {rgb(128, 128, 128), 20}, {rgb(64, 64, 64), 5}}, mid, kWhite);
  EXPECT_EQ(weapon[0].second, mid);
  EXPECT_EQ(weapon[2].second, rgb(20, 10, 30));
}

// The window's model and its part colours drawing from the program's generator.
struct SchemeRig {
  test::FeatureHarness f{false};
  Rnd rnd;
  MainPainter m;
  test::JoinedPartColours colours{m};
  explicit SchemeRig(std::uint32_t seed)
      : rnd(seed),
        m(Services{f.h.fileDialog, f.h.sheetFileDialog, f.h.colour, f.h.messages, f.h.settings, f.h.files, f.h.windows,
                   rnd, "/opt"},
          test::builtInFromSourceTree()) {
    m.Form_Load();
    m.randomBuild.options = completeFigure();
    m.randomBuild.options.colours = RandomColours::FromSchemes;
  }
};

TEST(ColourScheme, HeadAndArmsShareOneSkinInEveryCharacterAndASeedRepeats) {
  SchemeRig one(5), two(5);
  const auto* skin = groupOf(builtInScheme(), PartCategory::head);
  std::set<Colour> skins;
  for (int k = 0; k < 300; ++k) {
    one.m.randomBuild.Command9_Click();
    two.m.randomBuild.Command9_Click();
    ASSERT_EQ(one.colours.mapping, two.colours.mapping) << k;
    const Colour head = one.colours.mapping.drawnIn(PartCategory::head, kFill);
    ASSERT_EQ(head, one.colours.mapping.drawnIn(PartCategory::arms, kFill)) << k;
    ASSERT_NE(std::find(skin->colours.begin(), skin->colours.end(), head), skin->colours.end()) << k;
    skins.insert(head);
    // The pictures show it, and no part is left in its light grey.
    for (int r = 0; r < 3; ++r) {
      const std::vector<Colour>& pixels = one.m.parts.slot(r).image().pixels();
      EXPECT_NE(std::find(pixels.begin(), pixels.end(), head), pixels.end()) << k << " view " << r;
      EXPECT_EQ(std::find(pixels.begin(), pixels.end(), kFill), pixels.end()) << k << " view " << r;
    }
  }
  EXPECT_EQ(skins.size(), skin->colours.size());
}

TEST(ColourScheme, ProblemsOfAFileAreNamed) {
  const std::string head = R"({"format": "dolvane-colour-scheme", "version": 1, )";
  const struct {
    std::string text, problem;
  } cases[] = {
      {"{", "it is not JSON"},
      {"[1]", "it is [1], not a colour scheme"},
      {R"({"format": "other", "version": 1})", R"("format" is "other", not "dolvane-colour-scheme")"},
      {R"({"format": "dolvane-colour-scheme", "version": 2, "groups": []})",
       R"("version" is 2, newer than this program reads (1))"},
      {head + R"("groups": []})", R"("groups" is [], not a list of groups)"},
      {head + R"("groups": [{"categories": ["hat"], "colours": ["#000000"]}]})",
       R"("groups[0].categories[0]" is "hat", not a part category)"},
      {head +
           R"("groups": [{"categories": ["head"], "colours": ["#000000"]}, {"categories": ["head"], "colours": ["#000000"]}]})",
       R"("groups[1].categories[0]" is "head", already in a group)"},
      {head + R"("groups": [{"categories": ["head"], "colours": ["#00000"]}]})",
       R"("groups[0].colours[0]" is "#00000", not a colour as #RRGGBB)"},
      {head + R"("groups": [{"categories": ["head"], "colours": []}]})",
       R"("groups[0].colours" is [], not a list of 1 to 256 colours)"},
      {head + R"("groups": [{"categories": ["head"], "colours": "skin"}]})",
       R"("groups[0].colours" is "skin", not a list of colours or the name of one under "palettes")"},
      {head + R"("groups": [{"categories": ["head"]}]})", R"("groups[0].colours" is missing)"},
  };
  for (const auto& c : cases) {
    const SchemeRead read = parseScheme(c.text);
    EXPECT_FALSE(read.scheme) << c.text;
    EXPECT_EQ(read.problem, c.problem) << c.text;
  }
  const SchemeRead good = parseScheme(head + R"("palettes": {"skin": ["#102030", "#102030", "#405060"]},
      "groups": [{"categories": ["head", "arms"], "colours": "skin"}]})");
  ASSERT_TRUE(good.scheme) << good.problem;
  EXPECT_EQ(good.scheme->groups.at(0).colours, (std::vector<Colour>{rgb(0x10, 0x20, 0x30), rgb(0x40, 0x50, 0x60)}));
}

TEST(ColourScheme, AUsersFileThatIsNoSchemeIsNamedAndSkipped) {
  SchemeRig rig(1);
  test::MemoryDataFiles files;
  files.folders = {"/conf/schemes"};
  files.files["/conf/schemes/autumn.json"] = R"({"format": "dolvane-colour-scheme", "version": 1, "name": "autumn",
      "groups": [{"categories": ["torso"], "colours": ["#AA5500"]}]})";
  files.files["/conf/schemes/broken.json"] = R"({"format": "dolvane-colour-scheme", "version": 1, "groups": [}})";
  files.files["/conf/schemes/notes.txt"] = "not read";
  rig.colours.setSchemeFolder(files, "/conf/schemes");
  const std::vector<ColourScheme>& schemes = rig.colours.schemes();
  ASSERT_EQ(schemes.size(), 2u);
  EXPECT_EQ(schemes[0], builtInScheme());
  EXPECT_EQ(schemes[1].name, "autumn");
  ASSERT_EQ(rig.f.h.messages.notices.size(), 1u);
  EXPECT_EQ(rig.f.h.messages.notices[0].prompt,
            "These colour schemes were left out:\n\"/conf/schemes/broken.json\": it is not JSON");
  // Read once: the next builds ask no more.
  for (int k = 0; k < 20; ++k) rig.m.randomBuild.Command9_Click();
  EXPECT_EQ(rig.f.h.messages.notices.size(), 1u);
  // With two schemes each build picks one; autumn's torso shows up.
  int autumn = 0;
  for (int k = 0; k < 40; ++k) {
    rig.m.randomBuild.Command9_Click();
    autumn += rig.colours.mapping.drawnIn(PartCategory::torso, kFill) == rgb(0xAA, 0x55, 0x00);
  }
  EXPECT_GT(autumn, 0);
  EXPECT_LT(autumn, 40);
}

}  // namespace
}  // namespace dolvane
