#!/usr/bin/env python3
"""Lays the characters of a `dolvane random` crowd out as a contact sheet.

Reads the crowd's PNG and its atlas (the frame tags name each character's front,
back and side) and draws the chosen view of every character, scaled up, over a
plain background, so a crowd can be judged by eye.

Usage: python3 tools/art/crowd_sheet.py crowd.png sheet.png [--views front|all]
                                        [--scale 4] [--columns 8] [--background 808080]
"""

import argparse
import json
import os
import sys

from PIL import Image


def frames_by_character(atlas):
    """{character name: {view: (x, y, w, h)}} in the order of the tags."""
    frames = atlas["frames"]
    names = list(frames)
    out = {}
    for tag in atlas["meta"]["frameTags"]:
        if "_" not in tag["name"]:
            continue
        character, view = tag["name"].rsplit("_", 1)
        f = frames[names[tag["from"]]]["frame"]
        out.setdefault(character, {})[view] = (f["x"], f["y"], f["w"], f["h"])
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("crowd")
    ap.add_argument("sheet")
    ap.add_argument("--views", choices=["front", "all"], default="front")
    ap.add_argument("--scale", type=int, default=4)
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--background", default="808080")
    a = ap.parse_args()

    with open(os.path.splitext(a.crowd)[0] + ".json") as f:
        characters = frames_by_character(json.load(f))
    crowd = Image.open(a.crowd).convert("RGBA")
    views = ["front"] if a.views == "front" else ["front", "back", "side"]
    gap = 2 * a.scale
    cell_w = len(views) * 32 * a.scale + (len(views) - 1) * a.scale
    cell_h = 32 * a.scale
    rows = (len(characters) + a.columns - 1) // a.columns
    grey = tuple(int(a.background[i:i + 2], 16) for i in (0, 2, 4)) + (255,)
    sheet = Image.new("RGBA", (a.columns * (cell_w + gap) + gap, rows * (cell_h + gap) + gap), grey)
    for k, parts in enumerate(characters.values()):
        left = gap + (k % a.columns) * (cell_w + gap)
        top = gap + (k // a.columns) * (cell_h + gap)
        for i, view in enumerate(views):
            x, y, w, h = parts[view]
            picture = crowd.crop((x, y, x + w, y + h)).resize((w * a.scale, h * a.scale), Image.NEAREST)
            sheet.alpha_composite(picture, (left + i * (32 * a.scale + a.scale), top))
    sheet.convert("RGB").save(a.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
