#include "batch/animation_jobs.h"

#include "export/animation_source.h"
#include "export/character_state.h"
#include "export/export_output.h"
#include "export/file_names.h"
#include "platform/path_text.h"

namespace dolvane {

namespace {

AnimationFrames animationsOf(HeadlessPainter& painter, const Character& character) {
  openCharacterInto(painter.model(), character, &painter.colours().mapping);
  return currentAnimations(painter.model());
}

}  // namespace

std::optional<std::string> addRenderedAnimations(const RenderJob& job, HeadlessPainter& painter,
                                                 const Character& character, std::vector<OutputFile>& files) {
  const AnimationFrames frames = animationsOf(painter, character);
  const std::optional<Colour> key = keyColour(job.key, character.transparent);
  const bool outside = job.key == KeyChoice::Outside;
  if (hasGifEnding(job.output)) {
    if (auto unknown = unknownAnimation(job.animation)) return "--animation " + *unknown;
    GifBytes gif = animationGif(frames, *animationNamed(job.animation), job.scale, key, outside);
    if (!gif.ok()) return "could not encode " + quotedName(job.output) + ": " + gif.error;
    files.push_back({job.output, std::move(gif.bytes)});
    return std::nullopt;
  }
  ExportOutput out =
      exportOutput(animationsLayout(frames, job.scale, job.spacing), key, job.output, job.atlas, outside);
  files.push_back({out.picturePath, std::move(out.picture)});
  if (!out.atlasPath.empty()) files.push_back({out.atlasPath, std::move(out.atlas)});
  return std::nullopt;
}

std::vector<Picture> crowdAnimationFrames(HeadlessPainter& painter, const std::vector<RandomCharacter>& characters) {
  std::vector<Picture> out;
  out.reserve(characters.size() * kAnimationFrames);
  for (const RandomCharacter& c : characters) {
    const AnimationFrames frames = animationsOf(painter, c.character);
    out.insert(out.end(), frames.begin(), frames.end());
  }
  return out;
}

}  // namespace dolvane
