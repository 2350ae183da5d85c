#!/usr/bin/env bash
# Screenshots of the real window under Xvfb at start and after scripted steps
# (builds, a popup, typing, focus moves, the wheel, a tool tip), one PNG a step in
# OUT. With REFERENCE, a folder an earlier run wrote, each shot must match its
# namesake pixel for pixel: for changes that must not show.
# Usage: look.sh PROGRAM OUT [REFERENCE]
set -euo pipefail
program=$1 out=$2 reference=${3:-}
mkdir -p "$out"
app= xvfb= work=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/x_session.sh"
start_x

"$program" &
app=$!
find_window
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 709))
xdotool mousemove 1270 890
sleep 0.8

step=0
# Two shots half a second apart: a text cursor blinks, so one of them may differ by it.
shot() {
  step=$((step + 1))
  sleep "${2:-0.5}"
  local name=$out/$(printf %02d "$step")-$1
  import -window root "$name.png"
  sleep 0.5
  import -window root "$name.alt.png"
}
# x y in the client area.
at() { xdotool mousemove --window "$win" "$1" $(($2 + menu)); }
click() { at "$1" "$2"; xdotool click "${3:-1}"; }

shot start
click 848 544; shot build
click 944 544; shot random
at 640 24; shot hover-order-box
click 653 24; shot order-popup
xdotool key Escape; shot popup-closed
click 630 24; xdotool type 1; shot typed-in-box
xdotool key Tab; shot tab
xdotool key shift+Tab; shot shift-tab
xdotool key alt+Down; shot alt-down
xdotool key Escape; shot escape
at 640 24; xdotool click 5; shot wheel
click 84 408; shot splat
click 900 120; shot slot-click
at 848 544; shot tool-tip 1.5

status=0
if [ -n "$reference" ]; then
  for f in "$reference"/[0-9]*[0-9a-z].png; do
    name=$(basename "$f" .png)
    [ "${name%.alt}" = "$name" ] || continue
    best=
    for a in "$f" "$reference/$name.alt.png"; do
      for b in "$out/$name.png" "$out/$name.alt.png"; do
        diff=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
        [ -z "$best" ] || [ "$diff" -lt "$best" ] 2>/dev/null && best=$diff
      done
    done
    echo "$name $best"
    [ "$best" = 0 ] || status=1
  done
fi
exit $status
