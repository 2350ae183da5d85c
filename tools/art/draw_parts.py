#!/usr/bin/env python3
"""Draws the built-in part set and writes it to data/parts/<view>-<category>/<vv>.xpm,
with the walking poses of the legs, feet and arms beside the still pictures
(<vv>-stepA.xpm, <vv>-stepB.xpm; see poses.py).

Every variant is drawn on the body template of data/parts/template.txt; the
constants below are that template.

Usage: python3 tools/art/draw_parts.py [--check] [data-dir]
  --check  write nothing; exit 1 if a file differs from the drawing
"""

import os
import sys

sys.dont_write_bytecode = True        # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import (BLACK, LGREY, YELLOW, KHAKI, PGREEN, DGREY, BROWN, GREY, PCYAN, Pic, rect, ell, rrect,
                    poly, spans, frame_shape, sym, below, border, xpm_text)
import poses

CATEGORIES = ["head", "face", "arms", "feet", "torso", "legs", "hair", "helmets", "shields", "weapons"]
VIEWS = ["front", "side"]
BLANK = {
    "head": [], "face": [],
    "arms": [4, 5, 9, 10, 11],
    "feet": [2, 3, 4, 5, 8, 9, 10],
    "torso": [4, 5, 10, 11],
    "legs": [3, 4, 5, 8, 9, 10],
    "hair": [0, 10, 11],
    "helmets": [0, 6, 7, 8, 9, 10, 11],
    "shields": [0, 5, 6, 7, 8, 9, 10, 11],
    "weapons": [0, 7, 8, 9, 10, 11],
}

# Body template (see data/parts/template.txt).  Front view: the figure is
# symmetric about the line between columns 15 and 16.
F_WEAPON_GRIP = (9.0, 21.0)     # centre of the viewer's-left hand, x 7-11, y 19-22
S_WEAPON_GRIP = (19.5, 21.0)    # centre of the side fist, x 17-21, y 19-22

L = LGREY


def outlined(p, m, fill=L, line=BLACK):
    return p.shape(m, fill, line)


# ================================================================ heads

def head_front_mask(v):
    base = ell(10, 3, 21, 12)
    if v == 0:                                   # round
        return base
    if v == 1:                                   # square
        return rrect(10, 3, 21, 12, 2)
    if v == 2:                                   # long
        return ell(11, 2, 20, 12)
    if v == 3:                                   # broad and flat
        return ell(9, 4, 22, 12) | rrect(10, 6, 21, 12, 3, "bl br")
    if v == 4:                                   # round ears
        return base | sym(ell(8, 6, 11, 9))
    if v == 5:                                   # pointed chin
        return below(ell(10, 3, 21, 14), 9) | poly([(10.6, 9), (21.4, 9), (17.2, 13), (14.8, 13)])
    if v == 6:                                   # pointed ears
        return base | sym(poly([(11, 5), (6, 1.5), (8, 7), (11, 10)]))
    if v == 7:                                   # big ears
        return base | sym(ell(6, 4, 10, 10))
    if v == 8:                                   # heavy jaw
        return poly([(11.5, 3), (20.5, 3), (22, 6), (23, 10.5), (20.5, 13), (11.5, 13), (9, 10.5), (10, 6)])
    if v == 9:                                   # big cranium, small chin
        return ell(9, 2, 22, 10) | ell(12, 6, 19, 12)
    if v == 10:                                  # angular
        return poly([(10, 6), (13, 3), (19, 3), (22, 6), (22, 10), (19, 13), (13, 13), (10, 10)])
    if v == 11:                                  # chubby cheeks
        return ell(10, 3, 21, 11) | sym(ell(9, 7, 14, 12)) | rect(13, 11, 18, 12)
    raise ValueError(v)


def head_front(v):
    p = Pic()
    m = head_front_mask(v)
    outlined(p, m)
    if v == 4:
        p.pts([(9, 7), (9, 8), (22, 7), (22, 8)])
    if v == 6:
        p.pts([(8, 4), (9, 5), (10, 6), (23, 4), (22, 5), (21, 6)])
    if v == 7:
        p.pts([(8, 6), (8, 7), (8, 8), (9, 9), (23, 6), (23, 7), (23, 8), (22, 9)])
    return p


SIDE_HEADS = {
    # rows of (x0, x1) from the given top row; facing right, nose at x 21
    0: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (12, 20), (13, 19), (14, 18)]),
    1: (3, [(12, 19), (11, 20), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (11, 20), (11, 20), (12, 19)]),
    2: (2, [(14, 18), (13, 19), (12, 20), (12, 20), (12, 20), (12, 21), (12, 21), (12, 20), (12, 20),
            (13, 19), (14, 18)]),
    3: (4, [(13, 19), (11, 20), (10, 21), (10, 22), (10, 22), (10, 21), (10, 21), (11, 20), (13, 18)]),
    4: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (12, 20), (13, 19), (14, 18)]),
    5: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (13, 20), (15, 20), (17, 19)]),
    6: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (12, 20), (13, 19), (14, 18)]),
    7: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 20), (12, 20), (13, 19), (14, 18)]),
    8: (3, [(13, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 21), (11, 21), (12, 21), (13, 20)]),
    9: (2, [(12, 18), (10, 20), (10, 21), (10, 21), (10, 21), (10, 22), (10, 22), (11, 20), (13, 20),
            (14, 19), (15, 18)]),
    10: (3, [(14, 19), (13, 20), (12, 20), (11, 20), (11, 21), (11, 21), (11, 20), (12, 20), (13, 19), (14, 18)]),
    11: (3, [(14, 18), (12, 19), (11, 20), (11, 20), (11, 21), (11, 21), (11, 21), (11, 21), (12, 20), (13, 19)]),
}


def head_side_mask(v):
    top, runs = SIDE_HEADS[v]
    m = spans(top, runs)
    if v == 6:                                   # pointed ear sticking out at the back
        m |= {(11, 4), (10, 3), (11, 3)}
    return m


def head_side(v):
    p = Pic()
    outlined(p, head_side_mask(v))
    ear = [(14, 6), (15, 6), (13, 7), (13, 8), (14, 9), (15, 9)]
    if v == 4:
        ear = [(13, 6), (14, 6), (15, 6), (12, 7), (12, 8), (13, 9), (14, 9), (15, 9), (14, 7), (14, 8)]
    elif v == 6:
        ear = [(12, 4), (12, 5), (13, 6), (13, 7), (13, 8), (14, 9), (15, 9), (15, 8)]
    elif v == 7:
        ear = [(13, 5), (14, 5), (15, 5), (12, 6), (12, 7), (12, 8), (12, 9), (13, 10), (14, 10), (15, 10),
               (16, 6), (16, 9), (14, 7), (14, 8)]
    elif v == 3:
        ear = [(14, 6), (15, 6), (13, 7), (13, 8), (14, 9), (15, 9)]
    p.pts(ear)
    if v == 11:
        p.pts([(18, 11), (19, 10)])
    if v == 10:
        p.pts([(17, 9), (18, 10)])
    if v == 8:
        p.pts([(15, 11), (16, 12)])
    return p


# ================================================================ faces

FACE_FRONT = [
    # columns x 12-19, rows y 5-10
    ["        ", " #    # ", " #    # ", "        ", "  #  #  ", "   ##   "],    # dots, smile
    ["        ", " ##  ## ", " ##  ## ", "        ", "        ", "  ####  "],    # big eyes
    ["        ", " #    # ", "# #  # #", "        ", "  ####  ", "   ##   "],    # laughing
    ["##    ##", "  #  #  ", " #    # ", "        ", "   ##   ", "  #  #  "],    # angry
    ["###  ###", "# #  # #", "###  ###", "   ##   ", "  #  #  ", "   ##   "],    # surprised
    ["        ", "        ", " ##  ## ", "        ", "        ", "   ##   "],    # sleepy
    ["        ", " #      ", " #   ## ", "        ", "      # ", "  ####  "],    # wink
    ["########", "#  ##  #", " ##  ## ", "        ", "        ", "  ####  "],    # glasses
    ["########", "###   # ", " #    # ", "        ", "      # ", "  ####  "],    # eye patch
    ["        ", " #    # ", " #    # ", "  ####  ", " ###### ", " #    # "],    # moustache
    ["        ", " #    # ", " #    # ", "        ", " ###### ", "  #  #  "],    # toothy grin
    ["# #  # #", " #    # ", "# #  # #", "        ", "   ##   ", "   ##   "],    # dizzy
]

FACE_SIDE = [
    # columns x 15-21, rows y 5-10
    ["       ", "   #   ", "   #   ", "       ", "    #  ", "  ##   "],
    ["       ", "  ##   ", "  ##   ", "       ", "       ", "  ###  "],
    ["       ", "   #   ", "  # #  ", "       ", "  ###  ", "   #   "],
    ["  ###  ", "    #  ", "   #   ", "       ", "   #   ", "  # #  "],
    ["  ###  ", "  # #  ", "  ###  ", "       ", "   ##  ", "   ##  "],
    ["       ", "       ", "  ##   ", "       ", "       ", "   ##  "],
    ["       ", "       ", "  ##   ", "       ", "    #  ", "  ##   "],
    ["#####  ", "   # # ", "   ##  ", "       ", "       ", "  ###  "],
    ["#####  ", "  ###  ", "   #   ", "       ", "    #  ", "  ##   "],
    ["       ", "   #   ", "   #   ", "  #### ", "  ##   ", "  #    "],
    ["       ", "   #   ", "   #   ", "       ", "  #### ", "   #   "],
    ["  # #  ", "   #   ", "  # #  ", "       ", "   ##  ", "   ##  "],
]


def face_front(v):
    return Pic().stamp(FACE_FRONT[v], 12, 5)


def face_side(v):
    return Pic().stamp(FACE_SIDE[v], 15, 5)


# ================================================================ arms

ARMS_FRONT = {
    # the viewer's-left arm from x 3, y 10; shoulder at x 7-11, hand at x 7-11, y 19-22
    0: ["    ",
        "    ",
        "     xxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    x###x",
        "    xxxxx",
        "    xxxxx",
        "     xxx"],
    1: ["    ",
        "    ",
        "    xxxxxx",
        "   xxxxxxx",
        "   xxxxxxx",
        "   x#####x",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    x###x",
        "    xxxxx",
        "    xxxxx",
        "     xxx"],
    2: ["    ",
        "    ",
        "    xxxxx",
        "   xxxxxxx",
        "   xxxxxxx",
        "   xx#xxxx",
        "    x#xxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "   xx###x",
        "   xxxxxx",
        "   xxxxxx",
        "    xxxx"],
    3: ["  xxxxx",
        " xxxxxxxx",
        "xxxxxxxxx",
        "x#xxxx#xx",
        "xxxxxxxxx",
        " x#####x",
        "    xxxxx",
        "    xxxxx",
        "   xxxxxx",
        "   x####x",
        "   xxxxxx",
        "    xxxxx",
        "    xxxxx",
        "     xxx"],
    6: ["    ",
        "    ",
        "     xxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "   xxxxxx",
        "  xxxxxxx",
        "  x######",
        "    xxxxx",
        "    x#x#x",
        "    xxxxx",
        "     xxx"],
    7: ["    ",
        "    ",
        "      xxx",
        "     xxxx",
        "     xxxx",
        "     xxxx",
        "     xxxx",
        "     xxxx",
        "     xxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "    xxxxx",
        "     xxx"],
    8: ["    ",
        "   xxxxx",
        "  xxxxxxx",
        " xxxxxxxx",
        " xx#xxxxx",
        " xxx#xxxx",
        "  x####x",
        "     xxxx",
        "     xxxx",
        "     xxxx",
        "    x###x",
        "    xxxxx",
        "    xxxxx",
        "     xxx"],
}


def arm_front_left(v):
    """The viewer's-left arm (the weapon hand); the other arm is its mirror."""
    return Pic().drawmap(ARMS_FRONT[v], 3, 10)


def arm_front(v):
    left = arm_front_left(v)
    return left.copy().over(left.mirrored())


ARMS_SIDE = {
    # facing right, from x 11, y 10: the arm hangs a little forward and the
    # fist at x 17-21, y 19-22 holds the weapon
    0: ["",
        "",
        "    xxx",
        "   xxxx",
        "   xxxx",
        "   xxxxx",
        "    xxxx",
        "    xxxxx",
        "     xxxxx",
        "     x#xxxx",
        "      #xxxx",
        "      xxxxx",
        "       xxx"],
    1: ["",
        "",
        "   xxxxx",
        "  xxxxxxx",
        "  xxxxxxx",
        "   ####xx",
        "    xxxx",
        "    xxxxx",
        "     xxxxx",
        "     x#xxxx",
        "      #xxxx",
        "      xxxxx",
        "       xxx"],
    2: ["",
        "",
        "   xxxx",
        "  xxxxxx",
        "  xxxxxx",
        "  xxx#xxx",
        "   xx#xx",
        "    xxxxx",
        "     xxxxx",
        "     x#xxxx",
        "     x#xxxx",
        "      xxxxx",
        "       xxx"],
    3: ["",
        "  xxxxx",
        " xxxxxxxx",
        " xxxxxxxx",
        " x#xxxx#x",
        "  xxxxxx",
        "    xxxx",
        "   xxxxxx",
        "   x####x",
        "     x#xxxx",
        "      #xxxx",
        "      xxxxx",
        "       xxx"],
    6: ["",
        "",
        "    xxx",
        "   xxxx",
        "   xxxx",
        "   xxxxx",
        "   xxxxxx",
        "   xxxxxxx",
        "    x#####",
        "     xxxxxx",
        "      x#x#x",
        "      xxxxx",
        "       xxx"],
    7: ["",
        "",
        "    xxx",
        "    xxx",
        "    xxx",
        "    xxxx",
        "     xxx",
        "     xxxx",
        "      xxx",
        "      xxxxx",
        "      xxxxx",
        "      xxxxx",
        "       xxx"],
    8: ["",
        "  xxxxx",
        " xxxxxxx",
        " xx#xxxx",
        " xxx#xxx",
        "  xxxxx",
        "    xxx",
        "    xxxx",
        "     xxx",
        "     x#xxxx",
        "      #xxxx",
        "      xxxxx",
        "       xxx"],
}


def arm_side(v):
    return Pic().drawmap(ARMS_SIDE[v], 11, 10)


# ================================================================ legs and feet

LEGS_FRONT = {
    # left halves from x 9, y 21; legs at x 11-14 and x 17-20 end on row 28
    0: ["  xxxxx", "  xxxx#", "  xxxx ", "  xxxx ", "  xxxx ", "  xxxx ", "  xxxx ", "  xxxx "],
    1: [" xxxxxx", " xxxxxx", " xxxxx#", " #####.", "  xxxx ", "  xxxx ", "  xxxx ", "  xxxx "],
    2: ["  xxxxx", "  xx#xx", " xxx#xx", " xxx#xx", "xxxx#xx", "x######", "  xxxx ", "  xxxx "],
    6: ["  xxxxx", "  xxxx#", "  xxxx ", " xxxxx ", " xxxxx ", "  x##x ", "  xxxx ", "  xxxx "],
    7: ["   xxxx", "   xxx#", "   xxx ", "   xxx ", "   xxx ", "   xxx ", "   xxx ", "   xxx "],
    11: ["  xxxxx", "  xxxx#", "  xxxx ", "  xxxx ", " xxxxx ", " xxxxx ", "xxxxxx ", "xxxxxx "],
}


def legs_front(v):
    return Pic().drawmap(sym_rows(LEGS_FRONT[v]), 9, 21)


FEET_FRONT = {
    # left halves from x 7, y 25; the shoe sits under the leg, toes outward
    0: ["", "", "", "   xxxxx ", "  xxxxxx ", "  xxxxxx ", "  xxxxxx "],
    1: ["   xxxxx ", "   xxxxx ", "   x###x ", "   xxxxx ", "  xxxxxx ", "  xxxxxx ", "  xxxxxx "],
    6: ["", "", "", "x  xxxxx ", "xxxxxxxx ", " xxxxxxx ", "  xxxxxx "],
    7: ["", "", "", "   xxxxx ", "   xxxxx ", "  x###xx ", "  xxxxxx "],
    11: ["", "", "   xxxxx ", "   xxxxx ", "  x####x ", " xxxxxxx ", "xxxxxxxx "],
}


def feet_front(v):
    return Pic().drawmap(sym_rows(FEET_FRONT[v]), 7, 25)


LEGS_SIDE = {
    # facing right, from x 9, y 21: the back leg ends at x 11-14, the front leg at x 17-20
    0: ["   xxxxxxxx", "   xxxxxxxx", "   xxxxxxxx", "   xxx#xxxx", "   xxx#xxxx", "  xxxx  xxxx",
        "  xxxx  xxxx", "  xxxx  xxxx"],
    1: ["  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxx#xxxx", "  ##########", "   xxxx xxxx", "  xxxx  xxxx",
        "  xxxx  xxxx", "  xxxx  xxxx"],
    2: ["   xxxxxxxx", "   xxxxxxxxx", "  xxx#xx#xxx", "  xxx#xx#xxxx", " xxxx#xx#xxxx", " ############",
        "  xxxx  xxxx", "  xxxx  xxxx"],
    6: ["   xxxxxxxx", "   ########", "   xxxxxxxx", "   xxx#xxxxx", "   xxx#xxxxx", "  x##x  x##x",
        "  xxxx  xxxx", "  xxxx  xxxx"],
    7: ["    xxxxxx", "    xxxxxx", "    xxxxxx", "    xx#xxx", "    xx#xxx", "   xxx  xxx",
        "   xxx  xxx", "   xxx  xxx"],
    11: ["   xxxxxxxx", "   xxxxxxxx", "   xxxxxxxx", "   xxx#xxxx", "  xxxx#xxxxx", " xxxxx  xxxxx",
         " xxxxx  xxxxx", "xxxxxx  xxxxxx"],
}


def legs_side(v):
    return Pic().drawmap(LEGS_SIDE[v], 9, 21)


FEET_SIDE = {
    # one shoe, facing right, from its heel column; rows from y 25
    0: ["", "", "", "xxxx", "xxxxx", "xxxxxx", "xxxxxx"],
    1: ["xxxxx", "xxxxx", "x###x", "xxxxx", "xxxxxx", "xxxxxxx", "xxxxxxx"],
    6: ["", "", "", "xxxx", "xxxxx  x", "xxxxxxxx", "xxxxxxx"],
    7: ["", "", "", "", "xxxx", "xx#xxx", "######"],
    11: ["", "", "xxxx", "xxxx", "x###x", "xxxxx#x", "xxxxxxx"],
}


def feet_side(v):
    p = Pic()
    for heel in (11, 17):
        p.drawmap(FEET_SIDE[v], heel, 25)
    return p


# ================================================================ torso

def sym_rows(half):
    """Full rows from left halves: each row is mirrored about its last column."""
    return [h + h[::-1] for h in half]


TORSO_FRONT = {
    # left halves from x 9, y 12; the right half is the mirror image
    0: ["   xxxx", "  xxx#x", "  xxxx#", "  xxxxx", "  xxxxx", "  xxxxx", "  xxxxx", "  xxxxx",
        "  xxxxx", "  xxxxx"],
    1: ["   xxxx", "  xxx#x", "  xxxx#", "  xxxxx", "  xxxxx", "  xxxxx", "  #####", "  ####o",
        " xxxxxx", " xxxxxx", "xxx#xxx", "xxxxxxx"],
    2: ["  xxxxx", " xxxxxx", " xxxxxx", " x#xxxx", " xx#xxx", " xxx###", "  xxxxx", "  x####",
        "  xx#xx", "  xxxxx"],
    3: ["    xxx", "   x#xx", "  xxx#x", "  xxxx#", "  xxxxx", "  xxxxx", "  #####", "  xxxxx",
        " xxxxxx", " xxxxxx", " xxxxxx", "xxxxxxx", "xxxxxxx"],
    6: ["   xxxx", "  xxx#x", "  xx#x#", "  xx#xx", "  xx#xx", "  xx#xx", "  xx#xx", "  xx#xx",
        "  xx##x", "  xxxxx"],
    7: ["   xxxx", "  xxx#x", "  xxxx#", " xxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx",
        "xxxxxxx", " xxxxxx", "  xxxxx"],
    8: [" xxxxxx", " xxxxxx", " xxxx#x", "  x#xx#", "  xx###", "   xxxx", "   xx#x", "   xxxx",
        "   xx#x", "   xxxx"],
    9: ["  x#xxx", "  x#xxx", "  xx#xx", "  xxx#x", "  xxxxx", "  xxxxx", "  x#xxx", "  xxxxx",
        "  xxxxx", "  ##xxx", "  xxxxx", "  xxxxx", "  xxxxx"],
}


def torso_front(v):
    p = Pic().drawmap(sym_rows(TORSO_FRONT[v]), 9, 12)
    if v == 1:                                   # pleats of the skirt
        p.pts([(12, 21), (19, 21)])
    if v == 3:                                   # front seam below the rope belt
        p.pts([(15, 19), (15, 20), (15, 21), (15, 22), (15, 23)])
        p.pts([(16, 19), (16, 20)])
    if v == 6:                                   # buttons of the shirt under the vest
        p.pts([(15, 16), (15, 18), (15, 20)])
    if v == 7:                                   # navel
        p.pts([(15, 18)])
    if v == 9:                                   # the coat closes on one side, with buttons
        p.pts([(15, 16), (15, 17), (15, 18), (15, 19), (15, 20), (15, 21), (15, 22), (15, 23)])
        p.pts([(17, 17), (17, 20)])
        p.put(16, 24, BLACK)
    return p


TORSO_SIDE = {
    # facing right, from x 9, y 12; the body is x 11-20
    0: ["   xxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx",
        "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx"],
    1: ["   xxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx",
        "  ##########", "  ##########", "  xxxxxxxxxx", " xxxxxxxxxxx", " xx#xxxxxxxxx", " xxxxxxxxxxxx"],
    2: ["   xxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxxx", "  xxxxxx#xxxx", "  xxxxxxx#xxx", "  xxxxxxxx#xx",
        "  xxxxxxxxxx", "  ##########", "  xxxxx#xxxx", "  xxxxxxxxxx"],
    3: ["    xxxxxx", "   xxxxxxxx", "  xxxxxx#xxx", "  xxxxxxx#xx", "  xxxxxxxxxx", "  xxxxxxxxxx",
        "  ##########", "  xxxxxxxxxx", "  xxxxxxxxxxx", " xxxxxxxxxxxx", " xxxxxxxxxxxx", "xxxxxxxxxxxxx",
        "xxxxxxxxxxxxx"],
    6: ["   xxxxxxxx", "  xxxxxxxxxx", "  xxxxxxx##x", "  xxxxxxx#xx", "  xxxxxxx#xx", "  xxxxxxx#xx",
        "  xxxxxxx#xx", "  xxxxxxx#xx", "  xxxxxxx#xx", "  xxxxxxxxxx"],
    7: ["   xxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxxx", "  xxxxxxxxxxxx", "  xxxxxxxxxxxxx", "  xxxxxxxxxxxxx",
        "  xxxxxxxxxxxxx", "  xxxxxxxxxxx#x", "  xxxxxxxxxxxx", "  xxxxxxxxxx"],
    8: [" xxxxxxxxxxx", " xxxxxxxxxxx", " xxxxxxxxxxx", " xxxxxxx##xx", "  xxxxxxxxx", "  xxxxxxxxx",
        "   xxxxxx#x", "   xxxxxxxx", "   xxxxxx#x", "   xxxxxxxx"],
    9: ["   xxxxxxxx", "  xxxxxxxx#x", "  xxxxxxxxx#", "  xxxxxxxxxx", "  xxxxxxxxxx", "  xxxxxxxxxx",
        "  xxxxxxxxxx", "  xxxxxxxxxx", " xxxxxxxxxxx", " xxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx",
        "xxxxxxxxxxxx"],
}


def torso_side(v):
    p = Pic().drawmap(TORSO_SIDE[v], 9, 12)
    if v == 9:                                   # the coat's front edge and its tail
        p.pts([(19, 15), (19, 16), (19, 17), (19, 18), (19, 19), (19, 20), (19, 21), (19, 22), (19, 23)])
        p.pts([(12, 22), (12, 23)])
    return p


# ================================================================ hair

def strands(p, m):
    """Short black curls scattered in light grey hair, so it does not read as skin."""
    inner = m - border(m)
    for x, y in sorted(inner):
        if (x + 3 * y) % 7 == 0 and y % 2 == 1 and (x + 1, y - 1) in inner:
            p.put(x, y, BLACK)
            p.put(x + 1, y - 1, BLACK)


def hair_front(v):
    p = Pic()
    cap = below(ell(8, 0, 23, 15), 9)           # covers x 8-23 from y 0 down to y 9
    if v == 1:                                   # short, yellow
        outlined(p, cap, YELLOW)
        p.pts([(12, 1), (13, 2), (18, 1), (19, 2)])
    elif v == 2:                                 # long, black with grey strands
        outlined(p, ell(8, 0, 23, 15) | rrect(7, 7, 24, 17, 2, "bl br"), BLACK)
        p.pts([(9, 9), (9, 10), (9, 11), (9, 12), (22, 9), (22, 10), (22, 11), (22, 12),
               (13, 2), (14, 1), (17, 1), (18, 2)], L)
    elif v == 3:                                 # spiky, yellow
        spikes = poly([(8, 9), (7, 3), (10, 4), (10, -.5), (13, 2.5), (15.5, -1), (18, 2.5), (21, -.5),
                       (21, 4), (24, 3), (23, 9)])
        outlined(p, spikes | below(ell(8, 1, 23, 15), 9), YELLOW)
    elif v == 4:                                 # ponytail, light grey
        tail = spans(3, [(21, 24), (21, 25), (22, 26), (23, 26), (23, 27), (23, 27), (23, 27), (23, 27),
                         (23, 27), (23, 26), (24, 26), (24, 25)])
        outlined(p, tail | cap, L)
        strands(p, cap | tail)
        p.pts([(23, 6), (24, 6), (25, 6)])
    elif v == 5:                                 # two braids, yellow
        braid = rect(7, 8, 9, 16)
        outlined(p, sym(braid) | cap, YELLOW)
        for y in (10, 12, 14):
            p.pts([(7, y), (8, y), (9, y), (22, y), (23, y), (24, y)])
        p.pts([(8, 17), (23, 17), (7, 17), (9, 17), (22, 17), (24, 17)])
        p.fill({(8, 17), (23, 17)}, YELLOW)
        p.pts([(7, 18), (8, 18), (9, 18), (22, 18), (23, 18), (24, 18)])
        p.pts([(7, 17), (9, 17), (22, 17), (24, 17)])
    elif v == 6:                                 # curly and big, black
        cloud = set()
        for cx, cy in [(9, 3), (15.5, 1.5), (22, 3), (7.5, 7.5), (23.5, 7.5), (12, 2), (19, 2), (8, 11), (23, 11)]:
            cloud |= ell(int(cx - 3), int(cy - 3), int(cx + 3), int(cy + 3))
        cloud |= rect(9, 3, 22, 11)
        outlined(p, cloud, BLACK)
        p.pts([(8, 5), (9, 6), (22, 6), (23, 5), (12, 2), (15, 1), (19, 2), (7, 9), (24, 9), (8, 12), (23, 12)], L)
    elif v == 7:                                 # bun on top, light grey
        hair = below(ell(8, 1, 23, 16), 9)
        outlined(p, hair, L)
        strands(p, hair)
        outlined(p, ell(12, 0, 19, 4), L)
        p.pts([(14, 2), (15, 2), (16, 2), (17, 2)])
    elif v == 8:                                 # bowl cut, black
        outlined(p, rrect(8, 1, 23, 8, 3, "tl tr") | rect(8, 8, 9, 9) | rect(22, 8, 23, 9), BLACK)
        p.pts([(x, 2) for x in range(12, 20)], L)
    elif v == 9:                                 # swept to one side, yellow
        swoop = poly([(8, 9), (6, 5), (8, 1), (14, -.5), (22, 0), (25, 2), (23, 4), (23, 9)])
        outlined(p, swoop | cap, YELLOW)
        p.pts([(9, 2), (10, 2), (11, 1), (20, 2), (21, 3)])
    else:
        raise ValueError(v)
    return p


SIDE_CAP = [(13, 17), (11, 19), (10, 20), (9, 21), (9, 21), (9, 20), (9, 13), (9, 12), (9, 12), (9, 12),
            (10, 12)]


def hair_side(v):
    """Side hair lies over the head: it covers the crown and the back of the
    head down to the ear and ends above the eye (row 5 at the front)."""
    p = Pic()
    cap = spans(0, SIDE_CAP)
    if v == 1:                                   # short
        outlined(p, cap, YELLOW)
        p.pts([(15, 2), (16, 3), (12, 3), (11, 4)])
    elif v == 2:                                 # long
        hair = cap | spans(6, [(8, 13)] + [(8, 12)] * 9 + [(9, 12)])
        outlined(p, hair, BLACK)
        p.pts([(10, y) for y in range(8, 15)] + [(14, 1), (16, 2), (17, 2)], L)
    elif v == 3:                                 # spiky
        hair = spans(0, [[(10, 10), (14, 15), (19, 19)], [(10, 11), (13, 16), (18, 20)], (9, 21), (7, 22),
                         (5, 21), (8, 20), (8, 13), (6, 12), (5, 12), (8, 12), (10, 12)])
        outlined(p, hair, YELLOW)
    elif v == 4:                                 # ponytail
        tail = spans(3, [(7, 9), (6, 9), (5, 8), (5, 8), (5, 8), (5, 8), (5, 8), (5, 8), (5, 8), (6, 8),
                         (6, 8), (6, 7)])
        outlined(p, tail | cap, L)
        strands(p, cap | tail)
        p.pts([(6, 6), (7, 6), (8, 6)])
    elif v == 5:                                 # braid
        outlined(p, cap | spans(10, [(10, 12)] * 8), YELLOW)
        for y in (12, 14, 16):
            p.pts([(10, y), (11, y), (12, y)])
        p.pts([(11, 18)])
        p.pts([(15, 2), (16, 3)])
    elif v == 6:                                 # curly
        hair = spans(0, [(10, 18), (8, 20), (7, 21), (6, 22), (6, 22), (6, 20), (6, 14), (6, 13), (6, 12),
                         (6, 12), (7, 12), (8, 11)])
        outlined(p, hair, BLACK)
        p.pts([(11, 1), (16, 1), (19, 3), (8, 4), (13, 3), (9, 8), (7, 6), (10, 10), (15, 4)], L)
    elif v == 7:                                 # bun
        outlined(p, cap, L)
        strands(p, cap)
        outlined(p, ell(6, 0, 11, 5), L)
        p.pts([(8, 2), (9, 3)])
    elif v == 8:                                 # bowl cut
        outlined(p, spans(0, [(12, 17), (10, 19), (9, 20), (9, 21), (9, 21), (9, 21), (9, 13), (9, 12),
                              (9, 12)]), BLACK)
        p.pts([(x, 2) for x in range(12, 18)], L)
    elif v == 9:                                 # swept forward
        outlined(p, cap | spans(0, [(12, 20), (10, 22), (9, 23), (9, 23), (9, 21)]), YELLOW)
        p.pts([(14, 1), (15, 1), (17, 2), (18, 2), (20, 3)])
    else:
        raise ValueError(v)
    return p


# ================================================================ helmets
# Front helmets lie under the head in the front view (they show above and beside
# it) and over it in the back view.

def mail(p, m):
    """Rings of mail: a pattern of black dots inside the shape."""
    inner = m - border(m)
    for x, y in inner:
        if y % 2 == 0 and (x + y // 2) % 2 == 0:
            p.put(x, y, BLACK)


def helmet_front(v):
    p = Pic()
    dome = below(ell(8, 0, 23, 16), 7)
    if v == 1:                                   # round helmet with brim and cheek guards
        outlined(p, dome | rect(7, 5, 24, 7) | sym(rect(7, 5, 9, 11)), KHAKI)
        p.pts([(x, 4) for x in range(9, 23)])
        p.pts([(12, 2), (19, 2)])
    elif v == 2:                                 # horned
        horn = poly([(10, 4), (7, 3), (4.5, -.5), (4, 3), (6, 6), (10, 7)])
        outlined(p, sym(horn), L)
        outlined(p, dome, KHAKI)
        outlined(p, rect(8, 5, 23, 7), KHAKI)
        p.pts([(15, 0), (16, 0), (15, 1), (16, 1), (15, 2), (16, 2)])
        # horns are ivory in black outline, keep them in the helmet colours
        for x, y in p.mask():
            if p.get(x, y) == L:
                p.put(x, y, KHAKI)
        p.pts([(6, 3), (7, 4), (25, 3), (24, 4)])
    elif v == 3:                                 # mail hood down to the shoulders
        hood = below(ell(7, 0, 24, 18), 12) | spans(13, [(7, 24), (8, 23)])
        outlined(p, hood, KHAKI)
        mail(p, hood)
    elif v == 4:                                 # crown
        crown = poly([(9, 7), (9, 0), (11.5, 3), (14, -.5), (15.5, 2), (16.5, 2), (18, -.5), (20.5, 3), (23, 0), (23, 7)])
        outlined(p, crown | rect(9, 4, 22, 7), KHAKI)
        p.pts([(x, 5) for x in range(9, 23)])
        p.pts([(11, 6), (15, 6), (16, 6), (20, 6)])
    elif v == 5:                                 # wide-brimmed hat
        outlined(p, rrect(10, 0, 21, 5, 2, "tl tr"), KHAKI)
        outlined(p, rrect(3, 4, 28, 7, 2), KHAKI)
        p.pts([(x, 3) for x in range(11, 21)])
    else:
        raise ValueError(v)
    return p


def helmet_side(v):
    p = Pic()
    dome = below(ell(9, 0, 22, 14), 6) - {(x, y) for x in range(19, 32) for y in range(5, 32)}
    if v == 1:                                   # neck guard at the back, visor at the front
        outlined(p, spans(0, [(13, 17), (11, 19), (10, 20), (9, 21), (9, 23), (9, 24), (8, 12), (8, 11)]),
                 KHAKI)
        p.pts([(12, 2), (16, 1)])
    elif v == 2:                                 # horns to the front and to the back
        outlined(p, spans(0, [(9, 10), (8, 11), (9, 12), (10, 13)]) |
                 spans(0, [(21, 22), (20, 23), (19, 22), (18, 21)]), KHAKI)
        outlined(p, spans(1, [(13, 17), (11, 19), (10, 20), (9, 21), (9, 21)]), KHAKI)
        p.pts([(x, 4) for x in range(10, 21)])
        p.pts([(15, 1), (15, 2)])
    elif v == 3:                                 # mail hood: the face stays free
        hood = spans(0, [(13, 17), (11, 19), (10, 20), (9, 21), (9, 21), (8, 16), (8, 16), (8, 16), (8, 16),
                         (8, 16), (8, 16), (8, 16), (9, 20), (9, 21), (10, 20)])
        outlined(p, hood, KHAKI)
        mail(p, hood)
    elif v == 4:
        crown = poly([(10, 6), (10, 0), (12.5, 3), (15, -.5), (17.5, 3), (20, 0), (20, 6)])
        outlined(p, crown | rect(10, 3, 20, 6), KHAKI)
        p.pts([(x, 4) for x in range(10, 21)])
        p.pts([(12, 5), (15, 5), (18, 5)], BLACK)
    elif v == 5:
        outlined(p, rrect(11, 0, 20, 5, 2, "tl tr"), KHAKI)
        outlined(p, rrect(6, 4, 26, 6, 1), KHAKI)
        p.pts([(x, 3) for x in range(12, 20)])
    else:
        raise ValueError(v)
    return p


# ================================================================ shields

def shield_front(v):
    p = Pic()
    if v == 1:                                   # round with a boss
        outlined(p, ell(20, 13, 30, 23), PGREEN)
        outlined(p, ell(24, 17, 26, 19), PGREEN)
        p.pts([(22, 15), (28, 15), (22, 21), (28, 21)])
    elif v == 2:                                 # kite
        outlined(p, poly([(21, 13), (22, 11), (29, 11), (30, 13), (30, 17), (25.5, 27), (21, 17)]), PGREEN)
        p.line(25, 12, 25, 24)
        p.line(22, 16, 29, 16)
    elif v == 3:                                 # tower
        outlined(p, rrect(20, 10, 30, 26, 1), PGREEN)
        outlined(p, rect(20, 17, 30, 19), PGREEN)
        p.pts([(22, 12), (28, 12), (22, 24), (28, 24)])
    elif v == 4:                                 # heater with a cross
        outlined(p, poly([(20, 13), (31, 13), (31, 17), (29.5, 21), (25.5, 24), (21.5, 21), (20, 17)]), PGREEN)
        p.line(25, 15, 25, 21)
        p.line(23, 17, 28, 17)
        p.line(26, 15, 26, 21)
    else:
        raise ValueError(v)
    return p


def shield_side(v):
    p = Pic()
    if v == 1:
        outlined(p, ell(20, 13, 25, 23), PGREEN)
        p.pts([(23, 17), (23, 18), (23, 19), (24, 18)])
    elif v == 2:
        outlined(p, poly([(20, 12), (21, 11), (25, 11), (26, 12), (26, 17), (23, 27), (20, 17)]), PGREEN)
        p.line(23, 12, 23, 24)
        p.line(21, 16, 25, 16)
    elif v == 3:
        outlined(p, rrect(20, 10, 25, 26, 1), PGREEN)
        outlined(p, rect(20, 17, 25, 19), PGREEN)
        p.pts([(22, 12), (22, 24)])
    elif v == 4:
        outlined(p, poly([(20, 13), (26, 13), (26, 17), (25, 21), (23, 24), (21, 21), (20, 17)]), PGREEN)
        p.line(23, 15, 23, 21)
        p.line(21, 17, 25, 17)
    else:
        raise ValueError(v)
    return p


# ================================================================ weapons
# A weapon is drawn in a frame at the hand: v runs along the weapon (up from the
# grip), u across it, away from the body is negative u in the front view and
# toward the back in the side view.

def weapon(v, view):
    p = Pic()
    if view == "front":
        # leaning out, away from the body, so the arm stays in sight
        ox, oy = F_WEAPON_GRIP
        angle = {1: -20, 2: -6, 3: -12, 4: 0, 5: -10, 6: -18}[v]
        flip = False
    else:
        ox, oy = S_WEAPON_GRIP
        angle = {1: 28, 2: 18, 3: 62, 4: 0, 5: 12, 6: 30}[v]
        flip = True

    def part(fn, fill, line):
        m = frame_shape(ox, oy, angle, fn, flip)
        p.shape(m, fill, line)

    if v == 1:                                   # sword
        part(lambda u, w: abs(u) < 2 and 3.5 <= w <= 18.5 - 1.6 * abs(u), PCYAN, GREY)
        part(lambda u, w: abs(u) < (3.6 if view == "front" else 3.1) and 1.9 <= w < 3.9, DGREY, None)
        part(lambda u, w: abs(u) < 1 and -2.1 <= w < 2, BROWN, None)
        part(lambda u, w: abs(u) < 1.5 and -3.3 <= w < -2.1, DGREY, None)
    elif v == 2:                                 # axe
        part(lambda u, w: abs(u) < 1 and -5 <= w < 16, BROWN, None)
        part(lambda u, w: -6.9 < u <= -1 and 8 <= w <= 15.5 and abs(w - 11.8) <= 2.2 + (-u - 1) * 0.6,
             GREY, DGREY)
        part(lambda u, w: 1 <= u < 2.6 and 10 <= w < 13.5, DGREY, None)
    elif v == 3:                                 # spear
        if view == "front":
            lo, hi = -9.2, 15
        else:
            lo, hi = -12.5, 6
        part(lambda u, w: abs(u) < 1 and lo <= w < hi, BROWN, None)
        part(lambda u, w: hi <= w <= hi + 7 and abs(u) <= 2.1 * min(1, (w - hi + 1) / 2.5)
             * min(1, (hi + 7.5 - w) / 3.6), PCYAN, GREY)
        part(lambda u, w: abs(u) < 1.6 and hi - 1.4 <= w < hi, DGREY, None)
    elif v == 4:                                 # bow: stave through the hand, string outside
        def stave(u, w):
            c = -3.2 * (w / 10.5) ** 2
            return abs(w) <= 10.5 and c - 1.05 <= u <= c + 1.0
        part(stave, BROWN, None)
        part(lambda u, w: -4.5 < u <= -3.5 and abs(w) <= 9.8, GREY, None)
        part(lambda u, w: abs(u) < 1.3 and abs(w) < 1.5, DGREY, None)
    elif v == 5:                                 # staff with an orb
        part(lambda u, w: abs(u) < 1 and -9.2 <= w < 13, BROWN, None)
        part(lambda u, w: u * u + (w - 15.5) ** 2 <= 9.5, PCYAN, GREY)
        part(lambda u, w: abs(u) < 2 and 12 <= w < 13.2, DGREY, None)
    elif v == 6:                                 # mace
        part(lambda u, w: abs(u) < 1 and -4 <= w < 10, BROWN, None)
        part(lambda u, w: u * u + (w - 12.5) ** 2 <= 9 or (abs(u) < .9 and abs(w - 12.5) < 4.6)
             or (abs(w - 12.5) < .9 and abs(u) < 4.6), GREY, DGREY)
        part(lambda u, w: abs(u) < 1.4 and -5.3 <= w < -4, DGREY, None)
    else:
        raise ValueError(v)
    return p


# ================================================================ output

def draw(view, category, v):
    if v in BLANK[category]:
        return Pic()
    front = view == "front"
    return {
        "head": head_front if front else head_side,
        "face": face_front if front else face_side,
        "arms": arm_front if front else arm_side,
        "feet": feet_front if front else feet_side,
        "torso": torso_front if front else torso_side,
        "legs": legs_front if front else legs_side,
        "hair": hair_front if front else hair_side,
        "helmets": helmet_front if front else helmet_side,
        "shields": shield_front if front else shield_side,
        "weapons": (lambda n: weapon(n, view)),
    }[category](v)


def draw_pose(view, category, v, step):
    """The picture of the variant in the walking step "A" or "B"; None for a
    blank variant, which has no poses."""
    if v in BLANK[category]:
        return None
    if view == "front":
        return poses.front_step(category, v, step, draw(view, category, v))
    if category == "legs":
        return poses.side_stride_legs(v, step)
    if category == "feet":
        return poses.side_stride_feet(FEET_SIDE[v])
    return poses.side_swing_arm(arm_side(v), step)


def pictures():
    """(folder, file name, XPM text) of every picture of the set."""
    for view in VIEWS:
        for cat in CATEGORIES:
            folder = "%s-%s" % (view, cat)
            for v in range(12):
                yield folder, "%02d.xpm" % v, xpm_text(draw(view, cat, v), "%s_%s_%02d" % (view, cat, v))
                if cat not in poses.POSE_CATEGORIES:
                    continue
                for step in poses.STEPS:
                    pic = draw_pose(view, cat, v, step)
                    if pic is not None:
                        yield folder, "%02d-step%s.xpm" % (v, step), \
                            xpm_text(pic, "%s_%s_%02d_step%s" % (view, cat, v, step))


def main(argv):
    """Writes every picture; with --check, only reports pictures whose file
    differs from what this script draws."""
    args = [a for a in argv[1:] if a != "--check"]
    check = "--check" in argv[1:]
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.normpath(args[0] if args else os.path.join(here, "..", "..", "data"))
    stale = []
    for folder, name, text in pictures():
        folder = os.path.join(data, "parts", folder)
        path = os.path.join(folder, name)
        if check:
            try:
                with open(path, encoding="ascii") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(path)
        else:
            os.makedirs(folder, exist_ok=True)
            with open(path, "w", encoding="ascii") as f:
                f.write(text)
    for path in stale:
        print("draw_parts: %s differs from the drawing" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
