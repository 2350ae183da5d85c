#include <gtest/gtest.h>

#include "support/fakes.h"

namespace dolvane {
namespace {

using test::Harness;

std::string key(const std::string& k) { return std::string("Dolvane/Settings/") + k; }

TEST(StartUp, FirstStartWithAnEmptyStore) {
  Harness h;
  MainPainter& m = h.model;
  EXPECT_EQ(m.customSets.customSetPath, "/opt/dolvane/myparts/");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.palette.customColour(i), kWhite);
  EXPECT_EQ(m.palette.leftColor, kBlack);
  EXPECT_EQ(m.palette.rightColor, kWhite);
  EXPECT_EQ(m.tools.toolMode, DrawTool);
  EXPECT_EQ(m.tools.toolCaption, "Draw Tool");
  EXPECT_EQ(m.canvas.cellSize, 10);
  EXPECT_EQ(m.canvas.view.point(10, 0), kBlack);  // grid drawn
  EXPECT_EQ(m.canvas.view.point(0, 0), kWhite);
  EXPECT_EQ((std::vector<int>{m.selection.selTop, m.selection.selBottom, m.selection.selLeft, m.selection.selRight}),
            (std::vector<int>{0, 31, 0, 31}));
  EXPECT_EQ(h.windows.calls.front(), "showMain");
}

TEST(StartUp, StoredValuesAreReadAndWrittenBack) {
  Harness h(false);
  h.settings.values[key("customSetPath")] = "/home/ann/sets";
  h.settings.values[key("color0")] = "255";
  h.settings.values[key("color1")] = "16711680";
  h.settings.values[key("color2")] = "not a colour";
  h.settings.values[key("color3")] = "-5";
  h.model.Form_Load();
  EXPECT_EQ(h.model.customSets.customSetPath, "/home/ann/sets/");
  EXPECT_EQ(h.model.palette.customColour(0), kRed);
  EXPECT_EQ(h.model.palette.customColour(1), kBlue);
  EXPECT_EQ(h.model.palette.customColour(2), kWhite);
  EXPECT_EQ(h.model.palette.customColour(3), kWhite);

  h.model.palette.setCustomColour(15, rgb(1, 2, 3));
  EXPECT_EQ(h.settings.values.count(key("color15")), 0u);  // only at shutdown
  h.model.Form_QueryUnload();
  EXPECT_EQ(h.settings.values[key("customSetPath")], "/home/ann/sets/");
  EXPECT_EQ(h.settings.values[key("color0")], "255");
  EXPECT_EQ(h.settings.values[key("color1")], "16711680");
  EXPECT_EQ(h.settings.values[key("color2")], "16777215");
  EXPECT_EQ(h.settings.values[key("color15")], std::to_string(rgb(1, 2, 3)));
  EXPECT_EQ(h.windows.calls.back(), "unloadAll");
}

TEST(StartUp, SettingsThatCannotBeWrittenAtCloseAreToldOnceAndTheCloseGoesOn) {
  Harness h;
  h.settings.flushError = "The settings file /home/ann/dolvane.ini was not written: it stayed locked";
  h.model.Form_QueryUnload();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, h.settings.flushError);
  EXPECT_EQ(h.windows.calls.back(), "unloadAll");

  Harness fine;
  fine.model.Form_QueryUnload();
  EXPECT_TRUE(fine.messages.notices.empty());
}

TEST(StartUp, AStoredEmptyFolderBecomesTheSeparator) {
  Harness h(false);
  h.settings.values[key("customSetPath")] = "";
  h.model.Form_Load();
  EXPECT_EQ(h.model.customSets.customSetPath, "/");
}

TEST(StartUp, ExitAsksTheMainWindowToClose) {
  Harness h;
  h.model.mnuFileExit_Click();
  EXPECT_EQ(h.windows.calls.back(), "closeMain");
}

}  // namespace
}  // namespace dolvane
