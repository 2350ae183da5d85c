"""Small pixel-art toolkit shared by the art tools: masks, pictures, XPM and PNG.

Coordinates are pixel columns x and rows y, 0 ... size - 1.  Shapes are built as
masks (sets of (x, y)); continuous shapes are sampled at pixel centres, so pixel
(x, y) is the square [x, x + 1) x [y, y + 1) and its centre is (x + .5, y + .5).
"""

import math
import re
import struct
import zlib

# One character per colour, the same in every file we write.
WHITE, BLACK, LGREY, YELLOW, KHAKI, PGREEN, DGREY, BROWN, GREY, PCYAN = ".#oykgdbmc"
COLOURS = {
    WHITE: (255, 255, 255),
    BLACK: (0, 0, 0),
    LGREY: (224, 224, 224),
    YELLOW: (255, 255, 0),
    KHAKI: (205, 205, 142),
    PGREEN: (192, 255, 192),
    DGREY: (64, 64, 64),
    BROWN: (128, 64, 0),
    GREY: (128, 128, 128),
    PCYAN: (192, 255, 255),
}
# Colours of the control pictures only; NONE is a transparent background.
BLUE, DBLUE, MGREY, NONE = "u", "n", "s", " "
COLOURS.update({BLUE: (0, 0, 255), DBLUE: (0, 0, 128), MGREY: (160, 160, 160), NONE: None})

N = 32
# The canvas the mask helpers clip to; the control pictures use other sizes.
CANVAS = [N, N]


def set_canvas(w, h):
    CANVAS[0], CANVAS[1] = w, h


# ---------------------------------------------------------------- masks

def inside(x, y, w=None, h=None):
    return 0 <= x < (w or CANVAS[0]) and 0 <= y < (h or CANVAS[1])


def rect(x0, y0, x1, y1):
    """Inclusive pixel rectangle."""
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) if inside(x, y)}


def ell(x0, y0, x1, y1, k=1.0):
    """Ellipse inscribed in the inclusive pixel box; k < 1 tightens it a little."""
    cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
    rx, ry = (x1 + 1 - x0) / 2, (y1 + 1 - y0) / 2
    out = set()
    for x in range(x0, x1 + 1):
        for y in range(y0, y1 + 1):
            dx, dy = (x + .5 - cx) / rx, (y + .5 - cy) / ry
            if dx * dx + dy * dy <= k and inside(x, y):
                out.add((x, y))
    return out


def rrect(x0, y0, x1, y1, r=1, corners="tl tr bl br"):
    """Rectangle with its corners cut by a stair of r pixels."""
    m = rect(x0, y0, x1, y1)
    cs = corners.split()
    for i in range(r):
        for j in range(r - i):
            if "tl" in cs:
                m.discard((x0 + i, y0 + j))
            if "tr" in cs:
                m.discard((x1 - i, y0 + j))
            if "bl" in cs:
                m.discard((x0 + i, y1 - j))
            if "br" in cs:
                m.discard((x1 - i, y1 - j))
    return m


def poly(pts):
    """Pixels whose centres lie inside the polygon (vertices in continuous coords)."""
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    out = set()
    for y in range(max(0, int(min(ys)) - 1), min(CANVAS[1], int(max(ys)) + 2)):
        for x in range(max(0, int(min(xs)) - 1), min(CANVAS[0], int(max(xs)) + 2)):
            px, py = x + .5, y + .5
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py):
                    if px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        c = not c
                j = i
            if c:
                out.add((x, y))
    return out


def seg(x0, y0, x1, y1, r):
    """Capsule: pixel centres within r of the segment (continuous coords)."""
    out = set()
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy
    for x in range(CANVAS[0]):
        for y in range(CANVAS[1]):
            px, py = x + .5, y + .5
            t = 0 if ll == 0 else max(0, min(1, ((px - x0) * dx + (py - y0) * dy) / ll))
            qx, qy = x0 + t * dx - px, y0 + t * dy - py
            if qx * qx + qy * qy <= r * r:
                out.add((x, y))
    return out


def frame_shape(ox, oy, angle, fn, flip=False):
    """Samples fn(u, v) in a frame at (ox, oy): v points along `angle` degrees
    clockwise from straight up, u to its right (to its left with flip)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = math.sin(a), -math.cos(a)
    out = set()
    for x in range(CANVAS[0]):
        for y in range(CANVAS[1]):
            dx, dy = x + .5 - ox, y + .5 - oy
            u = dx * ux + dy * uy
            v = dx * vx + dy * vy
            if flip:
                u = -u
            if fn(u, v):
                out.add((x, y))
    return out


def spans(y0, runs):
    """Mask from inclusive column runs, one (x0, x1) per row from y0 down."""
    out = set()
    for j, run in enumerate(runs):
        for a, b in ([run] if isinstance(run[0], int) else run):
            out |= {(x, y0 + j) for x in range(a, b + 1) if inside(x, y0 + j)}
    return out


def mirror(m):
    return {(N - 1 - x, y) for x, y in m}


def sym(m):
    return set(m) | mirror(m)


def shift(m, dx, dy):
    return {(x + dx, y + dy) for x, y in m if inside(x + dx, y + dy)}


def below(m, y0):
    return {(x, y) for x, y in m if y <= y0}


def above(m, y0):
    return {(x, y) for x, y in m if y >= y0}


def border(m):
    """Pixels of m with a 4-neighbour outside m: a closed one-pixel outline."""
    return {(x, y) for x, y in m
            if any((x + a, y + b) not in m for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def line_pts(x0, y0, x1, y1):
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return pts
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


# ---------------------------------------------------------------- pictures

class Pic:
    def __init__(self, w=N, h=N):
        self.w, self.h = w, h
        self.g = [[WHITE] * w for _ in range(h)]

    def get(self, x, y):
        return self.g[y][x]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.g[y][x] = c

    def fill(self, m, c):
        for x, y in m:
            self.put(x, y, c)
        return self

    def shape(self, m, fill, line=BLACK):
        """Fills m and draws its outline."""
        self.fill(m, fill)
        if line is not None:
            self.fill(border(m), line)
        return self

    def pts(self, pts, c=BLACK):
        for x, y in pts:
            self.put(x, y, c)
        return self

    def line(self, x0, y0, x1, y1, c=BLACK):
        return self.pts(line_pts(x0, y0, x1, y1), c)

    def stamp(self, rows, x0, y0):
        """Draws a small character map; spaces are left untouched."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != " ":
                    self.put(x0 + i, y0 + j, ch)
        return self

    def drawmap(self, rows, x0, y0, fill=None, line=BLACK):
        """Draws a character map: 'x' pixels take the fill colour and get an
        outline where they border the outside of the map's shape; any other
        colour character is drawn as it is and counts as part of the shape;
        '.' and ' ' are outside."""
        fill = fill or LGREY
        shape = {}
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch not in ". ":
                    shape[(x0 + i, y0 + j)] = ch
        edge = border(set(shape))
        for (x, y), ch in shape.items():
            if ch == "x":
                self.put(x, y, line if (x, y) in edge and line is not None else fill)
            else:
                self.put(x, y, ch)
        return self

    def mask(self):
        return {(x, y) for y in range(self.h) for x in range(self.w) if self.g[y][x] != WHITE}

    def mirrored(self):
        p = Pic(self.w, self.h)
        p.g = [list(reversed(r)) for r in self.g]
        return p

    def over(self, other):
        """Lays other over this picture, white being transparent."""
        for y in range(min(self.h, other.h)):
            for x in range(min(self.w, other.w)):
                c = other.g[y][x]
                if c != WHITE:
                    self.g[y][x] = c
        return self

    def copy(self):
        p = Pic(self.w, self.h)
        p.g = [list(r) for r in self.g]
        return p

    def rows(self):
        return ["".join(r) for r in self.g]


# ---------------------------------------------------------------- XPM

def xpm_text(pic, name):
    used = sorted({c for r in pic.g for c in r}, key=lambda c: (c != WHITE, c))
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d 1",' % (pic.w, pic.h, len(used))]
    for c in used:
        if COLOURS[c] is None:
            lines.append('"%s c None",' % c)
        else:
            lines.append('"%s c #%02X%02X%02X",' % ((c,) + COLOURS[c]))
    rows = pic.rows()
    for i, r in enumerate(rows):
        lines.append('"%s"%s' % (r, "," if i + 1 < len(rows) else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def read_xpm(path):
    """Reads an XPM file in the C-array form; returns (width, height, rows of
    (r, g, b)) or raises ValueError."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    if not strings:
        raise ValueError("%s: no XPM strings" % path)
    head = strings[0].split()
    w, h, ncol, cpp = (int(v) for v in head[:4])
    table = {}
    for s in strings[1:1 + ncol]:
        key, rest = s[:cpp], s[cpp:].split()
        if "c" not in rest:
            raise ValueError("%s: colour line without c: %r" % (path, s))
        val = rest[rest.index("c") + 1]
        if val.lower() == "none":
            rgb = (255, 255, 255)
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", val):
            rgb = tuple(int(val[i:i + 2], 16) for i in (1, 3, 5))
        else:
            raise ValueError("%s: unsupported colour %r" % (path, val))
        table[key] = rgb
    rows = strings[1 + ncol:1 + ncol + h]
    if len(rows) != h:
        raise ValueError("%s: %d rows, expected %d" % (path, len(rows), h))
    out = []
    for r in rows:
        if len(r) != w * cpp:
            raise ValueError("%s: row of %d characters, expected %d" % (path, len(r), w * cpp))
        try:
            out.append([table[r[i:i + cpp]] for i in range(0, len(r), cpp)])
        except KeyError as e:
            raise ValueError("%s: undefined pixel key %s" % (path, e))
    return w, h, out


# ---------------------------------------------------------------- PNG

def write_png(path, w, h, rgb_rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rgb_rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
