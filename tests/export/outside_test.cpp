// "White outside the figure": only white that reaches a frame's edge through white
// becomes transparent, each frame on its own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "export/export_output.h"
#include "export/layouts.h"

namespace dolvane::test {
namespace {

// Rows of a 32 x 32 picture from text: '.' white, '#' black, the rest white.
Picture pictureOf(const std::vector<std::string>& rows) {
  Picture p(kSpriteSide, kSpriteSide, kWhite);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#') p.setPixel(static_cast<int>(x), static_cast<int>(y), kBlack);
  return p;
}

bool clear(const RgbaPicture& p, int x, int y) { return p.pixel(x, y) == RgbaPicture::kTransparent; }

const std::vector<std::string> kRing = {
    "......",  //
    ".####.",  //
    ".#..#.",  // white enclosed at (2, 2) and (3, 2)
    ".####.",  //
};

TEST(OutsideWhite, WhiteInsideTheFigureStaysOpaqueWhiteOutsideGoes) {
  const Picture ring = pictureOf(kRing);
  const ExportOutput out = exportOutput(workingImageLayout(ring, 1), kWhite, "/o.png", false, true);
  EXPECT_TRUE(clear(out.picture, 0, 0));
  EXPECT_TRUE(clear(out.picture, 31, 31));
  EXPECT_EQ(out.picture.pixel(2, 2), RgbaPicture::opaque(kWhite));
  EXPECT_EQ(out.picture.pixel(3, 2), RgbaPicture::opaque(kWhite));
  EXPECT_EQ(out.picture.pixel(1, 1), RgbaPicture::opaque(kBlack));
  // The plain white key clears the inside too.
  const ExportOutput all = exportOutput(workingImageLayout(ring, 1), kWhite, "/o.png", false);
  EXPECT_TRUE(clear(all.picture, 2, 2));
}

TEST(OutsideWhite, AOnePixelGapLetsTheOutsideIn) {
  std::vector<std::string> rows = kRing;
  rows[1] = ".#.##.";  // the gap at (2, 1) joins the inside to the outside
  const ExportOutput out = exportOutput(workingImageLayout(pictureOf(rows), 1), kWhite, "/o.png", false, true);
  EXPECT_TRUE(clear(out.picture, 2, 1));
  EXPECT_TRUE(clear(out.picture, 2, 2));
  EXPECT_TRUE(clear(out.picture, 3, 2));
  // A corner is no way through: four neighbours only.
  const std::vector<std::string> corner = {".......", ".###...", ".#.#...", ".##...."};
  const ExportOutput c = exportOutput(workingImageLayout(pictureOf(corner), 1), kWhite, "/o.png", false, true);
  EXPECT_EQ(c.picture.pixel(2, 2), RgbaPicture::opaque(kWhite));
  EXPECT_TRUE(clear(c.picture, 3, 3));
}

TEST(OutsideWhite, EachFrameOfAStripOnItsOwnAndScaledAlike) {
  // Slot 0 a ring, slot 1 all white: the ring's inside stays, the blank slot goes;
  // at 2x the same pixels as blocks.
  const Picture ring = pictureOf(kRing);
  const Picture blank(kSpriteSide, kSpriteSide, kWhite);
  std::array<const Picture*, 8> slots{&ring, &blank, &ring};
  for (int scale : {1, 2}) {
    const ExportLayout layout = stripLayout(slots, scale, 1);
    const ExportOutput out = exportOutput(layout, kWhite, "/o.png", false, true);
    for (int i : {0, 2}) {
      const Rect r = layout.grid.cell(i);
      EXPECT_EQ(out.picture.pixel(r.x + 2 * scale, r.y + 2 * scale), RgbaPicture::opaque(kWhite)) << i << scale;
      EXPECT_TRUE(clear(out.picture, r.x, r.y)) << i << scale;
    }
    const Rect b = layout.grid.cell(1);
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) ASSERT_TRUE(clear(out.picture, x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace dolvane::test
