#include <gtest/gtest.h>

#include <set>

#include "platform/controls.h"
#include "platform/image_list.h"
#include "platform/rnd.h"

namespace dolvane {
namespace {

TEST(ImageList, AcceptsInsertsOnlyAtOneToCountPlusOne) {
  ImageList list;
  EXPECT_FALSE(list.add(0, Picture(1, 1)));
  EXPECT_FALSE(list.add(2, Picture(1, 1)));
  EXPECT_TRUE(list.add(1, Picture(1, 1, kRed)));
  EXPECT_TRUE(list.add(2, Picture(1, 1, kBlue)));
  EXPECT_TRUE(list.add(1, Picture(1, 1, kBlack)));  // inserts before
  EXPECT_FALSE(list.add(5, Picture(1, 1)));
  EXPECT_FALSE(list.add(4, std::nullopt));  // no picture
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.picture(1).uncheckedPixel(0, 0), kBlack);
  EXPECT_EQ(list.picture(2).uncheckedPixel(0, 0), kRed);
  EXPECT_EQ(list.picture(3).uncheckedPixel(0, 0), kBlue);
  list.clear();
  EXPECT_EQ(list.count(), 0);
}

TEST(Rnd, RepeatsTheSameSequenceInZeroToOne) {
  Rnd a, b;
  std::set<float> seen;
  for (int i = 0; i < 10000; ++i) {
    const float x = a();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_EQ(x, b());
    seen.insert(x);
  }
  EXPECT_GT(seen.size(), 9900u);
  const float last = a();
  EXPECT_EQ(a(0), last);
  EXPECT_EQ(a(0), last);
  EXPECT_NE(a(), last);
}

TEST(Controls, WholeNumberInRange) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"5", 5},
               {"-1", -1},
               {"10", 10},
               {"11", std::nullopt},
               {"-2", std::nullopt},
               {"", std::nullopt},
               {"3.5", std::nullopt},
               {"x", std::nullopt},
               {" 7 ", 7},
               {"4a", std::nullopt},
               // Past the range of any integer type: refused as written, never wrapped round.
               {"18446744073709551615", std::nullopt},
               {"4294967295", std::nullopt},
               {"-18446744073709551617", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(wholeNumberIn(c.text, -1, 10), c.value) << '"' << c.text << '"';
}

TEST(Controls, TypedTextSelectsTheMatchingEntryOnly) {
  ComboBox box;
  for (const char* s : {"-1", "0", "1"}) box.addItem(s);
  box.select(2);
  EXPECT_EQ(box.text, "1");
  box.type("0");
  EXPECT_EQ(box.listIndex, 1);
  box.type("zero");
  EXPECT_EQ(box.listIndex, -1);
  EXPECT_EQ(box.text, "zero");
}

}  // namespace
}  // namespace dolvane
