#pragma once

#include <optional>
#include <string>

#include "platform/rgba_picture.h"

namespace dolvane::test {

// A PNG's bytes decoded by libpng to RGBA, whatever its format; nothing for bytes
// that are not a PNG.
std::optional<RgbaPicture> decodePng(const std::string& bytes);

}  // namespace dolvane::test
