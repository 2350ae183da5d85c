/*
 * Turns the current build choices into motion frames and picks which one to show as time passes.
 * Asking for frames first gathers the recipe and slot revisions and recomposes only if these or
 * the colour mapping differ from the last composition. Ticks move two separate clocks, one for the
 * chosen motion and one for the strip, and the display methods index pictures by them.
 */
#include "animation/animation_preview.h"

namespace dolvane {

namespace {

// The speed as a count of half milliseconds gone by in a millisecond.
int halvesOf(PreviewSpeed s) {
  switch (s) {
    case PreviewSpeed::half:
      return 1;
    case PreviewSpeed::normal:
      return 2;
    case PreviewSpeed::twice:
      return 4;
  }
  return 2;
}

// A slot number outside the range counts as revision 0, so a recipe entry without a valid slot
// never indexes the parts.
std::uint64_t revisionOf(const PartSlots& parts, int s) {
  return s >= 0 && s < PartSlots::kSlots ? parts.slot(s).revision() : 0;
}

}  // namespace

const char* speedCaption(PreviewSpeed s) {
  switch (s) {
    case PreviewSpeed::half:
      return "0.5\u00d7";
    case PreviewSpeed::normal:
      return "1\u00d7";
    case PreviewSpeed::twice:
      return "2\u00d7";
  }
  return "";
}

// Whole frames go to the index and the remainder stays for the next tick, so uneven ticks lose no
// time. With 100 ms frames at twice speed, 130 ms adds 520 halves: 520 / 200 moves on 2 frames and
// leaves 120. Both durationMs and frames must be above zero, as they divide.
void AnimationPreview::Clock::advance(int ms, PreviewSpeed speed, int durationMs, int frames) {
  if (ms <= 0) return;
  halfMs += static_cast<long long>(ms) * halvesOf(speed);
  const long long duration = 2LL * durationMs;
  index = static_cast<int>((index + halfMs / duration) % frames);
  halfMs %= duration;
}

AnimationPreview::AnimationPreview(MainPainter& main, const ColourMapping* colours) : main_(main), colours_(colours) {
  if (colours_) recolour_.emplace(*colours_);
}

AnimationPreview::Sources AnimationPreview::sourcesNow() const {
  Sources now;
  now.recipe = recipeOf(main_.catalogue, main_.palette.rightColor);
  for (std::size_t c = 0; c < now.frontRevisions.size(); ++c) {
    now.frontRevisions[c] = revisionOf(main_.parts, now.recipe.frontSlot[c]);
    now.sideRevisions[c] = revisionOf(main_.parts, now.recipe.sideSlot[c]);
  }
  now.posesRevision = main_.parts.posesRevision();
  return now;
}

bool AnimationPreview::follow() {
  const Sources now = sourcesNow();
  const bool sameColours = !colours_ || *colours_ == mappingUsed_;
  // Until the first composition, matching sources prove nothing, since frames_ is still unfilled.
  if (composed_ && now == sources_ && sameColours) return false;
  sources_ = now;
  if (!sameColours) mappingUsed_ = *colours_;
  frames_ = composeAnimations(sources_.recipe, main_.parts, recolour_ ? &*recolour_ : nullptr);
  composed_ = true;
  return true;
}

const AnimationFrames& AnimationPreview::frames() {
  follow();
  return frames_;
}

const Picture& AnimationPreview::shown(Facing facing) {
  return frames()[static_cast<std::size_t>(frameIndex(facing, motion_, frame_.index))];
}

void AnimationPreview::setMotion(Motion m) {
  motion_ = m;
  // A kept index could lie past the end of a motion with fewer frames.
  frame_ = Clock{};
}

void AnimationPreview::tick(int ms) {
  if (!playing) return;
  frame_.advance(ms, speed, durationMsOf(motion_), framesOf(motion_));
  if (playingStrip_) stripFrame_.advance(ms, speed, kWalkMs, Strip::kSlots);
}

void AnimationPreview::framesToStrip() {
  const AnimationFrames& all = frames();
  std::array<Picture, Strip::kSlots> pictures;
  // The second facing's third frame, half 1 and k 2, lands in slot 1 * 4 + 2 = 6.
  for (std::size_t half = 0; half < stripFacings.size(); ++half)
    for (int k = 0; k < kWalkFrames; ++k)
      pictures[half * kWalkFrames + static_cast<std::size_t>(k)] =
          all[static_cast<std::size_t>(frameIndex(stripFacings[half], Motion::walk, k))];
  main_.strip.fillSlots(pictures);
}

void AnimationPreview::setPlayingStrip(bool on) {
  playingStrip_ = on;
  stripFrame_ = Clock{};
}

const Picture& AnimationPreview::shownStripFrame() const {
  return main_.strip.slots[static_cast<std::size_t>(stripFrame_.index)].image();
}

}  // namespace dolvane
