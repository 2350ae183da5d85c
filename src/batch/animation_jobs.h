#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/crowd_draw.h"
#include "batch/jobs.h"
#include "parts/animation.h"
#include "platform/output_files.h"

namespace dolvane {

// The 24 animation frames of a member, in its part colours, from `parts` alone.
AnimationFrames composeMemberAnimations(const CrowdMember& member, const PartSlots& parts);

// The files of `render --animations`: the character's animation sheet (and its
// atlas when asked) or, to a ".gif", its one animation. The error line, or nothing.
std::optional<std::string> addRenderedAnimations(const RenderJob& job, const CrowdMember& member,
                                                 const PartSlots& parts, std::vector<OutputFile>& files);

// Every member's kAnimationFrames frames in the members' order, composed on the pool
// (none: on the caller's thread); progress is told the number done, in order.
std::vector<Picture> crowdAnimationFrames(const std::vector<CrowdMember>& members, const PartSlots& parts,
                                          ThreadPool* pool, const std::function<void(int)>& progress = {});

}  // namespace dolvane
