#!/usr/bin/env python3
"""Checks the built-in part set in data/parts.

- twenty lists of twelve pictures, each 32 x 32;
- only white and the colours of the picture's category;
- the blank variants, the same in both views; variant 0 of hair, helmets,
  shields and weapons blank;
- closed outlines, no holes, no lone stray pixels;
- the walking poses: both steps of every non-blank legs, feet and arms
  variant and none of a blank one or of another category, checked as the still
  pictures are; the front step A lifts the leg and foot on the picture's left
  and the arm on its right (step B the other sides), the side steps stand the
  legs and shoes wider apart than the still and swing the fist back in step A
  and forward in step B;
- alignment: for any pair of variants of two related categories (which covers
  the default build and every change of one category in it) faces lie on the
  head, feet touch the legs, arms touch the torso, hair and helmets touch the
  head, legs and head touch the torso, the weapon lies in a hand and the
  shield on the arm; and so in every frame of the animations, with the legs,
  feet and arms of its step and the upper body moved as the frame moves it.

Usage: python3 tools/art/check_parts.py [--data DIR]; exits 1 with a message
per fault.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True        # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compose import (CATEGORIES, IDLE_FRAMES, POSE_CATEGORIES, STEPS, UPPER_BODY, VIEWS, WALK_FRAMES, blank,
                     default_data_dir, mask, part_path, pose_path, shifted)
from pixels import read_xpm

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LGREY = (224, 224, 224)
ALLOWED = {
    "head": {BLACK, LGREY},
    "arms": {BLACK, LGREY},
    "feet": {BLACK, LGREY},
    "torso": {BLACK, LGREY},
    "legs": {BLACK, LGREY},
    "face": {BLACK},
    "hair": {BLACK, LGREY, (255, 255, 0)},
    "helmets": {BLACK, (205, 205, 142)},
    "shields": {BLACK, (192, 255, 192)},
    "weapons": {(64, 64, 64), (128, 64, 0), (128, 128, 128), (192, 255, 255)},
}
BLANK = {
    "head": set(), "face": set(),
    "arms": {4, 5, 9, 10, 11},
    "feet": {2, 3, 4, 5, 8, 9, 10},
    "torso": {4, 5, 10, 11},
    "legs": {3, 4, 5, 8, 9, 10},
    "hair": {0, 10, 11},
    "helmets": {0, 6, 7, 8, 9, 10, 11},
    "shields": {0, 5, 6, 7, 8, 9, 10, 11},
    "weapons": {0, 7, 8, 9, 10, 11},
}
N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))
N8 = N4 + ((1, 1), (1, -1), (-1, 1), (-1, -1))


def components(m):
    """4-connected components of a mask."""
    left, out = set(m), []
    while left:
        seed = left.pop()
        comp, todo = {seed}, [seed]
        while todo:
            x, y = todo.pop()
            for a, b in N4:
                q = (x + a, y + b)
                if q in left:
                    left.remove(q)
                    comp.add(q)
                    todo.append(q)
        out.append(comp)
    return out


def touches(a, b):
    """True when a and b overlap or some pixels of them are 4-neighbours."""
    if a & b:
        return True
    return any((x + d, y + e) in b for x, y in a for d, e in N4)


def bbox(m):
    xs = [x for x, _ in m]
    ys = [y for _, y in m]
    return min(xs), min(ys), max(xs), max(ys)


class Checker:
    def __init__(self, data):
        self.data = data
        self.faults = []
        self.pics = {}

    def fail(self, msg):
        self.faults.append(msg)

    def load(self):
        for view in VIEWS:
            for cat in CATEGORIES:
                for v in range(12):
                    path = part_path(self.data, view, cat, v)
                    name = "%s-%s/%02d" % (view, cat, v)
                    try:
                        w, h, rows = read_xpm(path)
                    except (OSError, ValueError) as e:
                        self.fail("%s: %s" % (name, e))
                        continue
                    if (w, h) != (32, 32):
                        self.fail("%s: %d x %d, expected 32 x 32" % (name, w, h))
                        continue
                    self.pics[(view, cat, v)] = rows
        self.poses = {}
        for view in VIEWS:
            for cat in CATEGORIES:
                folder = os.path.dirname(part_path(self.data, view, cat, 0))
                names = os.listdir(folder) if os.path.isdir(folder) else []
                for name in sorted(names):
                    found = re.fullmatch(r"(\d\d)-step(.*)\.xpm", name)
                    if not found:
                        continue
                    v, step = int(found.group(1)), found.group(2)
                    where = "%s-%s/%s" % (view, cat, name[:-4])
                    if cat not in POSE_CATEGORIES or step not in STEPS or v > 11:
                        self.fail("%s: no such pose picture (only legs, feet and arms have steps A and B)" % where)
                        continue
                    try:
                        w, h, rows = read_xpm(pose_path(self.data, view, cat, v, step))
                    except (OSError, ValueError) as e:
                        self.fail("%s: %s" % (where, e))
                        continue
                    if (w, h) != (32, 32):
                        self.fail("%s: %d x %d, expected 32 x 32" % (where, w, h))
                        continue
                    self.poses[(view, cat, v, step)] = rows

    def pictures(self):
        for view in VIEWS:
            for cat in CATEGORIES:
                for v in range(12):
                    rows = self.pics.get((view, cat, v))
                    if rows is None:
                        continue
                    name = "%s-%s/%02d" % (view, cat, v)
                    bad = {px for r in rows for px in r} - ALLOWED[cat] - {WHITE}
                    if bad:
                        self.fail("%s: colours not allowed for %s: %s" % (name, cat, sorted(bad)))
                    is_blank = blank(rows)
                    if is_blank != (v in BLANK[cat]):
                        self.fail("%s: is %s, the table says %s" % (
                            name, "blank" if is_blank else "not blank",
                            "blank" if v in BLANK[cat] else "not blank"))
                    if not is_blank:
                        self.shape(name, cat, rows)
        for cat in ("hair", "helmets", "shields", "weapons"):
            for view in VIEWS:
                rows = self.pics.get((view, cat, 0))
                if rows is not None and not blank(rows):
                    self.fail("%s-%s/00: variant 0 must be blank" % (view, cat))
        self.pose_pictures()

    def pose_pictures(self):
        for view in VIEWS:
            for cat in POSE_CATEGORIES:
                for v in range(12):
                    for step in STEPS:
                        name = "%s-%s/%02d-step%s" % (view, cat, v, step)
                        rows = self.poses.get((view, cat, v, step))
                        if v in BLANK[cat]:
                            if rows is not None:
                                self.fail("%s: variant %02d is blank and has no poses" % (name, v))
                            continue
                        if rows is None:
                            self.fail("%s: missing" % name)
                            continue
                        if blank(rows):
                            self.fail("%s: blank" % name)
                            continue
                        bad = {px for r in rows for px in r} - ALLOWED[cat] - {WHITE}
                        if bad:
                            self.fail("%s: colours not allowed for %s: %s" % (name, cat, sorted(bad)))
                        self.shape(name, cat, rows)
                        still = self.pics.get((view, cat, v))
                        if still is not None and not blank(still):
                            why = (self.front_pose_fault if view == "front" else self.side_pose_fault)(
                                cat, step, mask(still), mask(rows))
                            if why:
                                self.fail("%s: %s" % (name, why))

    @staticmethod
    def front_pose_fault(cat, step, still, pose):
        """Step A lifts the leg and foot on the picture's left and swings the
        arm on its right, whose hand rises; step B the other sides."""
        moving_left = (step == "A") != (cat == "arms")
        for left in (True, False):
            half = {p for p in still if (p[0] < 16) == left}
            posed = {p for p in pose if (p[0] < 16) == left}
            if left != moving_left:
                if posed != half:
                    return "the %s half should stay as in the still picture" % ("left" if left else "right")
            elif not half or not posed or not 1 <= bbox(half)[3] - bbox(posed)[3] <= 2:
                return "the %s %s should rise by 1 or 2 pixels" % (
                    "left" if left else "right", {"arms": "hand", "legs": "leg", "feet": "foot"}[cat])
        return None

    @staticmethod
    def side_pose_fault(cat, step, still, pose):
        """Legs and feet stand wider apart than in the still picture; the fist
        swings back in step A and forward in step B."""
        if cat == "arms":
            def fist(m):
                low = [x for x, y in m if y >= bbox(m)[3] - 3]
                return sum(low) / len(low)
            ahead = fist(pose) - fist(still)
            if (ahead < 0) != (step == "A") or ahead == 0:
                return "the fist should swing %s" % ("back" if step == "A" else "forward")
            return None
        bottom = bbox(still)[3]
        x0, _, x1, _ = bbox({p for p in still if p[1] == bottom})
        px0, _, px1, pb = bbox(pose)
        if pb != bottom or px0 >= x0 or px1 <= x1:
            return "the %s should stand wider apart than in the still picture" % cat
        return None

    def shape(self, name, cat, rows):
        m = mask(rows)
        # a lone pixel with no neighbour at all
        for x, y in m:
            if not any((x + a, y + b) in m for a, b in N8):
                self.fail("%s: stray pixel at (%d, %d)" % (name, x, y))
        if cat in ("face", "weapons"):
            return    # faces are marks on the head; weapons have no outline, and a bow has air inside
        # white pixels that cannot reach the frame's edge are holes
        outside, todo = set(), [(x, y) for x in range(32) for y in (0, 31)] + \
            [(x, y) for y in range(32) for x in (0, 31)]
        todo = [p for p in todo if p not in m]
        outside.update(todo)
        while todo:
            x, y = todo.pop()
            for a, b in N4:
                q = (x + a, y + b)
                if 0 <= q[0] < 32 and 0 <= q[1] < 32 and q not in m and q not in outside:
                    outside.add(q)
                    todo.append(q)
        holes = {(x, y) for x in range(32) for y in range(32)} - m - outside
        if holes:
            self.fail("%s: white hole inside the shape at %s" % (name, sorted(holes)[:4]))
        # black outlines are closed: no fill colour borders on white
        for x, y in m:
            if rows[y][x] == BLACK:
                continue
            for a, b in N4:
                q = (x + a, y + b)
                if not (0 <= q[0] < 32 and 0 <= q[1] < 32) or q not in m:
                    self.fail("%s: outline open at (%d, %d)" % (name, x, y))
                    break

    def frames(self):
        """The distinct frames of the animations, the still pictures first:
        (label, step, dy of the upper body)."""
        out = []
        for step, dy in [(None, 0)] + IDLE_FRAMES + WALK_FRAMES:
            if any(f[1:] == (step, dy) for f in out):
                continue
            words = (["step %s" % step] if step else []) + (
                ["upper body %d %s" % (abs(dy), "down" if dy > 0 else "up")] if dy else [])
            out.append((" ".join(words), step, dy))
        return out

    def masks(self, view, cat, step, dy):
        out = []
        for v in range(12):
            rows = self.pics.get((view, cat, v))
            if step is not None and (view, cat, v, step) in self.poses:
                rows = self.poses[(view, cat, v, step)]
            if rows is not None and cat in UPPER_BODY and dy:
                rows = shifted(rows, dy)
            out.append(mask(rows) if rows is not None else set())
        return out

    def alignment(self):
        for label, step, dy in self.frames():
            for view in VIEWS:
                self.frame_alignment(view + (" " + label if label else ""), view, step, dy)

    def frame_alignment(self, where, view, step, dy):
        m = {cat: self.masks(view, cat, step, dy) for cat in CATEGORIES}
        bad = {}                                 # message -> partner variants that fail with it

        def fault(msg, partner):
            bad.setdefault(msg, []).append("%02d" % partner)

        def pairs(a, b):
            for i in range(12):
                for j in range(12):
                    if m[a][i] and m[b][j]:
                        yield i, j, m[a][i], m[b][j]

        for f, h, face, head in pairs("face", "head"):
            x0, y0, x1, y1 = bbox(head)
            if any(not (x0 <= x <= x1 and y0 <= y <= y1) for x, y in face):
                fault("%s: face %02d lies outside the bounding box of head" % (where, f), h)
            elif face - head:
                fault("%s: face %02d has marks off the head" % (where, f), h)
        for fv, lv, feet, legs in pairs("feet", "legs"):
            if not all(touches(foot, legs) for foot in components(feet)):
                fault("%s: a foot of feet %02d does not touch legs" % (where, fv), lv)
        for av, tv, arms, torso in pairs("arms", "torso"):
            if not all(touches(arm, torso) for arm in self.parts_of(arms, view)):
                fault("%s: an arm of arms %02d does not touch torso" % (where, av), tv)
        for cat in ("hair", "helmets"):
            for cv, hv, thing, head in pairs(cat, "head"):
                if not touches(thing, head):
                    fault("%s: %s %02d does not touch head" % (where, cat, cv), hv)
        for cat in ("legs", "head"):
            for cv, tv, thing, torso in pairs(cat, "torso"):
                if not touches(thing, torso):
                    fault("%s: %s %02d does not touch torso" % (where, cat, cv), tv)
        # the weapon crosses the weapon hand; the shield covers the other arm
        for wv, av, weapon, arms in pairs("weapons", "arms"):
            top = 19 + dy
            hand = {p for p in arms if p[1] >= top and (p[0] < 16 or view == "side")}
            if not weapon & hand:
                fault("%s: weapon %02d is not in the hand of arms" % (where, wv), av)
        if view == "front":
            for sv, av, shield, arms in pairs("shields", "arms"):
                if not shield & {p for p in arms if p[0] >= 16}:
                    fault("%s: shield %02d is not on the arm of arms" % (where, sv), av)
        for msg, partners in bad.items():
            self.fail("%s %s" % (msg, ", ".join(partners)))

    @staticmethod
    def parts_of(arms, view):
        """The two arms of a front picture (left and right of the middle), or the one side arm."""
        if view == "side":
            return [arms]
        return [s for s in ({p for p in arms if p[0] < 16}, {p for p in arms if p[0] >= 16}) if s]


def main(argv):
    ap = argparse.ArgumentParser(description="checks the built-in part set")
    ap.add_argument("--data", default=default_data_dir())
    args = ap.parse_args(argv[1:])
    c = Checker(args.data)
    c.load()
    c.pictures()
    c.alignment()
    for f in c.faults:
        print(f)
    if c.faults:
        print("check_parts: %d fault(s)" % len(c.faults), file=sys.stderr)
        return 1
    print("check_parts: the part set is in order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
