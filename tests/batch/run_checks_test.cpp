#include "batch/run_checks.h"

#include <gtest/gtest.h>

#include "export/character_file.h"
#include "export/layouts.h"
#include "export/pages.h"
#include "export/picture_limits.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

// Counts whose picture passes the limits of one picture are written as pages, each
// within them, at every scale, spacing and page size.
TEST(RandomCountRange, CountsBeyondOnePictureArePagesWithinEveryLimit) {
  const struct {
    int count, columns, scale, spacing, pageSize;
    std::size_t pages;
  } cases[] = {
      // One column of 300000 frames, far taller than a PNG can be: 128 cells a page, of
      // which 126 hold whole characters.
      {100000, 1, 1, 0, 4096, 2381},
      // 4096 columns of 256 pixels, wider than a PNG can be: 4 x 4 cells a page, 5 characters.
      {1302, 4096, 8, 0, 1024, 261},
      // 24 columns of 32: the 87376 characters that were one 768 x 1048576 picture.
      {87376, 24, 1, 0, 4096, 86},
      {87377, 24, 1, 0, 16384, 22},
      // (1024 - 8) / 264 = 3 cells along each side: 3 characters a page.
      {100000, 24, 8, 8, 1024, 33334},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.columns) + " x" + std::to_string(c.scale));
    EXPECT_FALSE(randomCountProblem(c.count));
    const PagePlan plan = planPages(charactersGrid(3 * c.count, c.columns, c.scale, c.spacing), 3, c.pageSize);
    EXPECT_EQ(plan.pages.size(), c.pages);
    for (const Page& p : plan.pages) EXPECT_FALSE(limitPassed(p.grid));
  }
  EXPECT_EQ(randomCountRange().most, kMostCharacters);
  EXPECT_EQ(*randomCountProblem(kMostCharacters + 1),
            "--count 715827883 is too many: from 715827883 characters on, the pictures hold more frames than one run "
            "can number; --count can be 1 to 715827882.");
}

struct OutputClashTest : testing::Test {
  test::MemoryDataFiles data;
  void SetUp() override {
    data.files["/c/hero.dolvane.json"] = "{}";
    data.folders = {"/c", "/parts"};
    data.files["/parts/bmp12.bmp"] = "BM";
  }
};

TEST_F(OutputClashTest, AnOutputOverAnInputOrAnotherOutputIsToldNamingBoth) {
  RenderJob render;
  render.character = "/c/hero.dolvane.json";
  render.output = "/c/hero.dolvane.png";
  render.atlas = true;
  EXPECT_EQ(outputClash(renderInputs(render), renderOutputs(render), data),
            R"(the atlas "/c/hero.dolvane.json" would replace the character file "/c/hero.dolvane.json"; )"
            "nothing was written.");
  // Without the atlas, or as a BMP, which has none, nothing clashes.
  render.atlas = false;
  EXPECT_FALSE(outputClash(renderInputs(render), renderOutputs(render), data));
  render.output = "/c/hero.dolvane.bmp";
  render.atlas = true;
  EXPECT_FALSE(outputClash(renderInputs(render), renderOutputs(render), data));

  // A part file is an input when it is there; one that is missing is no input.
  render.output = "/parts/bmp12.bmp";
  render.parts = "/parts";
  EXPECT_EQ(outputClash(renderInputs(render), renderOutputs(render), data),
            R"(the picture "/parts/bmp12.bmp" would replace the part file "/parts/bmp12.bmp"; nothing was written.)");
  render.output = "/parts/bmp13.bmp";
  EXPECT_FALSE(outputClash(renderInputs(render), renderOutputs(render), data));

  // Another name of the same file is the same file.
  data.sameAs["/c/link.png"] = "/c/hero.dolvane.json";
  render.output = "/c/link.png";
  EXPECT_EQ(
      outputClash(renderInputs(render), renderOutputs(render), data),
      R"(the picture "/c/link.png" would replace the character file "/c/hero.dolvane.json"; nothing was written.)");

  // random: the atlas of this picture is the first character's file.
  RandomJob random;
  random.count = 3;
  random.output = "/c/character0.dolvane.png";
  random.characters = "/c";
  EXPECT_EQ(outputClash(randomInputs(random), randomOutputs(random), data),
            R"(the character file "/c/character0.dolvane.json" would replace the atlas "/c/character0.dolvane.json"; )"
            "nothing was written.");
}

TEST_F(OutputClashTest, TheRunsRefuseBeforeTheyReadOrWrite) {
  const BuiltInLists builtIn;
  test::MemoryPictureFiles pictures;
  const BatchServices services{builtIn, pictures, data};
  RenderJob render;
  render.character = "/c/hero.dolvane.json";
  render.output = "/c/hero.dolvane.png";
  render.atlas = true;
  const JobResult r = runRender(render, services);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.error.find("would replace the character file"), std::string::npos) << r.error;
  EXPECT_EQ(data.files["/c/hero.dolvane.json"], "{}");
  EXPECT_TRUE(data.askedFor.empty());
  EXPECT_TRUE(pictures.pngs.empty());
}

}  // namespace
}  // namespace dolvane
