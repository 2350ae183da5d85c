"""Where the controls are in each window, so random clicks land on them often.

Rectangles are (x, y, w, h). The main window's are in its client area, which is the
bottom 1016 x 709 pixels of the window (the menu bar sits above it). The layout is
fixed, so these are taken from the windows' code once; the menu bar's titles are read
from the window itself (a11y.py).
"""

MAIN_CLIENT_HEIGHT = 709

MAIN_CONTROLS = [
    (116, 196, 328, 328),   # the zoomed editor
    (56, 208, 57, 313),     # tool buttons
    (64, 152, 49, 41),      # chosen colour
    (456, 232, 81, 209),    # palette
    (456, 152, 57, 41),     # five tones
    (456, 208, 73, 19),     # red, green, blue fields
    (456, 448, 73, 33),     # preview and undo
    (136, 320, 129, 17), (320, 320, 113, 17), (456, 320, 73, 17),  # selection buttons
    (544, 16, 145, 257), (704, 16, 145, 257), (864, 16, 145, 257),  # part panels
    (544, 280, 145, 257), (704, 280, 145, 257), (864, 280, 145, 257),
    (48, 552, 305, 145), (368, 552, 305, 145), (688, 552, 305, 145),
    (112, 16, 401, 105),    # weapons
    (208, 136, 129, 57),    # results
    (712, 536, 273, 16),    # option, build, random
    (8, 160, 49, 361),      # the strip
    (192, 136, 17, 17), (8, 520, 49, 17),                        # strip add and clear
    (64, 448, 41, 33), (64, 488, 41, 33),                        # to the sprite sheet
    (60, 375, 49, 17), (64, 392, 41, 33),                        # toning percentage and splat
    (344, 168, 97, 25),                                          # the four arrows
    (120, 160, 32, 32), (160, 160, 32, 32),                      # to the strip, mirror vertically
    (456, 488, 32, 32), (496, 488, 32, 32),                      # mirror horizontally, replace a part
]

# The two custom palette rows; Shift and a click there opens the colour dialog.
CUSTOM_COLOURS = (457, 298, 80, 20)

SHEET_CONTROLS = [(8, 8, 512, 512), (8, 528, 89, 25), (105, 528, 89, 25), (202, 528, 89, 25)]


def file_dialog_safe(w, h):
    """The file list and the name field: clicks there cannot leave the folder shown.

    The list shows no parent entry, so a double-click only opens a file or goes into
    a folder below; the side bar, the folder box and the tool buttons are left out.
    """
    return [(104, 64, w - 119, h - 140), (90, h - 64, w - 189, 22)]


def _bottom_buttons(w, h):
    return [(max(0, w - 200), max(0, h - 45), min(w, 195), 40)]


def controls(window, menus=()):
    """Rectangles in window pixels worth aiming at in this window, or [] for anywhere.

    menus: the menu bar's titles as read from the window, in screen pixels.
    """
    if window.kind == "main":
        top = window.h - MAIN_CLIENT_HEIGHT
        titles = [(x - window.x, y - window.y, w, h) for x, y, w, h in (t.rect for t in menus)]
        return [(x, y + top, w, h) for x, y, w, h in MAIN_CONTROLS] + titles
    if window.kind == "sheet":
        return SHEET_CONTROLS
    if window.kind in ("help", "about", "message", "export"):
        return _bottom_buttons(window.w, window.h)
    return []
