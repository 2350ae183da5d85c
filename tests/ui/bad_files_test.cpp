// Broken and unusual bitmaps on disk, made here byte by byte, through File > Open
// and Parts > Load Custom Set with the real picture files: each is read right or
// leaves everything as it was, without a crash, a hang or a large allocation.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_convert.h"
#include "support/pictures.h"
#include "support/time_limits.h"
#include "ui/hostile_pictures.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

// --- bitmaps byte by byte -------------------------------------------------------

void put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::int64_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
QByteArray bytes(std::initializer_list<int> list) {
  QByteArray b;
  for (int v : list) b.append(static_cast<char>(v));
  return b;
}

struct Header {
  std::int64_t width = 0, height = 0;
  int bits = 24;
  int compression = 0;  // 0 RGB, 1 RLE8, 2 RLE4, 3 bit fields
  int size = 40;        // 12 for the OS/2 core header
  int colours = 0;      // palette entries written into the header's count
  int planes = 1;
};

// File header, info header, then `table` (palette or masks) and `pixels`, with
// the pixel offset right after the table.
QByteArray bmp(const Header& h, const QByteArray& table, const QByteArray& pixels) {
  QByteArray b("BM");
  const int offset = 14 + h.size + static_cast<int>(table.size());
  put32(b, offset + pixels.size());
  put32(b, 0);
  put32(b, offset);
  put32(b, h.size);
  if (h.size == 12) {
    put16(b, static_cast<int>(h.width));
    put16(b, static_cast<int>(h.height));
    put16(b, h.planes);
    put16(b, h.bits);
  } else {
    put32(b, h.width);
    put32(b, h.height);
    put16(b, h.planes);
    put16(b, h.bits);
    put32(b, h.compression);
    put32(b, pixels.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, h.colours);
    put32(b, 0);
    b.append(QByteArray(h.size - 40, '\0'));
  }
  return b + table + pixels;
}

// Palette entries of 4 bytes (3 for the OS/2 header): blue, green, red.
QByteArray paletteOf(const std::vector<Colour>& colours, int entryBytes = 4) {
  QByteArray b;
  for (Colour c : colours) {
    b.append(static_cast<char>(blueOf(c)));
    b.append(static_cast<char>(greenOf(c)));
    b.append(static_cast<char>(redOf(c)));
    if (entryBytes == 4) b.append('\0');
  }
  return b;
}

// Rows padded to four bytes, bottom row first unless top-down; `pixel` gives the
// bits of one pixel, packed from the high bits of a byte for the small depths.
template <typename PixelBits>
QByteArray rows(const Picture& p, int bits, bool topDown, PixelBits pixel) {
  QByteArray out;
  for (int i = 0; i < p.height(); ++i) {
    const int y = topDown ? i : p.height() - 1 - i;
    QByteArray line;
    if (bits < 8) {
      int acc = 0, used = 0;
      for (int x = 0; x < p.width(); ++x) {
        acc = acc << bits | static_cast<int>(pixel(p.uncheckedPixel(x, y)));
        used += bits;
        if (used == 8) {
          line.append(static_cast<char>(acc));
          acc = used = 0;
        }
      }
      if (used) line.append(static_cast<char>(acc << (8 - used)));
    } else {
      for (int x = 0; x < p.width(); ++x) {
        const std::uint32_t v = pixel(p.uncheckedPixel(x, y));
        for (int k = 0; k < bits / 8; ++k) line.append(static_cast<char>((v >> (8 * k)) & 0xFF));
      }
    }
    while (line.size() % 4) line.append('\0');
    out += line;
  }
  return out;
}

std::uint32_t bgr(Colour c) { return static_cast<std::uint32_t>(blueOf(c) | greenOf(c) << 8 | redOf(c) << 16); }

int indexIn(const std::vector<Colour>& palette, Colour c) {
  for (std::size_t i = 0; i < palette.size(); ++i)
    if (palette[i] == c) return static_cast<int>(i);
  return 0;
}

// The one picture every valid variant holds: colours that every depth can carry exactly.
Picture sample() {
  return test::pictureFromRows({
      "r.#bg",
      "yy..r",
      "#gbr.",
  });
}
const std::vector<Colour> kSamplePalette = {kWhite, kBlack, kRed, kBlue, rgb(0, 255, 0), rgb(255, 255, 0)};

QByteArray pngOf(const Picture& p) {
  QByteArray b;
  QBuffer buffer(&b);
  buffer.open(QIODevice::WriteOnly);
  toQImage(p).save(&buffer, "PNG");
  return b;
}

struct Variant {
  const char* name;
  QByteArray file;
  std::optional<Picture> reads;  // nothing: must be refused
};

std::vector<Variant> variants() {
  const Picture s = sample();
  const Header h{.width = s.width(), .height = s.height()};
  const auto index = [](Colour c) { return static_cast<std::uint32_t>(indexIn(kSamplePalette, c)); };
  const auto at = [](Header x, auto change) {
    change(x);
    return x;
  };
  std::vector<Variant> v;

  // Read right.
  v.push_back({"24-bit bottom-up", bmp(h, {}, rows(s, 24, false, bgr)), s});
  v.push_back({"24-bit top-down", bmp(at(h, [](Header& x) { x.height = -x.height; }), {}, rows(s, 24, true, bgr)), s});
  v.push_back({"32-bit", bmp(at(h, [](Header& x) { x.bits = 32; }), {}, rows(s, 32, false, bgr)), s});
  v.push_back({"8-bit palette",
               bmp(at(h,
                      [](Header& x) {
                        x.bits = 8;
                        x.colours = 6;
                      }),
                   paletteOf(kSamplePalette), rows(s, 8, false, index)),
               s});
  v.push_back({"4-bit palette",
               bmp(at(h,
                      [](Header& x) {
                        x.bits = 4;
                        x.colours = 6;
                      }),
                   paletteOf(kSamplePalette), rows(s, 4, false, index)),
               s});
  {
    const Picture mono = test::pictureFromRows({"#.#.#.#.#", ".##..##.."});
    v.push_back({"1-bit palette",
                 bmp({.width = 9, .height = 2, .bits = 1, .colours = 2}, paletteOf({kBlack, kWhite}),
                     rows(mono, 1, false, [](Colour c) { return c == kWhite ? 1u : 0u; })),
                 mono});
  }
  {
    const auto rgb565 = [](Colour c) {
      return static_cast<std::uint32_t>((redOf(c) >> 3) << 11 | (greenOf(c) >> 2) << 5 | blueOf(c) >> 3);
    };
    v.push_back({"16-bit 565 bit fields",
                 bmp(at(h,
                        [](Header& x) {
                          x.bits = 16;
                          x.compression = 3;
                        }),
                     bytes({0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}), rows(s, 16, false, rgb565)),
                 s});
    const auto rgb555 = [](Colour c) {
      return static_cast<std::uint32_t>((redOf(c) >> 3) << 10 | (greenOf(c) >> 3) << 5 | blueOf(c) >> 3);
    };
    v.push_back({"16-bit 555", bmp(at(h, [](Header& x) { x.bits = 16; }), {}, rows(s, 16, false, rgb555)), s});
  }
  {
    // Red in the low byte, blue in the third: the masks say where each channel is.
    const auto rgbx = [](Colour c) { return static_cast<std::uint32_t>(c); };
    v.push_back({"32-bit bit fields, red low",
                 bmp(at(h,
                        [](Header& x) {
                          x.bits = 32;
                          x.compression = 3;
                        }),
                     bytes({0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}), rows(s, 32, false, rgbx)),
                 s});
  }
  v.push_back({"OS/2 24-bit", bmp(at(h, [](Header& x) { x.size = 12; }), {}, rows(s, 24, false, bgr)), s});
  v.push_back({"OS/2 8-bit palette",
               bmp(at(h,
                      [](Header& x) {
                        x.size = 12;
                        x.bits = 8;
                      }),
                   paletteOf(kSamplePalette, 3) + QByteArray(3 * 250, '\0'), rows(s, 8, false, index)),
               s});
  {
    // Runs of one colour, then an absolute run, per row from the bottom; then end of bitmap.
    const Picture rle = test::pictureFromRows({"rrrr", "#.b."});
    v.push_back({"RLE8",
                 bmp({.width = 4, .height = 2, .bits = 8, .compression = 1, .colours = 6}, paletteOf(kSamplePalette),
                     bytes({0, 4, 1, 0, 3, 0, 0, 0, 4, 2, 0, 1})),
                 rle});
    v.push_back({"RLE4",
                 bmp({.width = 4, .height = 2, .bits = 4, .compression = 2, .colours = 6}, paletteOf(kSamplePalette),
                     bytes({0, 4, 0x10, 0x30, 0, 0, 4, 0x22, 0, 1})),
                 test::pictureFromRows({"rrrr", "#.b."})});
  }
  // A move leaves pixels out; they take the first palette colour, never what memory held.
  v.push_back({"RLE8 with a move",
               bmp({.width = 4, .height = 2, .bits = 8, .compression = 1, .colours = 6}, paletteOf(kSamplePalette),
                   bytes({0, 2, 2, 0, 2, 2, 0, 0, 4, 1, 0, 1})),
               test::pictureFromRows({"####", "..rr"})});
  v.push_back({"PNG named .bmp", pngOf(s), s});

  // Refused.
  const QByteArray whole = bmp(h, {}, rows(s, 24, false, bgr));
  v.push_back({"cut in the file header", whole.left(10), {}});
  v.push_back({"cut in the info header", whole.left(30), {}});
  v.push_back({"cut in the pixels", whole.left(whole.size() - 5), {}});
  v.push_back({"cut in the palette",
               bmp(at(h,
                      [](Header& x) {
                        x.bits = 8;
                        x.colours = 6;
                      }),
                   paletteOf(kSamplePalette), rows(s, 8, false, index))
                   .left(60),
               {}});
  v.push_back({"RLE8 cut before its end",
               bmp({.width = 4, .height = 2, .bits = 8, .compression = 1, .colours = 6}, paletteOf(kSamplePalette),
                   bytes({0, 4, 1, 0, 3, 0, 0, 0, 4, 2})),
               {}});
  v.push_back({"RLE4 cut in an absolute run",
               bmp({.width = 4, .height = 2, .bits = 4, .compression = 2, .colours = 6}, paletteOf(kSamplePalette),
                   bytes({0, 4, 0x10})),
               {}});
  v.push_back({"empty file", QByteArray(), {}});
  v.push_back({"text", QByteArray("just some words, no picture\n"), {}});
  v.push_back({"zero width", bmp(at(h, [](Header& x) { x.width = 0; }), {}, QByteArray(64, '\0')), {}});
  v.push_back({"zero height", bmp(at(h, [](Header& x) { x.height = 0; }), {}, QByteArray(64, '\0')), {}});
  v.push_back({"negative width", bmp(at(h, [](Header& x) { x.width = -5; }), {}, rows(s, 24, false, bgr)), {}});
  v.push_back({"100000 x 100000, no pixels", bmp({.width = 100000, .height = 100000}, {}, {}), {}});
  v.push_back({"2^31 - 1 wide", bmp({.width = 0x7FFFFFFF, .height = 1, .bits = 1}, {}, QByteArray(16, '\0')), {}});
  v.push_back({"bit fields 20000 x 20000",
               bmp({.width = 20000, .height = -20000, .bits = 32, .compression = 3},
                   bytes({0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}), QByteArray(256, '\0')),
               {}});
  v.push_back({"RLE8 claiming 65535 x 65535",
               bmp({.width = 65535, .height = 65535, .bits = 8, .compression = 1, .colours = 6},
                   paletteOf(kSamplePalette), bytes({255, 2, 255, 2, 0, 1})),
               {}});
  v.push_back({"0 bits a pixel", bmp(at(h, [](Header& x) { x.bits = 0; }), {}, rows(s, 24, false, bgr)), {}});
  v.push_back({"64 bits a pixel", bmp(at(h, [](Header& x) { x.bits = 64; }), {}, QByteArray(256, '\0')), {}});
  v.push_back(
      {"unknown compression", bmp(at(h, [](Header& x) { x.compression = 9; }), {}, rows(s, 24, false, bgr)), {}});
  v.push_back({"pixel offset past the end",
               [&] {
                 QByteArray b = whole;
                 const qint32 far = 1 << 20;
                 std::memcpy(b.data() + 10, &far, 4);
                 return b;
               }(),
               {}});
  return v;
}

// RLE streams that run past the image: runs longer than a row, rows past the top,
// moves outside. A reader may take what lies inside or refuse the file.
std::vector<Variant> runsPastTheImage() {
  const std::vector<Colour> palette = kSamplePalette;
  const auto rle8 = [&](std::initializer_list<int> stream) {
    return bmp({.width = 4, .height = 2, .bits = 8, .compression = 1, .colours = 6}, paletteOf(palette), bytes(stream));
  };
  const auto rle4 = [&](std::initializer_list<int> stream) {
    return bmp({.width = 4, .height = 2, .bits = 4, .compression = 2, .colours = 6}, paletteOf(palette), bytes(stream));
  };
  return {
      {"RLE8 run longer than a row", rle8({200, 2, 0, 0, 200, 3, 0, 1}), {}},
      {"RLE8 rows past the top", rle8({4, 2, 0, 0, 4, 3, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1}), {}},
      {"RLE8 move outside", rle8({0, 2, 100, 100, 4, 2, 0, 1}), {}},
      {"RLE8 absolute run past the data", rle8({0, 255, 1, 2}), {}},
      {"RLE8 without end", rle8({4, 2}), {}},
      {"RLE8 colour index past the palette", rle8({4, 200, 0, 0, 4, 250, 0, 1}), {}},
      {"RLE4 run longer than a row", rle4({255, 0x12, 0, 0, 255, 0x21, 0, 1}), {}},
      {"RLE4 move outside", rle4({0, 2, 250, 250, 0, 1}), {}},
      {"RLE4 absolute run past the data", rle4({0, 200, 0x12}), {}},
  };
}

// --- the model with the real picture files ---------------------------------------

struct BadFilesTest : testing::Test, test::RealFilesRig {
  const Picture before = test::pictureFromRows({"#r", "b#"}).cropped(32, 32, kBlue);
  const Picture known = test::pictureFromRows({"gy", "yg"}).cropped(32, 32, kBlack);
  // What slots 12, 13 and 25 hold before each load; 24 always loads `known`.
  const std::array<Picture, 3> kept = {Picture(32, 32, kRed), Picture(32, 32, kBlue), Picture(32, 32, kBlack)};

  BadFilesTest() {
    m.canvas.workingImage.setPicture(before);
    m.canvas.renderImageToView();
  }

  // File > Open of the file: the picture it reads as, or nothing if everything stayed.
  std::optional<Picture> open(const std::string& path) {
    m.canvas.workingImage.setPicture(before);
    m.canvas.renderImageToView();
    const Surface viewBefore = m.canvas.view;
    h.fileDialog.answers = {path};
    m.mnuFileOpen_Click();
    EXPECT_EQ(m.canvas.workingImage.width(), 32);
    EXPECT_EQ(m.canvas.workingImage.image(), test::viewCells(m.canvas.view));
    if (m.canvas.workingImage.image() == before && m.canvas.view.image() == viewBefore.image()) return std::nullopt;
    return m.canvas.workingImage.image();
  }

  // Load Custom Set from a folder with the file as the first of one range and the
  // second of another, each beside a valid file: the slots each part reads as,
  // or nothing for a file refused with everything else as it should be.
  // With `padTo`, the two files are made that long.
  std::optional<Picture> loadAsPart(const QString& folder, const QByteArray& content, qint64 padTo = 0) {
    m.parts.slot(12).setPicture(kept[0]);
    m.parts.slot(13).setPicture(kept[1]);
    m.parts.slot(25).setPicture(kept[2]);
    for (const char* name : {"/bmp12.bmp", "/bmp25.bmp"}) {
      const std::string written = write(folder + name, content);
      if (padTo > 0) {
        EXPECT_TRUE(QFile::resize(QString::fromStdString(written), padTo));
      }
    }
    write(folder + "/bmp13.bmp", pngOf(known));
    write(folder + "/bmp24.bmp", pngOf(known));
    h.fileDialog.answers = {dir.filePath(folder + "/anything.bmp").toStdString()};
    m.mnuToolLoadSet_Click();
    for (int s = 0; s < PartSlots::kSlots; ++s) EXPECT_EQ(m.parts.slot(s).image().pixels().size(), 32u * 32u);
    for (int n = 3; n <= kPartLists; ++n) EXPECT_EQ(m.parts.currentSetLists[n - 1].count(), 0) << n;
    EXPECT_EQ(*m.parts.slot(24).picture(), known);
    if (m.parts.currentSetLists[0].count() == 0) {
      EXPECT_EQ(m.parts.currentSetLists[1].count(), 1);
      EXPECT_EQ(*m.parts.slot(12).picture(), kept[0]);
      EXPECT_EQ(*m.parts.slot(13).picture(), kept[1]);
      EXPECT_EQ(*m.parts.slot(25).picture(), kept[2]);
      return std::nullopt;
    }
    EXPECT_EQ(m.parts.currentSetLists[0].count(), 2);
    EXPECT_EQ(m.parts.currentSetLists[1].count(), 2);
    EXPECT_EQ(*m.parts.slot(13).picture(), known);
    EXPECT_EQ(m.parts.slot(12).picture(), m.parts.slot(25).picture());
    return m.parts.slot(12).picture();
  }
};

TEST_F(BadFilesTest, EachVariantIsReadRightOrRefusedByOpenAndLoadCustomSet) {
  int n = 0;
  for (const Variant& v : variants()) {
    SCOPED_TRACE(v.name);
    const std::string path = write(QStringLiteral("open%1.bmp").arg(n), v.file);
    const std::optional<Picture> opened = open(path);
    const std::optional<Picture> part = loadAsPart(QStringLiteral("set%1").arg(n++), v.file);
    if (v.reads) {
      ASSERT_TRUE(opened);
      EXPECT_EQ(test::rowsOf(*opened), test::rowsOf(v.reads->cropped(32, 32, kWhite)));
      ASSERT_TRUE(part);
      EXPECT_EQ(test::rowsOf(*part), test::rowsOf(*v.reads));
    } else {
      EXPECT_FALSE(opened) << test::rowsOf(*opened)[0];
      EXPECT_FALSE(part);
    }
  }
}

// Files made to cost a reader time, by Open and as parts: each is read or refused
// within two seconds. A bitmap is read as far as its picture reaches, however long
// the file; a JPEG is refused when it repeats scans or is larger than its picture
// can need. Padding is a hole in the file, so it takes no room on disk.
TEST_F(BadFilesTest, FilesMadeToCostTimeAreReadOrRefusedWithinTwoSeconds) {
  const Picture s = sample();
  const QByteArray bitmap = bmp({.width = s.width(), .height = s.height()}, {}, rows(s, 24, false, bgr));
  const QByteArray dot = bmp({.width = 1, .height = 1}, {}, rows(Picture(1, 1, kRed), 24, false, bgr));
  const QByteArray partJpeg = test::repeatedScanJpeg(16, 240 * 1024);
  const QByteArray bigJpeg = test::repeatedScanJpeg(16, 8 * 1024 * 1024);
  ASSERT_GT(partJpeg.size(), 200 * 1024);
  constexpr qint64 kMiB = 1024 * 1024;
  const struct {
    const char* name;
    QByteArray file;
    qint64 padTo;
    std::optional<Picture> reads;
    bool partToo = true;  // false: larger than any part file can be
  } cases[] = {
      {"1 x 1 bitmap padded to 128 MiB", dot, 128 * kMiB, Picture(1, 1, kRed)},
      {"bitmap padded to 1 GiB", bitmap, 1024 * kMiB, s},
      {"240 KB JPEG repeating one scan", partJpeg, 0, {}},
      {"8 MB JPEG repeating one scan", bigJpeg, 0, {}},
      {"PNG padded to 8 MB", pngOf(s), 8 * kMiB, s, false},
      {"JPEG padded to 129 MiB", test::repeatedScanJpeg(16, 0), 129 * kMiB, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(QStringLiteral("costly%1.bmp").arg(n), c.file);
    if (c.padTo > 0) {
      ASSERT_TRUE(QFile::resize(QString::fromStdString(path), c.padTo));
    }
    QElapsedTimer t;
    t.start();
    const std::optional<Picture> opened = open(path);
    EXPECT_LT(t.elapsed(), test::withinMs(2000));
    t.restart();
    const std::optional<Picture> part = loadAsPart(QStringLiteral("costly%1").arg(n++), c.file, c.padTo);
    EXPECT_LT(t.elapsed(), test::withinMs(2000));
    EXPECT_EQ(opened.has_value(), c.reads.has_value());
    EXPECT_EQ(part, c.partToo ? c.reads : std::nullopt);
    if (opened && c.reads) {
      EXPECT_EQ(*opened, c.reads->cropped(32, 32, kWhite));
    }
  }
}

TEST_F(BadFilesTest, RunsPastTheImageGiveTheirInsideOrNothing) {
  int n = 0;
  for (const Variant& v : runsPastTheImage()) {
    SCOPED_TRACE(v.name);
    const std::optional<Picture> opened = open(write(QStringLiteral("run%1.bmp").arg(n), v.file));
    const std::optional<Picture> part = loadAsPart(QStringLiteral("runs%1").arg(n++), v.file);
    EXPECT_EQ(opened.has_value(), part.has_value());
    if (part) {
      EXPECT_EQ(part->width(), 4);
      EXPECT_EQ(part->height(), 2);
      EXPECT_EQ(opened, part->cropped(32, 32, kWhite));
    }
  }
}

TEST_F(BadFilesTest, FoldersPipesAndDevicesNamedLikePictures) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("odd/bmp12.bmp")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("odd/bmp25.bmp")));
  const std::string pipe = dir.filePath(QStringLiteral("pipe.bmp")).toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.bmp"))));
  for (const char* name : {"odd/bmp12.bmp", "pipe.bmp", "zero.bmp"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(open(dir.filePath(QString::fromUtf8(name)).toStdString()));
  }
  // The same in a part folder: a folder, a pipe and a device where part files should be.
  write(QStringLiteral("odd/bmp13.bmp"), pngOf(known));
  write(QStringLiteral("odd/bmp24.bmp"), pngOf(known));
  ASSERT_EQ(mkfifo(dir.filePath(QStringLiteral("odd/bmp36.bmp")).toStdString().c_str(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("odd/bmp48.bmp"))));
  h.fileDialog.answers = {dir.filePath(QStringLiteral("odd/x.bmp")).toStdString()};
  m.mnuToolLoadSet_Click();
  EXPECT_EQ(m.parts.currentSetLists[0].count(), 0);
  EXPECT_EQ(m.parts.currentSetLists[1].count(), 1);
  EXPECT_EQ(m.parts.currentSetLists[2].count(), 0);
  EXPECT_EQ(m.parts.currentSetLists[3].count(), 0);
  EXPECT_EQ(*m.parts.slot(24).picture(), known);
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(BadFilesTest, HugeHeadersTakeLittleMemory) {
  const long start = peakKilobytes();
  int n = 0;
  const std::vector<QByteArray> huge = {
      bmp({.width = 100000, .height = 100000}, {}, {}),
      bmp({.width = 30000, .height = 30000, .bits = 32, .compression = 3},
          bytes({0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}), QByteArray(4096, '\0')),
      bmp({.width = 65535, .height = -65535, .bits = 8, .compression = 1, .colours = 2}, paletteOf({kBlack, kWhite}),
          bytes({255, 1, 0, 1})),
      bmp({.width = 65535, .height = 65535, .size = 12}, {}, QByteArray(4096, '\0')),
      // The largest side the reader takes, with a few bytes of run data for all of it.
      bmp({.width = 4096, .height = 4096, .bits = 8, .compression = 1, .colours = 2}, paletteOf({kBlack, kWhite}),
          bytes({255, 1, 0, 1})),
      [] {
        // A PNG whose header claims 100000 x 100000.
        QByteArray png = pngOf(Picture(1, 1));
        const auto be32 = [&](int at, quint32 v) {
          for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
        };
        be32(16, 100000);
        be32(20, 100000);
        return png;
      }(),
  };
  for (const QByteArray& file : huge) {
    open(write(QStringLiteral("huge%1.bmp").arg(n), file));
    loadAsPart(QStringLiteral("hugeset%1").arg(n++), file);
  }
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer holds freed blocks back and shadows every allocation, so the
  // figure says nothing there; the loads above still must not crash or hang.
  GTEST_SKIP() << "peak memory is not measured under AddressSanitizer";
#endif
  EXPECT_LT(peakKilobytes() - start, 300 * 1024) << "peak grew from " << start << " kB";
}

// Whole sets of pictures far larger than a part: each set is refused by the sizes in
// its headers, quickly, and leaves the slots as they were. The copies are hard links,
// so the 50 MB bitmap takes its room on disk once.
TEST_F(BadFilesTest, HostileSetsLoadInUnderTwoSeconds) {
  QImage bigPng(4096, 4096, QImage::Format_RGB32);
  bigPng.fill(Qt::white);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(bigPng.save(&buffer, "PNG"));
  QByteArray bigBmp = bmp({.width = 4096, .height = 4096}, {}, {});
  struct Set {
    const char* name;
    QByteArray first;
    qint64 size;
    std::optional<Picture> reads = {};  // what every slot shows; nothing: the set is refused
  };
  const Set sets[] = {
      {"run-length bombs",
       bmp({.width = 4096, .height = 4096, .bits = 8, .compression = 1, .colours = 2}, paletteOf({kBlack, kWhite}),
           bytes({255, 1, 0, 1})),
       66},
      {"4096 x 4096 PNGs named .bmp", png, png.size()},
      {"50 MB bitmaps", bigBmp, 54 + 4096LL * 4096 * 3},
      {"JPEGs repeating one scan", test::repeatedScanJpeg(16, 240 * 1024), 240 * 1024},
      {"1 x 1 bitmaps padded to 128 MiB", bmp({.width = 1, .height = 1}, {}, rows(Picture(1, 1, kRed), 24, false, bgr)),
       128LL * 1024 * 1024, Picture(1, 1, kRed)},
  };
  for (const Set& set : sets) {
    SCOPED_TRACE(set.name);
    const QString folder = dir.filePath(QString::fromUtf8(set.name));
    const QString first = QString::fromStdString(write(QString::fromUtf8(set.name) + "/bmp12.bmp", set.first));
    ASSERT_TRUE(QFile::resize(first, set.size));
    for (int s = 13; s < 252; ++s)
      ASSERT_EQ(::link(QFile::encodeName(first).constData(),
                       QFile::encodeName(folder + QStringLiteral("/bmp%1.bmp").arg(s)).constData()),
                0);
    const Picture slot12 = m.parts.slot(12).image();
    h.fileDialog.answers = {first.toStdString()};
    QElapsedTimer t;
    t.start();
    m.mnuToolLoadSet_Click();
    EXPECT_LT(t.elapsed(), test::withinMs(2000));
    if (set.reads) {
      for (int n = 1; n <= kPartLists; ++n) EXPECT_EQ(m.parts.currentSetLists[n - 1].count(), kVariants) << n;
      for (int s = 12; s < 252; ++s) EXPECT_EQ(m.parts.slot(s).picture(), set.reads) << s;
      continue;
    }
    EXPECT_EQ(m.parts.slot(12).image(), slot12);
    for (int n = 1; n <= kPartLists; ++n) EXPECT_EQ(m.parts.currentSetLists[n - 1].count(), 0) << n;
  }
}

}  // namespace
}  // namespace dolvane
