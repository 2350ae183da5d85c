#!/usr/bin/env bash
# Writes the default character's animation frames under tests/golden/animations/
# anew, after the built-in part or pose art changed, and shows which files moved.
# Look at the pictures before committing them. Usage: tools/refresh-golden-animations.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[[ -f $dir/build.ninja ]] || cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target core_tests -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}"
DOLVANE_UPDATE_GOLDEN=1 "$dir/tests/core_tests" --gtest_filter='AnimationGolden.*'
git status --short -- tests/golden/animations
