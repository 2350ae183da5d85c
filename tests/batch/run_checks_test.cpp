#include "batch/run_checks.h"

#include <gtest/gtest.h>

#include "export/character_file.h"
#include "export/layouts.h"
#include "export/picture_limits.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

// The largest counts worked out by hand: frames are 32 * scale pixels square,
// three to a character, and a PNG side is at most 1000000 pixels.
TEST(RandomCountRange, IsTheLastCountWhosePictureFitsEveryLimit) {
  const struct {
    int columns, scale, most;
    const char* limit;
  } cases[] = {
      // One column: 3n frames of 32 rows each, 31248 <= 1000000 / 32 < 31251.
      {1, 1, 10416, "taller than the 1000000 pixels a PNG can have"},
      // 4096 columns of 256 pixels pass 1000000 from the 3907th frame: 1302 characters.
      {4096, 8, 1302, "wider than the 1000000 pixels a PNG can have"},
      // 24 columns of 32: 768 x 32 per row of 8 characters, 2^28 pixels hold 10922 rows.
      {24, 1, 87376, "larger than the 268435456 pixels (1 GiB) one picture can have"},
      // 24 columns at scale 8: 6144 x 256 per row, so 170 rows of 8 characters.
      {24, 8, 1360, "larger than the 268435456 pixels (1 GiB) one picture can have"},
  };
  for (const auto& c : cases) {
    const CountRange range = randomCountRange(c.columns, c.scale);
    EXPECT_EQ(range.most, c.most) << c.columns << " x" << c.scale;
    EXPECT_EQ(range.limit, c.limit) << c.columns << " x" << c.scale;
    EXPECT_FALSE(randomCountProblem(c.most, c.columns, c.scale));
    EXPECT_FALSE(limitPassed(charactersGrid(3 * c.most, c.columns, c.scale, 0)));
    EXPECT_TRUE(limitPassed(charactersGrid(3 * (c.most + 1), c.columns, c.scale, 0)));
  }
  EXPECT_EQ(*randomCountProblem(10417, 1, 1),
            "--count 10417 is too many at --columns 1 and --scale 1: from 10417 characters on, the picture is taller "
            "than the 1000000 pixels a PNG can have; --count can be 1 to 10416.");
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
