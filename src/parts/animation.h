#pragma once

#include <array>

#include "parts/character_recipe.h"
#include "parts/composer.h"
#include "parts/part_slots.h"
#include "platform/picture.h"

namespace dolvane {

// A character's animations: four facings, two motions, 32 x 32 frames, composed
// from the same recipe and part slots as its three views.
enum class Facing : int { down, left, right, up };
enum class Motion : int { idle, walk };
inline constexpr int kFacings = 4;
inline constexpr int kIdleFrames = 2, kWalkFrames = 4, kFramesPerFacing = 6;
inline constexpr int kAnimationFrames = kFacings * kFramesPerFacing;  // 24
inline constexpr int kIdleMs = 400, kWalkMs = 150;

const char* facingName(Facing f);  // "down", "left", "right", "up"
const char* motionName(Motion m);  // "idle", "walk"
constexpr int framesOf(Motion m) { return m == Motion::idle ? kIdleFrames : kWalkFrames; }
constexpr int durationMsOf(Motion m) { return m == Motion::idle ? kIdleMs : kWalkMs; }
// Facing by facing, the idle frames and then the walk frames.
constexpr int frameIndex(Facing f, Motion m, int k) {
  return static_cast<int>(f) * kFramesPerFacing + (m == Motion::walk ? kIdleFrames : 0) + k;
}

using AnimationFrames = std::array<Picture, kAnimationFrames>;

// All 24 frames of the character, from the part set's still and pose pictures
// (PartSlots holds the pose pictures), through `recolour` when there is one.
// Down lays the front pictures in the front order, up the same pictures in the
// back order, right the side pictures in the side order, and left is right
// mirrored. The walk puts the legs, feet and arms in their step A and step B
// poses (the still picture where a part has none), and the upper body bobs.
AnimationFrames composeAnimations(const CharacterRecipe& recipe, const PartSlots& parts,
                                  const PartRecolour* recolour = nullptr);

// The legs and feet; everything else is the upper body, which bobs.
constexpr bool isLowerBody(PartCategory c) { return c == PartCategory::legs || c == PartCategory::feet; }
// The parts that change picture in the walk.
constexpr bool takesPoses(PartCategory c) {
  return c == PartCategory::legs || c == PartCategory::feet || c == PartCategory::arms;
}

}  // namespace dolvane
