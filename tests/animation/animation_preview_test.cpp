// The animation preview: its clock, following the choices, and the IMGS strip.
#include "animation/animation_preview.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/features.h"

namespace dolvane {
namespace {

struct AnimationPreviewTest : testing::Test {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  AnimationPreview preview{m, &f.colours.mapping};

  // The front view "build" makes now.
  Picture builtFront() {
    m.builder.build();
    return m.parts.slot(0).image();
  }
  const Surface& frontPart(PartCategory c) { return m.parts.slot(m.catalogue.frontSlot[indexOf(c)]); }
};

TEST_F(AnimationPreviewTest, FramesFollowEveryChoiceTheBuildReadsAndOnlyThose) {
  struct Change {
    const char* what;
    std::function<void(AnimationPreviewTest&)> make;
  };
  const std::vector<Change> changes{
      {"a variant button", [](AnimationPreviewTest& t) { t.m.catalogue.Option5_Click(2); }},
      {"the part set",
       [](AnimationPreviewTest& t) {
         Surface& torso = t.m.parts.slot(t.m.catalogue.frontSlot[indexOf(PartCategory::torso)]);
         torso.fillBox(12, 14, 19, 20, rgb(0, 160, 0));
         torso.commit();
       }},
      {"an order box",
       [](AnimationPreviewTest& t) {
         t.m.catalogue.frontOrderBoxes[static_cast<std::size_t>(rowOf(PartCategory::torso).orderBox)].type("none");
       }},
      {"the part colours",
       [](AnimationPreviewTest& t) {
         for (Colour c : t.frontPart(PartCategory::head).image().pixels())
           if (c != kWhite && c != kBlack) t.f.colours.mapping.set(PartCategory::head, c, kRed);
       }},
      {"a pose picture",
       [](AnimationPreviewTest& t) {
         const Picture stride(32, 32, kBlue);
         t.m.parts.setPoses(t.m.catalogue.frontSlot[indexOf(PartCategory::legs)], {stride, stride});
       }},
      // Last: once white is no longer transparent, each part's white hides those below it.
      {"the right colour", [](AnimationPreviewTest& t) { t.m.palette.rightColor = rgb(255, 255, 0); }},
  };
  preview.follow();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const AnimationFrames before = preview.frames();
    c.make(*this);
    EXPECT_TRUE(preview.follow());
    EXPECT_FALSE(preview.follow());
    EXPECT_FALSE(preview.frames() == before);
    // Standing still facing down is the build's front view.
    EXPECT_TRUE(preview.frames()[frameIndex(Facing::down, Motion::idle, 0)] == builtFront());
    EXPECT_EQ(preview.key(), m.palette.rightColor);
    // The build itself, which only fills the result slots, is nothing to follow.
    EXPECT_FALSE(preview.follow());
  }
}

TEST_F(AnimationPreviewTest, FramesComeFromTheSharedComposerThroughThePartColours) {
  for (Colour c : frontPart(PartCategory::torso).image().pixels())
    if (c != kWhite && c != kBlack) f.colours.mapping.set(PartCategory::torso, c, kBlue);
  const MappedRecolour recolour(f.colours.mapping);
  const AnimationFrames expected = composeAnimations(recipeOf(m.catalogue, m.palette.rightColor), m.parts, &recolour);
  const AnimationFrames& got = preview.frames();
  for (int i = 0; i < kAnimationFrames; ++i)
    EXPECT_TRUE(got[static_cast<std::size_t>(i)] == expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(AnimationPreviewTest, TickShowsEachFrameForItsMotionsDurationAtTheChosenSpeed) {
  struct Case {
    Motion motion;
    PreviewSpeed speed;
    std::vector<int> ticks;
    int frame;
  };
  const std::vector<Case> cases{
      {Motion::walk, PreviewSpeed::normal, {149}, 0},
      {Motion::walk, PreviewSpeed::normal, {150}, 1},
      {Motion::walk, PreviewSpeed::normal, {100, 49}, 0},
      {Motion::walk, PreviewSpeed::normal, {100, 50}, 1},
      {Motion::walk, PreviewSpeed::normal, {150, 150, 150, 150}, 0},
      {Motion::walk, PreviewSpeed::normal, {1050}, 3},  // a late tick catches up, past the end
      {Motion::walk, PreviewSpeed::half, {299}, 0},
      {Motion::walk, PreviewSpeed::half, {300}, 1},
      {Motion::walk, PreviewSpeed::twice, {74}, 0},
      {Motion::walk, PreviewSpeed::twice, {75}, 1},
      {Motion::walk, PreviewSpeed::twice, {15, 15, 15, 15, 15}, 1},
      {Motion::idle, PreviewSpeed::normal, {399}, 0},
      {Motion::idle, PreviewSpeed::normal, {400}, 1},
      {Motion::idle, PreviewSpeed::normal, {800}, 0},
      {Motion::idle, PreviewSpeed::half, {799}, 0},
      {Motion::idle, PreviewSpeed::twice, {200}, 1},
      {Motion::idle, PreviewSpeed::normal, {0, -5}, 0},
  };
  for (const Case& c : cases) {
    AnimationPreview p(m, nullptr);
    p.setMotion(c.motion);
    p.speed = c.speed;
    for (int ms : c.ticks) p.tick(ms);
    EXPECT_EQ(p.frame(), c.frame) << motionName(c.motion) << " at speed " << static_cast<int>(c.speed) << ", "
                                  << c.ticks.size() << " ticks from " << c.ticks.front();
  }
}

TEST_F(AnimationPreviewTest, PausedItStaysAndAnotherMotionStartsAtItsFirstFrame) {
  preview.tick(200);
  ASSERT_EQ(preview.frame(), 1);
  preview.playing = false;
  preview.tick(1000);
  EXPECT_EQ(preview.frame(), 1);
  preview.playing = true;
  preview.tick(100);  // the 50 ms spent on the frame before the pause still count
  EXPECT_EQ(preview.frame(), 2);
  preview.setMotion(Motion::idle);
  EXPECT_EQ(preview.frame(), 0);
  preview.tick(399);
  EXPECT_EQ(preview.frame(), 0);
  EXPECT_TRUE(preview.shown(Facing::left) == preview.frames()[frameIndex(Facing::left, Motion::idle, 0)]);
}

TEST_F(AnimationPreviewTest, FramesToStripPutsTheWalkOfTwoFacingsIntoTheEightSlots) {
  const std::vector<std::array<Facing, 2>> choices{
      {Facing::down, Facing::up}, {Facing::left, Facing::right}, {Facing::right, Facing::right}};
  EXPECT_EQ(preview.stripFacings, choices[0]);  // the default
  // Slots already filled are overwritten, as are the empty ones after them.
  m.strip.Picture16_Click();
  for (const auto& facings : choices) {
    preview.stripFacings = facings;
    preview.framesToStrip();
    for (int i = 0; i < Strip::kSlots; ++i) {
      SCOPED_TRACE(testing::Message() << facingName(facings[0]) << ", " << facingName(facings[1]) << ", slot " << i);
      const Picture& expected =
          preview
              .frames()[frameIndex(facings[static_cast<std::size_t>(i / kWalkFrames)], Motion::walk, i % kWalkFrames)];
      EXPECT_TRUE(m.strip.occupied(i));
      ASSERT_TRUE(m.strip.slots[static_cast<std::size_t>(i)].picture());
      EXPECT_TRUE(*m.strip.slots[static_cast<std::size_t>(i)].picture() == expected);
      EXPECT_TRUE(m.strip.slots[static_cast<std::size_t>(i)].image() == expected);
    }
  }
}

TEST_F(AnimationPreviewTest, PlayStripShowsTheEightSlotsInTurnAtTheWalksPace) {
  std::array<Picture, Strip::kSlots> pictures;
  for (int i = 0; i < Strip::kSlots; ++i) pictures[static_cast<std::size_t>(i)] = Picture(32, 32, rgb(i * 20, 0, 0));
  m.strip.fillSlots(pictures);
  preview.tick(1000);
  EXPECT_EQ(preview.stripFrame(), 0);  // not playing the strip: it stays
  preview.setPlayingStrip(true);
  for (int step = 0; step < 10; ++step) {
    EXPECT_TRUE(preview.shownStripFrame() == pictures[static_cast<std::size_t>(step % 8)]) << step;
    preview.tick(kWalkMs);
  }
  preview.speed = PreviewSpeed::twice;
  preview.tick(kWalkMs / 2);
  EXPECT_EQ(preview.stripFrame(), 3);
  preview.setPlayingStrip(false);
  preview.setPlayingStrip(true);
  EXPECT_EQ(preview.stripFrame(), 0);
}

}  // namespace
}  // namespace dolvane
