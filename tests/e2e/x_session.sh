# Sourced by the end-to-end scripts. start_x starts a private Xvfb on a display
# number it picks itself (-displayfd: two tests never meet on one display, and the
# number comes only once the server takes connections) with a private settings
# folder; find_window waits for the program's window titled "Dolvane".
# Both leave their results in the caller's variables: work, xvfb, DISPLAY, win.

start_x() {
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n 1 "$work/display") XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
  # The session file too goes to the private folder, never the user's own.
  export XDG_DATA_HOME=$work/data
}

# find_window [xdotool search options]
find_window() {
  win=
  for _ in $(seq 100); do
    win=$(xdotool search "$@" --name '^Dolvane$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window titled Dolvane"; exit 1; }
}
