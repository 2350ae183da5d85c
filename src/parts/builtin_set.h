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

// A walking part's two pose pictures beside its still one: step A and step B.
enum class PoseStep : int { a, b };
inline constexpr int kPoseSteps = 2;
// "stepA", "stepB": how the pose files are named.
const char* poseStepName(PoseStep s);
// Either step may be missing: the still picture stands in for it.
using PosePictures = std::array<std::optional<Picture>, kPoseSteps>;

// Only the legs, feet and arms, front and side, have pose pictures.
bool listTakesPoses(int n);

// The twenty lists, indexed as an array, and the pose pictures of their variants
// (by list, then variant) where the program ships them.
struct BuiltInLists : std::array<std::vector<Picture>, kPartLists> {
  std::array<std::array<PosePictures, kVariants>, kPartLists> poses{};
};

// The folder of list n under data/parts, e.g. "front-head".
const char* builtInListFolder(int n);
// The file of variant v of list n, relative to data/, e.g. "parts/front-head/00.xpm".
std::string builtInPartFile(int n, int v);
// The file of a pose, beside the variant's: "parts/front-legs/00-stepA.xpm".
std::string builtInPoseFile(int n, int v, PoseStep s);

// Reads every list through `readText` (the text of a file relative to data/, or
// nothing). A list stops at its first picture that is missing or malformed. The
// poses of each variant read are read beside it; a missing or malformed one is none.
BuiltInLists loadBuiltInLists(const std::function<std::optional<std::string>(const std::string&)>& readText);

}  // namespace dolvane
