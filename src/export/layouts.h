#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "export/export_picture.h"
#include "parts/animation.h"
#include "sheet/strip.h"

namespace dolvane {

// A frame tag of an atlas: frames from ... to, both included, numbered from 0.
// The atlas writes the name after the file's base name and an underscore.
struct AtlasTag {
  std::string name;
  int from = 0;
  int to = 0;
  bool operator==(const AtlasTag&) const = default;
};

// What one export writes: the cells of the picture in grid order, which of them
// the atlas lists as frames (frame n is cell frameCells[n]) and the atlas's tags.
struct ExportLayout {
  FrameGrid grid;
  std::vector<CellSource> cells;
  std::vector<int> frameCells;
  std::vector<AtlasTag> tags;
  // What kind of picture this is, as the atlas records it.
  std::string source;
  // How long each frame shows, in milliseconds, by frame; frames past its end show
  // for kFrameMs, as every frame of a still picture does.
  std::vector<int> durations;
  int durationOf(int frame) const {
    return frame >= 0 && frame < static_cast<int>(durations.size()) ? durations[static_cast<std::size_t>(frame)]
                                                                    : kFrameMs;
  }
  static constexpr int kFrameMs = 100;
};

// The working image alone, with no spacing.
ExportLayout workingImageLayout(const Picture& image, int scale);
// The tags of front, back and side, in that order.
inline constexpr std::array<const char*, 3> kViewTags{"front", "back", "side"};

// One view of a character alone, with one tag over it.
ExportLayout viewLayout(const Picture& view, const std::string& tag, int scale, int spacing);
// Front, back and side in a row, one tag for each.
ExportLayout resultsLayout(const std::array<const Picture*, 3>& views, int scale, int spacing);
// The eight slots left to right, empty ones (null) transparent; one tag "strip"
// over the slots up to the last filled one, none when all are empty.
ExportLayout stripLayout(const std::array<const Picture*, Strip::kSlots>& slots, int scale, int spacing);
// The 512 x 512 sheet as 16 x 16 cells. The atlas lists the 32 strip places in the
// order the sheet fills them, each place that shows anything with its eight cells
// and a tag "strip <p>" up to its last cell that shows anything.
ExportLayout sheetLayout(const Picture& sheet, int scale, int spacing, std::optional<Colour> key);
// Characters of three views each (front, back, side in turn), `columns` frames to
// a row, or fewer when there are fewer frames; per character k the tags
// "character<k>_front", "_back", "_side" and "character<k>" over all three.
ExportLayout charactersLayout(const std::vector<Picture>& views, int columns, int scale, int spacing);
// A character's animation sheet: a row per facing (down, left, right, up), each
// its two idle frames then its four walk frames, frame n being cell n; a tag per
// facing and motion named as animationName gives ("idle_down", "walk_down", …),
// and each frame's time is its motion's.
ExportLayout animationsLayout(const AnimationFrames& frames, int scale, int spacing);
// Characters of kAnimationFrames frames each, in the order of one character's
// animation sheet, `columns` frames to a row; per character k the eight tags
// "character<k>_<animation>" ("character3_walk_left").
ExportLayout characterAnimationsLayout(const std::vector<Picture>& frames, int columns, int scale, int spacing);
// The tags of the characters whose three frames are all among frames first ...
// first + frames - 1, as charactersLayout tags them.
std::vector<AtlasTag> charactersTags(int first, int frames);
// The grid charactersLayout gives `frames` views, known before any is built.
FrameGrid charactersGrid(int frames, int columns, int scale, int spacing);

}  // namespace dolvane
