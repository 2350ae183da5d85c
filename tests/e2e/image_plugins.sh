#!/usr/bin/env bash
# Starts the real program under Xvfb: no image format plugin is loaded while the
# window starts, and afterwards File > Open still reads the formats only plugins
# read (JPEG, GIF), each shown in the editor's first cell.
set -euo pipefail
program=$1
app= xvfb= work=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/x_session.sh"
start_x
convert -size 32x32 xc:'#FF0000' "$work/red.jpg"
convert -size 32x32 xc:'#0000FF' "$work/blue.gif"

"$program" &
app=$!
find_window
sleep 1
if grep -q '/imageformats/' "/proc/$app/maps"; then
  echo "image format plugins loaded at start:"
  grep '/imageformats/' "/proc/$app/maps" | awk '{print $6}' | sort -u
  exit 1
fi
echo "no image format plugin at start"

eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 709))
# The colour of the editor view's first cell, in the client area at (125, 205).
cell() {
  import -window root -crop 1x1+$((X + 125))+$((Y + menu + 205)) -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}
open_file() {
  open_menu alt+f
  xdotool key o
  local dialog= deadline=$((SECONDS + SCREEN_TIMEOUT))
  until dialog=$(xdotool search --onlyvisible --name '^Open$' 2>/dev/null | head -1) && [ -n "$dialog" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "no file dialog"; exit 1; }
    sleep 0.1
  done
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool type --delay 5 "$1"
  xdotool key Return
  while xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "the file dialog did not close"; exit 1; }
    sleep 0.1
  done
}
# The first cell is within 3 of colour $1 in each channel (JPEG is lossy).
cell_near() {
  local got
  got=$(cell)
  python3 -c "import sys; a, b = sys.argv[1].lstrip('#'), sys.argv[2]; sys.exit(any(abs(int(a[i:i+2], 16) - int(b[i:i+2], 16)) > 3 for i in (0, 2, 4)))" "$got" "$1" ||
    { echo "first cell $got"; return 1; }
  echo "first cell $got"
}

status=0
for f in red.jpg:FE0000 blue.gif:0000FF; do
  name=${f%%:*} want=${f##*:}
  open_file "$work/$name"
  # The picture shows once the window has redrawn, which a loaded machine may delay.
  if said=$(until_passes cell_near "$want"); then
    echo "$name read: $said"
  else
    echo "$name not read: $said, want #$want"
    status=1
  fi
done
exit $status
