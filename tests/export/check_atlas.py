#!/usr/bin/env python3
"""Reads exported pictures the way a game engine does: every frame rectangle of the
atlas is cropped out of the PNG with Pillow and compared with the 32 x 32 cell of
the BMP it came from, enlarged by the export scale the atlas records. Where the cell has the key
colour (white) the crop must have alpha 0 and RGB 0; everywhere else it must be
opaque and exact. Checks an exported sheet and a `random` batch."""
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image

WHITE = (255, 255, 255)


def check_frame(png, source, frame, cell, scale, what):
    x, y, w, h = frame["x"], frame["y"], frame["w"], frame["h"]
    if (w, h) != (32 * scale, 32 * scale):
        return f"{what}: frame is {w} x {h}, not {32 * scale} square"
    crop = png.crop((x, y, x + w, y + h))
    cx, cy = cell
    for py in range(h):
        for px in range(w):
            want = source.getpixel((cx * 32 + px // scale, cy * 32 + py // scale))
            got = crop.getpixel((px, py))
            expected = (0, 0, 0, 0) if want == WHITE else want + (255,)
            if got != expected:
                return f"{what}: pixel ({px}, {py}) is {got}, the cell has {want}"
    return None


def check(png_path, atlas_path, cell_of, source_of):
    png = Image.open(png_path)
    # Indexed with a tRNS chunk (a picture of few colours) or 8-bit RGBA; an engine
    # reads either as RGBA.
    if png.mode not in ("P", "RGBA") or (png.mode == "P" and "transparency" not in png.info):
        return [f"{png_path} is {png.mode}, not RGBA nor indexed with transparency"]
    png = png.convert("RGBA")
    atlas = json.load(open(atlas_path))
    meta = atlas["meta"]
    scale = meta["dolvane"]["exportScale"]
    problems = []
    if meta["scale"] != "1":
        problems.append(f"meta.scale is {meta['scale']!r}: engines would shrink the frames by it")
    names = list(atlas["frames"])
    if names != [str(n) for n in range(len(names))]:
        problems.append(f"{atlas_path}: the frames are not named 0 to {len(names) - 1} in order: {names[:5]}")
    if (meta["size"]["w"], meta["size"]["h"]) != png.size:
        problems.append(f"meta.size {meta['size']} is not the PNG's {png.size}")
    if meta["image"] != os.path.basename(png_path):
        problems.append(f"meta.image {meta['image']} does not name {png_path}")
    for n, (name, entry) in enumerate(atlas["frames"].items()):
        source, cell = source_of(n, entry["frame"], scale, cell_of)
        problem = check_frame(png, source, entry["frame"], cell, scale, f"{png_path} {name}")
        if problem:
            problems.append(problem)
    return problems


def sheet_cell(frame, scale, spacing):
    step = 32 * scale + spacing
    return ((frame["x"] - spacing) // step, (frame["y"] - spacing) // step)


def main():
    program, ui_tests = sys.argv[1], sys.argv[2]
    problems = []
    with tempfile.TemporaryDirectory() as work:
        # The sheet, exported by the window model at scale 2 with spacing 3.
        env = dict(os.environ, DOLVANE_EXPORT_SAMPLES=work, QT_QPA_PLATFORM="offscreen")
        subprocess.run([ui_tests, "--gtest_filter=ExportSamples.*"], check=True, env=env, stdout=subprocess.DEVNULL)
        sheet = Image.open(os.path.join(work, "sheet.bmp")).convert("RGB")
        problems += check(os.path.join(work, "sheet.png"), os.path.join(work, "sheet.json"), None,
                          lambda n, f, s, _: (sheet, sheet_cell(f, s, 3)))
        frames = len(json.load(open(os.path.join(work, "sheet.json")))["frames"])
        if frames != 24:
            problems.append(f"the sheet lists {frames} frames, not the 24 of its three places")

        # A random batch; each character rendered on its own as the window builds it.
        chars = os.path.join(work, "chars")
        os.mkdir(chars)
        batch = os.path.join(work, "batch.png")
        subprocess.run([program, "random", "--count", "12", "--seed", "7", "--columns", "5", "--scale", "2",
                        "--spacing", "1", "-o", batch, "--characters", chars], check=True)
        views = {}
        for k in range(12):
            bmp = os.path.join(work, f"c{k}.bmp")
            subprocess.run([program, "render", os.path.join(chars, f"character{k}.dolvane.json"), "-o", bmp],
                           check=True)
            views[k] = Image.open(bmp).convert("RGB")
        problems += check(batch, os.path.join(work, "batch.json"), None,
                          lambda n, f, s, _: (views[n // 3], (n % 3, 0)))
        # 36 frames of 64, five to a row, a pixel apart and around.
        if Image.open(batch).size != (1 + 5 * 65, 1 + 8 * 65):
            problems.append(f"the batch is {Image.open(batch).size}, not spaced by --spacing 1")
    for p in problems:
        print(p)
    if not problems:
        print("every frame of the sheet and the batch matches its cell")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
