#include "export/png_encoding.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <optional>
#include <unordered_map>
#include <vector>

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

// The picture's colours as a palette with its index for every pixel; nothing when
// it has more than 256. Colours that are not opaque come first, so the tRNS chunk
// that gives their alpha is as short as it can be; otherwise in order of first use.
struct Indexed {
  std::vector<Pixel> palette;
  std::vector<std::uint8_t> indices;
  int transparentCount = 0;
};

std::optional<Indexed> indexed(const RgbaPicture& picture) {
  std::vector<Pixel> seen;
  std::unordered_map<Pixel, std::uint8_t> slot;
  Pixel last = 0;
  bool any = false;
  for (Pixel p : picture.pixels()) {
    if (any && p == last) continue;
    any = true;
    last = p;
    if (slot.contains(p)) continue;
    if (seen.size() == kMostColours) return std::nullopt;
    slot.emplace(p, static_cast<std::uint8_t>(seen.size()));
    seen.push_back(p);
  }
  Indexed out;
  std::stable_partition(seen.begin(), seen.end(), [](Pixel p) { return alphaOf(p) != 0xFF; });
  out.transparentCount =
      static_cast<int>(std::count_if(seen.begin(), seen.end(), [](Pixel p) { return alphaOf(p) != 0xFF; }));
  for (std::size_t i = 0; i < seen.size(); ++i) slot[seen[i]] = static_cast<std::uint8_t>(i);
  out.palette = std::move(seen);
  // Pixel art runs in long rows of one colour: a run looks its colour up once.
  out.indices.resize(picture.pixels().size());
  std::uint8_t index = 0;
  last = ~picture.pixels().front();
  std::uint8_t* to = out.indices.data();
  for (Pixel p : picture.pixels()) {
    if (p != last) {
      last = p;
      index = slot[p];
    }
    *to++ = index;
  }
  return out;
}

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

// Everything the long jump may skip lives outside this function, which holds no
// object with a destructor of its own.
bool write(png_structp png, png_infop info, const RgbaPicture& picture, const Indexed* palette,
           std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  const auto w = static_cast<png_uint_32>(picture.width()), h = static_cast<png_uint_32>(picture.height());
  if (palette) {
    png_color colours[kMostColours];
    png_byte alphas[kMostColours];
    for (std::size_t i = 0; i < palette->palette.size(); ++i) {
      const Pixel p = palette->palette[i];
      colours[i] = {redOf(p), greenOf(p), blueOf(p)};
      alphas[i] = alphaOf(p);
    }
    png_set_IHDR(png, info, w, h, bitDepthFor(palette->palette.size()), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, static_cast<int>(palette->palette.size()));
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
  png_write_image(png, rows.data());
  png_write_end(png, info);
  return true;
}

}  // namespace

PngBytes encodePng(const RgbaPicture& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return {{}, "the picture is empty"};
  PngBytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out.error, keepError, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {{}, "out of memory"};
  }
  png_set_write_fn(png, &out.bytes, appendBytes, noFlush);
  const std::optional<Indexed> palette = indexed(picture);
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height()));
  const auto width = static_cast<std::size_t>(picture.width());
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = palette ? const_cast<png_bytep>(palette->indices.data() + y * width)
                      : reinterpret_cast<png_bytep>(const_cast<Pixel*>(picture.row(static_cast<int>(y))));
  const bool written = write(png, info, picture, palette ? &*palette : nullptr, rows);
  png_destroy_write_struct(&png, &info);
  if (!written) {
    if (out.error.empty()) out.error = "the PNG could not be encoded";
    out.bytes.clear();
  }
  return out;
}

}  // namespace dolvane
