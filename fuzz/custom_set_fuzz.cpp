// A custom part-set folder made from the bytes, read by Parts > Load Custom Set
// through the real picture files: valid bitmaps of several kinds, cut ones, raw
// bytes, headers with any field values, PNG content, empty files, folders and
// missing files where part files should be, and stray files beside them.
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_painter.h"
#include "qt/qt_convert.h"
#include "qt/qt_picture_files.h"

namespace fs = std::filesystem;
using namespace dolvane;

namespace {

// --- the model, built once and reset before every input --------------------

class OneAnswerDialog : public FileDialog {
 public:
  std::optional<std::string> answer;
  std::optional<std::string> showOpen() override { return answer; }
  std::optional<std::string> showSave() override { return answer; }
};
class CancelColour : public ColourDialog {
 public:
  std::optional<Colour> showColour(Colour) override { return std::nullopt; }
};
class QuietMessages : public MessageBoxes {
 public:
  bool askYesNo(const std::string&, const std::string&) override { return true; }
  void showOk(const std::string&, const std::string&) override {}
};
class NoSettings : public SettingsStore {
 public:
  std::string get(const std::string&, const std::string&, const std::string&, const std::string& f) override {
    return f;
  }
  void save(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};
class NoWindows : public WindowHost {
 public:
  void showMain() override {}
  void closeMain() override {}
  void showModal(Window) override {}
  void hide(Window) override {}
  void unloadAll() override {}
};
class Half : public RandomSource {
 public:
  float next() override { return 0.5f; }
};

// A built-in set whose every picture differs from every other and from anything a file gives.
Picture builtInPicture(int n, int v) {
  Picture p(32, 32, rgb(10 * n, 20 * v, 201));
  p.setPixel(v, n, kBlack);
  return p;
}

struct Model {
  OneAnswerDialog fileDialog, sheetFileDialog;
  CancelColour colour;
  QuietMessages messages;
  NoSettings settings;
  QtPictureFiles files;
  NoWindows windows;
  Half rnd;
  MainPainter m;
  fs::path folder;

  static BuiltInLists builtIn() {
    BuiltInLists lists;
    for (int n = 0; n < kPartLists; ++n)
      for (int v = 0; v < kVariants; ++v) lists[static_cast<std::size_t>(n)].push_back(builtInPicture(n, v));
    return lists;
  }

  Model()
      : m(Services{fileDialog, sheetFileDialog, colour, messages, settings, files, windows, rnd, "/opt/dolvane"},
          builtIn()) {
    m.Form_Load();
    // Memory-backed where there is a memory file system: thousands of runs write 240 files each.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("dolvane-custom-set-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  ~Model() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

Model& model() {
  static Model instance;
  return instance;
}

// --- reading the input -----------------------------------------------------

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Little-endian; each part read in turn, so every compiler reads an input the same way.
  std::uint16_t u16() {
    const int low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
  }
  std::uint32_t u32() {
    const std::uint32_t low = u16();
    return low | static_cast<std::uint32_t>(u16()) << 16;
  }
  QByteArray take(std::size_t n) {
    n = std::min(n, size_ - pos_);
    QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
    pos_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// --- writing bitmaps --------------------------------------------------------

void put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::int64_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A picture of w x h drawn from `palette` by a small generator seeded from the input,
// with the palette index of every pixel.
struct Drawn {
  Picture picture;
  std::vector<std::uint8_t> index;  // row by row from the top
};
Drawn generated(int w, int h, const std::vector<Colour>& palette, std::uint32_t seed) {
  Drawn d{Picture(w, h), std::vector<std::uint8_t>(static_cast<std::size_t>(w * h))};
  std::uint32_t s = seed | 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      const auto i = static_cast<std::uint8_t>(s % palette.size());
      d.index[static_cast<std::size_t>(y * w + x)] = i;
      d.picture.setPixel(x, y, palette[i]);
    }
  return d;
}

std::vector<Colour> paletteFrom(Bytes& in, int n) {
  std::vector<Colour> palette;
  std::uint32_t s = in.u16() * 2654435761u + 1;
  for (int i = 0; i < n; ++i) {
    s = s * 1664525u + 1013904223u;
    palette.push_back(static_cast<Colour>(s >> 8) & kWhite);
  }
  if (n > 1) palette[1] = kWhite;
  return palette;
}

// 5-6-5 bits, and the colour they stand for: each value spread over 0 ... 255.
std::uint16_t to565(Colour c) {
  return static_cast<std::uint16_t>((redOf(c) >> 3) << 11 | (greenOf(c) >> 2) << 5 | blueOf(c) >> 3);
}
Colour from565(std::uint16_t v) {
  const auto spread = [](int value, int max) { return (value * 255 + max / 2) / max; };
  return rgb(spread(v >> 11, 31), spread((v >> 5) & 63, 63), spread(v & 31, 31));
}

// An uncompressed bitmap of 8, 16 (5-6-5 bit fields), 24 or 32 bits a pixel,
// bottom-up or top-down.
QByteArray encodeBmp(const Drawn& d, int bits, bool topDown, const std::vector<Colour>& palette) {
  const Picture& p = d.picture;
  const int w = p.width(), h = p.height();
  const int stride = ((w * bits + 31) / 32) * 4;
  const int tableBytes = bits == 8 ? 4 * static_cast<int>(palette.size()) : bits == 16 ? 12 : 0;
  const int offset = 14 + 40 + tableBytes;
  QByteArray b;
  b.reserve(offset + stride * h);
  b.append("BM");
  put32(b, offset + stride * h);
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, w);
  put32(b, topDown ? -h : h);
  put16(b, 1);
  put16(b, bits);
  put32(b, bits == 16 ? 3 : 0);
  put32(b, stride * h);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, bits == 8 ? static_cast<int>(palette.size()) : 0);
  put32(b, 0);
  if (bits == 8)
    for (Colour c : palette) put32(b, blueOf(c) | greenOf(c) << 8 | redOf(c) << 16);
  if (bits == 16) {
    put32(b, 0xF800);
    put32(b, 0x07E0);
    put32(b, 0x001F);
  }
  b.append(QByteArray(stride * h, '\0'));
  auto* out = reinterpret_cast<std::uint8_t*>(b.data()) + offset;
  for (int row = 0; row < h; ++row) {
    const int y = topDown ? row : h - 1 - row;
    std::uint8_t* q = out + static_cast<std::ptrdiff_t>(row) * stride;
    for (int x = 0; x < w; ++x) {
      const Colour c = p.uncheckedPixel(x, y);
      switch (bits) {
        case 8:
          *q++ = d.index[static_cast<std::size_t>(y * w + x)];
          break;
        case 16: {
          const std::uint16_t v = to565(c);
          *q++ = static_cast<std::uint8_t>(v);
          *q++ = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        default:
          *q++ = static_cast<std::uint8_t>(blueOf(c));
          *q++ = static_cast<std::uint8_t>(greenOf(c));
          *q++ = static_cast<std::uint8_t>(redOf(c));
          if (bits == 32) *q++ = 0;
      }
    }
  }
  return b;
}

// Header fields taken straight from the input, then pixel bytes from it too.
QByteArray anyHeader(Bytes& in) {
  const std::uint8_t flags = in.byte();
  std::int64_t w = static_cast<std::int16_t>(in.u16());
  std::int64_t h = static_cast<std::int16_t>(in.u16());
  if (flags & 1) w = static_cast<std::int32_t>(in.u32());
  if (flags & 2) h = static_cast<std::int32_t>(in.u32());
  static const int kBits[] = {1, 4, 8, 16, 24, 32, 0, 2, 64, 255};
  const int bits = kBits[in.byte() % 10];
  const int compression = in.byte() % 8;  // RGB, RLE8, RLE4, bit fields, JPEG, PNG, alpha bit fields, other
  static const int kHeaders[] = {40, 12, 52, 56, 108, 124, 16, 64};
  const int header = kHeaders[in.byte() % 8];
  const int colours = in.byte();
  const int offsetShift = static_cast<std::int8_t>(in.byte());
  QByteArray b;
  b.append("BM");
  put32(b, 0);
  put32(b, 0);
  const int natural = 14 + header + (header == 12 ? 3 : 4) * colours;
  put32(b, natural + offsetShift);
  put32(b, header);
  if (header == 12) {
    put16(b, static_cast<int>(w));
    put16(b, static_cast<int>(h));
    put16(b, 1);
    put16(b, bits);
  } else {
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, bits);
    put32(b, compression);
    put32(b, in.u16());  // image size
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
    // Masks and the rest of the longer headers.
    b.append(in.take(static_cast<std::size_t>(header - 40)));
    b.append(QByteArray(14 + header - b.size(), '\0'));
  }
  b.append(in.take(static_cast<std::size_t>(in.u16() % 6144)));
  return b;
}

// --- one part file ----------------------------------------------------------

enum Kind { Missing, Bmp24, Bmp8, Bmp32, Cut, Raw, AnyHeader, Folder, EmptyFile, Png, Bmp16, kKinds };

struct Entry {
  Kind kind = Missing;
  std::optional<Picture> expected;  // what a file that is valid by construction must load as
};

bool writeBytes(const fs::path& path, const QByteArray& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f) ==
                  static_cast<std::size_t>(bytes.size());
  return std::fclose(f) == 0 && ok;
}

Entry makeFile(Bytes& in, const fs::path& path) {
  Entry e;
  e.kind = static_cast<Kind>(in.byte() % kKinds);
  const auto valid = [&](int bits) {
    const int w = 1 + in.byte() % 48, h = 1 + in.byte() % 48;
    const bool topDown = in.byte() & 1;
    const auto palette = paletteFrom(in, bits == 8 ? 1 + in.byte() : 1 + in.byte() % 64);
    Drawn d = generated(w, h, palette, in.u16());
    QByteArray bytes = encodeBmp(d, bits, topDown, palette);
    if (bits == 16)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d.picture.setPixel(x, y, from565(to565(d.picture.uncheckedPixel(x, y))));
    return std::pair{d.picture, bytes};
  };
  switch (e.kind) {
    case Missing:
      return e;
    case Bmp24:
    case Bmp8:
    case Bmp32:
    case Bmp16: {
      auto [p, bytes] = valid(e.kind == Bmp24 ? 24 : e.kind == Bmp8 ? 8 : e.kind == Bmp16 ? 16 : 32);
      e.expected = p;
      writeBytes(path, bytes);
      return e;
    }
    case Cut: {
      static const int kBits[] = {24, 8, 32, 16};
      auto [p, bytes] = valid(kBits[in.byte() % 4]);
      // Anywhere before the end of the last row: header, palette or pixels.
      writeBytes(path, bytes.left(static_cast<qsizetype>(in.u16() % static_cast<unsigned>(bytes.size()))));
      return e;
    }
    case Raw:
      writeBytes(path, in.take(in.u16() % 4096));
      return e;
    case AnyHeader:
      writeBytes(path, anyHeader(in));
      return e;
    case Folder:
      fs::create_directory(path);
      return e;
    case EmptyFile:
      writeBytes(path, QByteArray());
      return e;
    case Png: {
      const int w = 1 + in.byte() % 40, h = 1 + in.byte() % 40;
      const auto palette = paletteFrom(in, 1 + in.byte() % 32);
      const Picture p = generated(w, h, palette, in.u16()).picture;
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      toQImage(p).save(&buffer, "PNG");
      e.expected = p;
      writeBytes(path, bytes);
      return e;
    }
    default:
      return e;
  }
}

// Files that look like part files but are not one, each a valid bitmap that must never be read.
const char* const kStrays[] = {"bmp11.bmp",     "bmp252.bmp", "bmp012.bmp", "BMP12.bmp",  "bmp12.BMP",
                               "bmp12.bmp.bak", "bmp12",      "bmp 13.bmp", ".bmp14.bmp", "notes.txt"};

[[noreturn]] void fail(const char* what, int slot) {
  std::fprintf(stderr, "custom set: %s (slot %d)\n", what, slot);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Model& x = model();
  MainPainter& m = x.m;
  Bytes in(data, size);

  // A known state before every input: the built-in set, full lists, some choices.
  m.mnuToolDefault_Click();
  m.parts.refreshPartLists();
  for (int c = 0; c < kCategories; ++c) m.catalogue.optionClick(static_cast<PartCategory>(c), in.byte() % 12);
  const auto frontBefore = m.catalogue.frontSlot;
  const auto sideBefore = m.catalogue.sideSlot;
  const auto optionBefore = m.catalogue.optionOn;
  const std::string pathBefore = m.customSets.customSetPath;

  for (const auto& e : fs::directory_iterator(x.folder)) fs::remove_all(e.path());
  std::vector<Entry> entries(PartSlots::kSlots);
  for (int n = 1; n <= kPartLists; ++n) {
    const int first = PartSlots::firstSlotOf(n);
    const int files = in.byte() % (kVariants + 1);
    for (int s = first; s < first + files; ++s)
      entries[static_cast<std::size_t>(s)] = makeFile(in, x.folder / CustomSets::fileName(s));
  }
  const std::uint8_t strays = in.byte();
  for (int i = 0; i < 8; ++i)
    if (strays & (1 << i)) {
      static const QByteArray red = encodeBmp(generated(32, 32, {kRed}, 1), 24, false, {kRed});
      writeBytes(x.folder / kStrays[(i + strays) % std::size(kStrays)], red);
    }

  // The dialog: a part file, a file that is not there, the folder itself, empty or cancel.
  const std::string folder = x.folder.string() + "/";
  switch (in.byte() % 6) {
    case 0:
      x.fileDialog.answer = std::nullopt;
      break;
    case 1:
      x.fileDialog.answer = std::string();
      break;
    case 2:
      x.fileDialog.answer = folder;
      break;
    case 3:
      x.fileDialog.answer = folder + "not there.bmp";
      break;
    default:
      x.fileDialog.answer = folder + CustomSets::fileName(12 + in.byte() % 240);
      break;
  }
  const bool chosen = x.fileDialog.answer && !x.fileDialog.answer->empty();

  m.mnuToolLoadSet_Click();

  if (m.catalogue.frontSlot != frontBefore || m.catalogue.sideSlot != sideBefore ||
      m.catalogue.optionOn != optionBefore)
    fail("the choices changed", -1);
  if (m.customSets.customSetPath != (chosen ? folder : pathBefore)) fail("the set folder is not the chosen one", -1);
  for (int s = 0; s < PartSlots::kSlots; ++s)
    if (m.parts.slot(s).width() != 32 || m.parts.slot(s).height() != 32 ||
        m.parts.slot(s).image().pixels().size() != 32 * 32)
      fail("a slot is no longer 32 x 32", s);
  const auto shipped = [&](int n, int s) -> const Picture& {
    return m.parts.builtIn()[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(s - PartSlots::firstSlotOf(n))];
  };
  for (int n = 1; n <= kPartLists; ++n) {
    const int first = PartSlots::firstSlotOf(n);
    const int count = m.parts.currentSetLists[static_cast<std::size_t>(n - 1)].count();
    if (count < 0 || count > kVariants) fail("a list count is out of range", first);
    if (!chosen) {
      if (count != kVariants) fail("a cancelled load changed a list", first);
      for (int s = first; s < first + kVariants; ++s)
        if (m.parts.slot(s).image() != shipped(n, s)) fail("a cancelled load changed a slot", s);
      continue;
    }
    // The list holds the readable files from the first on: never past a file that
    // cannot be there or be read, always every bitmap that is valid.
    int present = 0, valid = 0;
    while (present < kVariants) {
      const Kind k = entries[static_cast<std::size_t>(first + present)].kind;
      if (k == Missing || k == Folder || k == Cut || k == EmptyFile) break;
      ++present;
    }
    while (valid < kVariants && entries[static_cast<std::size_t>(first + valid)].expected) ++valid;
    if (count > present) fail("a list went past a missing, cut, empty or folder part file", first + count);
    if (count < valid) fail("a valid part file was not read", first + count);
    for (int s = first; s < first + kVariants; ++s) {
      const Surface& slot = m.parts.slot(s);
      const Entry& e = entries[static_cast<std::size_t>(s)];
      if (s - first >= count) {
        if (slot.image() != shipped(n, s)) fail("a slot past the list changed", s);
      } else {
        if (!slot.picture()) fail("a loaded slot has no picture", s);
        if (slot.picture() != m.parts.currentSetLists[static_cast<std::size_t>(n - 1)].picture(s - first + 1))
          fail("a slot differs from its list", s);
        // A part keeps no more than the 32 x 32 a slot shows.
        if (e.expected && *slot.picture() != e.expected->cropped(std::min(e.expected->width(), 32),
                                                                 std::min(e.expected->height(), 32)))
          fail("a valid part file read wrong", s);
        if (slot.image() != slot.picture()->cropped(32, 32, kWhite)) fail("a slot does not show its picture", s);
      }
    }
  }
  // libFuzzer ends without running destructors: leave no files behind in memory.
  for (const auto& e : fs::directory_iterator(x.folder)) fs::remove_all(e.path());
  return 0;
}
