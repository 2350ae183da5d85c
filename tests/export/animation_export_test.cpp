/*
 * Checks how animation frames are laid out, tagged, named and written. The layout tests need no
 * application: numberedFrames makes pictures that differ in colour, a layout function arranges
 * them, atlasJson turns the layout into text, and tagsOf reads that text back for expectTags to
 * compare. The fixture tests go through the export menu instead, with a harness and fake dialogs
 * whose answers are set before the click, and then look at the files and settings held in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export/animation_names.h"
#include "export/atlas.h"
#include "export/export_command.h"
#include "export/layouts.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

using Json = nlohmann::ordered_json;

// Frames that tell each other apart: frame i is filled with colour i + 1.
std::vector<Picture> numberedFrames(int n) {
  // Numbering from 1 keeps the frames distinct: the 48 frames of two characters take colours 1 to
  // 48.
  std::vector<Picture> out;
  for (int i = 0; i < n; ++i) out.emplace_back(32, 32, static_cast<Colour>(i + 1));
  return out;
}

AnimationFrames animationFrames() {
  const std::vector<Picture> frames = numberedFrames(kAnimationFrames);
  // std::copy does not check the room in the destination, so AnimationFrames must hold at least
  // kAnimationFrames pictures.
  AnimationFrames out;
  std::copy(frames.begin(), frames.end(), out.begin());
  return out;
}

struct Tag {
  std::string name;
  int from, to, ms;
};

// The tags and frame times an atlas holds, as an engine reads them.
std::vector<Tag> tagsOf(const Json& atlas) {
  std::vector<Tag> out;
  for (const Json& t : atlas["meta"]["frameTags"]) {
    // Both ends are inclusive, so 2 to 5 is four frames. Tag::ms has room for one time, taken from
    // the first frame; the loop checks that the others agree with it, or a difference would go
    // unseen.
    const int from = t["from"], to = t["to"];
    for (int n = from; n <= to; ++n)
      EXPECT_EQ(atlas["frames"][std::to_string(n)]["duration"], atlas["frames"][std::to_string(from)]["duration"]);
    out.push_back({t["name"], from, to, atlas["frames"][std::to_string(from)]["duration"]});
  }
  return out;
}

void expectTags(const std::vector<Tag>& got, const std::vector<Tag>& want) {
  // The sizes must match before indexing, as got may be shorter than want. A failed ASSERT leaves
  // this helper but not the test that called it.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].from, want[i].from);
    EXPECT_EQ(got[i].to, want[i].to);
    EXPECT_EQ(got[i].ms, want[i].ms);
  }
}

TEST(AnimationSheet, RowsPerFacingIdleThenWalkWithTheirTagsAndTimes) {
  const AnimationFrames frames = animationFrames();
  // At scale 2 a frame is 64 pixels wide and, with 3 of spacing, the step is 67. Six columns hold
  // one facing: two idle frames, then four walk frames. Frame 8 is thus row 1, column 2, at x 3 +
  // 2 * 67 = 137 and y 3 + 67 = 70.
  const ExportLayout layout = animationsLayout(frames, 2, 3);
  EXPECT_EQ(layout.grid.columns, 6);
  EXPECT_EQ(layout.grid.rows(), 4);
  // Cell n is frame n, so the walk down starts at row 0, column 2.
  ASSERT_EQ(layout.cells.size(), 24u);
  // Addresses are compared, not pixels: the layout points at the caller's frames, so these must
  // outlive it.
  for (int n = 0; n < 24; ++n)
    EXPECT_EQ(layout.cells[static_cast<std::size_t>(n)].picture, &frames[static_cast<std::size_t>(n)]);
  const Json atlas = Json::parse(atlasJson(layout, "hero", "hero.png"));
  EXPECT_EQ(atlas["meta"]["size"], (Json{{"w", 3 + 6 * 67}, {"h", 3 + 4 * 67}}));
  EXPECT_EQ(atlas["frames"]["8"]["frame"], (Json{{"x", 3 + 2 * 67}, {"y", 3 + 67}, {"w", 64}, {"h", 64}}));
  EXPECT_EQ(atlas["meta"]["dolvane"]["source"], "animations");
  expectTags(tagsOf(atlas), {{"hero_idle_down", 0, 1, 400},
                             {"hero_walk_down", 2, 5, 150},
                             {"hero_idle_left", 6, 7, 400},
                             {"hero_walk_left", 8, 11, 150},
                             {"hero_idle_right", 12, 13, 400},
                             {"hero_walk_right", 14, 17, 150},
                             {"hero_idle_up", 18, 19, 400},
                             {"hero_walk_up", 20, 23, 150}});
  EXPECT_EQ(atlas["animations"]["hero_walk_up"], (Json{"20", "21", "22", "23"}));
}

TEST(AnimationSheet, CharactersAreTaggedEachWithItsEightAnimations) {
  const std::vector<Picture> frames = numberedFrames(2 * kAnimationFrames);
  // With 24 columns each character has a row of its own. Eight tags per character make tags[11]
  // the fourth of character 1, walk_left, whose frames 8 to 11 are shifted by 24 to become 32 to
  // 35.
  const ExportLayout layout = characterAnimationsLayout(frames, 24, 1, 0);
  EXPECT_EQ(layout.grid.columns, 24);
  EXPECT_EQ(layout.grid.rows(), 2);
  const std::vector<Tag> tags = tagsOf(Json::parse(atlasJson(layout, "crowd", "crowd.png")));
  ASSERT_EQ(tags.size(), 16u);
  expectTags({tags[0], tags[3], tags[11], tags[15]}, {{"crowd_character0_idle_down", 0, 1, 400},
                                                      {"crowd_character0_walk_left", 8, 11, 150},
                                                      {"crowd_character1_walk_left", 32, 35, 150},
                                                      {"crowd_character1_walk_up", 44, 47, 150}});
}

TEST(AnimationNames, EveryNameReadsBackAndAnUnknownOneListsThem) {
  ASSERT_EQ(animationNames().size(), 8u);
  for (const std::string& name : animationNames()) EXPECT_EQ(animationName(*animationNamed(name)), name);
  EXPECT_EQ(animationNamed("walk_left"), (AnimationChoice{Facing::left, Motion::walk}));
  EXPECT_EQ(animationNamed("idle_up"), (AnimationChoice{Facing::up, Motion::idle}));
  // Matching is exact: the empty name, a motion alone, a capital, a trailing space and swapped
  // halves each give no animation.
  for (const char* bad : {"", "walk", "Walk_down", "walk_down ", "down_walk"}) EXPECT_FALSE(animationNamed(bad)) << bad;
  EXPECT_EQ(unknownAnimation("run_down"),
            "'run_down' is not an animation; the animations are idle_down, walk_down, idle_left, walk_left, "
            "idle_right, walk_right, idle_up, walk_up.");
  EXPECT_FALSE(unknownAnimation("walk_down"));
}

struct AnimationExportTest : testing::Test {
  test::Harness h;
  // Set up from h.model, so h must stay declared above it: members are initialised in declaration
  // order.
  test::ExportFakes x{h.model};

  void exportAs(const ExportChoices& c, const std::string& name) {
    // The click handler asks the dialogs while it runs, so the answers must be in place before it
    // is called.
    x.exportDialog.answers = {c};
    x.pictureDialog.answers = {name};
    x.menu.exporting.mnuFileExport_Click();
  }
  static ExportChoices animations(int scale = 1, const char* animation = "walk_down") {
    ExportChoices c;
    c.choose(ExportWhat::Animations);
    c.scale = scale;
    c.animation = animation;
    return c;
  }
};

TEST_F(AnimationExportTest, TheSheetIsTheCharacterAsTheNextBuildWouldComposeIt) {
  h.model.builder.Command8_Click();
  // Unlike the results, the animations follow the variant buttons before any build.
  h.model.catalogue.frontSlot[static_cast<std::size_t>(indexOf(PartCategory::hair))] = -1;
  // Worked out after the hair slot is set to -1, since the export must follow the catalogue as it
  // stands at the click, not as it stood at the build.
  const AnimationFrames expected =
      composeAnimations(recipeOf(h.model.catalogue, h.model.palette.rightColor), h.model.parts);
  exportAs(animations(2), "/out/hero");
  ASSERT_EQ(h.files.pngs.count("/out/hero.png"), 1u);
  const RgbaPicture& png = h.files.pngs["/out/hero.png"];
  EXPECT_EQ(png.width(), 6 * 64);
  EXPECT_EQ(png.height(), 4 * 64);
  // 24 frames in 6 columns at scale 2 without spacing. The sampled frames 0, 7, 14 and 23 lie one
  // in each row. Adding 1 to the doubled coordinates reads the far corner of each 2 x 2 block, so
  // a picture that was not fully enlarged would fail.
  const FrameGrid grid{24, 6, 2, 0};
  for (int n : {0, 7, 14, 23})
    for (int y = 0; y < 32; y += 3)
      for (int x = 0; x < 32; x += 3)
        EXPECT_EQ(png.pixel(grid.cell(n).x + 2 * x + 1, grid.cell(n).y + 2 * y + 1),
                  exportPixel(expected[static_cast<std::size_t>(n)].pixel(x, y), kWhite))
            << "frame " << n << " at " << x << ", " << y;
  const auto atlas = Json::parse(x.data.files.at("/out/hero.json"));
  EXPECT_EQ(atlas["meta"]["frameTags"].size(), 8u);
  EXPECT_EQ(h.settings.get("Dolvane", "Export", "animation", ""), "walk_down");
}

TEST_F(AnimationExportTest, AGifNameWritesTheChosenAnimationAloneAndExportAgainRepeatsIt) {
  // The .gif ending selects the format, not the choices: the test above exports the same kind
  // under a name without an ending and gets the PNG sheet.
  exportAs(animations(4, "idle_left"), "/out/hero.gif");
  ASSERT_EQ(x.data.files.count("/out/hero.gif"), 1u);
  EXPECT_EQ(x.data.files.at("/out/hero.gif").substr(0, 6), "GIF89a");
  EXPECT_EQ(x.data.files.count("/out/hero.json"), 0u) << "a GIF has no atlas";
  EXPECT_TRUE(h.files.pngs.empty());
  ASSERT_EQ(h.messages.notices.size(), 0u);
  EXPECT_EQ(readExportChoices(h.settings).animation, "idle_left");
  // With the file gone and no new dialog answers set, its return shows that the repeat works from
  // the remembered choices and name.
  x.data.files.erase("/out/hero.gif");
  x.menu.exporting.mnuFileExportAgain_Click();
  EXPECT_EQ(x.data.files.count("/out/hero.gif"), 1u);
}

TEST_F(AnimationExportTest, OtherSourcesLeaveTheAnimationUnsaved) {
  ExportChoices c;
  c.choose(ExportWhat::WorkingImage);
  c.animation = "walk_up";
  exportAs(c, "/out/w.png");
  // The fallback "unset" comes back when the key has no value, which tells a key never written
  // from one saved empty. The kind was saved, as the next line shows.
  EXPECT_EQ(h.settings.get("Dolvane", "Export", "animation", "unset"), "unset");
  EXPECT_EQ(h.settings.get("Dolvane", "Export", "what", ""), "working image");
}

}  // namespace
}  // namespace dolvane
