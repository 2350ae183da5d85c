#!/usr/bin/env python3
"""Writes a contact sheet of the built-in part set as one PNG.

Every picture of the twenty lists at 4x with list and variant labels, then the
walking poses of the legs, feet and arms (step A and step B, front and side),
then the default build and a dozen other builds (front, back and side)
composed with the program's default drawing orders, then the walk of twelve
random characters (four frames facing down, left, right and up), then the
control pictures of data/icons.

Usage: python3 tools/art/contact_sheet.py out.png [--data DIR] [--scale N] [--seed N]
           [--only parts|poses|builds|walks|icons]
"""

import argparse
import os
import random
import sys

sys.dont_write_bytecode = True        # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compose import (CATEGORIES, FACINGS, LISTS, POSE_CATEGORIES, STEPS, WALK_FRAMES, blank, compose,
                     compose_frame, default_data_dir, load_poses, load_set)
from pixels import read_xpm, write_png

FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100110101010", "7": "111001010010010", "8": "010101010101010", "9": "010101011001110",
    "-": "000000111000000", " ": "000000000000000", ":": "000010000010000", "=": "000111000111000",
    ".": "000000000000010", "/": "001001010100100",
}

BG = (255, 255, 255)
FRAME = (170, 190, 230)
INK = (30, 30, 30)
MUTED = (150, 150, 150)


class Sheet:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[BG] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def box(self, x0, y0, w, h, c):
        for x in range(x0, x0 + w):
            self.dot(x, y0, c)
            self.dot(x, y0 + h - 1, c)
        for y in range(y0, y0 + h):
            self.dot(x0, y, c)
            self.dot(x0 + w - 1, y, c)

    def text(self, x, y, s, c=INK, k=2):
        for ch in s.upper():
            g = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(g):
                if bit == "1":
                    for a in range(k):
                        for b in range(k):
                            self.dot(x + (i % 3) * k + a, y + (i // 3) * k + b, c)
            x += 4 * k

    def picture(self, x0, y0, rows, k):
        for y, r in enumerate(rows):
            for x, c in enumerate(r):
                if c != BG:
                    for a in range(k):
                        for b in range(k):
                            self.dot(x0 + x * k + a, y0 + y * k + b, c)
        self.box(x0 - 1, y0 - 1, len(rows[0]) * k + 2, len(rows) * k + 2, FRAME)


# Twelve builds besides the default one; between them they use every non-blank
# variant of every category, and the hair of most shows without a helmet.
#          head face arms feet torso legs hair helmets shields weapons
BUILDS = [(1, 5, 3, 1, 2, 6, 8, 1, 3, 1),
          (2, 2, 1, 7, 1, 2, 5, 0, 0, 4),
          (3, 3, 2, 11, 8, 0, 9, 2, 2, 2),
          (4, 1, 6, 0, 9, 7, 7, 0, 0, 5),
          (5, 8, 0, 6, 6, 11, 0, 3, 1, 6),
          (6, 6, 7, 7, 3, 2, 1, 0, 0, 5),
          (7, 9, 8, 1, 7, 0, 4, 4, 4, 3),
          (8, 10, 2, 11, 0, 1, 3, 0, 2, 1),
          (9, 7, 6, 0, 9, 6, 7, 5, 0, 4),
          (10, 11, 1, 6, 1, 7, 6, 0, 3, 2),
          (11, 4, 3, 7, 2, 11, 2, 0, 4, 3),
          (0, 0, 0, 0, 8, 1, 9, 0, 1, 6)]


def builds():
    out = [("default", {c: 0 for c in CATEGORIES})]
    for k, row in enumerate(BUILDS, 1):
        out.append(("build %d" % k, dict(zip(CATEGORIES, row))))
    return out


# The parts a random walker always has, so that its walk shows; the others may be blank.
BODY = ["head", "torso", "arms", "legs", "feet"]


def walkers(parts, seed, count=12):
    rnd = random.Random(seed)
    out = []
    for n in range(count):
        choice = {}
        for cat in CATEGORIES:
            pics = parts[("front", cat)]
            choices = [v for v in range(12) if cat not in BODY or not blank(pics[v])]
            choice[cat] = rnd.choice(choices)
        out.append(("walker %d" % (n + 1), choice))
    return out


def main(argv):
    ap = argparse.ArgumentParser(description="contact sheet of the built-in part set")
    ap.add_argument("out")
    ap.add_argument("--data", default=default_data_dir())
    ap.add_argument("--scale", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1, help="chooses the random walkers")
    ap.add_argument("--only", choices=["parts", "poses", "builds", "walks", "icons"])
    args = ap.parse_args(argv[1:])
    try:
        parts = load_set(args.data)
        poses = load_poses(args.data)
    except (OSError, ValueError) as e:
        print("contact_sheet: %s" % e, file=sys.stderr)
        return 1
    k = args.scale
    cell = 32 * k + 8
    label_w = 120
    pad = 12
    lists = LISTS if args.only in (None, "parts") else []
    blist = builds() if args.only in (None, "builds") else []
    plist = [(view, cat, step) for view in ("front", "side") for cat in POSE_CATEGORIES for step in STEPS] \
        if args.only in (None, "poses") else []
    wlist = walkers(parts, args.seed) if args.only in (None, "walks") else []
    icons = []
    if args.only in (None, "icons"):
        folder = os.path.join(args.data, "icons")
        try:
            for name in sorted(os.listdir(folder)):
                if name.endswith(".xpm"):
                    icons.append((name[:-4], read_xpm(os.path.join(folder, name))[2]))
        except (OSError, ValueError) as e:
            print("contact_sheet: %s" % e, file=sys.stderr)
            return 1
    row_h = cell + 16
    width = label_w + 12 * cell + pad
    parts_h = len(lists) * row_h + ((24 + len(plist) * row_h) if plist else 0)
    build_cols = 3 * 4
    brow_h = cell + 30
    nb_rows = (len(blist) + 3) // 4
    walk_gap = 16                                # between the facings of a walk row
    walk_h = (32 + len(wlist) * brow_h) if wlist else 0
    # control pictures in rows as wide as the sheet
    icon_rows, x, line_h = [], None, 10 + 41 * k + 12
    for name, rows in icons:
        w = max(len(rows[0]) * k, 4 * len(name))
        if x is None or x + w > width - pad:
            icon_rows.append([])
            x = label_w
        icon_rows[-1].append((x, name, rows))
        x += w + 12
    icon_h = (32 + len(icon_rows) * line_h) if icons else 0
    height = pad + parts_h + (24 if blist else 0) + nb_rows * brow_h + walk_h + icon_h + pad
    width = max(width, label_w + build_cols * cell + 3 * 16 + pad)
    if wlist:
        width = max(width, label_w + len(FACINGS) * (len(WALK_FRAMES) * cell + walk_gap) + pad)
    sh = Sheet(width, height)
    y = pad
    for n, (view, cat) in enumerate(lists):
        sh.text(6, y + 14 + 16 * k - 12, "%d %s" % (n + 1, view), INK)
        sh.text(6, y + 14 + 16 * k + 2, cat, INK)
        for v in range(12):
            x = label_w + v * cell
            sh.text(x, y, "%02d" % v, MUTED)
            sh.picture(x, y + 14, parts[(view, cat)][v], k)
        y += row_h
    if plist:
        y += 8
        sh.text(6, y, "walking poses: front step a lifts the leg on the left, side step a has the near leg forward",
                INK)
        y += 16
        for view, cat, step in plist:
            sh.text(6, y + 14 + 16 * k - 12, "%s %s" % (view, cat), INK)
            sh.text(6, y + 14 + 16 * k + 2, "step %s" % step, INK)
            for v in range(12):
                x = label_w + v * cell
                sh.text(x, y, "%02d" % v, MUTED)
                rows = poses.get((view, cat, v, step))
                if rows is None:
                    sh.box(x - 1, y + 13, 32 * k + 2, 32 * k + 2, FRAME)
                else:
                    sh.picture(x, y + 14, rows, k)
            y += row_h
    if blist:
        y += 8
        sh.text(6, y, "builds: front back side, white is transparent", INK)
        y += 24
        for i, (name, choice) in enumerate(blist):
            col, row = i % 4, i // 4
            x0 = label_w + col * (3 * cell + 16)
            y0 = y + row * brow_h
            desc = " ".join("%s%d" % (c[:2], choice[c]) for c in CATEGORIES)
            sh.text(x0, y0, name, INK)
            sh.text(x0, y0 + 12, desc, MUTED, 1)
            for j, which in enumerate(("front", "back", "side")):
                sh.picture(x0 + j * cell, y0 + 22, compose(parts, choice, which), k)
        y += nb_rows * brow_h
    if wlist:
        y += 8
        sh.text(6, y, "walks: down left right up, frames 0 to 3 each, seed %d" % args.seed, INK)
        y += 24
        for name, choice in wlist:
            desc = " ".join("%s%d" % (c[:2], choice[c]) for c in CATEGORIES)
            sh.text(6, y + 22 + 16 * k - 6, name, INK)
            sh.text(label_w, y + 12, desc, MUTED, 1)
            for f, (facing, _, _, _) in enumerate(FACINGS):
                x0 = label_w + f * (len(WALK_FRAMES) * cell + walk_gap)
                sh.text(x0, y, facing, MUTED)
                for i, frame in enumerate(WALK_FRAMES):
                    sh.picture(x0 + i * cell, y + 22, compose_frame(parts, poses, choice, facing, frame), k)
            y += brow_h
    if icons:
        y += 8
        sh.text(6, y, "control pictures", INK)
        y += 24
        for row in icon_rows:
            for x, name, rows in row:
                sh.text(x, y, name.replace("-", " "), MUTED, 1)
                sh.picture(x, y + 10, rows, k)
            y += line_h
    write_png(args.out, sh.w, sh.h, sh.px)
    print(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
