#!/usr/bin/env python3
"""Draws the control pictures and the program icon into data/icons/.

Usage: python3 tools/art/draw_icons.py [data-dir]
"""

import os
import sys

sys.dont_write_bytecode = True        # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import (WHITE, BLACK, LGREY, YELLOW, GREY, DGREY, BLUE, DBLUE, NONE, Pic, ell, frame_shape,
                    line_pts, poly, rect, seg, set_canvas, spans, xpm_text)

TOOL_W, TOOL_H = 49, 41        # the tool picture boxes on the main window
ARROW = 25
BUTTON = 32


def canvas(w, h, bg=WHITE):
    set_canvas(w, h)
    p = Pic(w, h)
    if bg != WHITE:
        p.g = [[bg] * w for _ in range(h)]
    return p


def thick_line(p, x0, y0, x1, y1, c, width=2):
    for x, y in line_pts(x0, y0, x1, y1):
        for a in range(width):
            for b in range(width):
                p.put(x + a, y + b, c)


# ---------------------------------------------------------------- tools

def pen():
    """A pencil lying from lower left (point) to upper right (eraser)."""
    p = canvas(TOOL_W, TOOL_H)
    ox, oy, ang = 9.5, 33.5, 45        # the point; the pencil runs up and to the right
    body = frame_shape(ox, oy, ang, lambda u, v: abs(u) <= 3.6 and 9 <= v <= 36)
    wood = frame_shape(ox, oy, ang, lambda u, v: 0 <= v < 9.5 and abs(u) <= 3.6 * v / 9)
    lead = frame_shape(ox, oy, ang, lambda u, v: -0.5 <= v < 3.5 and abs(u) <= 1.6)
    band = frame_shape(ox, oy, ang, lambda u, v: abs(u) <= 3.6 and 36 < v <= 39)
    rubber = frame_shape(ox, oy, ang, lambda u, v: abs(u) <= 3.6 and 39 < v <= 43)
    p.shape(body, GREY)
    p.fill(frame_shape(ox, oy, ang, lambda u, v: -1.2 <= u <= 1.2 and 10 <= v <= 35), LGREY)
    p.shape(wood, LGREY)
    p.shape(band, DGREY)
    p.shape(rubber, LGREY)
    p.fill(lead, BLACK)
    return p


def eyedropper():
    """A glass dropper with a black rubber bulb, a drop under its tip."""
    p = canvas(TOOL_W, TOOL_H)
    ox, oy, ang = 10.5, 31.5, 45
    tube = frame_shape(ox, oy, ang, lambda u, v: 0 <= v <= 24 and abs(u) <= 1.2 + max(0, min(1.6, (v - 4) / 4)))
    collar = frame_shape(ox, oy, ang, lambda u, v: 24 < v <= 27 and abs(u) <= 4.2)
    bulb = frame_shape(ox, oy, ang, lambda u, v: 27 < v <= 37 and u * u / 12 + (v - 32) ** 2 / 30 <= 1)
    p.shape(tube, LGREY)
    p.fill(frame_shape(ox, oy, ang, lambda u, v: 3 <= v <= 12 and abs(u) <= 1.3), GREY)
    p.shape(collar, GREY)
    p.shape(bulb, DGREY)
    p.fill(spans(34, [(7, 8), (6, 9), (6, 9), (7, 8)]), BLACK)
    return p


def bucket():
    """A tipped paint pail with its handle, paint pouring out to the right."""
    p = canvas(TOOL_W, TOOL_H)
    ox, oy, ang = 19, 22, 40          # the pail's middle; it leans to the right
    pail = frame_shape(ox, oy, ang, lambda u, v: -9 <= v <= 9 and abs(u) <= 8 - (v + 9) * 0.12)
    rim = frame_shape(ox, oy, ang, lambda u, v: 7.5 <= v <= 10.5 and abs(u) <= 8.2)
    p.shape(pail, GREY)
    p.shape(rim, LGREY)
    p.fill(frame_shape(ox, oy, ang, lambda u, v: -7 <= v <= 6 and -5.5 <= u <= -3.5), LGREY)
    # the handle: an arc over the open end
    handle = frame_shape(ox, oy, ang, lambda u, v: 6 <= (u * u / 100 + (v - 9) ** 2 / 100) ** .5 * 10 <= 7.4
                         and v > 9)
    p.fill(handle, BLACK)
    # paint flowing from the rim and a drop below it
    flow = seg(32, 12, 38, 22, 1.7) | seg(38, 22, 39, 30, 1.5)
    p.fill(flow, BLACK)
    p.fill(spans(33, [(38, 40), (37, 41), (37, 41), (38, 40)]), BLACK)
    return p


def line_tool():
    """A straight line with a handle square at each end."""
    p = canvas(TOOL_W, TOOL_H)
    thick_line(p, 10, 31, 38, 9, BLACK, 2)
    for cx, cy in ((10, 31), (38, 9)):
        sq = rect(cx - 3, cy - 3, cx + 4, cy + 4)
        p.shape(sq, GREY)
    return p


# ---------------------------------------------------------------- arrows and buttons

def arrow_right(size, fill, line, shaft=5, head=None):
    """A right-pointing block arrow filling most of a size x size box."""
    set_canvas(size, size)
    m = size / 2
    head = head or size * 0.42
    pts = [(size * 0.1, m - shaft), (size - head - size * 0.08, m - shaft), (size - head - size * 0.08, m - head),
           (size * 0.92, m), (size - head - size * 0.08, m + head), (size - head - size * 0.08, m + shaft),
           (size * 0.1, m + shaft)]
    p = Pic(size, size)
    p.shape(poly(pts), fill, line)
    return p


def turned(p, quarter):
    """p turned by quarter * 90 degrees clockwise (square pictures)."""
    for _ in range(quarter % 4):
        n = p.w
        q = Pic(n, n)
        for y in range(n):
            for x in range(n):
                q.g[x][n - 1 - y] = p.g[y][x]
        p = q
    return p


def double_arrow(size, colour):
    """A horizontal double-headed arrow with a dotted mirror line."""
    set_canvas(size, size)
    m = size / 2
    pts = [(2, m), (10, m - 8), (10, m - 3), (size - 10, m - 3), (size - 10, m - 8), (size - 2, m),
           (size - 10, m + 8), (size - 10, m + 3), (10, m + 3), (10, m + 8)]
    p = Pic(size, size)
    p.fill(poly(pts), colour)
    for y in range(1, size - 1, 2):
        if p.get(15, y) == WHITE:
            p.put(15, y, GREY)
            p.put(16, y, GREY)
    return p


def icon():
    """The program icon: a little character's head with yellow hair."""
    p = canvas(BUTTON, BUTTON, NONE)
    hair = ell(3, 1, 28, 26) | spans(12, [(3, 28)] * 8)
    p.shape(hair, YELLOW)
    head = ell(6, 6, 25, 29) | rect(9, 26, 22, 29)
    p.shape(head, LGREY)
    fringe = poly([(6, 13), (8, 6), (16, 3.5), (24, 6), (26, 13), (22, 10), (16, 11.5), (10, 10)])
    p.shape(fringe, YELLOW)
    for x in (11, 20):
        p.fill(rect(x, 15, x + 1, 18), BLACK)
    p.pts([(11, 22), (12, 23), (13, 24), (14, 24), (15, 24), (16, 24), (17, 24), (18, 24), (19, 23), (20, 22)])
    p.fill(rect(8, 30, 23, 31), BLACK)
    return p


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    data = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "data")
    out = os.path.join(data, "icons")
    os.makedirs(out, exist_ok=True)
    right = arrow_right(ARROW, GREY, BLACK, shaft=3.5, head=8.5)
    transfer = arrow_right(BUTTON, DBLUE, DBLUE, shaft=4.5, head=12)
    mirror = double_arrow(BUTTON, BLUE)
    pictures = {
        "tool-pen": pen(),
        "tool-eyedropper": eyedropper(),
        "tool-bucket": bucket(),
        "tool-line": line_tool(),
        "arrow-right": right,
        "arrow-down": turned(right, 1),
        "arrow-left": turned(right, 2),
        "arrow-up": turned(right, 3),
        "mirror-horizontal": mirror,
        "mirror-vertical": turned(mirror, 1),
        "transfer-right": transfer,
        "transfer-left": turned(transfer, 2),
        "dolvane": icon(),
    }
    for name, pic in pictures.items():
        with open(os.path.join(out, name + ".xpm"), "w", encoding="ascii") as f:
            f.write(xpm_text(pic, name.replace("-", "_")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
