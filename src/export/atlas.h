#pragma once

#include <string>

#include "export/layouts.h"

namespace dolvane {

// The atlas of an exported picture in the JSON-hash layout game engines read, keys
// in a fixed order, two-space indent. Frames are named by their index ("0", "1", …),
// as Aseprite-JSON readers look them up; every tag is "<base>_<name>", so that the
// tags of two files never share a name, and is written twice: in meta.frameTags and
// as a top-level "animations" list of frame names. meta.scale is "1" because the
// frames are the size the file says; the export scale is under meta.dolvane.
// Each frame's "duration" is the layout's time for it (ExportLayout::durationOf).
// `image` is the picture's file name without a folder.
std::string atlasJson(const ExportLayout& layout, const std::string& base, const std::string& image);

}  // namespace dolvane
