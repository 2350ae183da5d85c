#include "platform/picture.h"

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::pictureFromRows;

constexpr Colour kGreen = rgb(0, 255, 0);

// Copies share pixels until written; each write must still reach only its own picture.
TEST(Picture, CopiesAreIndependentWhicheverIsWritten) {
  // Built twice, so the expectation has pixels of its own.
  const auto diagonal = [] { return pictureFromRows({"#..", ".#.", "..#"}); };
  for (int written = 0; written < 2; ++written) {
    Picture a = diagonal();
    Picture b = a;
    (written == 0 ? a : b).setPixel(1, 0, kRed);
    EXPECT_EQ((written == 0 ? a : b).pixel(1, 0), kRed);
    EXPECT_EQ(written == 0 ? b : a, diagonal());
  }

  // Every kind of write unshares: rows, ranges and copied rows.
  const Picture original = diagonal();
  Picture rows = original, range = original, copied = original;
  rows.row(2)[0] = kBlue;
  range.fillRow(0, 0, 2, kBlue);
  copied.copyRow(pictureFromRows({"rrr"}), 0, 0, 0, 1, 3);
  EXPECT_EQ(original, diagonal());
  EXPECT_EQ(rows.pixel(0, 2), kBlue);
  EXPECT_EQ(range.pixel(2, 0), kBlue);
  EXPECT_EQ(copied.pixel(2, 1), kRed);
}

TEST(Picture, OneColourKeepsNoBufferUntilWrittenAndReadsTheSame) {
  Picture p(4, 3, kRed);
  EXPECT_EQ(p.buffer(), nullptr);
  EXPECT_EQ(p.uncheckedPixel(3, 2), kRed);
  EXPECT_EQ(p.pixel(0, 0), kRed);
  EXPECT_EQ(p.pixel(4, 0), kNoColour);
  EXPECT_EQ(p.pixels(), std::vector<Colour>(12, kRed));
  EXPECT_EQ(p.buffer(), nullptr) << "reading made a buffer";

  p.setPixel(1, 1, kBlue);
  ASSERT_NE(p.buffer(), nullptr);
  EXPECT_EQ(p.uncheckedPixel(0, 0), kRed);
  EXPECT_EQ(p.uncheckedPixel(1, 1), kBlue);
  p.fill(kGreen);
  EXPECT_EQ(p.buffer(), nullptr);
  EXPECT_EQ(p.uncheckedPixel(1, 1), kGreen);
  EXPECT_EQ(p.cropped(6, 2, kBlack), pictureFromRows({"gggg##", "gggg##"}));
}

TEST(Picture, EqualityLooksAtPixelsNotAtHowTheyAreKept) {
  Picture blank(3, 2, kWhite);
  Picture drawn(3, 2, kBlue);
  drawn.fillRow(0, 0, 2, kWhite);
  drawn.fillRow(1, 0, 2, kWhite);
  EXPECT_EQ(blank, drawn);
  EXPECT_EQ(drawn, blank);
  EXPECT_NE(blank, Picture(3, 2, kBlack));
  drawn.setPixel(2, 1, kBlack);
  EXPECT_NE(blank, drawn);
  EXPECT_NE(drawn, blank);
  EXPECT_NE(Picture(3, 2), Picture(2, 3));
  EXPECT_EQ(Picture(0, 5, kRed), Picture(0, 5, kBlue));
}

TEST(Picture, CopyFromKeepsItsOwnBufferAndReusesIt) {
  const Picture a = pictureFromRows({"rb", "g#"});
  Picture snapshot(2, 2);
  snapshot.copyFrom(a);
  EXPECT_EQ(snapshot, a);
  EXPECT_NE(snapshot.buffer(), a.buffer());
  const Colour* kept = snapshot.buffer();
  snapshot.copyFrom(Picture(2, 2, kWhite));
  EXPECT_EQ(snapshot.buffer(), kept);
  EXPECT_EQ(snapshot, Picture(2, 2, kWhite));
  snapshot.copyFrom(pictureFromRows({"rrr"}));
  EXPECT_EQ(snapshot, pictureFromRows({"rrr"}));
}

TEST(Surface, SnapshotCopiesStayAsTheyWereTaken) {
  Surface view(20, 20), snapshot(20, 20);
  view.fillBox(0, 0, 4, 4, kRed);
  snapshot.setPictureCopy(view.image());
  const Colour* kept = snapshot.image().buffer();
  view.fillBox(0, 0, 19, 19, kBlue);
  EXPECT_EQ(snapshot.point(4, 4), kRed);
  EXPECT_EQ(snapshot.point(5, 5), kWhite);
  snapshot.setPictureCopy(view.image());
  EXPECT_EQ(snapshot.image().buffer(), kept) << "a second snapshot should reuse the first one's memory";
  EXPECT_EQ(snapshot.image(), view.image());
  ASSERT_TRUE(snapshot.picture());
  EXPECT_EQ(*snapshot.picture(), view.image());
}

TEST(Surface, GridLinesDrawWhatLineByLineDraws) {
  struct Case {
    int w, h, stepX, columns, stepY, rows;
  };
  const Case cases[] = {{320, 320, 10, 33, 10, 33}, {7, 5, 2, 9, 3, 1}, {6, 6, 0, 2, 0, 2},
                        {5, 4, -2, 3, 1, 0},        {4, 4, 3, 0, 5, 2}, {1, 1, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    Surface grid(c.w, c.h, kRed), lines(c.w, c.h, kRed);
    grid.gridLines(c.stepX, c.columns, c.stepY, c.rows, kBlack);
    for (int k = 1; k <= c.columns; ++k) lines.line(k * c.stepX, 0, k * c.stepX, c.h, kBlack);
    for (int k = 1; k <= c.rows; ++k) lines.line(0, k * c.stepY, c.w, k * c.stepY, kBlack);
    EXPECT_EQ(grid.image(), lines.image()) << c.w << "x" << c.h << " step " << c.stepX << "," << c.stepY;
  }
}

}  // namespace
}  // namespace dolvane
