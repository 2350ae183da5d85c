/*
 * Composes the frames of the character as currently chosen and encodes one of its animations as a
 * GIF. Each frame is exported alone on a one-by-one grid.
 */
#include "export/animation_source.h"

#include "export/export_output.h"
#include "parts/character_recipe.h"

namespace dolvane {

AnimationFrames currentAnimations(const ExportSources& m) {
  return composeAnimations(recipeOf(m.catalogue, m.palette.rightColor), m.parts, m.builder.recolour());
}

GifBytes animationGif(const AnimationFrames& frames, AnimationChoice animation, int scale, std::optional<Colour> key,
                      bool outsideOnly) {
  const FrameGrid one{1, 1, scale, 0};
  std::vector<RgbaPicture> pictures;
  for (int k = 0; k < framesOf(animation.motion); ++k) {
    const Picture& frame = frames[static_cast<std::size_t>(frameIndex(animation.facing, animation.motion, k))];
    pictures.push_back(exportedPicture({{&frame}}, one, key, outsideOnly));
  }
  // The duration belongs to the motion, so one equal time is repeated for each picture.
  return encodeGif(pictures, std::vector<int>(pictures.size(), durationMsOf(animation.motion)));
}

}  // namespace dolvane
