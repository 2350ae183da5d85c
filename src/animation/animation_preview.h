#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/main_painter.h"
#include "colours/colour_mapping.h"
#include "parts/animation.h"
#include "parts/character_recipe.h"

namespace dolvane {

inline constexpr std::array<int, 4> kPreviewZooms{1, 2, 4, 8};

// How fast the preview plays: half, normal or twice the motions' own pace.
enum class PreviewSpeed : int { half, normal, twice };
inline constexpr int kPreviewSpeeds = 3;
const char* speedCaption(PreviewSpeed s);  // "0.5×", "1×", "2×"

// Plays the walk and idle frames of the character being made, as the next build
// would compose them, and the IMGS strip as one animation. The frames follow the
// variant buttons, the order boxes, the part set and the part colours: `frames()`
// composes them anew only when one of those changed since the last time.
class AnimationPreview {
 public:
  // `colours` is the mapping every build draws through, or null when there is none.
  AnimationPreview(MainPainter& main, const ColourMapping* colours);
  AnimationPreview(const AnimationPreview&) = delete;
  AnimationPreview& operator=(const AnimationPreview&) = delete;

  // Brings the frames up to the choices; true when they were composed anew.
  bool follow();
  const AnimationFrames& frames();
  // The frame `facing` shows now, and the colour its transparent pixels have.
  const Picture& shown(Facing facing);
  Colour key() const { return sources_.recipe.key; }

  Motion motion() const { return motion_; }
  // Another motion starts at its first frame.
  void setMotion(Motion m);
  PreviewSpeed speed = PreviewSpeed::normal;
  int zoom = 4;  // one of kPreviewZooms
  bool playing = true;
  int frame() const { return frame_.index; }  // within the motion, from 0

  // Time passing while the preview plays: each frame stays its motion's duration,
  // shortened or lengthened by the speed.
  void tick(int ms);

  // "Frames to Strip": the four walk frames of the first facing into strip slots
  // 0 to 3 and those of the second into 4 to 7, whatever the slots held.
  std::array<Facing, 2> stripFacings{Facing::down, Facing::up};
  void framesToStrip();

  // "Play Strip": the eight strip slots in turn, at the pace of the walk.
  bool playingStrip() const { return playingStrip_; }
  void setPlayingStrip(bool on);
  int stripFrame() const { return stripFrame_.index; }
  const Picture& shownStripFrame() const;

 private:
  // What the frames are composed from besides the part colours, compared at each
  // follow instead of composing.
  struct Sources {
    CharacterRecipe recipe;
    std::array<std::uint64_t, kCategories> frontRevisions{}, sideRevisions{};
    // Pose pictures can be given to a slot without its picture changing.
    std::uint64_t posesRevision = 0;
    bool operator==(const Sources&) const = default;
  };
  // A frame counter and the time, in half milliseconds, spent on its frame.
  struct Clock {
    int index = 0;
    long long halfMs = 0;
    void advance(int ms, PreviewSpeed speed, int durationMs, int frames);
  };

  Sources sourcesNow() const;

  MainPainter& main_;
  const ColourMapping* colours_;
  std::optional<MappedRecolour> recolour_;
  Sources sources_;
  ColourMapping mappingUsed_;
  bool composed_ = false;
  AnimationFrames frames_;
  Motion motion_ = Motion::walk;
  Clock frame_;
  bool playingStrip_ = false;
  Clock stripFrame_;
};

}  // namespace dolvane
