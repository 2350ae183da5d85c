"""The random actions: a table of kinds with weights, a planner for each, one performer.

A planner looks at the windows on screen and draws everything random up front, so an
action is a plain dict that the log holds and `perform` can repeat exactly: absolute
screen coordinates, buttons, modifiers, keys, text. Windows are named by description
(kind, title, geometry), never by X id, because ids differ from run to run.

File dialogs are the one place where a random action could write outside the temporary
folder (a stray double-click on another folder, a Return on a file elsewhere), so while
one is open the only actions are: type a path inside the temporary folder and press
Return, click or double-click the file list or the name field with the left button,
or cancel it.
"""
import os
import subprocess
import time

import places

BUTTONS = [(1, 60), (3, 25), (2, 8), (4, 4), (5, 3)]
MODIFIERS = [([], 70), (["shift"], 10), (["ctrl"], 10), (["alt"], 5), (["shift", "ctrl"], 5)]
KEYS = (["Tab", "shift+Tab", "Escape", "Return", "space", "Up", "Down", "Left", "Right", "Home",
         "End", "Delete", "BackSpace", "Page_Up", "Page_Down", "ctrl+z", "ctrl+a", "F1"]
        + list("abcdefghijklmnopqrstuvwxyz0123456789"))
ACCESS_KEYS = ["alt+f", "alt+e", "alt+v", "alt+a", "alt+l", "alt+c", "alt+y", "alt+n", "alt+s",
               "alt+o", "alt+x", "alt+u"]
TEXT_CHARS = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 -_.,%#/"

# Menu entries are read from the window (a11y.py); Exit is rare so that runs last a while.
RARE_ENTRIES = {"Exit": 1}
ENTRY_WEIGHT = 5
# The ways to choose an entry: walk to it with the arrow keys, press its access key, or
# click it where the open menu shows it.
MENU_WAYS = [("arrows", 5), ("letter", 3), ("point", 3)]
SECONDARY = ("sheet", "help", "about", "message", "colour", "popup", "export", "part_colours", "animation")


def weighted(rng, pairs):
    total = sum(weight for _, weight in pairs)
    pick = rng.uniform(0, total)
    for value, weight in pairs:
        pick -= weight
        if pick <= 0:
            return value
    return pairs[-1][0]


class Context:
    """What a planner may look at: the generator, the windows (topmost first), the file names."""

    def __init__(self, rng, windows, file_names, menus=()):
        self.rng = rng
        self.windows = windows
        self.file_names = file_names
        self.menus = list(menus)

    @property
    def top(self):
        return self.windows[0]

    def target(self):
        """Mostly the topmost window; now and then one below it, as a user clicking a window behind."""
        if len(self.windows) > 1 and self.rng.random() < 0.15:
            return self.rng.choice(self.windows[1:])
        return self.top

    def point_in(self, window, aim=0.7):
        rects = places.controls(window, self.menus)
        if rects and self.rng.random() < aim:
            x, y, w, h = self.rng.choice(rects)
        else:
            x, y, w, h = 0, 0, window.w, window.h
        px = x + self.rng.randrange(max(1, min(w, window.w - x)))
        py = y + self.rng.randrange(max(1, min(h, window.h - y)))
        return [window.x + px, window.y + py]


def _pointer_action(ctx, kind, window):
    return {"kind": kind, "win": window.describe(), "focus": window.kind != "popup",
            "button": weighted(ctx.rng, BUTTONS), "mods": weighted(ctx.rng, MODIFIERS)}


def plan_click(ctx):
    window = ctx.target()
    action = _pointer_action(ctx, "click", window)
    action.update(xy=ctx.point_in(window), count=1)
    return action


def plan_double_click(ctx):
    # Secondary windows get most double-clicks: that is where the unexplained crash was seen.
    secondary = [w for w in ctx.windows if w.kind in SECONDARY]
    window = secondary[0] if secondary and ctx.rng.random() < 0.7 else ctx.target()
    action = _pointer_action(ctx, "click", window)
    action.update(xy=ctx.point_in(window), count=ctx.rng.choice([2, 2, 2, 3]),
                  button=weighted(ctx.rng, [(1, 80), (3, 15), (2, 5)]))
    return action


def plan_drag(ctx):
    window = ctx.target()
    action = _pointer_action(ctx, "drag", window)
    action["button"] = weighted(ctx.rng, [(1, 70), (3, 25), (2, 5)])
    start = ctx.point_in(window)
    end = ctx.point_in(window, aim=0.3) if ctx.rng.random() < 0.9 else \
        [ctx.rng.randrange(1280), ctx.rng.randrange(900)]
    steps = ctx.rng.randint(3, 10)
    path = [start]
    for i in range(1, steps + 1):
        f = i / steps
        jitter = ctx.rng.randint(-3, 3)
        path.append([round(start[0] + (end[0] - start[0]) * f) + jitter,
                     round(start[1] + (end[1] - start[1]) * f) + jitter])
    action["path"] = path
    return action


def _keys_action(ctx, keys, window=None):
    window = window or ctx.top
    return {"kind": "keys", "win": window.describe(),
            "focus": window.kind != "popup" and ctx.rng.random() < 0.7, "keys": keys}


def plan_key(ctx):
    return _keys_action(ctx, [ctx.rng.choice(KEYS)])


def plan_access_key(ctx):
    return _keys_action(ctx, [ctx.rng.choice(ACCESS_KEYS + [t.key for t in ctx.menus if t.key])])


def plan_type(ctx):
    text = "".join(ctx.rng.choice(TEXT_CHARS) for _ in range(ctx.rng.randint(1, 12)))
    window = ctx.top
    return {"kind": "type", "win": window.describe(), "focus": window.kind != "popup", "text": text}


def menu_choices(menus):
    """Every entry of every menu, and each command on the bar, with its weight."""
    pairs = []
    for title in menus:
        for entry in title.entries or [None]:
            name = entry.name if entry else None
            pairs.append(((title, entry), RARE_ENTRIES.get(name, ENTRY_WEIGHT)))
    return pairs


def plan_menu(ctx):
    """Chooses an entry of a menu of the main window, from the keyboard or by clicking.

    A menu opens by its access key (the first entry is then current) or by a click on
    its title (none is); the entry is then reached with Down and Return, by its own
    access key, or by a click on it. A command on the bar itself (Help) is clicked.
    """
    main = next((w for w in ctx.windows if w.kind == "main"), None)
    if main is None or ctx.top.kind not in ("main", "popup") or not ctx.menus:
        return None
    title, entry = weighted(ctx.rng, menu_choices(ctx.menus))
    x, y, w, h = title.rect
    action = {"kind": "menu", "win": main.describe(), "focus": True, "menu": title.name,
              "entry": entry.name if entry else None, "way": "click", "open_key": None,
              "xy": [x + ctx.rng.randrange(max(1, w)), y + ctx.rng.randrange(max(1, h))], "keys": []}
    if entry is None:
        return action
    way = weighted(ctx.rng, [(m, n) for m, n in MENU_WAYS if m != "letter" or entry.key])
    action["way"] = way
    if title.key and way != "point" and ctx.rng.random() < 0.6:
        action.update(open_key=title.key, xy=None)
    if way == "arrows":
        action["keys"] = ["Down"] * (entry.index if action["open_key"] else entry.index + 1) + ["Return"]
    elif way == "letter":
        action["keys"] = [entry.key]
    return action


def plan_colour_box(ctx):
    """Shift and a click on a custom palette box, the one way to the colour dialog."""
    main = ctx.top
    if main.kind != "main":
        return None
    x, y, w, h = places.CUSTOM_COLOURS
    top = main.h - places.MAIN_CLIENT_HEIGHT
    action = _pointer_action(ctx, "click", main)
    action.update(xy=[main.x + x + ctx.rng.randrange(w), main.y + top + y + ctx.rng.randrange(h)],
                  count=1, mods=["shift"], button=ctx.rng.choice([1, 1, 3]))
    return action


def plan_secondary(ctx):
    """Answers whatever secondary window is on top: its buttons, its keys."""
    window = ctx.top
    if window.kind not in SECONDARY:
        return None
    if ctx.rng.random() < 0.5:
        action = _pointer_action(ctx, "click", window)
        action.update(xy=ctx.point_in(window, aim=0.9), count=ctx.rng.choice([1, 1, 2]), button=1, mods=[])
        return action
    return _keys_action(ctx, [ctx.rng.choice(["Return", "Escape", "space", "Tab", "alt+y", "alt+n",
                                              "alt+a", "alt+l", "alt+c", "Down", "Up"])], window)


def plan_close(ctx):
    window = next((w for w in ctx.windows if w.kind != "popup"), None)
    if window is None or (window.kind == "main" and ctx.rng.random() < 0.7):
        return None
    return {"kind": "close", "win": window.describe()}


def plan_pause(ctx):
    return {"kind": "pause", "seconds": round(ctx.rng.uniform(0.5, 3.0), 2)}


def _file_list_click(ctx, window):
    """A plain left click or double-click on the file list or the name field."""
    x, y, w, h = ctx.rng.choice(places.file_dialog_safe(window.w, window.h))
    return {"kind": "click", "win": window.describe(), "focus": True, "button": 1, "mods": [],
            "count": ctx.rng.choice([1, 2, 2]),
            "xy": [window.x + x + ctx.rng.randrange(w), window.y + y + ctx.rng.randrange(h)]}


def plan_file_dialog(ctx):
    """The only action while a file dialog is open: a path inside the temporary folder, or cancel."""
    window = next(w for w in ctx.windows if w.kind == "file")
    if ctx.top.kind == "message":
        return plan_secondary(ctx)
    draw = ctx.rng.random()
    if draw < 0.3:
        return _keys_action(ctx, ["Escape"], window) | {"focus": True}
    if draw < 0.55:
        return _file_list_click(ctx, window)
    # Relative to the session folder, so that a replay types the same name into its own folder.
    return {"kind": "file_path", "win": window.describe(), "focus": True, "path": ctx.rng.choice(ctx.file_names)}


ACTIONS = [
    # kind,        weight, planner
    ("click", 34, plan_click),
    ("double_click", 12, plan_double_click),
    ("drag", 14, plan_drag),
    ("key", 12, plan_key),
    ("access_key", 4, plan_access_key),
    ("type", 4, plan_type),
    ("menu", 9, plan_menu),
    ("colour_box", 1, plan_colour_box),
    ("secondary", 8, plan_secondary),
    ("close", 1, plan_close),
    ("pause", 3, plan_pause),
]


def plan(ctx):
    if any(w.kind == "file" for w in ctx.windows):
        return plan_file_dialog(ctx)
    while True:
        planner = weighted(ctx.rng, [(p, w) for _, w, p in ACTIONS])
        action = planner(ctx)
        if action:
            return action


def inside(root, path):
    real = os.path.realpath(path)
    return real == root or real.startswith(root.rstrip("/") + "/")


class Performer:
    """Turns an action dict into X input; the same dict always gives the same input."""

    def __init__(self, display, link, root):
        self.display = display
        self.link = link
        self.root = os.path.realpath(root)
        # Where an entry of the open menu is on screen: (menu, entry) -> [x, y, w, h] or None.
        self.locate_entry = lambda menu, entry: None
        self.entries_not_found = 0

    def xdotool(self, *argv):
        try:
            subprocess.run(["xdotool", *map(str, argv)], env={"DISPLAY": self.display, "PATH": "/usr/bin:/bin"},
                           capture_output=True, timeout=30)
            return True
        except subprocess.TimeoutExpired:
            return False

    def perform(self, action, window):
        """Carries out an action; window is the live window it was aimed at, if still there."""
        # Focusing first stands in for the window manager's click-to-focus. It is a call of
        # its own: a window that has just gone would end a chained call with an X error.
        if action.get("focus") and window is not None:
            self.xdotool("windowfocus", window.wid)
        focus = []
        kind = action["kind"]
        if kind == "click":
            return self._click(action, focus)
        if kind == "drag":
            return self._drag(action, focus)
        if kind == "keys":
            return self.xdotool(*focus, "key", "--delay", 20, *action["keys"])
        if kind == "type":
            return self.xdotool(*focus, "type", "--delay", 25, "--", action["text"])
        if kind == "menu":
            return self._menu(action, focus)
        if kind == "file_path":
            return self._file_path(action, focus)
        if kind == "close":
            if window is not None:
                self.link.request_close(window.wid)
            return True
        if kind == "pause":
            time.sleep(action["seconds"])
            return True
        raise ValueError("unknown action " + kind)

    @staticmethod
    def _with_mods(mods, argv):
        down = [a for m in mods for a in ("keydown", "--delay", 0, m)]
        up = [a for m in reversed(mods) for a in ("keyup", "--delay", 0, m)]
        return down + argv + up

    def _click(self, a, focus):
        x, y = a["xy"]
        # xdotool waits the delay after the last click too; only repeats need it.
        delay = 70 if a["count"] > 1 else 1
        click = ["click", "--repeat", a["count"], "--delay", delay, a["button"]]
        return self.xdotool(*focus, "mousemove", x, y, *self._with_mods(a["mods"], click))

    def _drag(self, a, focus):
        (x, y), rest = a["path"][0], a["path"][1:]
        moves = [arg for px, py in rest for arg in ("mousemove", px, py, "sleep", 0.03)]
        press = ["mousedown", a["button"], *moves, "mouseup", a["button"]]
        return self.xdotool(*focus, "mousemove", x, y, *self._with_mods(a["mods"], press))

    def _menu(self, a, focus):
        opening = ["key", a["open_key"]] if a["open_key"] else ["mousemove", *a["xy"], "click", 1]
        if a["way"] == "point":
            self.xdotool(*focus, *opening, "sleep", 0.25)
            rect = self.locate_entry(a["menu"], a["entry"])
            if not rect or rect[2] <= 0 or rect[3] <= 0:
                self.entries_not_found += 1
                return self.xdotool("key", "Escape")
            x, y, w, h = rect
            return self.xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
        if not a["keys"]:
            return self.xdotool(*focus, *opening)
        return self.xdotool(*focus, *opening, "sleep", 0.25, "key", "--delay", 60, *a["keys"])

    def _file_path(self, a, focus):
        path = os.path.join(self.root, a["path"])
        if not inside(self.root, path):
            raise ValueError("refusing a path outside the session folder: " + path)
        return self.xdotool(*focus, "key", "ctrl+a", "type", "--delay", 10, "--", path, "key", "Return")
