// The history of the working image: what each sequence of commits and steps leaves,
// its limits, every kind of commit adding one state, and Undo Last kept apart.
#include "editor/history.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace dolvane::test {
namespace {

// State n is a picture of colour n.
History::State stateOf(int n) { return {Picture(kSpriteSide, kSpriteSide, Colour(n)), std::nullopt}; }

// The history as "1 2 [3]": each state's number, the current one in brackets.
std::string shown(History& h) {
  // Walked from the oldest state to the newest and back to where it stood.
  const std::size_t at = h.position();
  while (h.stepBack()) {
  }
  std::vector<std::string> words;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const auto* s = i == 0 ? h.current() : h.stepForward();
    std::string word = std::to_string(static_cast<int>(s->image.pixel(0, 0)));
    words.push_back(i == at ? "[" + word + "]" : word);
  }
  while (h.position() > at) h.stepBack();
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// "c3" commits state 3, "b" steps back, "f" steps forward.
void play(History& h, const std::string& steps) {
  std::istringstream in(steps);
  std::string step;
  while (in >> step) {
    if (step[0] == 'c')
      h.record(stateOf(std::stoi(step.substr(1))));
    else if (step == "b")
      h.stepBack();
    else if (step == "f")
      h.stepForward();
  }
}

TEST(History, SequencesOfCommitsAndSteps) {
  struct Case {
    const char* steps;
    const char* expected;
  } const cases[] = {
      {"", ""},
      {"c1", "[1]"},
      {"c1 c2 c3", "1 2 [3]"},
      {"c1 c2 c3 b", "1 [2] 3"},
      {"c1 c2 c3 b b b b", "[1] 2 3"},  // no step before the first
      {"c1 c2 c3 b b f", "1 [2] 3"},
      {"c1 c2 c3 f f", "1 2 [3]"},   // no step past the newest
      {"c1 c2 c3 b b c4", "1 [4]"},  // a commit drops the states ahead
      {"c1 c2 c3 b b c4 f", "1 [4]"},
      {"c1 c2 c2 c2", "1 [2]"},  // an unchanged picture adds nothing
      {"c1 c2 b c1", "[1] 2"},   // nor does one equal to the current state
      {"c1 c2 b c2", "1 [2]"},   // one equal to the state ahead replaces it
      {"c1 c2 c3 b b c2 f", "1 [2]"},
  };
  for (const auto& c : cases) {
    History h;
    play(h, c.steps);
    EXPECT_EQ(shown(h), c.expected) << c.steps;
    EXPECT_EQ(h.canStepBack(), h.position() > 0) << c.steps;
    EXPECT_EQ(h.canStepForward(), h.size() > 0 && h.position() + 1 < h.size()) << c.steps;
  }
}

TEST(History, KeepsTheNewestHundredStates) {
  History h;
  for (int n = 1; n <= 150; ++n) h.record(stateOf(n));
  EXPECT_EQ(h.size(), History::kMaxStates);
  int steps = 0;
  while (h.stepBack()) ++steps;
  EXPECT_EQ(steps, 99);
  EXPECT_EQ(h.current()->image.pixel(0, 0), Colour(51));
}

TEST(History, KeepsAtMostEightMebibytes) {
  // States that keep their view cost 404 KiB each: twenty fit, the oldest go.
  History h;
  for (int n = 1; n <= 30; ++n) {
    History::State s = stateOf(n);
    s.view = Picture(kViewSize, kViewSize, Colour(n));
    h.record(std::move(s));
    EXPECT_LE(h.bytes(), History::kMaxBytes);
  }
  const std::size_t each = (kSpriteSide * kSpriteSide + kViewSize * kViewSize) * sizeof(Colour);
  EXPECT_EQ(h.size(), History::kMaxBytes / each);
  EXPECT_EQ(h.current()->image.pixel(0, 0), Colour(30));
  // Dropping the states ahead gives their bytes back.
  while (h.stepBack()) {
  }
  h.record(stateOf(99));
  EXPECT_EQ(h.size(), 2u);
  EXPECT_EQ(h.bytes(), h.current()->bytes() + each);
}

// The model as it starts, with a built character and one painted cell, so every
// kind of commit below changes the picture.
struct ModelRig {
  Harness h;
  MainPainter& m = h.model;
  void click(int c, int r, int button = 1) {
    m.tools.Picture1_MouseDown(button, 0, 10.f * c + 5, 10.f * r + 5);
    m.tools.Picture1_MouseUp(button, 0, 10.f * c + 5, 10.f * r + 5);
  }
  ModelRig() {
    m.builder.Command8_Click();
    m.palette.setLeftColour(Colour(0x0000FF));
    click(3, 5);
  }
  ModelRig(const ModelRig&) = delete;
  ModelRig& operator=(const ModelRig&) = delete;
};
struct HistoryInModel : testing::Test, ModelRig {};

TEST_F(HistoryInModel, EveryKindOfCommitAddsOneStateAndStepsBackToTheOneBefore) {
  struct Case {
    const char* commit;
    std::function<void(ModelRig&)> run;
  } const cases[] = {
      {"a release in the editor", [](ModelRig& t) { t.click(7, 7); }},
      {"a line",
       [](ModelRig& t) {
         t.m.tools.Image1_Click(LineTool);
         t.m.tools.Picture1_MouseDown(1, 0, 5, 5);
         t.m.tools.Picture1_MouseMove(1, 0, 100, 5);
         t.m.tools.Picture1_MouseUp(1, 0, 100, 5);
       }},
      {"a build", [](ModelRig& t) { t.m.builder.Command8_Click(); }},
      {"a random build", [](ModelRig& t) { t.m.randomBuild.Command9_Click(); }},
      {"Open",
       [](ModelRig& t) {
         t.h.files.files["/in.bmp"] = Picture(kSpriteSide, kSpriteSide, Colour(0x00FF00));
         t.h.fileDialog.answers.push_back("/in.bmp");
         t.m.mnuFileOpen_Click();
       }},
      {"a result into the editor", [](ModelRig& t) { t.m.partEditor.Picture11_MouseUp(1, 2); }},
      {"a move", [](ModelRig& t) { t.m.transform.Picture21_MouseUp(0, 1); }},
      {"a rotation", [](ModelRig& t) { t.m.transform.Command7_Click(); }},
      {"a mirror left to right", [](ModelRig& t) { t.m.transform.Picture13_Click(); }},
      {"a mirror top to bottom", [](ModelRig& t) { t.m.transform.Picture20_Click(); }},
      {"splat",
       [](ModelRig& t) {
         t.h.rnd.numbers.assign(4000, 0.1f);
         t.m.toning.Command17_Click();
       }},
      {"Clear and a release",
       [](ModelRig& t) {
         t.m.mnuClear_Click();
         t.click(0, 0, 4);  // a middle click paints nothing but commits
       }},
  };
  for (const auto& c : cases) {
    ModelRig t;
    const std::size_t before = t.m.canvas.history.size();
    const Picture image = t.m.canvas.workingImage.image();
    const Picture view = t.m.canvas.view.image();
    c.run(t);
    EXPECT_EQ(t.m.canvas.history.size(), before + 1) << c.commit;
    EXPECT_FALSE(t.m.canvas.workingImage.image() == image) << c.commit;
    const Picture after = t.m.canvas.workingImage.image();
    ASSERT_TRUE(t.m.canvas.stepBack()) << c.commit;
    EXPECT_TRUE(t.m.canvas.workingImage.image() == image) << c.commit;
    EXPECT_TRUE(t.m.canvas.view.image() == view) << c.commit;
    ASSERT_TRUE(t.m.canvas.stepForward()) << c.commit;
    EXPECT_TRUE(t.m.canvas.workingImage.image() == after) << c.commit;
  }
}

TEST_F(HistoryInModel, StartsWithTheBlankPictureAndSteppingDoesNotAddStates) {
  // The start-up picture, the build and the painted cell.
  EXPECT_EQ(m.canvas.history.size(), 3u);
  EXPECT_TRUE(m.canvas.stepBack());
  EXPECT_TRUE(m.canvas.stepBack());
  EXPECT_TRUE(m.canvas.workingImage.image() == Picture(kSpriteSide, kSpriteSide, kWhite));
  EXPECT_FALSE(m.canvas.stepBack());
  EXPECT_EQ(m.canvas.history.size(), 3u);
}

TEST_F(HistoryInModel, UndoLastAndTheHistoryLeaveEachOtherAlone) {
  click(8, 8);  // its snapshot holds the picture with the cell at (3, 5) alone
  const Picture snapshot = m.canvas.undoSnapshot.image();
  const std::size_t size = m.canvas.history.size();
  const std::size_t position = m.canvas.history.position();

  m.mnuUndo_Click();
  const Picture undone = m.canvas.workingImage.image();
  m.mnuUndo_Click();
  EXPECT_TRUE(m.canvas.workingImage.image() == undone);  // twice is still once
  EXPECT_EQ(m.canvas.history.size(), size);
  EXPECT_EQ(m.canvas.history.position(), position);

  m.mnuStepBack_Click();
  m.mnuStepBack_Click();
  m.mnuStepForward_Click();
  EXPECT_TRUE(m.canvas.undoSnapshot.image() == snapshot);
  m.mnuUndo_Click();
  EXPECT_TRUE(m.canvas.workingImage.image() == undone);
}

}  // namespace
}  // namespace dolvane::test
