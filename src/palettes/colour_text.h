#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"

namespace dolvane {

// Colours as six hexadecimal digits, red first ("FF8000" is orange), as palette
// files and the part colours of a character file write them.
std::string hexDigitsOf(Colour c);
// Exactly six hexadecimal digits of either case; anything else is no colour.
std::optional<Colour> colourOfHexDigits(std::string_view digits);

// The same with a leading "#": "#FF8000".
inline std::string hashTextOf(Colour c) { return "#" + hexDigitsOf(c); }
std::optional<Colour> colourOfHashText(std::string_view text);

}  // namespace dolvane
