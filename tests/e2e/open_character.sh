#!/usr/bin/env bash
# `dolvane FILE.dolvane.json` opens the window with that character built: a character
# made by `dolvane random`, its front view drawn by `dolvane render`, and the
# window's working image and editor view checked against that picture.
set -euo pipefail
program=$1
python=${2:-/usr/bin/python3}
app= xvfb= work=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/x_session.sh"
start_x

mkdir "$work/chars"
env -u DISPLAY "$program" random --count 1 --seed 11 -o "$work/crowd.png" --characters "$work/chars/"
character=$work/chars/character0.dolvane.json
env -u DISPLAY "$program" render "$character" -o "$work/front.png" --view front --transparent none

"$program" "$character" &
app=$!
find_window

# The window may be shown before it is drawn: grab until the views show the character.
front_shown() {
  xwd -silent -id "$win" -out "$work/shot.xwd" && convert "$work/shot.xwd" "$work/shot.png" &&
    "$python" - "$work/shot.png" "$work/front.png" <<'PY'
import sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB")
front = Image.open(sys.argv[2]).convert("RGB")
assert front.size == (32, 32), front.size
top = shot.height - 709  # the client area is the window's bottom 709 rows
want = [front.getpixel((x, y)) for y in range(32) for x in range(32)]
if len(set(want)) < 3:
    print("the rendered front view is nearly blank:", set(want))
    sys.exit(1)
# The working image at (456, 448), one to one.
image = [shot.getpixel((456 + x, top + 448 + y)) for y in range(32) for x in range(32)]
# The editor view at (120, 200): each cell 10 x 10 with the grid on its right and bottom.
view = [shot.getpixel((120 + 10 * x + 5, top + 200 + 10 * y + 5)) for y in range(32) for x in range(32)]
for name, got in (("working image", image), ("editor view", view)):
    wrong = [i for i in range(len(want)) if got[i] != want[i]]
    if wrong:
        i = wrong[0]
        print(f"{name}: {len(wrong)} pixels differ from the rendered front view; first at "
              f"({i % 32}, {i // 32}): {got[i]} against {want[i]}")
        sys.exit(1)
print("the window shows the character's front view")
PY
}
until_passes front_shown
kill "$app"
wait "$app" 2>/dev/null || true
app=
