#include "parts/animation.h"

#include <optional>
#include <vector>

namespace dolvane {

namespace {

// What changes from frame to frame of one facing: the picture of the walking
// parts and how far the upper body is moved down (a breath) or up (a step).
struct FramePose {
  std::optional<PoseStep> step;  // none: the still pictures
  int upperDy;
};
constexpr std::array<FramePose, kFramesPerFacing> kFramePoses = {{
    {std::nullopt, 0},   // idle 0
    {std::nullopt, 1},   // idle 1
    {PoseStep::a, 0},    // walk 0
    {std::nullopt, -1},  // walk 1
    {PoseStep::b, 0},    // walk 2
    {std::nullopt, -1},  // walk 3
}};

// The pictures of one set of slots, each decoded and recoloured once, so the six
// frames of a facing only lay them.
class PreparedParts {
 public:
  PreparedParts(const std::array<std::int16_t, kCategories>& slots, const PartSlots& parts, Colour key,
                const PartRecolour* recolour) {
    // Every picture is prepared before any pointer to one is taken.
    prepared_.reserve(kCategories * (1 + kPoseSteps));
    const ViewParts still = viewPartsOf(slots, parts, key, recolour);
    for (int i = 0; i < kCategories; ++i) {
      const auto c = static_cast<PartCategory>(i);
      const Picture* picture = still.pictures[static_cast<std::size_t>(i)];
      stillIndex_[static_cast<std::size_t>(i)] = picture ? add(c, *picture, key, recolour) : -1;
      for (int s = 0; s < kPoseSteps; ++s) {
        const Picture* pose = takesPoses(c) && picture
                                  ? parts.pose(slots[static_cast<std::size_t>(i)], static_cast<PoseStep>(s))
                                  : nullptr;
        poseIndex_[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] =
            pose ? add(c, *pose, key, recolour) : stillIndex_[static_cast<std::size_t>(i)];
      }
    }
  }

  // The pictures to lay for a frame, already recoloured.
  ViewParts forFrame(const FramePose& pose, Colour key) const {
    ViewParts out{{}, key, nullptr};
    for (std::size_t i = 0; i < kCategories; ++i) {
      const int k = pose.step ? poseIndex_[i][static_cast<std::size_t>(*pose.step)] : stillIndex_[i];
      out.pictures[i] = k >= 0 ? &prepared_[static_cast<std::size_t>(k)] : nullptr;
    }
    return out;
  }

 private:
  int add(PartCategory c, const Picture& picture, Colour key, const PartRecolour* recolour) {
    std::array<Colour, kPartPixels> scratch;
    const auto pixels = partPixelsOf(picture, scratch, key);
    Picture& out = prepared_.emplace_back(kSpriteSide, kSpriteSide);
    const std::span<Colour, kPartPixels> to(out.row(0), kPartPixels);
    if (!recolour || !recolour->recolour(c, pixels, to, key)) std::copy(pixels.begin(), pixels.end(), to.begin());
    return static_cast<int>(prepared_.size()) - 1;
  }

  std::vector<Picture> prepared_;
  std::array<int, kCategories> stillIndex_{};
  std::array<std::array<int, kPoseSteps>, kCategories> poseIndex_{};
};

ViewMoves movesOf(const FramePose& pose) {
  ViewMoves moves;
  for (int i = 0; i < kCategories; ++i)
    moves.dy[static_cast<std::size_t>(i)] = isLowerBody(static_cast<PartCategory>(i)) ? 0 : pose.upperDy;
  return moves;
}

Picture mirroredView(const Picture& view) {
  std::array<Colour, kPartPixels> scratch, pixels;
  const auto from = partPixelsOf(view, scratch, kWhite);
  std::copy(from.begin(), from.end(), pixels.begin());
  mirrorPixels(pixels);
  Picture out(kSpriteSide, kSpriteSide);
  std::copy(pixels.begin(), pixels.end(), out.row(0));
  return out;
}

std::size_t frameAt(Facing f, int k) { return static_cast<std::size_t>(static_cast<int>(f) * kFramesPerFacing + k); }

void composeFacing(AnimationFrames& frames, Facing f, const LayOrder& order, const PreparedParts& parts, Colour key) {
  for (int k = 0; k < kFramesPerFacing; ++k) {
    const FramePose& pose = kFramePoses[static_cast<std::size_t>(k)];
    frames[frameAt(f, k)] = composeView(order, parts.forFrame(pose, key), movesOf(pose));
  }
}

}  // namespace

const char* facingName(Facing f) {
  static const char* const kNames[kFacings] = {"down", "left", "right", "up"};
  return kNames[static_cast<int>(f)];
}

const char* motionName(Motion m) { return m == Motion::idle ? "idle" : "walk"; }

AnimationFrames composeAnimations(const CharacterRecipe& recipe, const PartSlots& parts, const PartRecolour* recolour) {
  AnimationFrames frames;
  const PreparedParts front(recipe.frontSlot, parts, recipe.key, recolour);
  const PreparedParts side(recipe.sideSlot, parts, recipe.key, recolour);
  composeFacing(frames, Facing::down, layOrderOf(recipe.frontOrder), front, recipe.key);
  composeFacing(frames, Facing::up, layOrderOf(recipe.backOrder), front, recipe.key);
  composeFacing(frames, Facing::right, sideLayOrder(), side, recipe.key);
  // Left is right mirrored, drawn in the same order: the same frames turned round.
  for (int k = 0; k < kFramesPerFacing; ++k)
    frames[frameAt(Facing::left, k)] = mirroredView(frames[frameAt(Facing::right, k)]);
  return frames;
}

}  // namespace dolvane
