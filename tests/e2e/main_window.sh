#!/usr/bin/env bash
# Starts the real program under Xvfb, finds its window, checks the editor grid
# on a screenshot, closes it through File > Exit and finds the settings written.
set -euo pipefail
program=$1
app= xvfb= work=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/x_session.sh"
start_x

"$program" &
app=$!
find_window

# The window may be shown before it is drawn: grab until the grid is there.
grid_shown() {
  xwd -silent -id "$win" -out "$work/shot.xwd" && convert "$work/shot.xwd" "$work/shot.ppm" &&
    python3 - "$work/shot.ppm" <<'PY'
import sys
import re
data = open(sys.argv[1], 'rb').read()
# P6 header: magic, width, height, maxval, with optional comments between.
m = re.match(rb'P6(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+(\d+)\s', data)
w, h = int(m.group(1)), int(m.group(2))
pix = data[m.end():]
def at(x, y):
    i = 3 * (y * w + x)
    return tuple(pix[i:i + 3])
# The client area is the bottom 709 rows of the window; the view sits at (120, 200) in it.
top = h - 709
ox, oy = 120, top + 200
def column_black(x):
    return all(at(ox + x, oy + y) == (0, 0, 0) for y in range(320))
def row_black(y):
    return all(at(ox + x, oy + y) == (0, 0, 0) for x in range(320))
cols = [x for x in range(320) if column_black(x)]
rows = [y for y in range(320) if row_black(y)]
want = list(range(10, 320, 10))
if cols != want or rows != want:
    print("grid columns", cols, "rows", rows)
    sys.exit(1)
if at(ox + 5, oy + 5) != (255, 255, 255):
    print("cell (0, 0) is not white:", at(ox + 5, oy + 5))
    sys.exit(1)
print("grid found at", want[0], "...", want[-1])
PY
}
until_passes grid_shown

open_menu alt+f
# The program may be gone before the key's release reaches its window.
xdotool key --window "$win" x 2>/dev/null || true
for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "program still running after File > Exit"; exit 1; fi
wait "$app" || { echo "program exited with $?"; exit 1; }

conf=$XDG_CONFIG_HOME/Dolvane/Dolvane.conf
grep -q '^customSetPath=' "$conf" || { echo "settings not written to $conf"; cat "$conf" 2>/dev/null; exit 1; }
grep -q '^color15=16777215' "$conf" || { echo "colours not written"; exit 1; }
echo "settings written"
