#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/jobs.h"
#include "colours/chosen_colours.h"
#include "export/animation_source.h"
#include "export/character_state.h"
#include "export/layouts.h"
#include "support/export_fakes.h"
#include "support/features.h"

namespace dolvane {
namespace {

struct AnimationJobsTest : testing::Test {
  BuiltInLists builtIn = test::builtInFromSourceTree();
  test::MemoryPictureFiles pictures;
  test::MemoryDataFiles data;
  BatchServices services{builtIn, pictures, data};

  static RenderJob animated(const std::string& output, const std::string& animation = {}) {
    RenderJob job;
    job.character = "/c/hero.dolvane.json";
    job.output = output;
    job.animations = true;
    job.animation = animation;
    job.key = KeyChoice::None;  // every pixel opaque and exact
    return job;
  }
  // The frames of the sheet as the export grid places them, read back as colours.
  static Colour sheetPixel(const RgbaPicture& sheet, const FrameGrid& grid, int frame, int x, int y) {
    return sheet.pixel(grid.cell(frame).x + x * grid.scale, grid.cell(frame).y + y * grid.scale) & 0xFFFFFF;
  }
};

TEST_F(AnimationJobsTest, RenderWritesTheFilesAnimationsInItsPartColoursAsTheWindowComposesThem) {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  m.catalogue.Option5_Click(3);
  Character c = characterShown(m);
  const Colour own = chosenColours(m.parts, m.catalogue, PartCategory::torso, m.palette.rightColor).at(0);
  c.colours.set(PartCategory::torso, own, kRed);
  data.files["/c/hero.dolvane.json"] = characterJson(c);
  RenderJob job = animated("/out/hero.png");
  job.scale = 2;
  job.atlas = true;
  ASSERT_EQ(runRender(job, services).error, "");

  openCharacterInto(m, c, &f.colours.mapping);
  const AnimationFrames expected = currentAnimations(exportSourcesOf(m));
  const RgbaPicture& sheet = pictures.pngs.at("/out/hero.png");
  const FrameGrid grid{kAnimationFrames, kFramesPerFacing, 2, 0};
  ASSERT_EQ(sheet.width(), grid.width());
  ASSERT_EQ(sheet.height(), grid.height());
  int red = 0;
  for (int n = 0; n < kAnimationFrames; ++n)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Colour want = expected[static_cast<std::size_t>(n)].uncheckedPixel(x, y);
        ASSERT_EQ(sheetPixel(sheet, grid, n, x, y), want) << "frame " << n << " at " << x << "," << y;
        red += want == kRed;
      }
  EXPECT_GT(red, 0) << "the part colours did not reach the frames";
  const auto atlas = nlohmann::json::parse(data.files.at("/out/hero.json"));
  EXPECT_EQ(atlas["meta"]["frameTags"][3]["name"], "hero_walk_left");
}

TEST_F(AnimationJobsTest, ToAGifTheNamedAnimationAndAnUnknownNameWritesNothing) {
  data.files["/c/hero.dolvane.json"] = characterJson(Character{});
  ASSERT_EQ(runRender(animated("/out/walk.gif", "walk_right"), services).error, "");
  EXPECT_EQ(data.files.at("/out/walk.gif").substr(0, 6), "GIF89a");
  const JobResult refused = runRender(animated("/out/run.gif", "run_right"), services);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.error,
            "--animation 'run_right' is not an animation; the animations are idle_down, walk_down, idle_left, "
            "walk_left, idle_right, walk_right, idle_up, walk_up.");
  EXPECT_EQ(data.files.count("/out/run.gif"), 0u);
}

TEST_F(AnimationJobsTest, RandomWritesEachCharactersFramesTheSameEveryRun) {
  data.folders = {"/chars"};
  RandomJob job;
  job.count = 2;
  job.seed = 7;
  job.output = "/out/crowd.png";
  job.characters = "/chars";
  job.animations = true;
  job.key = KeyChoice::None;
  ASSERT_EQ(runRandom(job, services).error, "");
  const RgbaPicture first = pictures.pngs.at("/out/crowd.png");
  const std::string atlas = data.files.at("/out/crowd.json");
  const auto tags = nlohmann::json::parse(atlas)["meta"]["frameTags"];
  ASSERT_EQ(tags.size(), 16u);
  EXPECT_EQ(tags[11]["name"], "crowd_character1_walk_left");
  EXPECT_EQ(tags[11]["from"], 32);
  EXPECT_EQ(tags[11]["to"], 35);

  // Character 1's frames are its file's animations, in the second row of 24.
  test::FeatureHarness f;
  const CharacterRead second = parseCharacter(data.files.at(characterFileIn("/chars", 1)));
  ASSERT_TRUE(second.character);
  openCharacterInto(f.h.model, *second.character, &f.colours.mapping);
  const AnimationFrames expected = currentAnimations(exportSourcesOf(f.h.model));
  const FrameGrid grid{2 * kAnimationFrames, 24, 1, 0};
  for (int n : {0, 9, 23})
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(sheetPixel(first, grid, kAnimationFrames + n, x, y),
                  expected[static_cast<std::size_t>(n)].uncheckedPixel(x, y))
            << "frame " << n << " at " << x << "," << y;

  ASSERT_EQ(runRandom(job, services).status, 0);
  EXPECT_EQ(pictures.pngs.at("/out/crowd.png"), first);
  EXPECT_EQ(data.files.at("/out/crowd.json"), atlas);
}

}  // namespace
}  // namespace dolvane
