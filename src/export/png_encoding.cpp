#include "export/png_encoding.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <unordered_map>

namespace dolvane {

// Written with libpng rather than Qt's PNG writer, which can choose neither an
// indexed format nor the row filters: a sheet of a handful of colours encodes in a
// fraction of the time and size as indexes.

namespace {

using Pixel = RgbaPicture::Pixel;

constexpr std::size_t kMostColours = 256;

std::uint8_t redOf(Pixel p) { return static_cast<std::uint8_t>(p); }
std::uint8_t greenOf(Pixel p) { return static_cast<std::uint8_t>(p >> 8); }
std::uint8_t blueOf(Pixel p) { return static_cast<std::uint8_t>(p >> 16); }
std::uint8_t alphaOf(Pixel p) { return static_cast<std::uint8_t>(p >> 24); }

int bitDepthFor(std::size_t colours) { return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8; }

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void noFlush(png_structp) {}

// libpng reports an error by a long jump back into the function that set it up;
// the message is kept for the caller first.
void keepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

void ColourCollector::add(const Pixel* pixels, std::size_t count) {
  if (tooMany_ || count == 0) return;
  // Pixel art runs in long rows of one colour: a run is looked up once.
  Pixel last = ~pixels[0];
  for (const Pixel* p = pixels; p != pixels + count; ++p) {
    if (*p == last) continue;
    last = *p;
    if (std::find(seen_.begin(), seen_.end(), *p) != seen_.end()) continue;
    if (seen_.size() == kMostColours) {
      tooMany_ = true;
      return;
    }
    seen_.push_back(*p);
  }
}

std::optional<PngPalette> ColourCollector::palette() const {
  if (tooMany_) return std::nullopt;
  PngPalette out{seen_, 0};
  const auto opaque =
      std::stable_partition(out.colours.begin(), out.colours.end(), [](Pixel p) { return alphaOf(p) != 0xFF; });
  out.transparentCount = static_cast<int>(opaque - out.colours.begin());
  return out;
}

struct PngStream::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngBytes out;
  std::optional<PngPalette> palette;
  std::unordered_map<Pixel, std::uint8_t> slot;
  std::vector<std::uint8_t> indices;
  std::vector<png_bytep> rows;
  int width = 0;
  int height = 0;
  int written = 0;
  bool failed = false;
};

namespace {

// Everything the long jump may skip lives outside these functions, which hold no
// object with a destructor of their own.
bool writeHeader(png_structp png, png_infop info, int width, int height, const PngPalette* palette) {
  if (setjmp(png_jmpbuf(png))) return false;
  const auto w = static_cast<png_uint_32>(width), h = static_cast<png_uint_32>(height);
  if (palette) {
    png_color colours[kMostColours];
    png_byte alphas[kMostColours];
    for (std::size_t i = 0; i < palette->colours.size(); ++i) {
      const Pixel p = palette->colours[i];
      colours[i] = {redOf(p), greenOf(p), blueOf(p)};
      alphas[i] = alphaOf(p);
    }
    png_set_IHDR(png, info, w, h, bitDepthFor(palette->colours.size()), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, static_cast<int>(palette->colours.size()));
    if (palette->transparentCount > 0) png_set_tRNS(png, info, alphas, palette->transparentCount, nullptr);
    // Indexes do not predict one another: filters only cost time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  } else {
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // One filter for every row instead of trying five: flat pixel art gains little from the search.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  }
  png_write_info(png, info);
  if (palette) png_set_packing(png);
  return true;
}

bool writeSomeRows(png_structp png, png_bytepp rows, int count) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_rows(png, rows, static_cast<png_uint_32>(count));
  return true;
}

bool writeEnd(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, info);
  return true;
}

}  // namespace

PngStream::PngStream(int width, int height, std::optional<PngPalette> palette) : state_(new State) {
  State& s = *state_;
  s.width = width;
  s.height = height;
  s.palette = std::move(palette);
  if (width <= 0 || height <= 0) {
    s.out.error = "the picture is empty";
    s.failed = true;
    return;
  }
  s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s.out.error, keepError, ignoreWarning);
  s.info = s.png ? png_create_info_struct(s.png) : nullptr;
  if (!s.info) {
    s.out.error = "out of memory";
    s.failed = true;
    return;
  }
  png_set_write_fn(s.png, &s.out.bytes, appendBytes, noFlush);
  if (s.palette)
    for (std::size_t i = 0; i < s.palette->colours.size(); ++i)
      s.slot[s.palette->colours[i]] = static_cast<std::uint8_t>(i);
  s.failed = !writeHeader(s.png, s.info, width, height, s.palette ? &*s.palette : nullptr);
}

PngStream::~PngStream() {
  png_destroy_write_struct(&state_->png, &state_->info);
  delete state_;
}

void PngStream::writeRows(const Pixel* pixels, int count) {
  State& s = *state_;
  if (s.failed || count <= 0) return;
  const auto width = static_cast<std::size_t>(s.width);
  s.rows.resize(static_cast<std::size_t>(count));
  if (s.palette) {
    const std::size_t n = width * s.rows.size();
    s.indices.resize(n);
    Pixel last = ~pixels[0];
    std::uint8_t index = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (pixels[i] != last) {
        last = pixels[i];
        index = s.slot.at(last);
      }
      s.indices[i] = index;
    }
    for (std::size_t y = 0; y < s.rows.size(); ++y) s.rows[y] = s.indices.data() + y * width;
  } else {
    for (std::size_t y = 0; y < s.rows.size(); ++y)
      s.rows[y] = reinterpret_cast<png_bytep>(const_cast<Pixel*>(pixels + y * width));
  }
  s.failed = !writeSomeRows(s.png, s.rows.data(), count);
  s.written += count;
}

PngBytes PngStream::finish() {
  State& s = *state_;
  if (!s.failed && s.written != s.height) {
    s.out.error = "the picture has " + std::to_string(s.height) + " rows, " + std::to_string(s.written) + " were given";
    s.failed = true;
  }
  if (!s.failed) s.failed = !writeEnd(s.png, s.info);
  if (s.failed) {
    if (s.out.error.empty()) s.out.error = "the PNG could not be encoded";
    s.out.bytes.clear();
  }
  return std::move(s.out);
}

PngBytes encodePng(const RgbaPicture& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return {{}, "the picture is empty"};
  ColourCollector colours;
  colours.add(picture.pixels().data(), picture.pixels().size());
  PngStream png(picture.width(), picture.height(), colours.palette());
  png.writeRows(picture.pixels().data(), picture.height());
  return png.finish();
}

}  // namespace dolvane
