#pragma once

#include <optional>
#include <string>

#include "export/export_picture.h"

namespace dolvane {

// The PNG writer refuses a side longer than libpng's own limit on width and height.
inline constexpr long long kPngMaxSide = 1000000;
// An exported picture is built whole in memory, four bytes a pixel: at most 1 GiB.
// A page of the largest size (16384 x 16384) is exactly that.
inline constexpr long long kMaxPicturePixels = 1LL << 28;

// The first limit a picture of this grid passes, as the end of a sentence ("taller
// than the 1000000 pixels a PNG can have"), or nothing when it can be written.
std::optional<std::string> limitPassed(const FrameGrid& grid);

}  // namespace dolvane
