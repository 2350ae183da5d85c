#!/usr/bin/env bash
# Builds the core tests and walks the random handler stress test for the given
# number of steps per seed: the CI seeds, or only SEED when given.
# Usage: tools/stress.sh STEPS [SEED] [BUILD_DIR]
# A failure prints the seed, the step and the steps before it; rerun with that
# seed to see it again. BUILD_DIR defaults to build-stress (optimised, with asserts
# of the standard library on); pass a sanitizer build folder to walk under ASan/UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:?steps per seed}
seed=${2:-}
dir=${3:-build-stress}
tools/setup.sh
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS >/dev/null
fi
cmake --build "$dir" --target core_tests
export DOLVANE_STRESS_STEPS=$steps
if [ -n "$seed" ]; then export DOLVANE_STRESS_SEED=$seed; else unset DOLVANE_STRESS_SEED; fi
exec "$dir/tests/core_tests" --gtest_filter='Stress.*'
