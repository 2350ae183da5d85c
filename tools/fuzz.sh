#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for the given number of seconds
# each, with libFuzzer and clang, growing the saved corpus; inputs that make a
# target fail are kept in fuzz/crashes/<target>/.
# Usage: tools/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?seconds per target}
shift
tools/setup.sh clang libclang-rt-14-dev
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDOLVANE_FUZZ=ON -DDOLVANE_SANITIZE=ON -DDOLVANE_TESTS=OFF >/dev/null
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(ls fuzz/*_fuzz.cpp | sed 's|fuzz/||; s|_fuzz.cpp||'))
cmake --build "$dir" --target $(printf 'fuzz_%s ' "${targets[@]}")
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
for t in "${targets[@]}"; do
  mkdir -p "fuzz/corpus/$t" "fuzz/crashes/$t"
  # A character file may be 1 MiB; its reader's cost shows only near that size.
  max_len=65536
  [ "$t" != character_file ] || max_len=$((1024 * 1024))
  echo "== $t for $seconds s"
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 -max_len="$max_len" \
    -artifact_prefix="fuzz/crashes/$t/" "fuzz/corpus/$t" 2>&1 | grep -E "^Done|INITED|ERROR|SUMMARY|Test unit written" || true
  echo "corpus: $(ls "fuzz/corpus/$t" | wc -l) inputs; failures kept: $(ls "fuzz/crashes/$t" | wc -l)"
done
