#!/usr/bin/env bash
# The program's arguments: --version and --help answer on a terminal without any
# display; anything else is refused with a message and exit code 2. The window
# without a display says so in one line, with how to run on a virtual one, and exit 1.
set -uo pipefail
program=$1 version=$2
fail=0
# arguments | exit code | pattern the output must match
cases=(
  "--version|0|^Dolvane $version\$"
  "-v|0|^Dolvane $version\$"
  "--help|0|--version"
  "-h|0|Usage: .*dolvane"
  "--bogus|2|'bogus'"
  "-x|2|'x'"
  "sprite.bmp|2|'sprite.bmp'"
  "--version sprite.bmp|2|'sprite.bmp'"
  "--version --help|2|either"
  "--|2|'--'"
  "--help-all|2|'help-all'"
  "-platform offscreen|2|'platform'"
  "|1|^dolvane: no display was found: .*; to run the window on a virtual display: xvfb-run -s \"-screen 0 1280x900x24\" dolvane\$"
  "hero.dolvane.json|1|^dolvane: no display was found"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args want pattern <<<"$c"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" $args 2>&1)
  got=$?
  if [ "$got" != "$want" ] || ! grep -Eq -- "$pattern" <<<"$out"; then
    echo "dolvane $args: exit $got (want $want), output:"; echo "$out" | sed 's/^/  /'
    fail=1
  fi
done
# A display named but not there, and a platform that cannot start: the same one line.
n=900
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
for env in "DISPLAY=:$n" "QT_QPA_PLATFORM=no-such-platform"; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$env" timeout 10 "$program" 2>&1)
  got=$?
  if [ "$got" != 1 ] || [ "$(wc -l <<<"$out")" != 1 ] || ! grep -q -- "xvfb-run" <<<"$out"; then
    echo "$env dolvane: exit $got (want 1 and one line), output:"; echo "$out" | sed 's/^/  /'
    fail=1
  fi
done
# The refusal goes to standard error, the answers to standard output.
[ -z "$("$program" --bogus 2>/dev/null)" ] || { echo "--bogus wrote to standard output"; fail=1; }
[ -n "$("$program" --version 2>/dev/null)" ] || { echo "--version wrote nothing to standard output"; fail=1; }
[ $fail -eq 0 ] && echo "${#cases[@]} argument cases answered"
exit $fail
