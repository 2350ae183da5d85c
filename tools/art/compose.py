"""Reads the built-in part set from data/parts and lays parts over each other the
way the program's build does with its default orders (white is transparent),
for the still views and for the frames of the walk and idle animations."""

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

# Animations.  The legs, feet and arms have pose pictures for two walking steps;
# a frame takes the legs, feet and arms in a step ("A", "B") or still (None), and
# moves the upper body by dy rows (positive is down).  The lower body never moves.
POSE_CATEGORIES = ["arms", "feet", "legs"]
STEPS = ["A", "B"]
UPPER_BODY = {"head", "face", "hair", "helmets", "torso", "arms", "shields", "weapons"}
IDLE_FRAMES = [(None, 0), (None, 1)]
WALK_FRAMES = [("A", 0), (None, -1), ("B", 0), (None, -1)]
# Facings in the order of the animation rows: (the pictures' view, drawing order, mirrored).
FACINGS = [("down", "front", "front", False), ("left", "side", "side", True),
           ("right", "side", "side", False), ("up", "front", "back", False)]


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


def pose_path(data, view, cat, v, step):
    return os.path.join(data, "parts", "%s-%s" % (view, cat), "%02d-step%s.xpm" % (v, step))


def load_poses(data):
    """{(view, category, variant, step): rows} of the pose pictures there are;
    raises ValueError for one that does not read."""
    out = {}
    for view in VIEWS:
        for cat in POSE_CATEGORIES:
            for v in range(12):
                for step in STEPS:
                    path = pose_path(data, view, cat, v, step)
                    if os.path.exists(path):
                        out[(view, cat, v, step)] = read_xpm(path)[2]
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


def shifted(rows, dy):
    """The picture moved down by dy rows (up when negative) in its frame: the rows
    that leave are lost and those uncovered are white."""
    h = len(rows)
    return [list(rows[y - dy]) if 0 <= y - dy < h else [WHITE] * len(rows[0]) for y in range(h)]


def compose_frame(parts, poses, choice, facing, frame):
    """One animation frame: facing is one of FACINGS' names, frame a (step, dy)
    of IDLE_FRAMES or WALK_FRAMES.  A variant without a pose picture for the
    step is drawn still."""
    step, dy = frame
    _, view, which, mirrored = next(f for f in FACINGS if f[0] == facing)
    order = {"front": FRONT_ORDER, "back": BACK_ORDER, "side": SIDE_ORDER}[which]
    img = [[WHITE] * 32 for _ in range(32)]
    for cat in order:
        rows = parts[(view, cat)][choice[cat]]
        if step is not None and cat in POSE_CATEGORIES:
            rows = poses.get((view, cat, choice[cat], step), rows)
        if cat in UPPER_BODY and dy:
            rows = shifted(rows, dy)
        for y in range(min(32, len(rows))):
            for x in range(min(32, len(rows[y]))):
                if rows[y][x] != WHITE:
                    img[y][x] = rows[y][x]
    return [list(reversed(r)) for r in img] if mirrored else img
