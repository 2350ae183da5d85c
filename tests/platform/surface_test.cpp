#include "platform/surface.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace dolvane {
namespace {

using test::pictureFromRows;

int countColour(const Picture& p, Colour c) {
  int n = 0;
  for (Colour x : p.pixels()) n += x == c;
  return n;
}

TEST(Surface, FilledBoxIncludesBothCornersInEitherOrder) {
  Surface a(32, 32), b(32, 32);
  a.fillBox(0, 0, 10, 10, kBlack);
  b.fillBox(10, 10, 0, 0, kBlack);
  EXPECT_EQ(countColour(a.image(), kBlack), 121);
  EXPECT_EQ(a.image(), b.image());
  EXPECT_EQ(a.point(10, 10), kBlack);
  EXPECT_EQ(a.point(11, 10), kWhite);

  Surface one(4, 4);
  one.fillBox(2, 1, 2, 1, kRed);
  EXPECT_EQ(countColour(one.image(), kRed), 1);
}

TEST(Surface, DrawingOutsideIsClippedAndReadsGiveMinusOne) {
  Surface s(4, 3);
  s.fillBox(-5, -5, 100, 100, kRed);
  s.pset(-1, 0, kBlack);
  s.pset(4, 0, kBlack);
  s.line(-10, 1, 10, 1, kBlue);
  EXPECT_EQ(countColour(s.image(), kBlue), 4);
  EXPECT_EQ(countColour(s.image(), kRed), 8);
  EXPECT_EQ(s.point(-1, 0), kNoColour);
  EXPECT_EQ(s.point(4, 0), kNoColour);
  EXPECT_EQ(s.point(0, 3), kNoColour);
  EXPECT_EQ(s.width(), 4);
  EXPECT_EQ(s.height(), 3);
}

TEST(Surface, LineIncludesBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {{0, 0, 9, 0, 10}, {3, 9, 3, 0, 10}, {0, 0, 9, 9, 10},
               {9, 0, 0, 9, 10}, {5, 5, 5, 5, 1},  {0, 0, 9, 3, 10}};
  for (const auto& c : cases) {
    Surface s(10, 10);
    s.line(c.x1, c.y1, c.x2, c.y2, kBlack);
    EXPECT_EQ(countColour(s.image(), kBlack), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(s.point(c.x1, c.y1), kBlack);
    EXPECT_EQ(s.point(c.x2, c.y2), kBlack);
  }
}

TEST(Surface, PictureShowsFromTopLeftWithBackColourElsewhere) {
  Surface s(4, 3, kRed);
  s.pset(3, 2, kBlack);
  s.setPicture(pictureFromRows({"##", "#."}));
  EXPECT_EQ(test::rowsOf(s.image()), (std::vector<std::string>{"##rr", "#.rr", "rrrr"}));

  // A larger picture is cut at the edge.
  s.setPicture(Picture(10, 10, kBlue));
  EXPECT_EQ(countColour(s.image(), kBlue), 12);
}

TEST(Surface, CommitMakesTheImageThePicture) {
  Surface s(2, 2);
  s.setPicture(pictureFromRows({"..", ".."}));
  s.pset(0, 0, kBlack);
  EXPECT_EQ(s.picture()->uncheckedPixel(0, 0), kWhite);
  s.commit();
  EXPECT_EQ(s.picture()->uncheckedPixel(0, 0), kBlack);
  s.setBackColour(kRed);  // repaints the committed picture over the new colour
  EXPECT_EQ(s.point(0, 0), kBlack);
}

TEST(Surface, PaintPictureCopiesARectanglePlainly) {
  Surface s(4, 4, kRed);
  const Picture src = pictureFromRows({"#.#", ".#.", "#.#"});
  s.paintPicture(src, 2, 1, 1, 0, 2, 3);
  EXPECT_EQ(test::rowsOf(s.image()), (std::vector<std::string>{"rrrr", "rr.#", "rr#.", "rr.#"}));
}

TEST(Surface, BorderIsAFlagThatKeepsThePixelArea) {
  Surface s(32, 32);
  s.setBorder(true);
  EXPECT_TRUE(s.border());
  EXPECT_EQ(s.width(), 32);
  s.fillBox(0, 0, 31, 31, kBlack);
  EXPECT_EQ(countColour(s.image(), kBlack), 1024);
}

}  // namespace
}  // namespace dolvane
