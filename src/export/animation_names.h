#pragma once

#include <array>
#include <optional>
#include <string>

#include "parts/animation.h"

namespace dolvane {

// One animation of a character: a facing and a motion, named "<motion>_<facing>"
// ("walk_down") in tags, on the command line and in the export dialog.
struct AnimationChoice {
  Facing facing = Facing::down;
  Motion motion = Motion::walk;
  bool operator==(const AnimationChoice&) const = default;
};

inline constexpr int kAnimations = kFacings * 2;
inline constexpr const char* kDefaultAnimation = "walk_down";

std::string animationName(AnimationChoice a);
// Every name in the sheet's order: per facing (down, left, right, up) idle, then walk.
const std::array<std::string, kAnimations>& animationNames();
// The names as a message lists them: "idle_down, walk_down, …".
std::string animationNameList();
std::optional<AnimationChoice> animationNamed(const std::string& name);
// Why `name` names no animation, listing those that are, or nothing when it names one.
std::optional<std::string> unknownAnimation(const std::string& name);

}  // namespace dolvane
