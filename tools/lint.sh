#!/usr/bin/env bash
# Formatting and static analysis: clang-format --dry-run over every C++ source and
# clang-tidy (the checks in .clang-tidy) over src/, with the compile commands of a
# build folder of its own. Exits non-zero when either finds anything.
#   tools/lint.sh            both
#   tools/lint.sh format     formatting only
#   tools/lint.sh tidy       analysis only
# LINT_BUILD names the build folder to use (default build-lint).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
status=0

cxx_files() { git ls-files -- '*.cpp' '*.h' ':!:build*'; }

if [[ $what == all || $what == format ]]; then
  echo "clang-format: $(cxx_files | wc -l) files"
  if ! cxx_files | xargs -r clang-format --dry-run --Werror; then
    echo "clang-format: files differ from .clang-format (tools/pre-commit formats staged files)" >&2
    status=1
  fi
fi

if [[ $what == all || $what == tidy ]]; then
  dir=${LINT_BUILD:-build-lint}
  cmake -S . -B "$dir" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  # Qt's moc output must exist before the UI's sources can be read; the version
  # header and the layer folders are made by the configure step.
  cmake --build "$dir" --target dolvane_ui_autogen >/dev/null
  mapfile -t sources < <(git ls-files -- 'src/*.cpp')
  echo "clang-tidy: ${#sources[@]} files"
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  # The compile commands are GCC's; clang does not know every GCC warning option.
  run-clang-tidy -p "$dir" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "${sources[@]/#/$PWD/}" >"$log" 2>&1 || true
  if sed "s/\x1b\[[0-9;]*m//g" "$log" | grep -E "(warning|error): " | sort -u | grep .; then
    echo "clang-tidy: findings above" >&2
    status=1
  fi
fi
exit $status
