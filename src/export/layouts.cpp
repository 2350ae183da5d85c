#include "export/layouts.h"

#include <algorithm>
#include <numeric>

#include "export/animation_names.h"
#include "sheet/sprite_sheet.h"
#include "sheet/strip.h"

namespace dolvane {

namespace {

constexpr int kSheetCells = SpriteSheet::kSize / kSpriteSide;
constexpr int kPlaceCells = Strip::kSlots;
constexpr int kPlaces = kSheetCells * kSheetCells / kPlaceCells;

// Every cell is a frame, in order.
ExportLayout rowOf(std::vector<CellSource> cells, int columns, int scale, int spacing, const char* source) {
  ExportLayout layout;
  layout.source = source;
  layout.grid = {static_cast<int>(cells.size()), columns, scale, spacing};
  layout.cells = std::move(cells);
  layout.frameCells.resize(layout.cells.size());
  std::iota(layout.frameCells.begin(), layout.frameCells.end(), 0);
  return layout;
}

// The eight tags and the frame times of one character's animations, frames from `first` on.
void addAnimations(ExportLayout& layout, int first, const std::string& prefix) {
  layout.durations.resize(static_cast<std::size_t>(first + kAnimationFrames), ExportLayout::kFrameMs);
  for (int f = 0; f < kFacings; ++f)
    for (Motion m : {Motion::idle, Motion::walk}) {
      const auto facing = static_cast<Facing>(f);
      const int from = first + frameIndex(facing, m, 0);
      layout.tags.push_back({prefix + animationName({facing, m}), from, from + framesOf(m) - 1});
      std::fill_n(layout.durations.begin() + from, framesOf(m), durationMsOf(m));
    }
}

}  // namespace

ExportLayout workingImageLayout(const Picture& image, int scale) {
  return rowOf({{&image}}, 1, scale, 0, "working image");
}

ExportLayout viewLayout(const Picture& view, const std::string& tag, int scale, int spacing) {
  ExportLayout layout = rowOf({{&view}}, 1, scale, spacing, "view");
  layout.tags = {{tag, 0, 0}};
  return layout;
}

ExportLayout resultsLayout(const std::array<const Picture*, 3>& views, int scale, int spacing) {
  ExportLayout layout = rowOf({{views[0]}, {views[1]}, {views[2]}}, 3, scale, spacing, "results");
  for (int i = 0; i < 3; ++i) layout.tags.push_back({kViewTags[static_cast<std::size_t>(i)], i, i});
  return layout;
}

ExportLayout stripLayout(const std::array<const Picture*, Strip::kSlots>& slots, int scale, int spacing) {
  std::vector<CellSource> cells;
  for (const Picture* p : slots) cells.push_back({p});
  ExportLayout layout = rowOf(std::move(cells), Strip::kSlots, scale, spacing, "strip");
  for (int i = 7; i >= 0; --i)
    if (slots[static_cast<std::size_t>(i)]) {
      layout.tags.push_back({"strip", 0, i});
      break;
    }
  return layout;
}

ExportLayout sheetLayout(const Picture& sheet, int scale, int spacing, std::optional<Colour> key) {
  ExportLayout layout;
  layout.source = "sheet";
  layout.grid = {kSheetCells * kSheetCells, kSheetCells, scale, spacing};
  for (int i = 0; i < layout.grid.count; ++i)
    layout.cells.push_back({&sheet, (i % kSheetCells) * kExportCell, (i / kSheetCells) * kExportCell});
  for (int p = 0; p < kPlaces; ++p) {
    // Place p starts at x = 0 or 256 of row p / 2.
    const int first = (p / 2) * kSheetCells + (p % 2) * kPlaceCells;
    int last = -1;
    for (int j = 0; j < kPlaceCells; ++j)
      if (!cellIsTransparent(layout.cells[static_cast<std::size_t>(first + j)], key)) last = j;
    if (last < 0) continue;
    const int from = static_cast<int>(layout.frameCells.size());
    for (int j = 0; j < kPlaceCells; ++j) layout.frameCells.push_back(first + j);
    layout.tags.push_back({"strip " + std::to_string(p), from, from + last});
  }
  return layout;
}

FrameGrid charactersGrid(int frames, int columns, int scale, int spacing) {
  return {frames, std::clamp(frames, 1, std::max(columns, 1)), scale, spacing};
}

ExportLayout charactersLayout(const std::vector<Picture>& views, int columns, int scale, int spacing) {
  std::vector<CellSource> cells;
  cells.reserve(views.size());
  for (const Picture& p : views) cells.push_back({&p});
  const int n = static_cast<int>(views.size());
  ExportLayout layout =
      rowOf(std::move(cells), charactersGrid(n, columns, scale, spacing).columns, scale, spacing, "characters");
  layout.tags = charactersTags(0, n);
  return layout;
}

ExportLayout animationsLayout(const AnimationFrames& frames, int scale, int spacing) {
  std::vector<CellSource> cells;
  for (const Picture& p : frames) cells.push_back({&p});
  ExportLayout layout = rowOf(std::move(cells), kFramesPerFacing, scale, spacing, "animations");
  addAnimations(layout, 0, "");
  return layout;
}

ExportLayout characterAnimationsLayout(const std::vector<Picture>& frames, int columns, int scale, int spacing) {
  std::vector<CellSource> cells;
  cells.reserve(frames.size());
  for (const Picture& p : frames) cells.push_back({&p});
  const int n = static_cast<int>(frames.size());
  ExportLayout layout = rowOf(std::move(cells), charactersGrid(n, columns, scale, spacing).columns, scale, spacing,
                              "character animations");
  for (int k = 0; (k + 1) * kAnimationFrames <= n; ++k)
    addAnimations(layout, k * kAnimationFrames, "character" + std::to_string(k) + "_");
  return layout;
}

std::vector<AtlasTag> charactersTags(int first, int frames) {
  std::vector<AtlasTag> tags;
  for (int k = (first + 2) / 3; 3 * k + 2 < first + frames; ++k) {
    const std::string name = "character" + std::to_string(k);
    for (int v = 0; v < 3; ++v)
      tags.push_back({name + "_" + kViewTags[static_cast<std::size_t>(v)], 3 * k + v, 3 * k + v});
    tags.push_back({name, 3 * k, 3 * k + 2});
  }
  return tags;
}

}  // namespace dolvane
