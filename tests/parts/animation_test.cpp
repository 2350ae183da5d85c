// A character's 24 animation frames, from part pictures that say which picture
// each category got, where it went and whether the frame was mirrored.
#include "parts/animation.h"

#include <gtest/gtest.h>

#include "parts/parts_fixtures.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

using test::Harness;

// Which of a part's pictures a mark comes from.
enum Kind : int { still, stepA, stepB };
constexpr const char* kKindNames[] = {"still", "step A", "step B"};

constexpr int kMarkRow = 12;
constexpr int columnOf(PartCategory c) { return 1 + 3 * indexOf(c); }  // never 31 - another's column
Colour markColour(PartCategory c, Kind k, bool side) { return rgb(10 + 20 * indexOf(c), 50 + 60 * k, side ? 199 : 99); }

// One pixel of its own colour per category, kind and view, in the category's column.
Picture mark(PartCategory c, Kind k, bool side) {
  Picture p(32, 32, kWhite);
  p.setPixel(columnOf(c), kMarkRow, markColour(c, k, side));
  return p;
}

// Built-in lists of marks; the walking parts have both poses when `poses` says so.
BuiltInLists markLists(bool poses) {
  BuiltInLists lists;
  for (int n = 0; n < kPartLists; ++n) {
    const PartCategory c = test::categoryOfList(n);
    const bool side = n >= 10;
    for (int v = 0; v < kVariants; ++v) {
      lists[static_cast<std::size_t>(n)].push_back(mark(c, still, side));
      if (poses && listTakesPoses(n))
        lists.poses[static_cast<std::size_t>(n)][static_cast<std::size_t>(v)] = {mark(c, stepA, side),
                                                                                 mark(c, stepB, side)};
    }
  }
  return lists;
}

// Where a category's mark shows in a frame: its kind, its row and whether its column is mirrored.
struct Seen {
  int kind = -1;
  int dy = 0;
  bool mirrored = false;
  bool side = false;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  if (s.kind < 0) return o << "nothing";
  return o << kKindNames[s.kind] << (s.side ? " side" : " front") << " dy " << s.dy << (s.mirrored ? " mirrored" : "");
}
Seen seenIn(const Picture& frame, PartCategory c) {
  Seen seen;
  int found = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      for (int k = still; k <= stepB; ++k)
        for (bool side : {false, true})
          if (frame.pixel(x, y) == markColour(c, static_cast<Kind>(k), side)) {
            seen = {k, y - kMarkRow, x != columnOf(c), side};
            ++found;
          }
  return found == 1 ? seen : Seen{found == 0 ? -1 : -2};
}

CharacterRecipe defaultRecipe(const MainPainter& m) { return recipeOf(m.catalogue, m.palette.rightColor); }

TEST(Animation, EachFrameLaysEachCategorysPictureAtItsOffset) {
  // The walking parts (legs, feet, arms) change picture; the upper body (all but
  // legs and feet) moves down a row to breathe and up a row between steps.
  struct Frame {
    Motion motion;
    int k;
    Kind walking;
    int upperDy;
  } table[] = {
      {Motion::idle, 0, still, 0},  {Motion::idle, 1, still, 1}, {Motion::walk, 0, stepA, 0},
      {Motion::walk, 1, still, -1}, {Motion::walk, 2, stepB, 0}, {Motion::walk, 3, still, -1},
  };
  struct View {
    Facing facing;
    bool side, mirrored;
  } views[] = {{Facing::down, false, false},
               {Facing::left, true, true},
               {Facing::right, true, false},
               {Facing::up, false, false}};
  for (bool poses : {true, false}) {
    Harness h(true, markLists(poses));
    const AnimationFrames frames = composeAnimations(defaultRecipe(h.model), h.model.parts);
    for (const View& v : views)
      for (const Frame& f : table)
        for (const CategoryRow& row : kCatalogue) {
          const PartCategory c = row.category;
          const Kind kind = poses && takesPoses(c) ? f.walking : still;
          const int dy = c == PartCategory::legs || c == PartCategory::feet ? 0 : f.upperDy;
          // The back order of the default character leaves the face out.
          const Seen expected =
              v.facing == Facing::up && c == PartCategory::face ? Seen{} : Seen{kind, dy, v.mirrored, v.side};
          EXPECT_EQ(seenIn(frames[static_cast<std::size_t>(frameIndex(v.facing, f.motion, f.k))], c), expected)
              << (poses ? "with poses, " : "without poses, ") << facingName(v.facing) << " " << motionName(f.motion)
              << " " << f.k << ", " << row.caption;
        }
  }
}

TEST(Animation, WithoutPosesTheFirstFrameOfEachFacingIsTheBuildsView) {
  Harness h(true, markLists(false));
  const CharacterRecipe recipe = defaultRecipe(h.model);
  const AnimationFrames frames = composeAnimations(recipe, h.model.parts);
  const CharacterViews views = composeCharacter(recipe, h.model.parts);
  EXPECT_EQ(frames[frameIndex(Facing::down, Motion::idle, 0)], views[0]);
  EXPECT_EQ(frames[frameIndex(Facing::up, Motion::idle, 0)], views[1]);
  EXPECT_EQ(frames[frameIndex(Facing::right, Motion::idle, 0)], views[2]);
  // The steps without pose pictures are the still frame: only the bob moves.
  for (Facing f : {Facing::down, Facing::left, Facing::right, Facing::up}) {
    const Picture& first = frames[static_cast<std::size_t>(frameIndex(f, Motion::idle, 0))];
    EXPECT_EQ(frames[static_cast<std::size_t>(frameIndex(f, Motion::walk, 0))], first) << facingName(f);
    EXPECT_EQ(frames[static_cast<std::size_t>(frameIndex(f, Motion::walk, 2))], first) << facingName(f);
    EXPECT_NE(frames[static_cast<std::size_t>(frameIndex(f, Motion::walk, 1))], first) << facingName(f);
  }
}

Picture mirrored(const Picture& p) {
  Picture out(p.width(), p.height());
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) out.setPixel(p.width() - 1 - x, y, p.pixel(x, y));
  return out;
}

TEST(Animation, LeftIsRightMirroredForTheDefaultCharacter) {
  Harness h;
  const AnimationFrames frames = composeAnimations(defaultRecipe(h.model), h.model.parts);
  for (int k = 0; k < kFramesPerFacing; ++k) {
    const Picture& right = frames[static_cast<std::size_t>(frameIndex(Facing::right, Motion::idle, k))];
    EXPECT_EQ(frames[static_cast<std::size_t>(frameIndex(Facing::left, Motion::idle, k))], mirrored(right)) << k;
    EXPECT_NE(right, mirrored(right)) << k;  // the side view is not symmetric, or this would show nothing
  }
}

TEST(Animation, AMovedPartLosesTheRowThatLeavesAndUncoversAKeyRow) {
  // A torso that fills the frame over legs that do: the row the torso uncovers shows the legs.
  constexpr Colour kGreen = rgb(0, 200, 0);
  BuiltInLists lists = markLists(false);
  Picture torso(32, 32, kRed);
  torso.setPixel(0, 0, kGreen);          // the top row: lost when moved up
  torso.setPixel(0, 31, kGreen);         // the bottom row: lost when moved down
  lists[3][0] = torso;                   // front torso
  lists[5][0] = Picture(32, 32, kBlue);  // front legs
  Harness h(true, lists);
  const AnimationFrames frames = composeAnimations(defaultRecipe(h.model), h.model.parts);
  struct Case {
    int k;  // of the idle and walk frames in a row
    int legsRow, greenRow, greens;
  } cases[] = {{0, -1, 0, 2}, {1, 0, 1, 1}, {3, 31, 30, 1}};
  for (const Case& c : cases) {
    const Picture& frame = frames[static_cast<std::size_t>(frameIndex(Facing::down, Motion::idle, c.k))];
    int green = 0;
    for (int y = 0; y < 32; ++y) {
      EXPECT_EQ(frame.pixel(5, y), y == c.legsRow ? kBlue : kRed) << "frame " << c.k << " row " << y;
      if (frame.pixel(0, y) == kGreen) ++green;
    }
    EXPECT_EQ(frame.pixel(0, c.greenRow), kGreen) << "frame " << c.k;
    EXPECT_EQ(green, c.greens) << "frame " << c.k;
  }
}

// Legs and arms redrawn in the colour their marks have with red and blue swapped.
class SwapRedBlue : public PartRecolour {
 public:
  bool recolour(PartCategory c, std::span<const Colour, kPartPixels> part, std::span<Colour, kPartPixels> out,
                Colour key) const override {
    if (c != PartCategory::legs && c != PartCategory::arms) return false;
    for (std::size_t i = 0; i < kPartPixels; ++i) out[i] = part[i] == key ? key : swapped(part[i]);
    return true;
  }
  static Colour swapped(Colour c) { return rgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
};

TEST(Animation, PartColoursReachEveryFrameAndEveryPose) {
  Harness h(true, markLists(true));
  const SwapRedBlue recolour;
  const AnimationFrames frames = composeAnimations(defaultRecipe(h.model), h.model.parts, &recolour);
  const AnimationFrames plain = composeAnimations(defaultRecipe(h.model), h.model.parts);
  for (int i = 0; i < kAnimationFrames; ++i)
    for (PartCategory c : {PartCategory::legs, PartCategory::arms, PartCategory::torso}) {
      const Seen unchanged = seenIn(frames[static_cast<std::size_t>(i)], c);
      const Seen before = seenIn(plain[static_cast<std::size_t>(i)], c);
      ASSERT_GE(before.kind, 0) << i;
      const bool recoloured = c != PartCategory::torso;
      EXPECT_EQ(unchanged.kind, recoloured ? -1 : before.kind) << "frame " << i << " " << test::nameOf(c);
      int swappedMarks = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (frames[static_cast<std::size_t>(i)].pixel(x, y) ==
              SwapRedBlue::swapped(markColour(c, static_cast<Kind>(before.kind), before.side)))
            ++swappedMarks;
      EXPECT_EQ(swappedMarks, recoloured ? 1 : 0) << "frame " << i << " " << test::nameOf(c);
    }
}

// Whether the front legs of the default character take their step A pose in the walk.
bool walksOnPoses(MainPainter& m) {
  const AnimationFrames frames = composeAnimations(defaultRecipe(m), m.parts);
  return seenIn(frames[frameIndex(Facing::down, Motion::walk, 0)], PartCategory::legs).kind == stepA;
}

TEST(Animation, PosesStayWithTheStillPictureTheyWereGivenFor) {
  Harness h(true, markLists(true));
  MainPainter& m = h.model;
  const int legs = m.catalogue.frontSlot[static_cast<std::size_t>(indexOf(PartCategory::legs))];
  ASSERT_TRUE(walksOnPoses(m));

  // Replace Selected Part puts a new picture in the slot: its poses were the old one's.
  m.partEditor.Picture11_MouseUp(legs, 1);
  m.partEditor.Picture19_Click();
  EXPECT_FALSE(m.parts.hasPoses(legs));
  EXPECT_FALSE(walksOnPoses(m));

  m.mnuToolDefault_Click();
  EXPECT_TRUE(walksOnPoses(m));

  // A custom set without pose files: every part it brings walks on the bob alone.
  for (int s = 12; s < 252; ++s)
    h.files.files["/sets/still/bmp" + std::to_string(s) + ".bmp"] = *m.parts.slot(s).picture();
  m.customSets.customSetPath = "/sets/still/";
  m.customSets.loadCustomSet();
  for (int s = 12; s < 252; ++s) EXPECT_FALSE(m.parts.hasPoses(s)) << s;
  const AnimationFrames frames = composeAnimations(defaultRecipe(m), m.parts);
  for (Facing f : {Facing::down, Facing::left, Facing::right, Facing::up}) {
    const Picture& first = frames[static_cast<std::size_t>(frameIndex(f, Motion::idle, 0))];
    EXPECT_EQ(frames[static_cast<std::size_t>(frameIndex(f, Motion::walk, 0))], first) << facingName(f);
    EXPECT_EQ(frames[static_cast<std::size_t>(frameIndex(f, Motion::walk, 2))], first) << facingName(f);
  }
}

}  // namespace
}  // namespace dolvane
