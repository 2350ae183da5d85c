// The session file: what it keeps comes back pixel for pixel, as one step of the
// history; a damaged or newer file is refused and left alone; a failed write is told once.
#include <gtest/gtest.h>

#include <string>

#include "export/session_file.h"
#include "export/session_keeper.h"
#include "support/fakes.h"

namespace dolvane::test {
namespace {

const std::string kPath = "/data/Dolvane/session.json";

// A model with something in every place the session keeps.
struct Worked {
  Harness h;
  MainPainter& m = h.model;
  ColourMapping colours;
  MemoryDataFiles files;
  SessionKeeper keeper{m, files, &colours, kPath};

  Worked() { keeper.markStart(); }
  Worked(const Worked&) = delete;
  Worked& operator=(const Worked&) = delete;

  void paint(int c, int r, Colour colour) {
    m.palette.setLeftColour(colour);
    m.tools.Picture1_MouseDown(1, 0, 10.f * c + 5, 10.f * r + 5);
    m.tools.Picture1_MouseUp(1, 0, 10.f * c + 5, 10.f * r + 5);
  }
  void work() {
    m.catalogue.optionClick(PartCategory::head, 3);
    m.builder.Command8_Click();
    m.strip.Command15_Click();  // the three results into slots 0-2
    m.sheet.Command12_Click();
    m.strip.Picture16_Click();  // the working image into slot 3
    paint(4, 4, rgb(10, 200, 30));
    paint(30, 1, rgb(250, 1, 2));
    m.tools.Image1_Click(FillTool);
    m.palette.setLeftColour(rgb(1, 2, 3));
    colours.set(PartCategory::head, rgb(255, 224, 192), rgb(90, 60, 30));
  }
};

TEST(SessionFile, RoundTripKeepsEveryPictureAndChoice) {
  Worked w;
  w.work();
  const Session s = w.keeper.capture();
  const SessionRead read = parseSession(sessionJson(s));
  ASSERT_TRUE(read.session) << read.problem;
  EXPECT_TRUE(*read.session == s);
  // Runs of one colour keep a blank sheet small.
  EXPECT_LT(sessionJson(Session{}).size(), 2000u);
}

TEST(SessionFile, RestoredIntoAFreshWindowEverythingIsBackAsOneHistoryStep) {
  Worked before;
  before.work();
  before.keeper.saveIfChanged();
  ASSERT_EQ(before.files.files.count(kPath), 1u);

  Worked after;
  after.files.files = before.files.files;
  const std::size_t states = after.m.canvas.history.size();
  after.keeper.mnuRestoreLastSession_Click();
  EXPECT_TRUE(after.h.messages.notices.empty());
  EXPECT_TRUE(after.keeper.capture() == before.keeper.capture());
  EXPECT_TRUE(after.m.canvas.view.image() == before.m.canvas.view.image());
  for (int i = 0; i < Strip::kSlots; ++i) EXPECT_EQ(after.m.strip.occupied(i), i < 4) << i;
  EXPECT_EQ(after.m.tools.toolMode, FillTool);
  EXPECT_TRUE(after.colours == before.colours);
  EXPECT_EQ(after.m.canvas.history.size(), states + 1);
  after.m.canvas.stepBack();
  EXPECT_TRUE(after.m.canvas.workingImage.image() == Picture(kSpriteSide, kSpriteSide, kWhite));
}

TEST(SessionFile, DamagedOrNewerFilesAreRefusedNamingWhyAndLeftAlone) {
  Worked saved;
  saved.work();
  const std::string good = sessionJson(saved.keeper.capture());
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    std::string text, says;
  } const cases[] = {
      {good.substr(0, good.size() / 2), "damaged"},
      {"", "damaged"},
      {"[1, 2]", "damaged"},
      {replaced("\"version\": 1", "\"version\": 2"), "newer version"},
      {replaced("\"format\": \"dolvane-session\"", "\"format\": \"dolvane-character\""), "no session file"},
      {replaced("\"working\": {", "\"workin\": {"), "\"working\" is missing"},
      {replaced("\"runs\": \"", "\"runs\": \"1*FFFFFF "), "\"working\" is no 32 x 32 picture"},
      {replaced("\"width\": 512", "\"width\": 256"), "\"sheet\" is no 512 x 512"},
      {replaced("\"tool\": 2", "\"tool\": 7"), "\"tool\""},
      {replaced("\"sheetCol\": 256", "\"sheetCol\": 100"), "sheet position"},
      {replaced("\"strip\": [", "\"strip\": [null, "), "\"strip\" is not a list of 8"},
      {replaced("\"head\": 3", "\"head\": 99"), "its character: \"parts.head\""},
  };
  for (const auto& c : cases) {
    Worked w;
    w.paint(1, 1, kBlack);
    w.files.files[kPath] = c.text;
    const Session shown = w.keeper.capture();
    const std::size_t states = w.m.canvas.history.size();
    w.keeper.mnuRestoreLastSession_Click();
    ASSERT_EQ(w.h.messages.notices.size(), 1u) << c.says;
    EXPECT_NE(w.h.messages.notices[0].prompt.find(c.says), std::string::npos) << w.h.messages.notices[0].prompt;
    EXPECT_NE(w.h.messages.notices[0].prompt.find("left as it is"), std::string::npos) << c.says;
    EXPECT_TRUE(w.keeper.capture() == shown) << c.says;
    EXPECT_EQ(w.m.canvas.history.size(), states) << c.says;
    EXPECT_EQ(w.files.files[kPath], c.text) << c.says;
  }
}

TEST(SessionFile, NoFileIsToldAndChangesNothing) {
  Worked w;
  w.keeper.mnuRestoreLastSession_Click();
  ASSERT_EQ(w.h.messages.notices.size(), 1u);
  EXPECT_NE(w.h.messages.notices[0].prompt.find("no last session"), std::string::npos);
}

TEST(SessionFile, WrittenOnlyWhenSomethingChangedAndAFailureIsToldOnce) {
  Worked w;
  w.keeper.saveIfChanged();
  EXPECT_TRUE(w.files.files.empty()) << "nothing changed since start-up";

  w.paint(2, 2, kBlack);
  w.files.files[kPath] = "the session before";
  w.files.failing = {kPath};
  w.files.writeError = "No space left on device";
  w.keeper.saveIfChanged();
  w.paint(3, 3, kBlack);
  w.keeper.saveIfChanged();
  w.keeper.saveIfChanged();
  EXPECT_EQ(w.files.files[kPath], "the session before");
  ASSERT_EQ(w.h.messages.notices.size(), 1u);
  EXPECT_NE(w.h.messages.notices[0].prompt.find("No space left on device"), std::string::npos);

  w.files.failing.clear();
  w.keeper.saveIfChanged();
  EXPECT_EQ(w.files.files[kPath], sessionJson(w.keeper.capture()));
  w.files.files[kPath] = "untouched";
  w.keeper.saveIfChanged();
  EXPECT_EQ(w.files.files[kPath], "untouched") << "written again with nothing changed";
}

}  // namespace
}  // namespace dolvane::test
