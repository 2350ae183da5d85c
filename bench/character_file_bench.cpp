// A character file of a megabyte of keys, read (the keys beside a valid character)
// and refused (no character in it), as Open Character and `dolvane render` read it.
#include <benchmark/benchmark.h>

#include "export/character_file.h"
#include "support/hostile_inputs.h"

namespace dolvane {
namespace {

void BM_ReadMegabyteOfKeys(benchmark::State& state) {
  const std::string read = test::withManyKeys(characterJson(Character{}), kCharacterMaxBytes);
  const std::string refused = test::withManyKeys("{}", kCharacterMaxBytes);
  for (auto _ : state) {
    if (!parseCharacter(read).character || parseCharacter(refused).character) state.SkipWithError("read wrong");
  }
}
BENCHMARK(BM_ReadMegabyteOfKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
