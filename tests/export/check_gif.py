#!/usr/bin/env python3
"""Reads `dolvane render --animations` GIFs back with Pillow, as a browser or an
engine's GIF loader would: the frame count and times of the animation, a loop for
ever, transparency where the animation sheet is transparent, and every frame's
pixels equal to its cell of the sheet, enlarged by the scale asked for. Also checks
that an unknown animation is refused in one line that lists the names.
Usage: check_gif.py DOLVANE"""
import os
import subprocess
import sys
import tempfile

from PIL import Image

FACINGS = ["down", "left", "right", "up"]
# motion: (first column in a facing's row, frames, ms a frame)
MOTIONS = {"idle": (0, 2, 400), "walk": (2, 4, 150)}


def run(program, *args, cwd):
    return subprocess.run([program, *args], cwd=cwd, capture_output=True, text=True)


def frames_of(gif):
    out = []
    for i in range(gif.n_frames):
        gif.seek(i)
        out.append((gif.convert("RGBA"), gif.info.get("duration"), gif.info.get("transparency")))
    return out


def check_animation(program, work, name, scale, sheet):
    problems = []
    motion, facing = name.split("_")
    first, count, ms = MOTIONS[motion]
    row = FACINGS.index(facing)
    path = os.path.join(work, f"{name}.gif")
    r = run(program, "render", "hero.dolvane.json", "--animations", "-o", path, "--animation", name,
            "--scale", str(scale), cwd=work)
    if r.returncode != 0:
        return [f"{name}: the run failed: {r.stderr.strip()}"]
    gif = Image.open(path)
    if gif.format != "GIF" or gif.size != (32 * scale, 32 * scale):
        return [f"{name}: {gif.format} of {gif.size}, not a GIF of {32 * scale} square"]
    if gif.info.get("loop") != 0:
        problems.append(f"{name}: loop is {gif.info.get('loop')}, not 0 (for ever)")
    frames = frames_of(gif)
    if len(frames) != count:
        return problems + [f"{name}: {len(frames)} frames, not {count}"]
    for k, (picture, duration, transparency) in enumerate(frames):
        if duration != ms:
            problems.append(f"{name} frame {k}: {duration} ms, not {ms}")
        # Pillow gives the transparent index of the first frame; later frames it
        # decodes to RGBA, where the alpha compared below shows it.
        if k == 0 and transparency is None:
            problems.append(f"{name}: no transparent colour")
        cell = sheet.crop(((first + k) * 32, row * 32, (first + k + 1) * 32, (row + 1) * 32))
        want = cell.resize((32 * scale, 32 * scale), Image.NEAREST)
        got_pixels, want_pixels = list(picture.getdata()), list(want.getdata())
        # A transparent pixel's colour is no colour: only alpha counts there.
        same = [g == w or (g[3] == 0 and w[3] == 0) for g, w in zip(got_pixels, want_pixels)]
        if not all(same):
            at = same.index(False)
            problems.append(f"{name} frame {k}: pixel {at % (32 * scale)}, {at // (32 * scale)} is "
                            f"{got_pixels[at]}, the sheet has {want_pixels[at]}")
        if not any(p[3] == 0 for p in got_pixels) or not any(p[3] == 255 for p in got_pixels):
            problems.append(f"{name} frame {k}: not a figure on a transparent ground")
    return problems


def main():
    program = os.path.abspath(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "chars"))
        for args in (["random", "--count", "1", "--seed", "11", "-o", "seed.png", "--characters", "chars"],):
            r = run(program, *args, cwd=work)
            if r.returncode != 0:
                print(f"gif check: {' '.join(args)} failed: {r.stderr.strip()}")
                return 1
        os.replace(os.path.join(work, "chars", "character0.dolvane.json"), os.path.join(work, "hero.dolvane.json"))
        r = run(program, "render", "hero.dolvane.json", "--animations", "-o", "sheet.png", cwd=work)
        if r.returncode != 0:
            print(f"gif check: the animation sheet failed: {r.stderr.strip()}")
            return 1
        sheet = Image.open(os.path.join(work, "sheet.png")).convert("RGBA")
        for name, scale in [("walk_down", 1), ("idle_left", 2), ("walk_right", 4), ("walk_up", 1)]:
            problems += check_animation(program, work, name, scale, sheet)
        r = run(program, "render", "hero.dolvane.json", "--animations", "-o", "x.gif", "--animation", "run_down",
                cwd=work)
        lines = r.stderr.strip().splitlines()
        if r.returncode != 2 or not lines or "walk_down" not in lines[0] or "idle_up" not in lines[0]:
            problems.append(f"an unknown animation: status {r.returncode}, said {r.stderr!r}")
        if os.path.exists(os.path.join(work, "x.gif")):
            problems.append("an unknown animation still wrote x.gif")
    for p in problems:
        print(p)
    if not problems:
        print("gif check: four animations read back by Pillow as the animation sheet holds them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
