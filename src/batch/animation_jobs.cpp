#include "batch/animation_jobs.h"

#include <algorithm>

#include "colours/colour_mapping.h"
#include "export/animation_source.h"
#include "export/export_output.h"
#include "export/file_names.h"
#include "platform/path_text.h"

namespace dolvane {

AnimationFrames composeMemberAnimations(const CrowdMember& member, const PartSlots& parts) {
  const MappedRecolour recolour(member.character.colours);
  return composeAnimations(member.recipe, parts, &recolour);
}

std::optional<std::string> addRenderedAnimations(const RenderJob& job, const CrowdMember& member,
                                                 const PartSlots& parts, std::vector<OutputFile>& files) {
  const AnimationFrames frames = composeMemberAnimations(member, parts);
  const std::optional<Colour> key = keyColour(job.key, member.character.transparent);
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

std::vector<Picture> crowdAnimationFrames(const std::vector<CrowdMember>& members, const PartSlots& parts,
                                          ThreadPool* pool, const std::function<void(int)>& progress) {
  // Composed a block at a time, so that progress is told on the caller's thread.
  constexpr std::size_t kBlock = 512;
  std::vector<Picture> out(members.size() * kAnimationFrames);
  for (std::size_t start = 0; start < members.size(); start += kBlock) {
    const std::size_t count = std::min(kBlock, members.size() - start);
    const auto compose = [&](std::size_t i) {
      AnimationFrames frames = composeMemberAnimations(members[start + i], parts);
      std::move(frames.begin(), frames.end(),
                out.begin() + static_cast<std::ptrdiff_t>((start + i) * kAnimationFrames));
    };
    if (pool)
      pool->forEach(count, compose);
    else
      for (std::size_t i = 0; i < count; ++i) compose(i);
    if (progress)
      for (std::size_t k = start; k < start + count; ++k) progress(static_cast<int>(k + 1));
  }
  return out;
}

}  // namespace dolvane
