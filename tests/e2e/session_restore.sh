#!/usr/bin/env bash
# A session survives a kill: things changed in the window (a random build, the
# results in the strip, the strip on the sheet, a tool, a colour, a fill), the
# minute's save awaited, the program killed with SIGKILL and started again. It
# starts blank; File > Restore Last Session brings back the working image, the
# editor view, the strip, the part choices, the tool and colours and the sheet,
# pixel for pixel.
set -euo pipefail
program=$1
python=${2:-/usr/bin/python3}
app= xvfb= work=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/x_session.sh"
start_x

start() {
  "$program" &
  app=$!
  find_window --onlyvisible
  eval "$(xdotool getwindowgeometry --shell "$win")"
  menu=$((HEIGHT - 709))
  sleep 0.8
}
# x y in the client area.
click() {
  xdotool mousemove --window "$win" "$1" $(($2 + menu)) click 1
  sleep 0.3
}
# The main window, then the sprite sheet window, as PNG files named $1-main and $1-sheet.
shots() {
  xdotool mousemove 1270 890
  sleep 0.5
  xwd -silent -id "$win" -out "$work/$1-main.xwd"
  convert "$work/$1-main.xwd" "$work/$1-main.png"
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" alt+v
  sleep 0.3
  xdotool key Return
  local sheet=
  for _ in $(seq 50); do
    sheet=$(xdotool search --onlyvisible --name '^Sprite Sheet$' 2>/dev/null | head -1) && [ -n "$sheet" ] && break
    sleep 0.1
  done
  [ -n "$sheet" ] || { echo "the sprite sheet window did not open"; exit 1; }
  sleep 0.5
  xwd -silent -id "$sheet" -out "$work/$1-sheet.xwd"
  convert "$work/$1-sheet.xwd" "$work/$1-sheet.png"
  # The sheet window is modal: the next steps reach the main window only once it is gone.
  xdotool windowfocus --sync "$sheet" 2>/dev/null || true
  xdotool key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Sprite Sheet$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the sprite sheet window did not close"; exit 1
}

start
click 944 544  # random
click 200 144  # the results into the strip
click 84 504   # the strip onto the sheet
click 136 176  # the working image into the strip
click 84 312   # the fill tool
click 470 300  # a palette box: the left colour
click 125 205  # fill from the editor's top-left cell
shots before
# The session is written within a minute of a change.
for _ in $(seq 75); do [ -s "$work/data/Dolvane/Dolvane/session.json" ] && break; sleep 1; done
[ -s "$work/data/Dolvane/Dolvane/session.json" ] || { echo "no session file after 75 s"; exit 1; }
kill -9 "$app"
wait "$app" 2>/dev/null || true

start
shots blank
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" alt+f
sleep 0.3
xdotool key l
sleep 0.8
shots restored
kill "$app"
wait "$app" 2>/dev/null || true
app=

"$python" - "$work" <<'PY'
import sys
from PIL import Image
work = sys.argv[1]
def load(name):
    return Image.open(f"{work}/{name}.png").convert("RGB")
before, blank, restored = (load(f"{n}-main") for n in ("before", "blank", "restored"))
top = before.height - 709  # the client area is the window's bottom 709 rows
regions = {
    "working image": (456, 448, 32, 32),
    "editor view": (120, 200, 320, 320),
    "strip": (8, 160, 49, 361),
    "chosen tool": (64, 128, 105, 65),
    # The palette and the chosen colours; not the tone strip and RGB fields, which
    # show the last pick, not a choice.
    "colour boxes": (456, 232, 81, 209),
    "part panels": (600, 0, 416, 530),
}
def pixels(img, box):
    x, y, w, h = box
    return [img.getpixel((x + i, top + y + j)) for j in range(h) for i in range(w)]
status = 0
for name, box in regions.items():
    want, got = pixels(before, box), pixels(restored, box)
    wrong = [i for i in range(len(want)) if want[i] != got[i]]
    if wrong:
        i = wrong[0]
        print(f"{name}: {len(wrong)} pixels differ after the restore; first at ({box[0] + i % box[2]}, "
              f"{box[1] + i // box[2]}): {got[i]} against {want[i]}")
        status = 1
for name in ("working image", "strip"):
    if pixels(blank, regions[name]) == pixels(before, regions[name]):
        print(f"{name}: the new start already showed the session; the test shows nothing")
        status = 1
sheet_before, sheet_blank, sheet_restored = (load(f"{n}-sheet") for n in ("before", "blank", "restored"))
if list(sheet_before.getdata()) != list(sheet_restored.getdata()):
    print("the sprite sheet window differs after the restore")
    status = 1
if list(sheet_before.getdata()) == list(sheet_blank.getdata()):
    print("the sheet was blank before the restore too; the test shows nothing")
    status = 1
if status == 0:
    print("the strip, the sheet, the working image and the choices are back")
sys.exit(status)
PY
