#pragma once

#include <optional>
#include <string_view>

#include "platform/picture.h"
#include "platform/rgba_picture.h"

namespace dolvane {

// Reads the XPM text the built-in pictures are kept in: the C-array form with
// one or more characters per pixel and colours given as "c #RRGGBB" or "c None"
// (read as white, the transparent colour). Nothing for malformed text.
std::optional<Picture> parseXpm(std::string_view text);
// The same text with "None" kept as transparent and every other colour opaque, as
// the program's own icons are drawn.
std::optional<RgbaPicture> parseXpmWithTransparency(std::string_view text);

}  // namespace dolvane
