#include "batch/animation_jobs.h"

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
                                          const std::function<void(int)>& progress) {
  std::vector<Picture> out;
  out.reserve(members.size() * kAnimationFrames);
  for (std::size_t k = 0; k < members.size(); ++k) {
    AnimationFrames frames = composeMemberAnimations(members[k], parts);
    out.insert(out.end(), std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    if (progress) progress(static_cast<int>(k + 1));
  }
  return out;
}

}  // namespace dolvane
