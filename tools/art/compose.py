"""Reads the built-in part set from data/parts and lays parts over each other the
way the program's build does with its default orders (white is transparent)."""

import os

from pixels import read_xpm

CATEGORIES = ["head", "face", "arms", "feet", "torso", "legs", "hair", "helmets", "shields", "weapons"]
VIEWS = ["front", "side"]
# The twenty lists in slot order.
LISTS = [("front", c) for c in ["head", "face", "feet", "torso", "arms", "legs", "hair", "helmets",
                                "shields", "weapons"]] + \
        [("side", c) for c in ["head", "arms", "feet", "legs", "torso", "face", "weapons", "hair",
                               "helmets", "shields"]]

FRONT_ORDER = ["hair", "legs", "feet", "torso", "helmets", "head", "face", "arms", "shields", "weapons"]
BACK_ORDER = ["weapons", "shields", "arms", "head", "torso", "feet", "legs", "hair", "helmets"]
SIDE_ORDER = ["legs", "feet", "torso", "head", "face", "hair", "helmets", "shields", "weapons", "arms"]

WHITE = (255, 255, 255)


def default_data_dir():
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))


def part_path(data, view, cat, v):
    return os.path.join(data, "parts", "%s-%s" % (view, cat), "%02d.xpm" % v)


def load_set(data):
    """{(view, category): [12 pictures as rows of (r, g, b)]}; raises ValueError."""
    out = {}
    for view in VIEWS:
        for cat in CATEGORIES:
            pics = []
            for v in range(12):
                w, h, rows = read_xpm(part_path(data, view, cat, v))
                pics.append(rows)
            out[(view, cat)] = pics
    return out


def blank(rows):
    return all(px == WHITE for r in rows for px in r)


def compose(parts, choice, which):
    """which: "front", "back" or "side"; choice: {category: variant}."""
    order, view = {"front": (FRONT_ORDER, "front"), "back": (BACK_ORDER, "front"),
                   "side": (SIDE_ORDER, "side")}[which]
    img = [[WHITE] * 32 for _ in range(32)]
    for cat in order:
        rows = parts[(view, cat)][choice[cat]]
        for y in range(min(32, len(rows))):
            for x in range(min(32, len(rows[y]))):
                if rows[y][x] != WHITE:
                    img[y][x] = rows[y][x]
    return img


def mask(rows):
    return {(x, y) for y, r in enumerate(rows) for x, px in enumerate(r) if px != WHITE}
