#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace dolvane {

// The part pictures shipped with the program: twenty lists of twelve, in slot
// range order (front head, face, feet, torso, arms, legs, hair, helmets,
// shields, weapons; then side head, arms, feet, legs, torso, face, weapons,
// hair, helmets, shields). List n (from 0) covers slots 12 (n + 1) ... 12 (n + 1) + 11.
inline constexpr int kPartLists = 20;
inline constexpr int kVariants = 12;
using BuiltInLists = std::array<std::vector<Picture>, kPartLists>;

// The folder of list n under data/parts, e.g. "front-head".
const char* builtInListFolder(int n);
// The file of variant v of list n, relative to data/, e.g. "parts/front-head/00.xpm".
std::string builtInPartFile(int n, int v);

// Reads every list through `readText` (the text of a file relative to data/, or
// nothing). A list stops at its first picture that is missing or malformed.
BuiltInLists loadBuiltInLists(const std::function<std::optional<std::string>(const std::string&)>& readText);

}  // namespace dolvane
