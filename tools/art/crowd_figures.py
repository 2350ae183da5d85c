#!/usr/bin/env python3
"""Measures a crowd made by `dolvane random ... --characters DIR`.

From the character files: how many figures have a blank head, torso, arms, legs or
feet (judged on the built-in pictures in data/parts), how many characters are
distinct (variants and colours), and which hair, helmet, shield and weapon variants
occur beside those that are not blank. From the crowd's PNG and atlas, when given:
how many characters have an empty view, and how many frames still show the parts'
light grey (none when a scheme coloured them).

Usage: python3 tools/art/crowd_figures.py DIR [--crowd crowd.png] [--data data]
"""

import argparse
import glob
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compose import blank, default_data_dir, load_set

BODY = ["head", "torso", "arms", "legs", "feet"]
GEAR = ["hair", "helmets", "shields", "weapons"]


def blank_variants(parts):
    """{category: set of variants blank in front and side}."""
    cats = {c for (_, c) in parts}
    return {c: {v for v in range(12) if blank(parts[("front", c)][v]) and blank(parts[("side", c)][v])} for c in cats}


def picture_figures(crowd):
    from PIL import Image
    with open(os.path.splitext(crowd)[0] + ".json") as f:
        atlas = json.load(f)
    image = Image.open(crowd).convert("RGBA")
    names = list(atlas["frames"])
    empty, grey = set(), 0
    for tag in atlas["meta"]["frameTags"]:
        if "_" not in tag["name"]:
            continue
        f = atlas["frames"][names[tag["from"]]]["frame"]
        pixels = list(image.crop((f["x"], f["y"], f["x"] + f["w"], f["y"] + f["h"])).getdata())
        if all(p[3] == 0 for p in pixels):
            empty.add(tag["name"].rsplit("_", 1)[0])
        grey += any(p[:3] == (224, 224, 224) and p[3] == 255 for p in pixels)
    return len(empty), grey


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--crowd")
    ap.add_argument("--data", default=default_data_dir())
    a = ap.parse_args()

    blanks = blank_variants(load_set(a.data))
    files = sorted(glob.glob(os.path.join(a.folder, "character*.dolvane.json")))
    characters = []
    for path in files:
        with open(path) as f:
            characters.append(json.load(f))
    with_blank = sum(1 for c in characters if any(c["parts"][b] in blanks[b] for b in BODY))
    distinct = len({json.dumps([c["parts"], c.get("colours", {})], sort_keys=True) for c in characters})
    print(f"characters: {len(characters)}")
    print(f"with a blank head, torso, arms, legs or feet: {with_blank}")
    print(f"distinct (variants and colours): {distinct}")
    for g in GEAR:
        seen = {c["parts"][g] for c in characters}
        shown = set(range(12)) - blanks[g]
        print(f"{g}: {len(seen & shown)} of its {len(shown)} variants that are not blank occur"
              f"{'' if shown <= seen else ', missing ' + str(sorted(shown - seen))}; blanks too: {sorted(seen & blanks[g])}")
    if a.crowd:
        empty, grey = picture_figures(a.crowd)
        print(f"characters with an empty view in the picture: {empty}")
        print(f"frames that still show the parts' light grey: {grey}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
