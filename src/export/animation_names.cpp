/*
 * Converts between a facing and motion pair and its text name through one table, built on first
 * use and shared by the list, the lookup and the error message. Slot 2 * facing + motion holds
 * each name and the lookup reverses that formula, so the two must change together.
 */
#include "export/animation_names.h"

#include "platform/path_text.h"

namespace dolvane {

std::string animationName(AnimationChoice a) { return std::string(motionName(a.motion)) + "_" + facingName(a.facing); }

const std::array<std::string, kAnimations>& animationNames() {
  static const std::array<std::string, kAnimations> names = [] {
    std::array<std::string, kAnimations> out;
    for (int f = 0; f < kFacings; ++f)
      for (Motion m : {Motion::idle, Motion::walk})
        out[static_cast<std::size_t>(2 * f + static_cast<int>(m))] = animationName({static_cast<Facing>(f), m});
    return out;
  }();
  return names;
}

std::string animationNameList() {
  std::string out;
  for (const std::string& name : animationNames()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

std::optional<AnimationChoice> animationNamed(const std::string& name) {
  // Slot 5 gives facing 5 / 2 = 2 and motion 5 % 2 = 1. Names must match exactly, including case.
  for (int i = 0; i < kAnimations; ++i)
    if (animationNames()[static_cast<std::size_t>(i)] == name)
      return AnimationChoice{static_cast<Facing>(i / 2), static_cast<Motion>(i % 2)};
  return std::nullopt;
}

std::optional<std::string> unknownAnimation(const std::string& name) {
  if (animationNamed(name)) return std::nullopt;
  return quotedName(name, '\'') + " is not an animation; the animations are " + animationNameList() + ".";
}

}  // namespace dolvane
