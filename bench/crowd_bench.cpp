// The random crowd of the command line without its files: 1000 members drawn
// (recipes and character files), then composed, and both as one run does them,
// with the button's options (range 0) and as `random` draws by default, complete
// figures in the built-in scheme's colours (range 1).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "batch/crowd_draw.h"
#include "batch/run_parts.h"
#include "colours/colour_scheme.h"
#include "platform/rnd.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

constexpr int kCrowd = 1000;

struct Crowd {
  std::unique_ptr<PartSlots> parts;
  Rnd rnd{7};
  std::unique_ptr<CrowdDraw> draw;
  explicit Crowd(bool asByDefault) {
    test::MemoryPictureFiles files;
    parts = runParts(test::builtInFromSourceTree(), files, "");
    draw = std::make_unique<CrowdDraw>(*parts, rnd);
    if (!asByDefault) return;
    draw->options = completeFigure();
    draw->options.colours = RandomColours::FromSchemes;
    draw->colours = {RandomColours::FromSchemes, false};
    draw->schemes = {builtInScheme()};
  }
};

std::vector<CharacterViews> composed(const std::vector<CrowdMember>& members, const PartSlots& parts) {
  std::vector<CharacterViews> out;
  out.reserve(members.size());
  for (const CrowdMember& m : members) out.push_back(composeMember(m, parts));
  return out;
}

void BM_DrawCrowd1000(benchmark::State& state) {
  Crowd crowd(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(drawCrowd(*crowd.draw, kCrowd, false).data());
}
BENCHMARK(BM_DrawCrowd1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ComposeCrowd1000(benchmark::State& state) {
  Crowd crowd(state.range(0) == 1);
  const std::vector<CrowdMember> members = drawCrowd(*crowd.draw, kCrowd, false);
  for (auto _ : state) benchmark::DoNotOptimize(composed(members, *crowd.parts).data());
}
BENCHMARK(BM_ComposeCrowd1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawAndComposeCrowd1000(benchmark::State& state) {
  Crowd crowd(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(composed(drawCrowd(*crowd.draw, kCrowd, false), *crowd.parts).data());
}
BENCHMARK(BM_DrawAndComposeCrowd1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
