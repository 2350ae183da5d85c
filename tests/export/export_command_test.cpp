#include "export/export_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/export_fakes.h"

namespace dolvane {
namespace {

struct ExportTest : testing::Test {
  test::Harness h;
  test::ExportFakes x{h.model};
  MainPainter& m = h.model;

  void exportAs(const ExportChoices& c, const std::string& name) {
    x.exportDialog.answers = {c};
    x.pictureDialog.answers = {name};
    x.menu.exporting.mnuFileExport_Click();
  }
};

ExportChoices choices(ExportWhat what, int scale = 1, int spacing = 0, KeyChoice key = KeyChoice::White) {
  ExportChoices c;
  c.choose(what);
  c.scale = scale;
  c.spacing = spacing;
  c.key = key;
  return c;
}

TEST_F(ExportTest, WritesThePngAndItsAtlasAndRemembersTheChoices) {
  m.builder.Command8_Click();
  exportAs(choices(ExportWhat::Results, 2, 1, KeyChoice::None), "/out/hero");
  ASSERT_EQ(h.files.pngs.count("/out/hero.png"), 1u);
  const RgbaPicture& png = h.files.pngs["/out/hero.png"];
  EXPECT_EQ(png.width(), 1 + 3 * 65);
  EXPECT_EQ(png.height(), 1 + 65);
  // The side view's top-left pixel, enlarged, with no key: opaque and exact.
  EXPECT_EQ(png.pixel(1 + 2 * 65 + 1, 2), RgbaPicture::opaque(m.parts.slot(2).image().pixel(0, 0)));
  ASSERT_EQ(x.data.files.count("/out/hero.json"), 1u);
  const auto atlas = nlohmann::json::parse(x.data.files["/out/hero.json"]);
  EXPECT_EQ(atlas["meta"]["image"], "hero.png");
  EXPECT_EQ(atlas["frames"]["2"]["frame"]["x"], 131);
  EXPECT_TRUE(h.messages.notices.empty());

  // The next export starts on these choices.
  x.menu.exporting.mnuFileExport_Click();
  ASSERT_EQ(x.exportDialog.startedOn.size(), 2u);
  EXPECT_EQ(x.exportDialog.startedOn[1], choices(ExportWhat::Results, 2, 1, KeyChoice::None));
  EXPECT_EQ(h.settings.get("Dolvane", "Export", "scale", ""), "2");
}

TEST_F(ExportTest, CancelAtEitherDialogChangesNothing) {
  x.exportDialog.answers = {std::nullopt};
  x.menu.exporting.mnuFileExport_Click();
  EXPECT_EQ(x.pictureDialog.shown, 0);
  x.exportDialog.answers = {choices(ExportWhat::Strip, 8)};
  x.pictureDialog.answers = {std::nullopt};
  x.menu.exporting.mnuFileExport_Click();
  EXPECT_TRUE(h.files.pngs.empty());
  EXPECT_TRUE(x.data.files.empty());
  EXPECT_TRUE(h.settings.values.empty() && h.settings.pending.empty());
  EXPECT_EQ(readExportChoices(h.settings), ExportChoices{});
}

TEST_F(ExportTest, AFailureIsToldAsAFailedSaveAndLeavesBothOldFiles) {
  h.files.pngs["/ro/sheet.png"] = RgbaPicture(1, 1);
  x.data.files["/ro/sheet.json"] = "old atlas";
  h.model.sheet.sheetImage.pset(5, 5, kBlack);  // an empty sheet is not exported at all
  h.files.failing = {"/ro/"};
  exportAs(choices(ExportWhat::Sheet), "/ro/sheet.png");
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, R"(Could not save "/ro/sheet.png": No such file or directory)");

  h.files.failing.clear();
  x.data.failing = {"/ro/"};
  exportAs(choices(ExportWhat::Sheet), "/ro/sheet.png");
  ASSERT_EQ(h.messages.notices.size(), 2u);
  EXPECT_EQ(h.messages.notices[1].prompt, R"(Could not save "/ro/sheet.json": Permission denied)");
  EXPECT_EQ(h.files.pngs.at("/ro/sheet.png"), RgbaPicture(1, 1)) << "the picture went in without its atlas";
  EXPECT_EQ(x.data.files.at("/ro/sheet.json"), "old atlas");
}

TEST_F(ExportTest, EachKindTakesItsPicturesAndKey) {
  // The strip: slot 1 filled, the rest empty and fully transparent.
  Picture red(32, 32, kRed);
  red.setPixel(0, 0, kWhite);
  m.canvas.workingImage.setPicture(red);
  m.strip.Picture16_Click();
  m.strip.Picture16_Click();
  m.strip.Picture15_MouseUp(0, 2);  // deletes slot 0 after asking
  exportAs(choices(ExportWhat::Strip), "/out/strip.png");
  const RgbaPicture& strip = h.files.pngs["/out/strip.png"];
  EXPECT_EQ(strip.pixel(5, 5), RgbaPicture::kTransparent);
  EXPECT_EQ(strip.pixel(32, 0), RgbaPicture::kTransparent);  // white is the key
  EXPECT_EQ(strip.pixel(33, 0), RgbaPicture::opaque(kRed));
  EXPECT_EQ(strip.pixel(70, 5), RgbaPicture::kTransparent);
  EXPECT_NE(x.data.files["/out/strip.json"].find(R"("name": "strip_strip")"), std::string::npos);

  // The working image with the right colour as the key: red goes, white stays.
  m.palette.setRightColour(kRed);
  exportAs(choices(ExportWhat::WorkingImage, 4, 5, KeyChoice::RightColour), "/out/image.png");
  const RgbaPicture& image = h.files.pngs["/out/image.png"];
  EXPECT_EQ(image.width(), 128);  // no spacing around a single image
  EXPECT_EQ(image.pixel(0, 0), RgbaPicture::opaque(kWhite));
  EXPECT_EQ(image.pixel(4, 0), RgbaPicture::kTransparent);
  EXPECT_EQ(x.data.files.count("/out/image.json"), 0u);  // the atlas is off for the working image
}

TEST(ExportChoicesTest, StoredTextOutsideTheChoicesReadsAsTheDefault) {
  test::MemorySettings store;
  ExportChoices c = choices(ExportWhat::WorkingImage, 8, 8, KeyChoice::RightColour);
  writeExportChoices(store, c);
  EXPECT_EQ(readExportChoices(store), c);
  store.flush();
  for (const char* key : {"what", "scale", "spacing", "transparent", "atlas"})
    store.values[std::string("Dolvane/Export/") + key] = "3x";
  store.values["Dolvane/Export/scale"] = "3";
  EXPECT_EQ(readExportChoices(store), ExportChoices{});
}

}  // namespace
}  // namespace dolvane

namespace dolvane::test {
namespace {

TEST(ExportOfNothing, AnEmptySourceIsRefusedNamingWhatIsEmpty) {
  struct Case {
    ExportWhat what;
    const char* says;
  } const cases[] = {
      {ExportWhat::Sheet, "the sprite sheet is empty"},
      {ExportWhat::Strip, "the strip is empty"},
      {ExportWhat::Results, "no results"},
  };
  for (const auto& c : cases) {
    Harness h;
    ExportFakes x(h.model);
    ExportChoices chosen;
    chosen.choose(c.what);
    x.exportDialog.answers = {chosen};
    x.pictureDialog.answers = {"/out/a.png"};
    x.menu.exporting.mnuFileExport_Click();
    ASSERT_EQ(h.messages.notices.size(), 1u) << c.says;
    EXPECT_NE(h.messages.notices[0].prompt.find(c.says), std::string::npos) << h.messages.notices[0].prompt;
    EXPECT_EQ(x.pictureDialog.shown, 0) << "refused before the file is asked for";
    EXPECT_TRUE(h.files.pngs.empty());

    // Once there is something, the same export is written.
    h.model.builder.Command8_Click();
    h.model.strip.Command15_Click();
    h.model.sheet.Command12_Click();
    x.exportDialog.answers = {chosen};
    x.menu.exporting.mnuFileExport_Click();
    EXPECT_EQ(h.files.pngs.count("/out/a.png"), 1u) << c.says;
  }
}

TEST(ExportOfNothing, TheDialogStartsOnTheResultsOnceBuiltUntilTheUserChose) {
  Harness h;
  ExportFakes x(h.model);
  x.menu.exporting.mnuFileExport_Click();  // cancelled
  ASSERT_EQ(x.exportDialog.startedOn.size(), 1u);
  EXPECT_EQ(x.exportDialog.startedOn[0].what, ExportWhat::WorkingImage);
  h.model.builder.Command8_Click();
  x.menu.exporting.mnuFileExport_Click();
  EXPECT_EQ(x.exportDialog.startedOn[1].what, ExportWhat::Results);

  ExportChoices strip;
  strip.choose(ExportWhat::Strip);
  h.model.strip.Command15_Click();
  x.exportDialog.answers = {strip};
  x.pictureDialog.answers = {"/out/s.png"};
  x.menu.exporting.mnuFileExport_Click();
  x.menu.exporting.mnuFileExport_Click();
  EXPECT_EQ(x.exportDialog.startedOn[3].what, ExportWhat::Strip) << "the user's choice is kept";
}

}  // namespace
}  // namespace dolvane::test

namespace dolvane::test {
namespace {

TEST(Notices, SuccessfulExportsAndSavesSayWhereTheyWroteWithoutWaiting) {
  Harness h;
  ExportFakes x(h.model);
  ExportChoices working;
  working.choose(ExportWhat::WorkingImage);
  x.exportDialog.answers = {working};
  x.pictureDialog.answers = {"/out/w"};
  x.menu.exporting.mnuFileExport_Click();
  x.menu.exporting.mnuFileExportAgain_Click();
  h.fileDialog.answers = {"/out/pic"};
  h.model.mnuFileSave_Click();
  x.characterDialog.answers = {"/out/hero"};
  x.menu.characters.mnuSaveCharacter_Click();
  EXPECT_EQ(h.messages.notes, (std::vector<std::string>{"Exported \"/out/w.png\"", "Exported \"/out/w.png\"",
                                                        "Saved \"/out/pic.bmp\"", "Saved \"/out/hero.dolvane.json\""}));
  EXPECT_TRUE(h.messages.notices.empty()) << "nothing that waits for a click";

  // A failure is still a message box, and no notice.
  h.files.failing = {"/ro/"};
  h.fileDialog.answers = {"/ro/pic"};
  h.model.mnuFileSave_Click();
  EXPECT_EQ(h.messages.notes.size(), 4u);
  EXPECT_EQ(h.messages.notices.size(), 1u);
}

}  // namespace
}  // namespace dolvane::test

namespace dolvane {
namespace {

// The sheet at 8x with spacing 8 is 4232 pixels square: with the largest page at
// 1024 only 3 x 3 cells fit, so each filled place's eight frames take a page of
// their own, its tag beside them, and the atlas of all lists the three pages.
TEST_F(ExportTest, ASheetLargerThanThePageIsWrittenAsPagesOfWholeStrips) {
  for (int strip = 0; strip < 3; ++strip) {
    m.strip.Command14_Click();
    m.randomBuild.Command9_Click();
    m.strip.Command15_Click();
    m.sheet.Command12_Click();
  }
  ExportChoices c = choices(ExportWhat::Sheet, 8, 8);
  c.maxSize = 1024;
  exportAs(c, "/out/sheet");
  EXPECT_FALSE(h.files.pngs.count("/out/sheet.png"));
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const std::string page = "/out/sheet-" + std::to_string(p);
    ASSERT_EQ(h.files.pngs.count(page + ".png"), 1u);
    EXPECT_EQ(h.files.pngs[page + ".png"].width(), 8 + 3 * 264);
    const auto atlas = nlohmann::json::parse(x.data.files.at(page + ".json"));
    EXPECT_EQ(atlas["frames"].size(), 8u);
    EXPECT_TRUE(atlas["frames"].contains(std::to_string(8 * p + 7)));
    ASSERT_EQ(atlas["meta"]["frameTags"].size(), 1u);
    EXPECT_EQ(atlas["meta"]["frameTags"][0]["name"], "sheet_strip " + std::to_string(p));
    EXPECT_EQ(atlas["meta"]["related_multi_packs"].size(), 2u);
  }
  const auto all = nlohmann::json::parse(x.data.files.at("/out/sheet.json"));
  EXPECT_EQ(all["textures"].size(), 3u);
  EXPECT_EQ(all["textures"][2]["image"], "sheet-2.png");
  EXPECT_EQ(readExportChoices(h.settings).maxSize, 1024);
  // At the default page the same sheet is one picture, as it always was.
  exportAs(choices(ExportWhat::Sheet, 2, 3), "/out/whole");
  EXPECT_EQ(h.files.pngs.at("/out/whole.png").width(), 3 + 16 * 67);
}

}  // namespace
}  // namespace dolvane
