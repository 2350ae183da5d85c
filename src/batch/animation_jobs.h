#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/character_views.h"
#include "batch/jobs.h"
#include "platform/output_files.h"

namespace dolvane {

// The files of `render --animations`: the character's animation sheet (and its
// atlas when asked) or, to a ".gif", its one animation. The error line, or nothing.
std::optional<std::string> addRenderedAnimations(const RenderJob& job, HeadlessPainter& painter,
                                                 const Character& character, std::vector<OutputFile>& files);

// Every character's kAnimationFrames frames in turn, each character opened into
// the painter as `render` opens one.
std::vector<Picture> crowdAnimationFrames(HeadlessPainter& painter, const std::vector<RandomCharacter>& characters);

}  // namespace dolvane
