#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite in that build; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
dir=${1:-build-sanitize}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDOLVANE_SANITIZE=ON >/dev/null
cmake --build "$dir"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
cd "$dir" && ctest --output-on-failure -j "$(nproc)"
