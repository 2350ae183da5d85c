#include "export/gif_encoding.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

namespace dolvane {
namespace {

// What giflib's own reader makes of the bytes.
struct Read {
  int width = 0, height = 0, frames = 0;
  std::vector<int> delays;  // hundredths of a second
  std::vector<int> transparent;
  std::vector<int> disposal;
  bool loops = false;
  std::vector<std::vector<std::uint32_t>> pixels;  // 0xAABBGGRR per frame, transparent 0
};

struct Source {
  const std::string* bytes;
  std::size_t at = 0;
};

int readBytes(GifFileType* gif, GifByteType* to, int n) {
  auto* s = static_cast<Source*>(gif->UserData);
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), s->bytes->size() - s->at);
  std::memcpy(to, s->bytes->data() + s->at, k);
  s->at += k;
  return static_cast<int>(k);
}

Read decoded(const std::string& bytes) {
  Source source{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, readBytes, &error);
  Read r;
  if (!gif || DGifSlurp(gif) != GIF_OK) {
    ADD_FAILURE() << "giflib cannot read it: " << GifErrorString(gif ? gif->Error : error);
    if (gif) DGifCloseFile(gif, &error);
    return r;
  }
  r.width = gif->SWidth;
  r.height = gif->SHeight;
  r.frames = gif->ImageCount;
  if (gif->ImageCount == 0) {
    DGifCloseFile(gif, &error);
    return r;
  }
  // The reader keeps the blocks before an image with that image.
  const SavedImage& first = gif->SavedImages[0];
  for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
    const ExtensionBlock& b = first.ExtensionBlocks[e];
    if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 && std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
      const ExtensionBlock& loop = first.ExtensionBlocks[e + 1];
      r.loops = loop.ByteCount == 3 && loop.Bytes[0] == 1 && loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
    }
  }
  for (int i = 0; i < gif->ImageCount; ++i) {
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    r.delays.push_back(control.DelayTime);
    r.transparent.push_back(control.TransparentColor);
    r.disposal.push_back(control.DisposalMode);
    const SavedImage& image = gif->SavedImages[i];
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    std::vector<std::uint32_t>& out = r.pixels.emplace_back();
    for (int p = 0; p < image.ImageDesc.Width * image.ImageDesc.Height; ++p) {
      const int index = image.RasterBits[p];
      const GifColorType c = map->Colors[index];
      out.push_back(index == control.TransparentColor
                        ? 0u
                        : 0xFF000000u | static_cast<std::uint32_t>(c.Red) | static_cast<std::uint32_t>(c.Green) << 8 |
                              static_cast<std::uint32_t>(c.Blue) << 16);
    }
  }
  DGifCloseFile(gif, &error);
  return r;
}

RgbaPicture filled(int w, int h, RgbaPicture::Pixel p) {
  RgbaPicture out(w, h);
  for (int y = 0; y < h; ++y) std::fill_n(out.row(y), w, p);
  return out;
}

TEST(GifEncoding, FramesTimesLoopAndTransparencyReadBackExactly) {
  RgbaPicture a = filled(3, 2, RgbaPicture::opaque(kRed));
  a.row(0)[1] = RgbaPicture::kTransparent;
  RgbaPicture b = filled(3, 2, RgbaPicture::opaque(kBlue));
  b.row(1)[2] = RgbaPicture::opaque(kRed);
  // The frame before b had a transparent pixel where b is blue: b must replace it.
  const GifBytes gif = encodeGif({a, b, a}, {150, 400, 155});
  ASSERT_TRUE(gif.ok()) << gif.error;
  EXPECT_EQ(gif.bytes.substr(0, 6), "GIF89a");
  const Read r = decoded(gif.bytes);
  EXPECT_EQ(r.width, 3);
  EXPECT_EQ(r.height, 2);
  ASSERT_EQ(r.frames, 3);
  EXPECT_EQ(r.delays, (std::vector<int>{15, 40, 16}));
  EXPECT_TRUE(r.loops);
  EXPECT_EQ(r.disposal, (std::vector<int>{DISPOSE_BACKGROUND, DISPOSE_BACKGROUND, DISPOSE_BACKGROUND}));
  EXPECT_NE(r.transparent[0], NO_TRANSPARENT_COLOR);
  EXPECT_EQ(r.pixels[0], a.pixels());
  EXPECT_EQ(r.pixels[1], b.pixels());
  EXPECT_EQ(r.pixels[2], a.pixels());
  EXPECT_EQ(encodeGif({a, b, a}, {150, 400, 155}).bytes, gif.bytes) << "the same frames, the same bytes";
}

TEST(GifEncoding, OpaqueFramesHaveNoTransparentColourAndAFullTableIsKept) {
  // 256 opaque colours: a full table with no index left for transparency.
  RgbaPicture many(256, 1);
  for (int x = 0; x < 256; ++x) many.row(0)[x] = RgbaPicture::opaque(static_cast<Colour>(x * 0x010101));
  const GifBytes gif = encodeGif({many}, {100});
  ASSERT_TRUE(gif.ok()) << gif.error;
  const Read r = decoded(gif.bytes);
  EXPECT_EQ(r.transparent, (std::vector<int>{NO_TRANSPARENT_COLOR}));
  EXPECT_EQ(r.pixels[0], many.pixels());
}

TEST(GifEncoding, WhatAGifCannotHoldIsRefusedWithTheReason) {
  // 256 opaque colours and transparency need 257 entries.
  RgbaPicture tooMany(257, 1);
  for (int x = 1; x < 257; ++x) tooMany.row(0)[x] = RgbaPicture::opaque(static_cast<Colour>(x));
  RgbaPicture half = filled(2, 2, RgbaPicture::opaque(kRed));
  half.row(0)[0] = 0x80FFFFFFu;
  struct Case {
    std::vector<RgbaPicture> frames;
    std::vector<int> delays;
    const char* says;
  } const cases[] = {
      {{tooMany}, {100}, "more than 256 colours"},
      {{half}, {100}, "partly transparent"},
      {{filled(2, 2, 0xFF000000u), filled(3, 2, 0xFF000000u)}, {100, 100}, "not all the same size"},
      {{}, {}, "a time for each frame"},
      {{half}, {100, 100}, "a time for each frame"},
      {{RgbaPicture(0, 0)}, {100}, "1 to 65535 pixels"},
  };
  for (const Case& c : cases) {
    const GifBytes gif = encodeGif(c.frames, c.delays);
    EXPECT_FALSE(gif.ok()) << c.says;
    EXPECT_NE(gif.error.find(c.says), std::string::npos) << gif.error;
    EXPECT_TRUE(gif.bytes.empty());
  }
}

}  // namespace
}  // namespace dolvane
