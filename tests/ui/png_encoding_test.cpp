// The PNG writer, read back by Qt's own PNG reader: indexed and RGBA pictures give
// exactly the RGBA written.
#include "export/png_encoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace dolvane {
namespace {

using Pixel = RgbaPicture::Pixel;

// Fills the picture from a function of x and y. A result of 0u is a fully transparent pixel.
RgbaPicture pictureOf(int w, int h, const std::function<Pixel(int, int)>& at) {
  RgbaPicture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.row(y)[x] = at(x, y);
  return p;
}

Pixel opaque(int r, int g, int b) { return RgbaPicture::opaque(rgb(r, g, b)); }

// PNG's colour type and bit depth, from the IHDR chunk that always comes first.
std::pair<int, int> typeAndDepth(const std::string& png) {
  // The signature takes 8 bytes, the chunk's length and name 8, width and height 8, which puts the
  // depth at 24 and the colour type at 25. The casts keep a byte from turning negative where char
  // is signed.
  return {static_cast<unsigned char>(png[25]), static_cast<unsigned char>(png[24])};
}

// The expected depth is the smallest of 1, 2, 4 and 8 bits that can number all the colours, with
// transparent counted as one. The sprite has eleven opaque colours and transparent: 12 is more
// than 4 but at most 16, so 4 bits. Above 256 colours no palette is possible and the picture must
// be RGBA.
TEST(PngEncoding, EveryReaderGetsTheRgbaBackIndexedOrNot) {
  struct Case {
    const char* name;
    RgbaPicture picture;
    int colourType;  // 3 palette, 6 RGBA
    int bitDepth;
  } cases[] = {
      {"transparent only", RgbaPicture(5, 3), 3, 1},
      {"transparent and black", pictureOf(9, 4, [](int x, int) { return x % 2 ? opaque(0, 0, 0) : 0u; }), 3, 1},
      {"four colours", pictureOf(7, 7, [](int x, int y) { return opaque(60 * ((x + y) % 4), 10, 200); }), 3, 2},
      {"a sprite's dozen",
       pictureOf(33, 17, [](int x, int y) { return (x * y) % 12 ? opaque(20 * ((x * y) % 12), 7, 9) : 0u; }), 3, 4},
      {"half alpha kept", pictureOf(4, 4, [](int x, int) { return x == 0 ? 0x80102030u : opaque(1, 2, 3); }), 3, 1},
      {"256 colours", pictureOf(16, 16, [](int x, int y) { return opaque(x * 16, y * 16, 77); }), 3, 8},
      {"257 colours", pictureOf(257, 2, [](int x, int y) { return y ? opaque(x % 256, x / 256, 5) : 0u; }), 6, 8},
      {"a gradient", pictureOf(300, 40, [](int x, int y) { return opaque(x % 256, y * 6, (x + y) % 256); }), 6, 8},
  };
  for (const auto& c : cases) {
    const PngBytes png = encodePng(c.picture);
    ASSERT_TRUE(png.ok()) << c.name << ": " << png.error;
    EXPECT_EQ(typeAndDepth(png.bytes), std::make_pair(c.colourType, c.bitDepth)) << c.name;
    QImage read =
        QImage::fromData(reinterpret_cast<const uchar*>(png.bytes.data()), static_cast<int>(png.bytes.size()), "PNG");
    // A null image has no rows, so the test must stop before the loops below.
    ASSERT_FALSE(read.isNull()) << c.name;
    // Indexed and RGBA files are brought to one layout that matches Pixel, so that a row can be
    // compared as whole numbers. The format is not premultiplied, which keeps the colour of the
    // half-transparent pixel exact.
    read = read.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(read.size(), QSize(c.picture.width(), c.picture.height())) << c.name;
    // Counts wrong pixels so that at most three are reported for a case. The count rises on a
    // mismatch alone, because && skips it for equal pixels.
    int wrong = 0;
    for (int y = 0; y < read.height(); ++y) {
      const auto* row = reinterpret_cast<const Pixel*>(read.constScanLine(y));
      for (int x = 0; x < read.width(); ++x)
        if (row[x] != c.picture.row(y)[x] && wrong++ < 3)
          ADD_FAILURE() << c.name << ": (" << x << ", " << y << ") is " << std::hex << row[x] << ", not "
                        << c.picture.row(y)[x];
    }
    // The same pixels give the same bytes.
    EXPECT_EQ(encodePng(c.picture).bytes, png.bytes) << c.name;
  }
}

TEST(PngEncoding, AnEmptyPictureIsRefused) {
  // One side of 0 is enough to make the picture empty, whatever the other is.
  const PngBytes png = encodePng(RgbaPicture(0, 4));
  EXPECT_FALSE(png.ok());
  EXPECT_TRUE(png.bytes.empty());
}

}  // namespace
}  // namespace dolvane
