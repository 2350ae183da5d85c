// The default character's 24 frames as pictures under tests/golden/animations/,
// one PNG a facing, its six frames left to right (idle 0, 1, walk 0 ... 3). After
// the part art changes, tools/refresh-golden-animations.sh writes them anew.
#include <gtest/gtest.h>

#include "export/png_encoding.h"
#include "parts/animation.h"
#include "support/fakes.h"
#include "support/golden.h"

namespace dolvane {
namespace {

// The strip is one sprite high and six wide, and frame k starts at column k * kSpriteSide. The
// frames of one facing lie together in the array, so facing value 2 and k = 3 give index 2 * 6 + 3
// = 15.
RgbaPicture rowOf(const AnimationFrames& frames, Facing f) {
  RgbaPicture row(kSpriteSide * kFramesPerFacing, kSpriteSide);
  for (int k = 0; k < kFramesPerFacing; ++k) {
    const Picture& frame = frames[static_cast<std::size_t>(static_cast<int>(f) * kFramesPerFacing + k)];
    for (int y = 0; y < kSpriteSide; ++y)
      for (int x = 0; x < kSpriteSide; ++x) row.row(y)[k * kSpriteSide + x] = RgbaPicture::opaque(frame.pixel(x, y));
  }
  return row;
}

TEST(AnimationGolden, TheDefaultCharactersFramesAreThePicturesKept) {
  test::Harness h;
  const MainPainter& m = h.model;
  const AnimationFrames frames = composeAnimations(recipeOf(m.catalogue, m.palette.rightColor), m.parts);
  for (Facing f : {Facing::down, Facing::left, Facing::right, Facing::up}) {
    const std::string golden = std::string("animations/") + facingName(f) + ".png";
    const PngBytes png = encodePng(rowOf(frames, f));
    ASSERT_TRUE(png.ok()) << png.error;
    // An update run writes the file and then falls through to the read and comparison below, so
    // the write itself is checked too.
    if (test::updatingGolden()) {
      ASSERT_TRUE(test::writeGolden(golden, png.bytes)) << test::goldenPath(golden);
    }
    const auto expected = test::readGolden(golden);
    ASSERT_TRUE(expected) << "cannot read " << test::goldenPath(golden);
    // The encoded bytes are compared, not the pixels, so a change in the encoder's output fails
    // here even if the picture looks the same.
    EXPECT_TRUE(png.bytes == *expected) << facingName(f) << " differs from " << test::goldenPath(golden)
                                        << " (tools/refresh-golden-animations.sh writes what it is now)";
  }
}

}  // namespace
}  // namespace dolvane
