#include "platform/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

using test::pictureFromRows;

constexpr Colour kGreen = rgb(0, 255, 0);

// The same rows kept at a byte a pixel, with the colours in order of first use.
Picture indexedFromRows(std::initializer_list<std::string> rows) {
  std::vector<Colour> table;
  std::vector<std::uint8_t> indices;
  for (const std::string& row : rows)
    for (char c : row) {
      const Colour colour = test::colourOfChar(c);
      auto at = std::find(table.begin(), table.end(), colour);
      if (at == table.end()) at = table.insert(table.end(), colour);
      indices.push_back(static_cast<std::uint8_t>(at - table.begin()));
    }
  return Picture::indexed(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), table, indices);
}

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

// However a picture is kept, every way of reading it sees the same colours.
TEST(Picture, AtAByteAPixelReadsTheColoursOfItsTable) {
  const Picture full = pictureFromRows({"#rb.", "gg#r", "..yo"});
  const Picture compact = indexedFromRows({"#rb.", "gg#r", "..yo"});
  EXPECT_EQ(compact.buffer(), nullptr);
  EXPECT_EQ(compact, full);
  EXPECT_EQ(full, compact);
  EXPECT_EQ(compact.pixels(), full.pixels());
  for (int y = -1; y <= 3; ++y)
    for (int x = -1; x <= 4; ++x) EXPECT_EQ(compact.pixel(x, y), full.pixel(x, y)) << x << "," << y;
  Colour row[3];
  compact.readRow(1, 1, 3, row);
  EXPECT_EQ(std::vector<Colour>(row, row + 3), (std::vector<Colour>{kGreen, kBlack, kRed}));
  EXPECT_EQ(compact.cropped(5, 2, kBlue), pictureFromRows({"#rb.b", "gg#rb"}));
  Surface onto(4, 3, kBlue);
  onto.paintPicture(compact, 1, 1, 0, 0, 3, 2);
  EXPECT_EQ(onto.image(), pictureFromRows({"bbbb", "b#rb", "bgg#"}));
  EXPECT_NE(compact, indexedFromRows({"#rb.", "gg#r", "..yr"}));
  EXPECT_EQ(compact.buffer(), nullptr) << "reading made a buffer";
  Picture snapshot(4, 3);
  snapshot.copyFrom(compact);
  ASSERT_NE(snapshot.buffer(), nullptr);
  EXPECT_EQ(snapshot, full);
}

TEST(Picture, AtAByteAPixelWritesIntoABufferOfItsOwn) {
  const Picture compact = indexedFromRows({"#r", "b."});
  Picture copy = compact;
  copy.setPixel(0, 1, kGreen);
  ASSERT_NE(copy.buffer(), nullptr);
  EXPECT_EQ(copy, pictureFromRows({"#r", "g."}));
  EXPECT_EQ(compact, pictureFromRows({"#r", "b."}));
  EXPECT_EQ(compact.buffer(), nullptr);
  Picture filled = compact;
  filled.fill(kRed);
  EXPECT_EQ(filled, Picture(2, 2, kRed));
  EXPECT_EQ(compact, pictureFromRows({"#r", "b."}));
}

TEST(Picture, AtAByteAPixelOfOneColourKeepsNoBuffer) {
  const Colour table[] = {kRed, kBlue, kRed};
  const std::uint8_t sameColour[] = {0, 2, 2, 0, 0, 2};
  const Picture p = Picture::indexed(3, 2, table, sameColour);
  EXPECT_EQ(p, Picture(3, 2, kRed));
  EXPECT_EQ(p.pixels(), std::vector<Colour>(6, kRed));
  Picture drawn = p;
  drawn.setPixel(0, 0, kBlue);
  EXPECT_EQ(drawn.pixel(0, 0), kBlue);
  EXPECT_EQ(drawn.pixel(1, 0), kRed);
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

// The editor view from start-up to the first stroke: one colour and its grid, kept
// at a byte a pixel; the first drawing makes a buffer and keeps the grid.
TEST(Surface, AGridOnOneColourStaysCompactUntilDrawnOn) {
  Surface view(7, 5, kRed);
  view.gridLines(3, 9, 2, 9, kBlack);
  EXPECT_EQ(view.image().buffer(), nullptr);
  EXPECT_EQ(test::rowsOf(view.image()),
            (std::vector<std::string>{"rrr#rr#", "rrr#rr#", "#######", "rrr#rr#", "#######"}));
  view.pset(0, 0, kBlue);
  ASSERT_NE(view.image().buffer(), nullptr);
  EXPECT_EQ(test::rowsOf(view.image()),
            (std::vector<std::string>{"brr#rr#", "rrr#rr#", "#######", "rrr#rr#", "#######"}));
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
