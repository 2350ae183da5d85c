#include "export/gif_encoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace dolvane {

namespace {

using Pixel = RgbaPicture::Pixel;

constexpr std::size_t kMostColours = 256;
constexpr int kCentisecondMs = 10;
constexpr int kGifMostSide = 0xFFFF;

// The frames' colours in order of first use, the transparent one first when any
// pixel is transparent, and every pixel's index into them.
struct Indexed {
  std::vector<Pixel> palette;
  std::vector<std::vector<GifByteType>> frames;
  bool transparent = false;
};

std::optional<Indexed> indexed(const std::vector<RgbaPicture>& frames, std::string& why) {
  Indexed out;
  out.transparent = std::ranges::any_of(frames, [](const RgbaPicture& f) {
    return std::ranges::find(f.pixels(), RgbaPicture::kTransparent) != f.pixels().end();
  });
  std::unordered_map<Pixel, GifByteType> slot;
  if (out.transparent) {
    slot.emplace(RgbaPicture::kTransparent, 0);
    out.palette.push_back(RgbaPicture::kTransparent);
  }
  for (const RgbaPicture& f : frames) {
    std::vector<GifByteType>& indices = out.frames.emplace_back();
    indices.reserve(f.pixels().size());
    for (Pixel p : f.pixels()) {
      const Pixel alpha = p >> 24;
      if (alpha != 0 && alpha != 0xFF) {
        why = "a GIF keeps no partly transparent pixel";
        return std::nullopt;
      }
      if (alpha == 0) p = RgbaPicture::kTransparent;
      auto [at, added] = slot.try_emplace(p, static_cast<GifByteType>(out.palette.size()));
      if (added) {
        if (out.palette.size() == kMostColours) {
          why = "the frames have more than 256 colours, more than a GIF can hold";
          return std::nullopt;
        }
        out.palette.push_back(p);
      }
      indices.push_back(at->second);
    }
  }
  return out;
}

int tableSize(std::size_t colours) {
  int size = 2;
  while (static_cast<std::size_t>(size) < colours) size *= 2;
  return size;
}

std::string reasonOf(int error) {
  const char* text = GifErrorString(error);
  return text ? text : "the GIF could not be encoded";
}

int appendBytes(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
  return n;
}

struct MapDeleter {
  void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

bool putLoop(GifFileType* gif) {
  // The application block that makes readers play the frames again and again.
  static constexpr GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType kForEver[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kForEver, kForEver) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, std::vector<GifByteType>& indices, int width, int height, int delayMs,
              bool transparent) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_BACKGROUND;
  control.UserInputFlag = false;
  control.DelayTime = (delayMs + kCentisecondMs / 2) / kCentisecondMs;
  control.TransparentColor = transparent ? 0 : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK) return false;
  for (int y = 0; y < height; ++y)
    if (EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width) !=
        GIF_OK)
      return false;
  return true;
}

bool putAll(GifFileType* gif, Indexed& in, const std::vector<int>& delaysMs, int width, int height) {
  std::vector<GifColorType> colours(static_cast<std::size_t>(tableSize(in.palette.size())), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < in.palette.size(); ++i)
    colours[i] = {static_cast<GifByteType>(in.palette[i]), static_cast<GifByteType>(in.palette[i] >> 8),
                  static_cast<GifByteType>(in.palette[i] >> 16)};
  const std::unique_ptr<ColorMapObject, MapDeleter> table(
      GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
  if (!table) return false;
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, width, height, table->BitsPerPixel, 0, table.get()) != GIF_OK || !putLoop(gif))
    return false;
  for (std::size_t i = 0; i < in.frames.size(); ++i)
    if (!putFrame(gif, in.frames[i], width, height, delaysMs[i], in.transparent)) return false;
  return true;
}

}  // namespace

GifBytes encodeGif(const std::vector<RgbaPicture>& frames, const std::vector<int>& delaysMs) {
  GifBytes out;
  if (frames.empty() || delaysMs.size() != frames.size()) return {{}, "an animation needs a time for each frame"};
  const int width = frames.front().width();
  const int height = frames.front().height();
  if (width < 1 || height < 1 || width > kGifMostSide || height > kGifMostSide)
    return {{}, "a GIF is 1 to 65535 pixels on each side"};
  if (std::ranges::any_of(frames, [&](const RgbaPicture& f) { return f.width() != width || f.height() != height; }))
    return {{}, "the frames are not all the same size"};
  std::optional<Indexed> in = indexed(frames, out.error);
  if (!in) return out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out.bytes, appendBytes, &error);
  if (!gif) return {{}, reasonOf(error)};
  const bool written = putAll(gif, *in, delaysMs, width, height);
  if (!written) error = gif->Error;
  if (EGifCloseFile(gif, &error) != GIF_OK || !written) return {{}, reasonOf(error)};
  return out;
}

}  // namespace dolvane
