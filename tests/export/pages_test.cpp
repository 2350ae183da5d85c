#include "export/pages.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "export/file_names.h"
#include "export/layouts.h"
#include "export/png_encoding.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

using Json = nlohmann::json;

TEST(PlanPages, SplitsIntoWholeCharactersOnPagesNoSideOfWhichIsTooLong) {
  struct Case {
    const char* name;
    FrameGrid whole;
    int pageSize;
    std::vector<int> counts;  // frames on each page
    int columns;              // of every full page
  } cases[] = {
      // 24 columns of 32 are 768 wide; 128 rows of 24 fill 4096 exactly.
      {"fits exactly", {3072, 24, 1, 0}, 4096, {3072}, 24},
      {"one row more", {3075, 24, 1, 0}, 4096, {3072, 3}, 24},
      // 1024 / 32 = 32 rows of 10 columns: 320 cells, of which 318 hold whole characters.
      {"groups not split", {3 * 300, 10, 1, 0}, 1024, {318, 318, 264}, 10},
      // 64 columns of 64 pixels are 4096 wide: a page of 1024 takes 16 of them.
      {"columns cut to the page", {3 * 100, 64, 2, 0}, 1024, {255, 45}, 16},
      // With 8 pixels of spacing, (1024 - 8) / 72 = 14 cells fit along each side.
      {"spacing counted", {3 * 200, 24, 2, 8}, 1024, {195, 195, 195, 15}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PagePlan plan = planPages(c.whole, 3, c.pageSize);
    ASSERT_TRUE(plan.problem.empty()) << plan.problem;
    std::vector<int> counts;
    int next = 0;
    for (const Page& p : plan.pages) {
      counts.push_back(p.grid.count);
      EXPECT_EQ(p.first, next);
      next += p.grid.count;
      EXPECT_LE(p.grid.width(), c.pageSize);
      EXPECT_LE(p.grid.height(), c.pageSize);
      EXPECT_EQ(p.grid.scale, c.whole.scale);
      EXPECT_EQ(p.grid.spacing, c.whole.spacing);
    }
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(plan.pages.front().grid.columns, c.columns);
  }
  // One page is the grid asked for, cell for cell.
  EXPECT_EQ(planPages({3 * 7, 5, 4, 3}, 3, 1024).pages.front().grid.width(), FrameGrid({3 * 7, 5, 4, 3}).width());
  // A page that cannot hold one group, or that would pass a limit of one picture, says so.
  EXPECT_EQ(planPages({24, 8, 8, 8}, 12, 1024).problem,
            "a page of 1024 x 1024 pixels cannot hold 12 frames of 256 pixels");
  EXPECT_EQ(planPages({3 * 400000, 1, 1, 0}, 3, 2000000).problem,
            "a page would be taller than the 1000000 pixels a PNG can have");
  EXPECT_TRUE(planPages({3 * 400000, 1, 1, 0}, 3, 16384).problem.empty());
}

TEST(PlanPages, FilesArePagesWithTheirAtlasesThenTheAtlasOfAll) {
  const PagePlan one = planPages({6, 24, 1, 0}, 3, 4096);
  EXPECT_EQ(pagedFiles(one, "/o/crowd.png", true), (std::vector<std::string>{"/o/crowd.png", "/o/crowd.json"}));
  const PagePlan two = planPages({3075, 24, 1, 0}, 3, 4096);
  EXPECT_EQ(pagedFiles(two, "/o/crowd.png", true),
            (std::vector<std::string>{"/o/crowd-0.png", "/o/crowd-0.json", "/o/crowd-1.png", "/o/crowd-1.json",
                                      "/o/crowd.json"}));
  EXPECT_EQ(pagedFiles(two, "/o/crowd.png", false), (std::vector<std::string>{"/o/crowd-0.png", "/o/crowd-1.png"}));
}

// Frame n shows n in its top row as bits, on a colour of its character, so that
// every frame differs from every other and a frame out of place is seen.
Picture frameNumbered(int n) {
  Picture p(kExportCell, kExportCell, rgb(40 * (n / 3 % 5), 200, 255 - n % 3 * 60));
  for (int b = 0; b < 16; ++b) p.setPixel(b, 0, (n >> b) & 1 ? kBlack : kWhite);
  p.setPixel(31, 31, kWhite);  // transparent with the key
  return p;
}

struct PagedBatch {
  test::MemoryPictureFiles pictures;
  test::MemoryDataFiles data;
  std::vector<int> asked;

  PagedExport batch(int frames, int columns, int scale, int spacing, int pageSize) {
    PagedExport e;
    e.plan = planPages(charactersGrid(frames, columns, scale, spacing), 3, pageSize);
    e.frames = [this](int n) {
      asked.push_back(n);
      return frameNumbered(n);
    };
    e.tags = charactersTags;
    e.key = kWhite;
    e.picturePath = "/o/crowd.png";
    e.source = "characters";
    return e;
  }
  void write(const PagedExport& e) {
    const auto set = data.newWriteSet();
    ASSERT_FALSE(stagePages(e, *set, pictures));
    ASSERT_TRUE(set->commit().ok());
  }
  Json json(const std::string& path) { return Json::parse(data.files.at(path)); }
};

// What frame n must look like in its page: the numbered frame, keyed and enlarged.
bool cropIsFrame(const RgbaPicture& page, const Json& rect, int n, int scale) {
  const Picture want = frameNumbered(n);
  if (rect["w"] != 32 * scale || rect["h"] != 32 * scale) return false;
  for (int y = 0; y < 32 * scale; ++y)
    for (int x = 0; x < 32 * scale; ++x)
      if (page.pixel(rect["x"].get<int>() + x, rect["y"].get<int>() + y) !=
          exportPixel(want.pixel(x / scale, y / scale), kWhite))
        return false;
  return true;
}

TEST(StagePages, ABatchOfOneTwoOrFivePagesListsEveryFrameOnceWhereItIs) {
  struct Case {
    int characters, columns, scale, spacing, pageSize;
    std::size_t pages;
  } cases[] = {
      {7, 5, 2, 3, 1024, 1},
      {30, 24, 4, 0, 1024, 2},  // 8 x 8 cells a page: 21 characters fit
      {60, 6, 4, 2, 1024, 5},   // 6 x 7 cells a page: 14 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.characters) + " characters, " + std::to_string(c.pages) + " pages");
    PagedBatch b;
    const PagedExport e = b.batch(3 * c.characters, c.columns, c.scale, c.spacing, c.pageSize);
    ASSERT_EQ(e.plan.pages.size(), c.pages);
    b.write(e);
    std::vector<int> inOrder(static_cast<std::size_t>(3 * c.characters));
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(b.asked, inOrder) << "each frame is asked for once, in order";

    std::set<std::string> keys;
    std::set<std::string> pageAtlases;
    for (std::size_t p = 0; p < c.pages; ++p) pageAtlases.insert("crowd-" + std::to_string(p) + ".json");
    const Json all = c.pages > 1 ? b.json("/o/crowd.json") : Json();
    for (std::size_t p = 0; p < c.pages; ++p) {
      const std::string png = c.pages > 1 ? "/o/crowd-" + std::to_string(p) + ".png" : "/o/crowd.png";
      const Json atlas = b.json(atlasPathFor(png));
      const RgbaPicture& picture = b.pictures.pngs.at(png);
      EXPECT_LE(std::max(picture.width(), picture.height()), c.pageSize);
      EXPECT_EQ(atlas["meta"]["image"], fileNameOf(png));
      EXPECT_EQ(atlas["meta"]["size"], (Json{{"w", picture.width()}, {"h", picture.height()}}));
      std::set<std::string> characters;
      for (const auto& [name, frame] : atlas["frames"].items()) {
        EXPECT_TRUE(keys.insert(name).second) << name << " is on two pages";
        EXPECT_TRUE(cropIsFrame(picture, frame["frame"], std::stoi(name), c.scale)) << "frame " << name;
        characters.insert(std::to_string(std::stoi(name) / 3));
      }
      // Every character on the page has its three frames there, and its tags name only them.
      for (const std::string& k : characters) {
        for (int v = 0; v < 3; ++v) EXPECT_TRUE(atlas["frames"].contains(std::to_string(3 * std::stoi(k) + v)));
        EXPECT_EQ(atlas["animations"]["crowd_character" + k].size(), 3u);
      }
      EXPECT_EQ(atlas["animations"].size(), 4 * characters.size());
      for (const Json& t : atlas["meta"]["frameTags"])
        for (int n = t["from"]; n <= t["to"]; ++n) EXPECT_TRUE(atlas["frames"].contains(std::to_string(n)));
      if (c.pages == 1) {
        EXPECT_FALSE(atlas["meta"].contains("related_multi_packs"));
        continue;
      }
      std::set<std::string> others = pageAtlases;
      others.erase(fileNameOf(atlasPathFor(png)));
      EXPECT_EQ(atlas["meta"]["related_multi_packs"].get<std::set<std::string>>(), others);
      // The atlas of all lists the page as its own texture, frame for frame.
      const Json& texture = all["textures"][p];
      EXPECT_EQ(texture["image"], fileNameOf(png));
      EXPECT_EQ(texture["size"], atlas["meta"]["size"]);
      ASSERT_EQ(texture["frames"].size(), atlas["frames"].size());
      for (const Json& f : texture["frames"]) {
        const std::string name = f["filename"];
        EXPECT_EQ(f["frame"], atlas["frames"][name]["frame"]);
        EXPECT_EQ(f["sourceSize"], atlas["frames"][name]["sourceSize"]);
      }
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(3 * c.characters));
    if (c.pages > 1) {
      EXPECT_EQ(all["textures"].size(), c.pages);
      EXPECT_FALSE(b.data.files.count("/o/crowd.png")) << "a paged batch has no picture of its own";
    }
  }
}

// One page is the picture and atlas the whole layout gives, byte for byte, in
// either of the PNG's formats and with the key everywhere or outside only.
TEST(StagePages, OnePageIsExactlyTheWholePictureAndItsAtlas) {
  std::vector<Picture> views;
  for (int n = 0; n < 12; ++n) views.push_back(frameNumbered(n));
  Picture many(32, 32, kWhite);  // more than 256 colours: written as RGBA
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) many.setPixel(x, y, rgb(x * 8, y * 8, 9));
  for (const bool rgba : {false, true})
    for (const bool outsideOnly : {false, true}) {
      SCOPED_TRACE(std::string(rgba ? "RGBA" : "indexed") + (outsideOnly ? ", outside" : ""));
      if (rgba) views[4] = many;
      const ExportLayout layout = charactersLayout(views, 5, 2, 3);
      RgbaPicture whole = composeFrames(layout.cells, layout.grid, outsideOnly ? std::nullopt : std::optional(kWhite));
      if (outsideOnly) clearOutside(whole, layout.grid, kWhite);
      PagedBatch b;
      PagedExport e = b.batch(12, 5, 2, 3, 4096);
      e.frames = [&views](int n) { return views[static_cast<std::size_t>(n)]; };
      e.outsideOnly = outsideOnly;
      b.write(e);
      EXPECT_EQ(b.pictures.pngBytes.at("/o/crowd.png"), encodePng(whole).bytes);
      EXPECT_EQ(b.data.files.at("/o/crowd.json"), atlasJson(layout, "crowd", "crowd.png"));
    }
}

TEST(StagePages, APageThatCannotBeStagedIsNamedAndTheRestIsNotAsked) {
  PagedBatch b;
  b.pictures.failing = {"/o/crowd-1.png"};
  const PagedExport e = b.batch(3 * 50, 6, 4, 2, 1024);
  const auto set = b.data.newWriteSet();
  const std::optional<WriteFailure> failure = stagePages(e, *set, b.pictures);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, "/o/crowd-1.png");
  EXPECT_EQ(b.asked.size(), 2u * 42u) << "the frames of the first two pages, and no more";
}

}  // namespace
}  // namespace dolvane
