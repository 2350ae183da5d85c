"""The walking poses of the legs, feet and arms: step A and step B of each
non-blank variant, drawn from the still pictures on the same body template.

Front (the back view reuses it): step A lifts the leg and foot on the
picture's left by LIFT pixels and swings the arm on the picture's right, whose
hand rises by SWING pixels as the arm comes toward the viewer; step B is step A
mirrored, as every front picture is symmetric.

Side (facing right): the legs stand apart in a stride, the shoes STRIDE pixels
further out than in the still picture.  In step A the near leg is the forward
one and the arm swings back; in step B the near leg is behind and the arm
swings forward.  The near thigh, a pixel wider toward the crotch, and a short
line from the crotch up into the hips along its inner edge tell the steps
apart (a skirt shows it as a pleat the near leg pushes out).  The fist stays on
the weapon's grip (the weapon pictures have no poses), so the swing is small.
"""

from compose import POSE_CATEGORIES, STEPS
from pixels import BLACK, LGREY, WHITE, Pic, border

LIFT = 2         # front: how far the lifted foot rises
SWING = 2        # front: how far the swung hand rises
STRIDE = 1       # side: how far each shoe moves out from the still stance

# Front: the rows taken out of the lifted leg (still rows, on the picture's
# left) and of the swung arm; the part below them moves up.  They are plain
# rows of the shin or the arm, so that knees, hems, cuffs and hands keep their
# shape.  A skirt hides the thigh: the lifted leg loses the two rows below it.
FRONT_DROPPED_ROWS = {
    "legs": {0: (24, 25), 1: (25, 26), 2: (27, 28), 6: (23, 27), 7: (24, 25), 11: (24, 26)},
    "arms": {0: (16, 17), 1: (17, 18), 2: (17, 18), 3: (16, 17), 6: (14, 15), 7: (14, 15), 8: (17, 18)},
    "feet": None,    # the whole foot rises
}


def drop_rows(pic, columns, rows):
    """The picture with `rows` taken out of the given columns, what lies below
    them moving up and white coming in at the bottom."""
    out = pic.copy()
    kept = [y for y in range(pic.h) if y not in rows]
    for x in columns:
        col = [pic.get(x, y) for y in kept] + [WHITE] * len(rows)
        for y, c in enumerate(col):
            out.put(x, y, c)
    return out


def front_step(category, v, step, still):
    if still.rows() != still.mirrored().rows():
        raise ValueError("front %s %02d is not symmetric" % (category, v))
    rows = FRONT_DROPPED_ROWS[category]
    rows = tuple(range(LIFT)) if rows is None else rows[v]
    if category == "arms":
        if len(rows) != SWING:
            raise ValueError("front arms %02d: %d rows dropped, expected %d" % (v, len(rows), SWING))
        columns = range(16, 32)      # the arm opposite the lifted leg
    else:
        if len(rows) != LIFT:
            raise ValueError("front %s %02d: %d rows dropped, expected %d" % (category, v, len(rows), LIFT))
        columns = range(0, 16)
    a = drop_rows(still, columns, rows)
    return a if step == "A" else a.mirrored()


# ---------------------------------------------------------------- side legs

# Left edge of each leg of width 4 from under the hips down, rows 23-28: the
# legs part on row 24 and come down straight from row 25, where boots begin,
# over the heel of a shoe drawn STRIDE pixels out from its still place.
STILL_HEELS = (11, 17)
BACK_LEG = {23: 12, 24: 11, **{y: STILL_HEELS[0] - STRIDE for y in range(25, 29)}}
FRONT_LEG = {23: 16, 24: 17, **{y: STILL_HEELS[1] + STRIDE for y in range(25, 29)}}


def leg_spans(v, forward, near):
    """{row: (x0, x1)} of one leg of the legs variant v in the stride; the near
    leg's thigh is a pixel wider on the inner side, in front of the far one."""
    spans = {}
    for y, x0 in (FRONT_LEG if forward else BACK_LEG).items():
        x1 = x0 + 3
        if near and y == 24:
            x0, x1 = (x0 - 1, x1) if forward else (x0, x1 + 1)
        if v == 7:                                   # thin legs
            x0, x1 = (x0, x1 - 1) if forward else (x0 + 1, x1)
        if v == 11:                                  # flared at the bottom
            out = {25: 1, 26: 1, 27: 1, 28: 2}.get(y, 0)
            x0, x1 = (x0, x1 + out) if forward else (x0 - out, x1)
        spans[y] = (x0, x1)
    return spans


def span_mask(spans):
    return {(x, y) for y, (x0, x1) in spans.items() for x in range(x0, x1 + 1)}


HIPS = {   # rows 21-23 under the torso, as in the still pictures
    0: (12, 19), 1: (11, 20), 2: (12, 19), 6: (12, 19), 7: (13, 18), 11: (12, 19)}


def side_stride_legs(v, step):
    near_forward = step == "A"
    x0, x1 = HIPS[v]
    hips = {(x, y) for x in range(x0, x1 + 1) for y in (21, 22, 23)}
    near = leg_spans(v, near_forward, True)
    far = leg_spans(v, not near_forward, False)
    inner_edge = [(15, 22), (16, 23)] if near_forward else [(16, 22), (15, 23)]
    p = Pic().shape(span_mask(far) | span_mask(near) | hips, LGREY).pts(inner_edge)
    if v == 1:                                       # shorts down to a hem on row 24
        p.shape(hips | {(x, 24) for x in range(x0 - 1, x1 + 2)}, LGREY)
        p.pts([(x, 24) for x in range(x0 - 1, x1 + 2)])
        p.pts(inner_edge)
    if v == 6:                                       # a belt and straps over the knees
        p.pts([(x, 22) for x in range(x0, x1 + 1)])
        for spans in (far, near):
            p.pts([(x, 26) for x in range(spans[26][0], spans[26][1] + 1)])
    if v == 2:                                       # a skirt to row 26; the near leg pushes its pleat out
        skirt = {(x, y) for y, (a, b) in
                 {21: (12, 19), 22: (12, 20), 23: (11, 20), 24: (11, 21), 25: (10, 21), 26: (10, 21)}.items()
                 for x in range(a, b + 1)}
        p.shape(skirt, LGREY)
        p.pts([(x, 26) for x in range(10, 22)])
        back, front = [(14, 23), (14, 24), (14, 25)], [(17, 23), (17, 24), (17, 25)]
        if near_forward:
            front = [(17, 23), (18, 24), (18, 25)]
        else:
            back = [(14, 23), (13, 24), (13, 25)]
        p.pts(back + front)
    return p


def side_stride_feet(feet_map):
    """Both shoes of the side feet map, STRIDE pixels out from their still
    heels, under the legs of the stride; the same in both steps."""
    p = Pic()
    for heel in (STILL_HEELS[0] - STRIDE, STILL_HEELS[1] + STRIDE):
        p.drawmap(feet_map, heel, 25)
    return p


# ---------------------------------------------------------------- side arms

SIDE_SWING = {"A": -1, "B": 2}     # how far the fist moves: back in step A, forward in step B


def side_swing_arm(still, step):
    """The arm turned about the shoulder: rows below row 13 move sideways by a
    share of the swing that grows to all of it at the wrist (row 19), so the
    fist keeps its shape.  The outline is drawn again round the moved shape;
    the marks inside (sleeves, bracers, fingers) move with their rows."""
    k = SIDE_SWING[step]

    def moved(pts):
        out = set()
        for x, y in pts:
            dx = 0 if y <= 13 else int(k * min(y - 13, 6) / 6 + (0.5 if k > 0 else -0.5))
            out.add((x + dx, y))
        return out

    m = still.mask()
    marks = {q for q in m - border(m) if still.get(*q) == BLACK}
    shape = moved(m)
    return Pic().shape(shape, LGREY).pts(moved(marks))
