#pragma once

#include <optional>

#include "export/animation_names.h"
#include "export/export_sources.h"
#include "export/gif_encoding.h"
#include "parts/animation.h"

namespace dolvane {

// The current character's animations: what the next build would compose from the
// variant buttons and order boxes, keyed by the right colour, in the part colours.
AnimationFrames currentAnimations(const ExportSources& m);

// One animation of the frames as a GIF that loops, each frame at `scale`, its
// time the motion's; the key is transparent everywhere or, `outsideOnly`, only
// where it reaches the frame's edge, as in a PNG export.
GifBytes animationGif(const AnimationFrames& frames, AnimationChoice animation, int scale, std::optional<Colour> key,
                      bool outsideOnly);

}  // namespace dolvane
