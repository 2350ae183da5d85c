/*
 * Checks the crowds that runRandom makes: which parts and colours the characters get, how many
 * distinct ones can be asked for, and which files a run may overwrite. A test adjusts a RandomJob,
 * runs it on in-memory files, and parses the character files it wrote to examine the result. The
 * seed is fixed, so every run of a test sees the same characters. Refused jobs are checked for
 * their exact message and for writing nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "batch/jobs.h"
#include "colours/colour_scheme.h"
#include "export/character_file.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

struct CrowdTest : testing::Test {
  BuiltInLists builtIn = test::builtInFromSourceTree();
  test::MemoryPictureFiles pictures;
  test::MemoryDataFiles data;
  BatchServices services{builtIn, pictures, data};

  // A job for complete figures with seed 1. If given, draw replaces the set of categories to draw;
  // it must name known categories, because the result is dereferenced without a check.
  RandomJob job(int count, const char* draw = nullptr) const {
    RandomJob j;
    j.count = count;
    j.seed = 1;
    j.output = "/out/crowd.png";
    j.characters = "/chars";
    j.options = completeFigure();
    if (draw) {
      std::string unknown;
      j.options.draw = *categorySetOf(draw, unknown);
    }
    return j;
  }
  // Reads back files 0 to count - 1. A file that does not parse fails the test and is skipped, so
  // the result can be shorter than count; a missing file throws.
  std::vector<Character> written(int count) const {
    std::vector<Character> out;
    for (int k = 0; k < count; ++k) {
      const CharacterRead read = parseCharacter(data.files.at(characterFileIn("/chars", k)));
      EXPECT_TRUE(read.character) << read.problem;
      if (read.character) out.push_back(*read.character);
    }
    return out;
  }
};

// The blank variants of the built-in set, as its pictures show them.
bool blankBuiltIn(const BuiltInLists& lists, PartCategory c, int v) {
  // List n holds the pictures numbered from 12 * (n + 1): 12 for the first, 24 for the second.
  // Only the front and side lists of the category are looked at, and one pixel that is not white
  // in either makes the variant not blank.
  for (std::size_t n = 0; n < lists.size(); ++n) {
    const int base = 12 * (static_cast<int>(n) + 1);
    if (base != rowOf(c).frontBase && base != rowOf(c).sideBase) continue;
    for (Colour p : lists[n][static_cast<std::size_t>(v)].pixels())
      if (p != kWhite) return false;
  }
  return true;
}

TEST_F(CrowdTest, CompleteFiguresHaveEveryBodyPartAndTheirOwnSkin) {
  // With 12 variants to a category, 300 characters are plenty for each to turn up, which the
  // counts at the end rely on.
  RandomJob j = job(300);
  j.scheme = RandomJob::Scheme::BuiltIn;
  ASSERT_EQ(runRandom(j, services).status, 0);
  std::array<std::set<int>, kCategories> seen;
  for (const Character& c : written(300)) {
    for (PartCategory body :
         {PartCategory::head, PartCategory::torso, PartCategory::arms, PartCategory::legs, PartCategory::feet})
      EXPECT_FALSE(blankBuiltIn(builtIn, body, c.variants[static_cast<std::size_t>(indexOf(body))]))
          << categoryName(body);
    for (std::size_t i = 0; i < seen.size(); ++i) seen[i].insert(c.variants[i]);
    const Colour grey = rgb(224, 224, 224);
    // The same grey must be drawn alike on head and arms, so a figure has one skin colour even
    // though the two are separate categories.
    EXPECT_EQ(c.colours.drawnIn(PartCategory::head, grey), c.colours.drawnIn(PartCategory::arms, grey));
  }
  // Every variant of hair, helmets, shields and weapons comes up, blanks included.
  for (PartCategory c : {PartCategory::hair, PartCategory::helmets, PartCategory::shields, PartCategory::weapons})
    EXPECT_EQ(seen[static_cast<std::size_t>(indexOf(c))].size(), 12u) << categoryName(c);
}

constexpr const char* kHairOnly = R"({"format": "dolvane-colour-scheme", "version": 1, "groups": [
    {"categories": ["hair"], "colours": ["#000001", "#000002", "#000003", "#000004", "#000005", "#000006",
                                         "#000007", "#000008"]}]})";

TEST_F(CrowdTest, DistinctRefusesACountBeyondWhatExistsAndWritesNothing) {
  // exist is the exact number of different characters: 9 * 8 = 72 coloured hairs, and 72 + 3 = 75
  // with the blanks, each of which counts once whatever its colour.
  const struct {
    const char* name;
    const char* draw;
    bool scheme;
    bool hairMayBeBlank;
    int exist;
  } cases[] = {
      {"faces", "face", false, true, 12},
      // Nine hairs that are not blank, eight colours each (the scheme colours only hair).
      {"coloured hair", "hair", true, false, 72},
      // And the three blanks, which show no colour.
      {"coloured hair or none", "hair", true, true, 75},
  };
  for (const auto& c : cases) {
    RandomJob j = job(c.exist + 1, c.draw);
    j.distinct = true;
    j.options.mayBeBlank[static_cast<std::size_t>(indexOf(PartCategory::hair))] = c.hairMayBeBlank;
    if (c.scheme) {
      j.scheme = RandomJob::Scheme::File;
      j.schemeFile = "/s/hair.json";
      data.files[j.schemeFile] = kHairOnly;
    }
    const JobResult refused = runRandom(j, services);
    EXPECT_EQ(refused.status, 1) << c.name;
    EXPECT_EQ(refused.error, "--distinct: only " + std::to_string(c.exist) +
                                 " distinct characters exist with these options, fewer than --count " +
                                 std::to_string(c.exist + 1))
        << c.name;
    EXPECT_EQ(data.files.size(), c.scheme ? 1u : 0u) << c.name;  // the scheme file alone
    EXPECT_TRUE(pictures.pngs.empty()) << c.name;

    // The other side of the limit: exactly as many as exist must succeed. As they all have to
    // differ, the job must find every possible character, down to the last one.
    j.count = c.exist;
    ASSERT_EQ(runRandom(j, services).status, 0) << c.name;
    const std::vector<Character> made = written(c.exist);
    for (std::size_t a = 0; a < made.size(); ++a)
      for (std::size_t b = a + 1; b < made.size(); ++b)
        ASSERT_FALSE(made[a] == made[b]) << c.name << " " << a << " " << b;
    // The next case counts the files again, so the scheme and the characters of this one have to
    // go.
    data.files = {};
    pictures.pngs.clear();
  }
}

TEST_F(CrowdTest, TheCharactersFolderIsMadeAndOnlyCharacterFilesAreOverwritten) {
  // The fixture sets up no folders, so this run has to make "/chars" itself.
  ASSERT_EQ(runRandom(job(3), services).status, 0);
  EXPECT_TRUE(data.isFolder("/chars"));
  EXPECT_EQ(written(3).size(), 3u);
  // Again over its own files.
  ASSERT_EQ(runRandom(job(3), services).status, 0);

  data.files["/chars/character1.dolvane.json"] = "my notes";
  // Drops the sheet of the earlier runs, so that a picture found afterwards could only come from
  // the refused one.
  pictures.pngs.clear();
  const JobResult r = runRandom(job(3), services);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.error, R"(--characters: "/chars/character1.dolvane.json" is not a character file; it is left as it is)");
  EXPECT_EQ(data.files.at("/chars/character1.dolvane.json"), "my notes");
  EXPECT_TRUE(pictures.pngs.empty());
}

TEST_F(CrowdTest, ASchemeFileIsCheckedAndItsColoursUsed) {
  data.files["/s/bad.json"] = R"({"format": "dolvane-colour-scheme", "version": 1, "groups": [{"categories": ["cape"],
      "colours": ["#102030"]}]})";
  data.files["/s/blue.json"] = R"({"format": "dolvane-colour-scheme", "version": 1,
      "groups": [{"categories": ["torso", "legs"], "colours": ["#1020C0"]}]})";
  RandomJob j = job(5);
  j.scheme = RandomJob::Scheme::File;
  j.schemeFile = "/s/bad.json";
  JobResult r = runRandom(j, services);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.error, R"(--colours "/s/bad.json": "groups[0].categories[0]" is "cape", not a part category)");
  j.schemeFile = "/s/none.json";
  EXPECT_EQ(runRandom(j, services).error, R"(--colours "/s/none.json": No such file or directory)");
  // One group with a single colour leaves nothing to chance: torso and legs must be #1020C0 in all
  // five characters, while the head, which is in no group, gets no mapping.
  j.schemeFile = "/s/blue.json";
  ASSERT_EQ(runRandom(j, services).status, 0);
  for (const Character& c : written(5)) {
    EXPECT_EQ(c.colours.drawnIn(PartCategory::torso, rgb(224, 224, 224)), rgb(0x10, 0x20, 0xC0));
    EXPECT_EQ(c.colours.drawnIn(PartCategory::legs, rgb(224, 224, 224)), rgb(0x10, 0x20, 0xC0));
    EXPECT_TRUE(c.colours.of(PartCategory::head).empty());
  }
}

}  // namespace
}  // namespace dolvane
