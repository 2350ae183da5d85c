#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/crowd_draw.h"
#include "batch/jobs.h"
#include "batch/run_parts.h"
#include "colours/chosen_colours.h"
#include "colours/part_colours.h"
#include "export/character_state.h"
#include "platform/rnd.h"
#include "support/export_fakes.h"
#include "support/features.h"

namespace dolvane {
namespace {

RenderJob renderJob(std::string character, std::string output) {
  RenderJob job;
  job.character = std::move(character);
  job.output = std::move(output);
  return job;
}

RandomJob randomJob(int count, std::string output) {
  RandomJob job;
  job.count = count;
  job.output = std::move(output);
  return job;
}

struct BatchTest : testing::Test {
  BuiltInLists builtIn = test::builtInFromSourceTree();
  test::MemoryPictureFiles pictures;
  test::MemoryDataFiles data;
  BatchServices services{builtIn, pictures, data};
  // The window's model on the harness's fakes, drawing from `rnd`, not started.
  MainPainter windowModel(test::Harness& h, RandomSource& rnd) const {
    return MainPainter{
        Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
        builtIn};
  }
};

// Front, back and side as the window's results show them after a build.
CharacterViews resultsOf(MainPainter& m) {
  return {m.parts.slot(0).image(), m.parts.slot(1).image(), m.parts.slot(2).image()};
}

RandomOptions fromSchemes(RandomOptions o) {
  o.colours = RandomColours::FromSchemes;
  return o;
}

TEST_F(BatchTest, CrowdsAreTheRandomButtonsWithTheSameGenerator) {
  const std::unique_ptr<PartSlots> parts = runParts(builtIn, pictures, "");
  ASSERT_TRUE(parts);
  const struct {
    const char* name;
    RandomOptions options;
    bool randomColours;
  } cases[] = {
      {"the button's own options", RandomOptions{}, false},
      {"random colours after the variants", RandomOptions{}, true},
      {"complete figures in the scheme's colours", fromSchemes(completeFigure()), false},
  };
  for (const auto& c : cases) {
    Rnd batchRnd(7);
    CrowdDraw draw(*parts, batchRnd);
    draw.options = c.options;
    draw.colours = {c.options.colours, c.randomColours};
    draw.schemes = {builtInScheme()};
    const std::vector<CrowdMember> made = drawCrowd(draw, 5, false);

    test::Harness h(false);
    Rnd windowRnd(7);
    MainPainter m = windowModel(h, windowRnd);
    test::JoinedPartColours colours(m);
    m.Form_Load();
    m.randomBuild.options = c.options;
    colours.Check1_Click(c.randomColours);
    colours.useSchemes({builtInScheme()});
    std::vector<CharacterViews> window;
    for (const CrowdMember& member : made) {
      m.randomBuild.Command9_Click();
      window.push_back(resultsOf(m));
      EXPECT_EQ(member.character, characterShown(m, &colours.mapping)) << c.name;
      EXPECT_EQ(member.character.colours.empty(), c.options == RandomOptions{} && !c.randomColours) << c.name;
    }
    // All drawn first and composed last first, each is still the button's: composing takes only the member.
    for (std::size_t k = made.size(); k-- > 0;) EXPECT_EQ(composeMember(made[k], *parts), window[k]) << c.name;
  }
}

TEST_F(BatchTest, ColoursAreDrawnAfterTheVariantsFromTheSameGenerator) {
  const std::unique_ptr<PartSlots> parts = runParts(builtIn, pictures, "");
  Rnd plainRnd(7), colouredRnd(7), otherRnd(8);
  CrowdDraw plain(*parts, plainRnd), coloured(*parts, colouredRnd), other(*parts, otherRnd);
  coloured.colours.randomColours = true;
  const std::vector<CrowdMember> first = drawCrowd(plain, 5, false);
  const CrowdMember firstColoured = drawCrowd(coloured, 1, false).at(0);
  // The variants come first, so the first character is the one made without colours, coloured.
  EXPECT_EQ(firstColoured.character.variants, first[0].character.variants);
  EXPECT_NE(composeMember(firstColoured, *parts), composeMember(first[0], *parts));
  // Another seed makes other characters.
  const std::vector<CrowdMember> others = drawCrowd(other, 5, false);
  int same = 0;
  for (std::size_t k = 0; k < first.size(); ++k) same += first[k].character == others[k].character;
  EXPECT_LT(same, 5);
}

TEST_F(BatchTest, RenderToBmpIsTheWindowsBuildOfTheCharacter) {
  test::Harness h;
  test::ExportFakes x{h.model};
  h.model.catalogue.Option3_Click(4);
  h.model.catalogue.Option8_Click(2);
  h.model.catalogue.frontOrderBoxes[8].select(11);
  h.model.palette.setRightColour(kRed);
  x.characterDialog.answers = {"/c/knight"};
  x.menu.characters.mnuSaveCharacter_Click();
  data.files = x.data.files;
  h.model.builder.Command8_Click();

  RenderJob job = renderJob("/c/knight.dolvane.json", "/out/knight.bmp");
  ASSERT_EQ(runRender(job, services).status, 0);
  const Picture& bmp = pictures.files.at("/out/knight.bmp");
  ASSERT_EQ(bmp.width(), 96);
  for (int r = 0; r < 3; ++r)
    for (int y = 0; y < 32; ++y)
      for (int xx = 0; xx < 32; ++xx)
        ASSERT_EQ(bmp.uncheckedPixel(32 * r + xx, y), h.model.parts.slot(r).image().uncheckedPixel(xx, y))
            << r << " " << xx << "," << y;

  job = renderJob("/c/knight.dolvane.json", "/out/side.png");
  job.view = View::Side;
  job.scale = 2;
  job.key = KeyChoice::RightColour;
  job.atlas = true;
  ASSERT_EQ(runRender(job, services).status, 0);
  const RgbaPicture& png = pictures.pngs.at("/out/side.png");
  EXPECT_EQ(png.width(), 64);
  const Colour corner = h.model.parts.slot(2).image().uncheckedPixel(0, 0);
  EXPECT_EQ(png.pixel(1, 1), corner == kRed ? RgbaPicture::kTransparent : RgbaPicture::opaque(corner));
  // The single view is tagged too, after the file.
  const auto side = nlohmann::json::parse(data.files.at("/out/side.json"));
  EXPECT_EQ(side["frames"].size(), 1u);
  EXPECT_EQ(side["animations"], nlohmann::json::parse(R"({"side_side": ["0"]})"));

  // Spacing goes around and between the frames, as the export dialog's does.
  job = renderJob("/c/knight.dolvane.json", "/out/spaced.png");
  job.spacing = 5;
  job.atlas = true;
  ASSERT_EQ(runRender(job, services).status, 0);
  EXPECT_EQ(pictures.pngs.at("/out/spaced.png").width(), 5 + 3 * (32 + 5));
  const auto spaced = nlohmann::json::parse(data.files.at("/out/spaced.json"));
  EXPECT_EQ(spaced["frames"]["2"]["frame"]["x"], 5 + 2 * (32 + 5));
  EXPECT_EQ(spaced["meta"]["frameTags"][2]["name"], "spaced_side");
}

// A character whose torso draws its first colour in red, and the same without.
struct ColouredCharacter {
  Character plain, coloured;
  Colour own = kNoColour;
};
ColouredCharacter torsoInRed(MainPainter& m) {
  m.catalogue.Option5_Click(3);
  m.builder.Command8_Click();
  ColouredCharacter c;
  c.plain = characterShown(m);
  c.own = chosenColours(m.parts, m.catalogue, PartCategory::torso, m.palette.rightColor).at(0);
  c.coloured = c.plain;
  c.coloured.colours.set(PartCategory::torso, c.own, kRed);
  return c;
}

TEST_F(BatchTest, RenderDrawsTheFilesPartColoursAsTheWindowDoes) {
  test::FeatureHarness f;
  const ColouredCharacter c = torsoInRed(f.h.model);
  data.files["/c/plain.dolvane.json"] = characterJson(c.plain);
  data.files["/c/red.dolvane.json"] = characterJson(c.coloured);
  ASSERT_EQ(runRender(renderJob("/c/plain.dolvane.json", "/out/plain.bmp"), services).status, 0);
  ASSERT_EQ(runRender(renderJob("/c/red.dolvane.json", "/out/red.bmp"), services).status, 0);
  const Picture& plain = pictures.files.at("/out/plain.bmp");
  const Picture& red = pictures.files.at("/out/red.bmp");

  // Only pixels of the mapped colour change, and not all of them: other parts keep theirs.
  int changed = 0, kept = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (red.uncheckedPixel(x, y) == plain.uncheckedPixel(x, y)) {
        kept += plain.uncheckedPixel(x, y) == c.own;
        continue;
      }
      ASSERT_EQ(plain.uncheckedPixel(x, y), c.own) << x << "," << y;
      ASSERT_EQ(red.uncheckedPixel(x, y), kRed) << x << "," << y;
      ++changed;
    }
  EXPECT_GT(changed, 0);
  EXPECT_GT(kept, 0) << "no other part shares the torso's colour, so the fixture shows nothing";

  // Exactly the window's build of the same file.
  openCharacterInto(f.h.model, c.coloured, &f.colours.mapping);
  for (int r = 0; r < 3; ++r)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(red.uncheckedPixel(32 * r + x, y), f.h.model.parts.slot(r).image().uncheckedPixel(x, y))
            << r << " " << x << "," << y;
}

TEST_F(BatchTest, RandomColoursOfTheJobAreReproducibleAndKeptInTheCharacterFiles) {
  data.folders = {"/chars"};
  RandomJob job = randomJob(3, "/out/plain.png");
  job.seed = 11;
  ASSERT_EQ(runRandom(job, services).status, 0);
  job.randomColours = true;
  job.characters = "/chars";
  for (const char* out : {"/out/a.png", "/out/b.png"}) {
    job.output = out;
    ASSERT_EQ(runRandom(job, services).status, 0);
  }
  EXPECT_EQ(pictures.pngs.at("/out/a.png"), pictures.pngs.at("/out/b.png"));
  EXPECT_NE(pictures.pngs.at("/out/a.png"), pictures.pngs.at("/out/plain.png"));
  const CharacterRead read = parseCharacter(data.files.at(characterFileIn("/chars", 2)));
  ASSERT_TRUE(read.character) << read.problem;
  EXPECT_FALSE(read.character->colours.empty());
}

TEST_F(BatchTest, RandomWritesSheetAtlasAndCharacterFilesTheSameEveryRun) {
  data.folders = {"/chars"};
  RandomJob job = randomJob(4, "/out/crowd.png");
  job.seed = 7;
  job.columns = 5;
  job.characters = "/chars";
  ASSERT_EQ(runRandom(job, services).status, 0);
  const RgbaPicture first = pictures.pngs.at("/out/crowd.png");
  const std::string atlas = data.files.at("/out/crowd.json");
  EXPECT_EQ(first.width(), 5 * 32);
  EXPECT_EQ(first.height(), 3 * 32);
  const auto tags = nlohmann::json::parse(atlas)["meta"]["frameTags"];
  ASSERT_EQ(tags.size(), 16u);
  EXPECT_EQ(tags[15]["name"], "crowd_character3");
  EXPECT_EQ(tags[15]["from"], 9);
  EXPECT_EQ(tags[14]["name"], "crowd_character3_side");
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(parseCharacter(data.files.at(characterFileIn("/chars", k))).character);

  ASSERT_EQ(runRandom(job, services).status, 0);
  EXPECT_EQ(pictures.pngs.at("/out/crowd.png"), first);
  EXPECT_EQ(data.files.at("/out/crowd.json"), atlas);

  job.spacing = 2;
  ASSERT_EQ(runRandom(job, services).status, 0);
  EXPECT_EQ(pictures.pngs.at("/out/crowd.png").width(), 2 + 5 * (32 + 2));
  EXPECT_EQ(nlohmann::json::parse(data.files.at("/out/crowd.json"))["frames"]["6"]["frame"]["y"], 2 + 32 + 2);
}

// A crowd larger than the page: 4 columns of 64 pixels, 16 rows, so 21 characters
// on the first page and 9 on the second, each page's atlas naming the other, and
// the atlas of all; the same members as one picture of the whole crowd. A page
// that cannot be written leaves every file as it was, the earlier pages' too.
TEST_F(BatchTest, ACrowdLargerThanThePageIsItsPagesAndThemOnly) {
  data.folders = {"/chars"};
  RandomJob job = randomJob(30, "/out/crowd.png");
  job.seed = 3;
  job.columns = 4;
  job.scale = 2;
  job.characters = "/chars";
  job.maxSize = 16384;
  ASSERT_EQ(runRandom(job, services).status, 0);
  const RgbaPicture whole = pictures.pngs.at("/out/crowd.png");
  pictures.pngs.clear();
  data.files.clear();

  job.maxSize = 1024;
  ASSERT_EQ(runRandom(job, services).status, 0);
  EXPECT_FALSE(pictures.pngs.count("/out/crowd.png"));
  const RgbaPicture& second = pictures.pngs.at("/out/crowd-1.png");
  EXPECT_EQ(pictures.pngs.at("/out/crowd-0.png").height(), 16 * 64);
  EXPECT_EQ(second.height(), 7 * 64);
  // Frame 63, the first of character 21, opens the second page; in the whole it is
  // the last cell of row 15.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(second.pixel(x, y), whole.pixel(3 * 64 + x, 15 * 64 + y)) << x << ", " << y;
  const auto page = nlohmann::json::parse(data.files.at("/out/crowd-1.json"));
  EXPECT_EQ(page["meta"]["related_multi_packs"], nlohmann::json::array({"crowd-0.json"}));
  EXPECT_EQ(page["meta"]["frameTags"][0]["name"], "crowd_character21_front");
  const auto all = nlohmann::json::parse(data.files.at("/out/crowd.json"));
  EXPECT_EQ(all["textures"][1]["frames"][0]["filename"], "63");
  for (int k = 0; k < 30; ++k) EXPECT_TRUE(data.files.count(characterFileIn("/chars", k))) << k;

  const auto before = data.files;
  pictures.failing = {"/out/crowd-1.png"};
  const JobResult failed = runRandom(job, services);
  EXPECT_EQ(failed.error, R"(could not write "/out/crowd-1.png": No such file or directory)");
  EXPECT_EQ(data.files, before);
}

TEST_F(BatchTest, FailuresNameTheFileOrOptionAndLeaveNothing) {
  data.files["/c/bad.dolvane.json"] = R"({"format": "dolvane-character", "version": 3})";
  const struct {
    const char* name;
    std::function<JobResult()> run;
    std::string error;
  } cases[] = {
      {"bad file", [&] { return runRender(renderJob("/c/bad.dolvane.json", "/out/a.png"), services); },
       R"(Could not open "/c/bad.dolvane.json": "version" is 3, newer than this program reads (1))"},
      {"missing file", [&] { return runRender(renderJob("/c/none.dolvane.json", "/out/a.png"), services); },
       R"(Could not open "/c/none.dolvane.json": No such file or directory)"},
      {"parts folder without part files",
       [&] {
         data.folders.insert("/empty");
         RandomJob job = randomJob(1, "/out/a.png");
         job.parts = "/empty";
         return runRandom(job, services);
       },
       R"(--parts: no part files in "/empty" (bmp12.bmp to bmp251.bmp))"},
      {"missing parts",
       [&] {
         RandomJob job = randomJob(1, "/out/a.png");
         job.parts = "/nowhere";
         return runRandom(job, services);
       },
       R"(--parts "/nowhere": no such folder)"},
      {"characters folder a file",
       [&] {
         RandomJob job = randomJob(1, "/out/a.png");
         job.characters = "/c/bad.dolvane.json";
         return runRandom(job, services);
       },
       R"(--characters "/c/bad.dolvane.json": not a folder)"},
  };
  for (const auto& c : cases) {
    const JobResult r = c.run();
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
  EXPECT_TRUE(pictures.pngs.empty());
  EXPECT_EQ(data.files.size(), 1u);

  // A character file that cannot be written leaves every file of the run as it was,
  // the ones of an earlier run included.
  data.folders = {"/ro"};
  // Earlier character files are character files: a run never replaces any other file.
  Character old;
  const std::string old0 = characterJson(old);
  old.variants[0] = 2;
  const std::map<std::string, std::string> earlier = {{"/out/a.json", "old atlas"},
                                                      {"/ro/character0.dolvane.json", old0},
                                                      {"/ro/character2.dolvane.json", characterJson(old)}};
  data.files.insert(earlier.begin(), earlier.end());
  const RgbaPicture oldSheet(2, 2);
  pictures.pngs["/out/a.png"] = oldSheet;
  data.failing = {"/ro/character2"};
  RandomJob job = randomJob(3, "/out/a.png");
  job.characters = "/ro";
  const JobResult r = runRandom(job, services);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.error, R"(could not write "/ro/character2.dolvane.json": Permission denied)");
  for (const auto& [path, bytes] : earlier) EXPECT_EQ(data.files.at(path), bytes) << path;
  EXPECT_EQ(data.files.count("/ro/character1.dolvane.json"), 0u);
  EXPECT_EQ(pictures.pngs.at("/out/a.png"), oldSheet);
  EXPECT_EQ(data.commits + pictures.commits, 0);

  // Once all can be written, all are, in one commit.
  data.failing.clear();
  EXPECT_EQ(runRandom(job, services).status, 0);
  EXPECT_EQ(data.commits, 1);
  EXPECT_NE(pictures.pngs.at("/out/a.png"), oldSheet);
  for (const char* path : {"/out/a.json", "/ro/character0.dolvane.json", "/ro/character2.dolvane.json"})
    EXPECT_NE(data.files.at(path), earlier.at(path)) << path;
  EXPECT_EQ(data.files.count("/ro/character1.dolvane.json"), 1u);
}

}  // namespace
}  // namespace dolvane
