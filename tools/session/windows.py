"""Which of the program's windows are on screen, where, and which is on top.

`xdotool search --onlyvisible --pid` gives the program's mapped windows and
`xwininfo -root -children` gives every top-level window, topmost first, with its
title and geometry. With no window manager there are no frames, so a window's
geometry is its client area.
"""
import re
import subprocess
from dataclasses import dataclass

MAIN_TITLE = "Dolvane"
MAIN_WIDTH = 1016
MAIN_CLIENT_HEIGHT = 709
FILE_DIALOG_MIN_HEIGHT = 250

# Window titles the program uses, and the kinds the actions tell apart.
KIND_BY_TITLE = {
    "Sprite Sheet": "sheet",
    "Tiny Help": "help",
    "About Dolvane": "about",
    "Open": "file",
    "Save As": "file",
    "Select Color": "colour",
    "Export": "export",
    "Part Colours": "part_colours",
    "Animation": "animation",
}

_CHILD = re.compile(r'^\s+(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*?\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s')


@dataclass
class Window:
    wid: int
    title: str
    kind: str
    x: int
    y: int
    w: int
    h: int

    def describe(self):
        return {"kind": self.kind, "title": self.title, "geom": [self.x, self.y, self.w, self.h]}

    def contains(self, px, py):
        return self.x <= px < self.x + self.w and self.y <= py < self.y + self.h


def _run(argv, display):
    try:
        done = subprocess.run(argv, env={"DISPLAY": display, "PATH": "/usr/bin:/bin"},
                              capture_output=True, text=True, timeout=10)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 else ""


def _is_popup(wid, display):
    info = _run(["xwininfo", "-id", str(wid)], display) or ""
    return "Override Redirect State: yes" in info


def kind_of(title, width, height, popup):
    # Menus, drop-down lists and tool tips bypass the window manager; Qt names them
    # after the program, as it does a message box about a failed save.
    if popup:
        return "popup"
    # Only a viewable window of the main window's size: Qt keeps a 1 x 1 window of that
    # title too, and a window may be mapped before it has its size.
    if title == MAIN_TITLE and width == MAIN_WIDTH and height > MAIN_CLIENT_HEIGHT:
        return "main"
    kind = KIND_BY_TITLE.get(title, "message")
    # A file dialog's own questions ("replace it?") carry the dialog's title but are small.
    if kind == "file" and height < FILE_DIALOG_MIN_HEIGHT:
        return "message"
    return kind


def visible_windows(display, pid):
    """The program's mapped top-level windows, topmost first; None if X did not answer."""
    ids = _run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], display)
    tree = _run(["xwininfo", "-root", "-children"], display)
    if ids is None or tree is None:
        return None
    mapped = {int(line) for line in ids.split() if line.isdigit()}
    found = []
    for line in tree.splitlines():
        m = _CHILD.match(line)
        if not m or int(m.group(1), 16) not in mapped:
            continue
        title = m.group(2) or ""
        w, h, x, y = (int(m.group(i)) for i in range(3, 7))
        wid = int(m.group(1), 16)
        popup = (title in ("", MAIN_TITLE) and w != MAIN_WIDTH) and _is_popup(wid, display)
        found.append(Window(wid, title, kind_of(title, w, h, popup), x, y, w, h))
    return found


def find_like(windows, described):
    """The window that best matches a logged description, for replay."""
    if not described:
        return None
    same = [w for w in windows if w.kind == described["kind"] and w.title == described["title"]]
    return same[0] if same else None
