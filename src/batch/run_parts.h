#pragma once

#include <memory>
#include <string>

#include "parts/builtin_set.h"
#include "parts/part_slots.h"
#include "platform/services.h"

namespace dolvane {

// The parts a run builds from: the built-in set as start-up loads it, and over it
// the custom set of `folder` when one is given, as Parts > Load Custom Set reads
// it. Nothing when not one part file of the folder could be read: every character
// would be built from the built-in parts, which is not what was asked for.
std::unique_ptr<PartSlots> runParts(const BuiltInLists& builtIn, PictureFiles& files, const std::string& folder);

}  // namespace dolvane
