// The part pictures shipped with the program: sizes, colours, blank variants,
// and that any one changed part still lines up with the default figure.
#include "parts/builtin_set.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/fakes.h"

namespace dolvane {
namespace {

// The values index kFrontList, kSideList, kAllowed and kBlank, so a change of order here has to be
// made in all four tables.
enum Cat { Head, Face, Arms, Feet, Torso, Legs, Hair, Helmets, Shields, Weapons };

// List index (slot range order) of each category in the front and side view.
constexpr int kFrontList[] = {0, 1, 4, 2, 3, 5, 6, 7, 8, 9};
// The side lists run in another order than the front ones, so adding 10 to a front index is not
// enough: legs are list 5 in front but 13 from the side.
constexpr int kSideList[] = {10, 15, 11, 12, 14, 13, 17, 18, 19, 16};

const Colour kGrey = rgb(224, 224, 224);
// Indexed by Cat. White is not listed because the tests treat it as background and skip it before
// they look here.
const std::set<Colour> kAllowed[] = {
    {kBlack, kGrey},                                                             // head
    {kBlack},                                                                    // face
    {kBlack, kGrey},                                                             // arms
    {kBlack, kGrey},                                                             // feet
    {kBlack, kGrey},                                                             // torso
    {kBlack, kGrey},                                                             // legs
    {kBlack, kGrey, rgb(255, 255, 0)},                                           // hair
    {kBlack, rgb(205, 205, 142)},                                                // helmets
    {kBlack, rgb(192, 255, 192)},                                                // shields
    {rgb(64, 64, 64), rgb(128, 64, 0), rgb(128, 128, 128), rgb(192, 255, 255)},  // weapons
};
// Variant numbers that are white all over, indexed by Cat and the same for both views. The check
// runs both ways: a listed variant with ink fails, and so does an unlisted one without.
const std::set<int> kBlank[] = {
    {},
    {},
    {4, 5, 9, 10, 11},
    {2, 3, 4, 5, 8, 9, 10},
    {4, 5, 10, 11},
    {3, 4, 5, 8, 9, 10},
    {0, 10, 11},
    {0, 6, 7, 8, 9, 10, 11},
    {0, 5, 6, 7, 8, 9, 10, 11},
    {0, 7, 8, 9, 10, 11},
};

// The source tree is read once, at the first call, and the tests share the result. It is handed
// out const so that no test can change what the next one sees.
const BuiltInLists& lists() {
  static const BuiltInLists l = test::builtInFromSourceTree();
  return l;
}

bool isBlank(const Picture& p) {
  for (Colour c : p.pixels())
    if (c != kWhite) return false;
  return true;
}

const Picture& part(bool side, int cat, int variant) {
  // Neither index is checked, so callers keep cat in 0 ... 9 and variant in 0 ... 11.
  return lists()[static_cast<std::size_t>(side ? kSideList[cat] : kFrontList[cat])][static_cast<std::size_t>(variant)];
}

TEST(BuiltInSet, TwentyListsOfTwelveInTheirSizesAndColours) {
  // This has to stop the test and not just note a failure, because part() below indexes each list
  // up to 11 without a check.
  for (int n = 0; n < kPartLists; ++n)
    ASSERT_EQ(lists()[static_cast<std::size_t>(n)].size(), 12u) << builtInListFolder(n);
  for (bool side : {false, true})
    for (int cat = 0; cat < 10; ++cat)
      for (int v = 0; v < 12; ++v) {
        const Picture& p = part(side, cat, v);
        const std::string where = builtInPartFile(side ? kSideList[cat] : kFrontList[cat], v);
        // Both sides must agree: 32 x 32 or 30 x 30 passes, 30 x 32 does not.
        EXPECT_TRUE((p.width() == 32 && p.height() == 32) || (p.width() == 30 && p.height() == 30)) << where;
        std::set<Colour> stray;
        for (Colour c : p.pixels())
          if (c != kWhite && !kAllowed[cat].count(c)) stray.insert(c);
        // The message is built only when the check fails, and then the set has a first element to
        // read.
        EXPECT_TRUE(stray.empty()) << where << " uses " << std::hex << *stray.begin();
        EXPECT_EQ(isBlank(p), kBlank[cat].count(v) == 1) << where;
      }
}

// Whether any pixel of a lies on or next to (four ways) a pixel of b.
bool touches(const Picture& a, const Picture& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (a.uncheckedPixel(x, y) == kWhite) continue;
      // At an edge x + dx or y + dy falls outside b. The kNoColour read there counts as no ink,
      // just like white. One meeting pixel is enough, and a blank a touches nothing.
      for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Colour c = b.pixel(x + dx, y + dy);
        if (c != kWhite && c != kNoColour) return true;
      }
    }
  return false;
}

// Whether every pixel of a lies on a pixel of b.
bool inside(const Picture& a, const Picture& b) {
  // A single pixel of a over white, or beyond the border of b, decides it: ink in column 31 of a
  // 32 wide part lies outside a 30 wide one. A blank a counts as inside.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.uncheckedPixel(x, y) != kWhite && (b.pixel(x, y) == kWhite || b.pixel(x, y) == kNoColour)) return false;
  return true;
}

// Every variant of each category against the default figure (variant 0 elsewhere,
// or the first non-blank variant of the neighbour it has to meet).
TEST(BuiltInSet, EveryPartLinesUpWithTheFigure) {
  struct Rule {
    Cat cat, with;
    bool mustBeInside;  // else: must touch
  } rules[] = {{Face, Head, true},   {Hair, Head, false},    {Helmets, Head, false},
               {Arms, Torso, false}, {Legs, Torso, false},   {Feet, Legs, false},
               {Torso, Head, false}, {Shields, Arms, false}, {Weapons, Arms, false}};
  for (bool side : {false, true})
    for (const Rule& r : rules)
      for (int v = 0; v < 12; ++v) {
        const Picture& p = part(side, r.cat, v);
        // A blank variant draws nothing, so it has nothing to line up, and touches() would report
        // it as a failure.
        if (isBlank(p)) continue;
        // The part is held against every non-blank variant of its neighbour. A changed torso, for
        // instance, has to meet all the drawn heads, and one that misses fails on its own line.
        for (int w = 0; w < 12; ++w) {
          const Picture& q = part(side, r.with, w);
          if (isBlank(q)) continue;
          const bool ok = r.mustBeInside ? inside(p, q) : touches(p, q);
          EXPECT_TRUE(ok) << (side ? "side " : "front ") << "category " << r.cat << " variant " << v
                          << (r.mustBeInside ? " lies outside " : " does not touch ") << "category " << r.with
                          << " variant " << w;
        }
      }
}

// A 2 x 1 XPM whose left pixel is `left`.
std::string xpm(const char* left) {
  // The header "2 1 2 1" means two wide, one high, two colours and one character per pixel. The
  // row "#." then puts `left` first and white second.
  return std::string("/* XPM */\nstatic const char *p[] = {\n\"2 1 2 1\",\". c #FFFFFF\",\"# c ") + left +
         "\",\"#.\"};\n";
}

TEST(BuiltInSet, PosesAreReadBesideTheirVariantForTheWalkingPartsOnly) {
  const std::map<std::string, std::string> files = {
      {"parts/front-legs/00.xpm", xpm("#000000")},        {"parts/front-legs/00-stepA.xpm", xpm("#FF0000")},
      {"parts/front-legs/00-stepB.xpm", "not a picture"}, {"parts/side-arms/00.xpm", xpm("#000000")},
      {"parts/side-arms/00-stepB.xpm", xpm("#0000FF")},   {"parts/front-head/00.xpm", xpm("#000000")},
      {"parts/front-head/00-stepA.xpm", xpm("#FF0000")},  // heads have no poses
      {"parts/front-feet/01-stepA.xpm", xpm("#FF0000")},  // a pose without its variant
  };
  // The map stands in for the folder tree, and nullopt means there is no such file. Most variants
  // are missing here, which must not keep the few that exist from being read.
  const BuiltInLists read = loadBuiltInLists([&](const std::string& path) -> std::optional<std::string> {
    const auto it = files.find(path);
    return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
  });
  // A missing pose becomes kNoColour, so one comparison covers both whether the pose is there and
  // whether it is the right picture.
  const auto leftOf = [](const std::optional<Picture>& p) { return p ? p->pixel(0, 0) : kNoColour; };
  struct Case {
    const char* folder;
    int variant;
    Colour stepA, stepB;
  } cases[] = {
      {"front-legs", 0, kRed, kNoColour},
      {"side-arms", 0, kNoColour, kBlue},
      {"front-head", 0, kNoColour, kNoColour},
      {"front-feet", 1, kNoColour, kNoColour},
  };
  for (const Case& c : cases) {
    // The loop ends only at a match, so a folder in the table has to be one that
    // builtInListFolder() returns.
    int n = 0;
    while (std::string(builtInListFolder(n)) != c.folder) ++n;
    const PosePictures& poses = read.poses[static_cast<std::size_t>(n)][static_cast<std::size_t>(c.variant)];
    // For front-legs, step A is kept although step B holds text that is no picture: each step is
    // read on its own, and an unreadable one is left empty.
    EXPECT_EQ(leftOf(poses[0]), c.stepA) << c.folder;
    EXPECT_EQ(leftOf(poses[1]), c.stepB) << c.folder;
  }
  EXPECT_EQ(builtInPoseFile(5, 3, PoseStep::b), "parts/front-legs/03-stepB.xpm");
}

// The shipped pose pictures are drawn like the parts they stand in for: the same
// size and the category's colours.
TEST(BuiltInSet, ShippedPosesHaveTheirPartsSizeAndColours) {
  for (bool side : {false, true})
    for (int cat = 0; cat < 10; ++cat) {
      const int n = side ? kSideList[cat] : kFrontList[cat];
      for (int v = 0; v < 12; ++v)
        for (int k = 0; k < kPoseSteps; ++k) {
          const auto& pose =
              lists().poses[static_cast<std::size_t>(n)][static_cast<std::size_t>(v)][static_cast<std::size_t>(k)];
          // A pose is optional, so this test judges just those that exist and does not ask for
          // any.
          if (!pose) continue;
          const std::string where = builtInPoseFile(n, v, static_cast<PoseStep>(k));
          const Picture& still = part(side, cat, v);
          EXPECT_EQ(pose->width(), still.width()) << where;
          EXPECT_EQ(pose->height(), still.height()) << where;
          std::set<Colour> stray;
          for (Colour c : pose->pixels())
            if (c != kWhite && !kAllowed[cat].count(c)) stray.insert(c);
          EXPECT_TRUE(stray.empty()) << where << " uses " << std::hex << *stray.begin();
        }
    }
}

}  // namespace
}  // namespace dolvane
