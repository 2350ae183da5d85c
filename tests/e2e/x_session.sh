# Sourced by the end-to-end scripts. start_x starts a private Xvfb on a display
# number it picks itself (-displayfd: two tests never meet on one display, and the
# number comes only once the server takes connections) with a private settings
# folder; find_window waits for the program's main window; open_menu opens one of
# the menus of the program ($app) and waits for the menu to show; until_passes repeats a check of the
# screen until it passes or a deadline goes by.
# They leave their results in the caller's variables: work, xvfb, DISPLAY, win.

# The main window is the client area's width, and the menu bar over the client area.
MAIN_WIDTH=1016
MAIN_CLIENT_HEIGHT=709
# A loaded machine may take many seconds to show a window or to draw it.
SCREEN_TIMEOUT=60

# -noreset: without it the server resets each time its last client leaves, and a client
# that connects meanwhile (the program, while the scripts' xdotool calls come and go)
# is turned away: "could not connect to display".
start_x() {
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=:$(head -n 1 "$work/display") XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
  # The session file too goes to the private folder, never the user's own.
  export XDG_DATA_HOME=$work/data
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
  echo "Xvfb on $DISPLAY takes no connection"; cat "$work/xvfb.log"; exit 1
}

# Succeeds when window $1 has the main window's size.
main_sized() {
  local WINDOW= X= Y= WIDTH= HEIGHT= SCREEN=
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  [ "$WIDTH" = "$MAIN_WIDTH" ] && [ "${HEIGHT:-0}" -gt "$MAIN_CLIENT_HEIGHT" ]
}

# Waits for a viewable window titled "Dolvane" of the main window's size. Qt also makes
# a 1 x 1 window of that title that it never maps, and a grab of that one fails.
find_window() {
  win=
  local id deadline=$((SECONDS + SCREEN_TIMEOUT))
  while [ "$SECONDS" -lt "$deadline" ]; do
    for id in $(xdotool search --onlyvisible --name '^Dolvane$' 2>/dev/null); do
      if main_sized "$id"; then
        win=$id
        return
      fi
    done
    sleep 0.1
  done
  echo "no main window titled Dolvane within $SCREEN_TIMEOUT s; windows:"
  xwininfo -root -children 2>&1 | grep '^ *0x' || true
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb has ended:"; cat "$work/xvfb.log"; }
  exit 1
}

# A viewable window of the program ($app) other than the main window: an open menu.
# (A menu's title is not found by a search by name.)
menu_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [ "$id" != "$win" ] && return 0
  done
  return 1
}

# open_menu KEY: presses a menu's access key (alt+f) in the main window and waits
# until the menu shows, so that the next key reaches the menu and not the window.
open_menu() {
  local deadline=$((SECONDS + SCREEN_TIMEOUT))
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" "$1"
  while ! menu_shown; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "the menu of $1 did not show"; exit 1; }
    sleep 0.1
  done
  sleep 0.2
}

# until_passes COMMAND...: runs the command until it succeeds, at most SCREEN_TIMEOUT
# seconds; what the last failed run printed is shown when it never does.
until_passes() {
  local deadline=$((SECONDS + SCREEN_TIMEOUT)) said
  while ! said=$("$@" 2>&1); do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$said"
      return 1
    fi
    sleep 0.3
  done
  [ -z "$said" ] || echo "$said"
}
