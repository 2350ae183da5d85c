/*
 * Saves and loads whole part sets through the menu handlers and loadCustomSet(), with a harness
 * that supplies the files, dialog answers and messages. A set is a folder with one bmp<slot>.bmp
 * for each of the slots 12 ... 251, twenty ranges of twelve, and optional pose files beside them.
 * The tests put files or slot pictures in place, queue a dialog answer, run the handler, then
 * compare slots, lists, files and notices. The answer must be queued before the handler runs, and
 * pictures to compare with must be copied before it changes the slots.
 */
#include <gtest/gtest.h>

#include "support/fakes.h"

namespace dolvane {
namespace {

using test::Harness;

// A picture that says which slot it belongs to.
Picture numbered(int slot, Colour ink = kBlack) {
  Picture p(32, 32, kWhite);
  // The slot number is written in binary along the top row, lowest bit at the left: 12 inks
  // columns 2 and 3. Eight bits reach 255, enough for the last slot, 251.
  for (int bit = 0; bit < 8; ++bit)
    if (slot & (1 << bit)) p.setPixel(bit, 0, ink);
  p.setPixel(31, 31, rgb(slot, 255 - slot, 7));
  return p;
}

// The folder has to end in a slash, since none is added.
std::string file(const std::string& folder, int slot) { return folder + "bmp" + std::to_string(slot) + ".bmp"; }

struct CustomSetTest : testing::Test {
  Harness h;
  // Bound to the model inside h, so h has to stay declared before it: members are initialised in
  // the order of their declaration.
  MainPainter& m = h.model;
  // A whole set in `folder`, every file distinct from the built-in pictures.
  void writeSet(const std::string& folder) {
    for (int s = 12; s < 252; ++s) h.files.files[file(folder, s)] = numbered(s, kBlue);
  }
  std::vector<Picture> slotPictures() {
    std::vector<Picture> p;
    // Copies are taken, so the result stays as it was when the slots change later. Slot s is at
    // index s - 12, and each of these slots must hold a picture, as it is dereferenced.
    for (int s = 12; s < 252; ++s) p.push_back(*m.parts.slot(s).picture());
    return p;
  }
};

TEST_F(CustomSetTest, SaveThenLoadGivesEverySlotItsOwnFile) {
  for (int s = 12; s < 252; ++s) m.parts.slot(s).setPicture(numbered(s));
  m.parts.slot(20).setPicture(Picture(3, 2, kRed));  // what a slot shows is written, 32 x 32
  m.parts.currentSetLists[3].clear();
  // Only the folder of the chosen name counts: no file called whatever.bmp is written, and the
  // load further down picks another name in the same folder.
  h.fileDialog.answers = {"/home/ann/sets/mine/whatever.bmp"};
  m.mnuToolSaveSet_Click();
  EXPECT_EQ(m.customSets.customSetPath, "/home/ann/sets/mine/");
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, "set saved");
  EXPECT_EQ(h.messages.notices[0].title, "Dolvane");
  // One file per slot and none for poses, because each slot was given a new picture above and that
  // drops the poses it had.
  EXPECT_EQ(h.files.files.size(), 240u);
  EXPECT_EQ(h.files.files.count("/home/ann/sets/mine/whatever.bmp"), 0u);
  for (int s = 12; s < 252; ++s) EXPECT_EQ(h.files.files.at(file("/home/ann/sets/mine/", s)), m.parts.slot(s).image());
  for (const ImageList& list : m.parts.currentSetLists) EXPECT_EQ(list.count(), 12);  // refreshed from the slots

  const std::vector<Picture> saved = [&] {
    std::vector<Picture> p;
    for (int s = 12; s < 252; ++s) p.push_back(m.parts.slot(s).image());
    return p;
  }();
  // The slots go back to the built-in pictures first, so a match after the load can only come from
  // the files.
  m.mnuToolDefault_Click();
  h.fileDialog.answers = {"/home/ann/sets/mine/bmp40.bmp"};
  m.mnuToolLoadSet_Click();
  EXPECT_EQ(slotPictures(), saved);
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(m.parts.currentSetLists[static_cast<std::size_t>(n)].count(), 12) << n;
    // List n begins at slot 12 + 12 * n, which is index 12 * n here, and picture() counts from 1.
    // List 3, for example, starts with saved[36], the picture of slot 48.
    EXPECT_EQ(m.parts.currentSetLists[static_cast<std::size_t>(n)].picture(1), saved[static_cast<std::size_t>(12 * n)])
        << n;
  }
  EXPECT_EQ(h.messages.notices.size(), 1u);  // loading says nothing
}

TEST_F(CustomSetTest, ARangeStopsAtItsFirstMissingFile) {
  writeSet("/sets/a/");
  h.files.files.erase(file("/sets/a/", 15));                  // head front: 12 ... 14 load
  h.files.files.erase(file("/sets/a/", 132));                 // side heads: none load
  h.files.files.erase(file("/sets/a/", 251));                 // the last file of the last range
  h.files.files["/sets/a/bmp7.bmp"] = Picture(32, 32, kRed);  // not a part slot
  const std::vector<Picture> before = slotPictures();
  m.customSets.customSetPath = "/sets/a/";
  m.customSets.loadCustomSet();
  const std::vector<Picture> after = slotPictures();
  for (int s = 12; s < 252; ++s) {
    // Slots 16 ... 23 and 133 ... 143 do have files, but they come after the gap in their range,
    // so they are not read and keep their old pictures.
    const bool kept = (s >= 15 && s < 24) || (s >= 132 && s < 144) || s == 251;
    EXPECT_EQ(after[static_cast<std::size_t>(s - 12)],
              kept ? before[static_cast<std::size_t>(s - 12)] : numbered(s, kBlue))
        << "slot " << s;
  }
  // Slots 12, 13 and 14 were read, hence 3. The list counts what was loaded, not the twelve
  // pictures the slots still show.
  EXPECT_EQ(m.parts.currentSetLists[0].count(), 3);
  EXPECT_EQ(m.parts.currentSetLists[10].count(), 0);
  EXPECT_EQ(m.parts.currentSetLists[19].count(), 11);
  EXPECT_EQ(m.parts.currentSetLists[1].count(), 12);
  EXPECT_FALSE(m.parts.slot(7).picture());

  // The reload brings the built-in heads back; ILss1 still counts 3 for the random build.
  m.mnuToolDefault_Click();
  EXPECT_EQ(*m.parts.slot(14).picture(), m.parts.builtIn()[0][2]);
  EXPECT_EQ(m.parts.currentSetLists[0].count(), 3);
  // The high fifth number makes the random build take the last head the list counts: with three
  // counted that is slot 12 + 2 = 14.
  h.rnd.numbers = {0, 0, 0, 0, 0.99f, 0};
  m.randomBuild.Command9_Click();
  EXPECT_EQ(m.catalogue.frontSlot[0], 14);
}

TEST_F(CustomSetTest, AFolderWithoutAnySetFileLeavesTheSlotsAndEmptiesTheLists) {
  const std::vector<Picture> before = slotPictures();
  h.fileDialog.answers = {"/empty/readme.txt"};
  m.mnuToolLoadSet_Click();
  EXPECT_EQ(m.customSets.customSetPath, "/empty/");
  EXPECT_EQ(slotPictures(), before);
  // Every range stops at its first file, so each list is emptied while the slots go on showing
  // what they had. The folder is taken over all the same.
  for (const ImageList& list : m.parts.currentSetLists) EXPECT_EQ(list.count(), 0);
}

TEST_F(CustomSetTest, CancelOrAnEmptyNameChangesNothing) {
  writeSet("/sets/a/");
  const std::vector<Picture> before = slotPictures();
  // No value stands for a cancelled dialog, the empty string for a dialog closed without a name.
  // Both must leave path, slots, lists and files alone.
  for (auto answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    h.fileDialog.answers = {answer};
    m.mnuToolLoadSet_Click();
    h.fileDialog.answers = {answer};
    m.mnuToolSaveSet_Click();
  }
  // Two answers, each for one load and one save: the dialog did come up every time, so nothing
  // changed because of the answer.
  EXPECT_EQ(h.fileDialog.shown, 4);
  EXPECT_EQ(m.customSets.customSetPath, "/opt/dolvane/myparts/");
  EXPECT_EQ(slotPictures(), before);
  EXPECT_EQ(h.files.files.size(), 240u);
  EXPECT_TRUE(h.messages.notices.empty());
  for (const ImageList& list : m.parts.currentSetLists) EXPECT_EQ(list.count(), 12);
}

TEST_F(CustomSetTest, SavingOverASetReplacesItsFilesAndKeepsOthers) {
  writeSet("/sets/a/");
  h.files.files["/sets/a/notes.bmp"] = Picture(1, 1, kRed);
  h.fileDialog.answers = {"/sets/a/bmp12.bmp"};
  m.mnuToolSaveSet_Click();
  // The file held a numbered picture before, so equality with the slot shows that it was replaced,
  // and the check below shows that no question was asked first.
  EXPECT_EQ(h.files.files.at(file("/sets/a/", 12)), m.parts.slot(12).image());
  EXPECT_EQ(h.files.files.at("/sets/a/notes.bmp"), Picture(1, 1, kRed));
  EXPECT_TRUE(h.messages.questions.empty());
}

// Mended: "set saved" only when every file was written.
TEST_F(CustomSetTest, FilesThatCannotBeWrittenAreReportedNotCalledSaved) {
  // A folder in `failing` fails every file below it, a full file name just that one, which is why
  // 239 files are left in the second case.
  struct Case {
    std::string failing, chosen;
    std::string message;
    std::size_t written;
  } cases[] = {
      {"/nowhere/", "/nowhere/set.bmp",
       "240 of the 240 part files could not be written to the folder /nowhere/ (No such file or directory).", 0},
      {"/sets/b/bmp100.bmp", "/sets/b/set.bmp",
       "1 of the 240 part files could not be written to the folder /sets/b/ (No such file or directory).", 239},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so that the notices and files of the one before do not enter
    // the counts.
    Harness fresh;
    fresh.files.failing = {c.failing};
    fresh.fileDialog.answers = {c.chosen};
    fresh.model.mnuToolSaveSet_Click();
    ASSERT_EQ(fresh.messages.notices.size(), 1u) << c.failing;
    EXPECT_EQ(fresh.messages.notices[0].prompt, c.message);
    EXPECT_EQ(fresh.messages.notices[0].title, "Dolvane");
    EXPECT_EQ(fresh.files.files.size(), c.written) << c.failing;  // the others are still written
  }

  // Every file staged, but the renames fail: nothing was saved, and it says so.
  Harness fresh;
  fresh.files.commitError = "Is a directory";
  fresh.fileDialog.answers = {"/sets/c/set.bmp"};
  fresh.model.mnuToolSaveSet_Click();
  ASSERT_EQ(fresh.messages.notices.size(), 1u);
  EXPECT_EQ(fresh.messages.notices[0].prompt,
            "240 of the 240 part files could not be written to the folder /sets/c/ (Is a directory).");
  EXPECT_TRUE(fresh.files.files.empty());
}

std::string pose(const std::string& folder, int slot, const char* step) {
  return folder + "bmp" + std::to_string(slot) + "-" + step + ".bmp";
}

TEST_F(CustomSetTest, PosesLoadBesideTheirPartsAndABadOneIsNamedWhileTheRestLoads) {
  writeSet("/sets/p/");
  const Picture a = numbered(1, kRed), b = numbered(2, kRed);
  auto& files = h.files.files;
  files[pose("/sets/p/", 72, "stepA")] = a;  // front legs: both steps
  files[pose("/sets/p/", 72, "stepB")] = b;
  files[pose("/sets/p/", 60, "stepA")] = Picture(20, 40, kRed);     // front arms: one step, cut and padded to 32 x 32
  files[pose("/sets/p/", 156, "stepA")] = Picture(300, 300, kRed);  // side feet: too large
  files[pose("/sets/p/", 168, "stepB")] = Picture(300, 2, kRed);    // side legs: too large
  files[pose("/sets/p/", 13, "stepA")] = a;                         // heads take no poses
  files.erase(file("/sets/p/", 75));                                // the front legs range stops at slot 75 ...
  files[pose("/sets/p/", 77, "stepA")] = a;                         // ... so slot 77 keeps its picture and its poses
  // The steps are swapped against the file for slot 77: had that file been read, step A would be a
  // and not b.
  m.parts.setPoses(77, {b, a});
  const std::vector<Picture> before = slotPictures();

  h.fileDialog.answers = {"/sets/p/bmp12.bmp"};
  m.mnuToolLoadSet_Click();

  // The pointer is turned into an optional copy, so the table can compare pictures by their pixels
  // and state a missing pose as nullopt.
  const auto poseOf = [&](int slot, PoseStep step) {
    const Picture* p = m.parts.pose(slot, step);
    return p ? std::optional<Picture>(*p) : std::nullopt;
  };
  struct Case {
    int slot;
    PoseStep step;
    std::optional<Picture> expected;
  } cases[] = {
      {72, PoseStep::a, a},
      {72, PoseStep::b, b},
      {60, PoseStep::a, Picture(20, 40, kRed).cropped(32, 32)},
      {60, PoseStep::b, std::nullopt},
      {156, PoseStep::a, std::nullopt},
      {168, PoseStep::b, std::nullopt},
      {13, PoseStep::a, std::nullopt},
      {77, PoseStep::a, b},
      {77, PoseStep::b, a},
  };
  for (const Case& c : cases) EXPECT_EQ(poseOf(c.slot, c.step), c.expected) << c.slot << " " << poseStepName(c.step);

  for (int s = 12; s < 252; ++s) {
    // The front legs are slots 72 ... 83. Those before the gap at 75 are replaced, the rest of the
    // range is not, and the ranges after it load in full.
    const bool kept = s >= 75 && s < 84;
    EXPECT_EQ(*m.parts.slot(s).picture(), kept ? before[static_cast<std::size_t>(s - 12)] : numbered(s, kBlue)) << s;
  }
  // One notice names both oversized poses in slot order. The head's pose file is passed over
  // without a word, and the 20 x 40 one is fitted, not refused.
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt,
            "The set in the folder /sets/p/ was loaded without these pose pictures, which could not be read:\n"
            "bmp156-stepA.bmp: too large\nbmp168-stepB.bmp: too large");
  EXPECT_EQ(h.messages.notices[0].title, "Dolvane");
}

// The built-in set as if it shipped no poses, so that only the poses given here are saved.
BuiltInLists withoutPoses() {
  BuiltInLists lists = test::builtInFromSourceTree();
  lists.poses = {};
  return lists;
}

TEST(CustomSetPoses, PosesAreSavedBesideTheirPartsAndReadBack) {
  Harness h(true, withoutPoses());
  MainPainter& m = h.model;
  const Picture a = numbered(1, kRed), b = numbered(2, kRed);
  m.parts.setPoses(72, {a, b});
  m.parts.setPoses(144, {a, std::nullopt});
  // The poses have to be set before the picture is replaced on the next line, as it is the
  // replacement that drops them.
  m.parts.setPoses(73, {b, a});
  m.parts.slot(73).setPicture(numbered(73));         // a new picture: the poses were not its own
  h.files.files[pose("/sets/s/", 73, "stepA")] = a;  // left by an earlier save
  h.fileDialog.answers = {"/sets/s/set.bmp"};
  m.mnuToolSaveSet_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, "set saved");
  const auto& files = h.files.files;
  // The four are both steps of slot 72, step A of slot 144 and the old step A file of slot 73,
  // which is written over. Slot 73 gets no step B file, as none was there.
  EXPECT_EQ(files.size(), 240u + 4u);
  EXPECT_EQ(files.at(pose("/sets/s/", 72, "stepA")), a);
  EXPECT_EQ(files.at(pose("/sets/s/", 72, "stepB")), b);
  EXPECT_EQ(files.at(pose("/sets/s/", 144, "stepA")), a);
  EXPECT_EQ(files.count(pose("/sets/s/", 144, "stepB")), 0u);
  // The old pose file would give the new picture a pose of the old one.
  EXPECT_EQ(files.at(pose("/sets/s/", 73, "stepA")), m.parts.slot(73).image());

  // Loaded into a second harness whose built-in set has no poses either, so the ones found below
  // must have come from the files.
  Harness fresh(true, withoutPoses());
  fresh.files.files = files;
  fresh.fileDialog.answers = {"/sets/s/bmp12.bmp"};
  fresh.model.mnuToolLoadSet_Click();
  ASSERT_TRUE(fresh.model.parts.pose(72, PoseStep::b));
  EXPECT_EQ(*fresh.model.parts.pose(72, PoseStep::b), b);
  EXPECT_EQ(fresh.model.parts.pose(144, PoseStep::b), nullptr);
  EXPECT_TRUE(fresh.messages.notices.empty());

  // A failed pose file counts with the part files.
  Harness failing(true, withoutPoses());
  // Two poses on top of the 240 parts make the 242 in the message.
  failing.model.parts.setPoses(72, {a, b});
  failing.files.failing = {pose("/sets/f/", 72, "stepB")};
  failing.fileDialog.answers = {"/sets/f/set.bmp"};
  failing.model.mnuToolSaveSet_Click();
  ASSERT_EQ(failing.messages.notices.size(), 1u);
  EXPECT_EQ(failing.messages.notices[0].prompt,
            "1 of the 242 part files could not be written to the folder /sets/f/ (No such file or directory).");
}

}  // namespace
}  // namespace dolvane
