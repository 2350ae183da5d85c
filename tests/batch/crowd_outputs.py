#!/usr/bin/env python3
"""The files `dolvane random` and `dolvane render` write for a table of command lines,
compared byte for byte with the ones recorded in a folder. A change to how the
command line builds characters must not change one byte of what the same seed gives.

Usage: crowd_outputs.py DOLVANE GOLDEN            compare with GOLDEN
       crowd_outputs.py DOLVANE OUT --record [N]  write them into OUT (N characters a crowd)"""
import filecmp
import os
import struct
import subprocess
import sys
import tempfile

WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (224, 224, 224)


def bmp(pixels):
    """A 24-bit 32 x 32 BMP of rows of (r, g, b), top row first."""
    rows = b"".join(bytes(c for p in row for c in (p[2], p[1], p[0])) for row in reversed(pixels))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 32, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + rows


def part(slot):
    """A box outlined in black, grey with a shade of its own, placed by its slot;
    slot 14 and its side picture are blank, so a blank variant can come up."""
    pixels = [[WHITE] * 32 for _ in range(32)]
    if slot in (14, 134):
        return pixels
    x0, y0 = slot % 7 * 3, slot % 5 * 4
    shade = (slot * 37 % 200, slot * 53 % 200, slot * 11 % 200)
    for y in range(y0, y0 + 12):
        for x in range(x0, x0 + 10):
            edge = y in (y0, y0 + 11) or x in (x0, x0 + 9)
            pixels[y][x] = BLACK if edge else (shade if (x + y) % 3 == 0 else GREY)
    return pixels


def make_part_set(folder):
    # Four heads (one blank), three torsos, two legs and one arm, front and side;
    # every other category keeps the built-in pictures with none to draw among.
    os.makedirs(folder)
    for front, side, count in ((12, 132, 4), (48, 180, 3), (72, 168, 2), (60, 144, 1)):
        for v in range(count):
            for s in (front + v, side + v):
                with open(os.path.join(folder, f"bmp{s}.bmp"), "wb") as f:
                    f.write(bmp(part(s)))


def crowd_lines(n):
    crowd = ["random", "--count", str(n), "--columns", "6"]
    lines = {
        "default": crowd + ["--seed", "1"],
        "like_button": crowd + ["--seed", "2", "--like-button"],
        "like_button_random_colours": crowd + ["--seed", "3", "--like-button", "--random-colours"],
        "random_colours": crowd + ["--seed", "4", "--random-colours"],
        "colours_none": crowd + ["--seed", "5", "--colours", "none"],
        "colours_file": crowd + ["--seed", "6", "--colours", "scheme.json"],
        "draw": crowd + ["--seed", "7", "--draw", "head,hair,weapons"],
        "may_be_blank": crowd + ["--seed", "8", "--may-be-blank", "head,legs"],
        "distinct": crowd + ["--seed", "9", "--distinct"],
        "distinct_like_button": crowd + ["--seed", "10", "--distinct", "--like-button"],
        "parts": crowd + ["--seed", "11", "--parts", "parts"],
        "parts_like_button": crowd + ["--seed", "12", "--parts", "parts", "--like-button", "--random-colours"],
        "parts_complete": crowd + ["--seed", "13", "--parts", "parts", "--may-be-blank", "hair"],
        "scaled": crowd + ["--seed", "14", "--scale", "2", "--spacing", "3", "--transparent", "outside"],
        "key": crowd + ["--seed", "15", "--transparent", "key", "--random-colours"],
    }
    out = {}
    for name, line in lines.items():
        out[name] = line + ["-o", f"{name}/crowd.png", "--characters", f"{name}/characters"]
    return out


def render_lines(characters):
    """Each character file of the crowds below rendered several ways."""
    out = {}
    for crowd, parts in (("random_colours", []), ("like_button", []), ("parts_like_button", ["--parts", "parts"])):
        for k in (0, 1):
            c = os.path.join(characters, crowd, "characters", f"character{k}.dolvane.json")
            base = f"render_{crowd}_{k}"
            out[base + "_bmp"] = ["render", c, "-o", f"{base}_bmp/views.bmp"] + parts
            out[base + "_png"] = ["render", c, "-o", f"{base}_png/views.png", "--atlas"] + parts
            out[base + "_side"] = ["render", c, "-o", f"{base}_side/side.png", "--view", "side", "--scale", "4",
                                   "--transparent", "key", "--atlas", "--spacing", "2"] + parts
    # An extension is read in any case: ".BMP" is a BMP and ".PNG" a PNG with its atlas
    # "views.json", each the same bytes as under the lower-case name.
    c = os.path.join(characters, "random_colours", "characters", "character0.dolvane.json")
    out["render_upper_case_bmp"] = ["render", c, "-o", "render_upper_case_bmp/views.BMP"]
    out["render_upper_case_png"] = ["render", c, "-o", "render_upper_case_png/views.PNG", "--atlas"]
    return out


def run_all(program, work, n, characters):
    """Writes every line's files under `work`; the crowds first, then the renders
    of the character files found under `characters` (the recorded ones when comparing)."""
    make_part_set(os.path.join(work, "parts"))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "schemes",
                           "built-in.json"), "rb") as f:
        scheme = f.read()
    with open(os.path.join(work, "scheme.json"), "wb") as f:
        f.write(scheme.replace(b'"name": "built-in"', b'"name": "copy"'))
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for lines in (crowd_lines(n), None):
        if lines is None:
            lines = render_lines(characters or work)
        for name, line in lines.items():
            os.makedirs(os.path.join(work, name), exist_ok=True)
            done = subprocess.run([program] + line, cwd=work, env=env, capture_output=True, timeout=600)
            if done.returncode != 0:
                sys.exit(f"{name}: {' '.join(line)} ended {done.returncode}: {done.stderr.decode()}")


def outputs(folder):
    names = []
    for root, _, files in os.walk(folder):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), folder)
            if not rel.startswith("parts") and rel != "scheme.json":
                names.append(rel)
    return sorted(names)


def main():
    program, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if "--record" in sys.argv:
        rest = sys.argv[sys.argv.index("--record") + 1:]
        run_all(program, folder, int(rest[0]) if rest else 6, None)
        return
    with tempfile.TemporaryDirectory() as work:
        run_all(program, work, 6, folder)
        made, recorded = outputs(work), outputs(folder)
        problems = [f"{n}: not written" for n in recorded if n not in made]
        problems += [f"{n}: written but not recorded" for n in made if n not in recorded]
        problems += [f"{n}: differs" for n in made if n in recorded and
                     not filecmp.cmp(os.path.join(work, n), os.path.join(folder, n), shallow=False)]
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(made)} files as recorded")


main()
