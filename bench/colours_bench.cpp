// Part colours: a build with every colour of every chosen part mapped, beside the
// same build without mappings, in the same run; the animation frames so mapped;
// and reading a large palette file.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "colours/chosen_colours.h"
#include "colours/colour_mapping.h"
#include "editor/tones.h"
#include "palettes/palette_formats.h"
#include "parts/animation.h"
#include "support/features.h"

namespace dolvane {
namespace {

// Every colour the chosen parts have, and one they lack, so that every category
// goes through the redrawing even where its part has no colour but black.
int mapEveryCategory(test::FeatureHarness& f) {
  MainPainter& m = f.h.model;
  int mappings = 0;
  for (const CategoryRow& row : kCatalogue) {
    for (Colour c : chosenColours(m.parts, m.catalogue, row.category, m.palette.rightColor))
      f.colours.mapping.set(row.category, c, toneDown50(c));
    f.colours.mapping.set(row.category, rgb(1, 2, 3), rgb(4, 5, 6));
    mappings += static_cast<int>(f.colours.mapping.of(row.category).size());
  }
  return mappings;
}

void build(benchmark::State& state, bool mapped) {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  const int mappings = mapped ? mapEveryCategory(f) : 0;
  for (auto _ : state) {
    m.builder.Command8_Click();
    benchmark::DoNotOptimize(m.parts.slot(2).image().buffer());
  }
  state.counters["mappings"] = mappings;
}

void BM_BuildWithoutMappings(benchmark::State& state) { build(state, false); }
BENCHMARK(BM_BuildWithoutMappings)->Unit(benchmark::kMicrosecond);

void BM_BuildWithMappingsInEveryCategory(benchmark::State& state) { build(state, true); }
BENCHMARK(BM_BuildWithMappingsInEveryCategory)->Unit(benchmark::kMicrosecond);

// Both builds in turn in every iteration, so a machine busy with other work slows
// both alike; "ratio" is the mapped build's time over the plain one's.
void BM_MappedOverPlainInTurn(benchmark::State& state) {
  test::FeatureHarness plain, mapped;
  mapEveryCategory(mapped);
  double plainSeconds = 0, mappedSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    plain.h.model.builder.Command8_Click();
    const auto t1 = Clock::now();
    mapped.h.model.builder.Command8_Click();
    const auto t2 = Clock::now();
    plainSeconds += std::chrono::duration<double>(t1 - t0).count();
    mappedSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = plainSeconds > 0 ? mappedSeconds / plainSeconds : 0;
}
BENCHMARK(BM_MappedOverPlainInTurn)->Unit(benchmark::kMicrosecond);

// One character's 24 animation frames with every colour of every chosen part mapped.
void BM_AnimationsWithMappingsInEveryCategory(benchmark::State& state) {
  test::FeatureHarness f;
  MainPainter& m = f.h.model;
  state.counters["mappings"] = mapEveryCategory(f);
  const MappedRecolour recolour(f.colours.mapping);
  const CharacterRecipe recipe = recipeOf(m.catalogue, m.palette.rightColor);
  for (auto _ : state) {
    const AnimationFrames frames = composeAnimations(recipe, m.parts, &recolour);
    benchmark::DoNotOptimize(frames[kAnimationFrames - 1].buffer());
  }
}
BENCHMARK(BM_AnimationsWithMappingsInEveryCategory)->Unit(benchmark::kMicrosecond);

// One part redrawn through three mappings: the cost a mapped category adds to each of its lays.
void BM_RecolourOnePart(benchmark::State& state) {
  std::array<Colour, kPartPixels> part, out;
  for (std::size_t i = 0; i < part.size(); ++i) part[i] = static_cast<Colour>(i % 7);
  ColourMapping::Table table{{1, 10}, {2, 20}, {3, 30}};
  for (auto _ : state) {
    recolourPixels(table, part, out, kWhite);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RecolourOnePart)->Unit(benchmark::kMicrosecond);

// A GIMP palette just under the 1 MB a file may hold.
void BM_ReadLargestPalette(benchmark::State& state) {
  std::string text = "GIMP Palette\nName: big\n#\n";
  while (text.size() < 1000 * 1000) text += "255 128   0\torange\n";
  for (auto _ : state) benchmark::DoNotOptimize(readPalette(text).colours.size());
}
BENCHMARK(BM_ReadLargestPalette)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
