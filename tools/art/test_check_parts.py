"""check_parts.py finds faults in the walking poses: each case spoils a copy of
the shipped part set and expects the checker's line for it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def pixel_rows(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    rows = [i for i, line in enumerate(lines) if len(line.strip(",")) == 34 and line.startswith('"')]
    return lines, rows


def edit_pixels(path, change):
    """Rewrites the 32 pixel rows of an XPM file written by draw_parts.py."""
    lines, rows = pixel_rows(path)
    new = change([lines[i].strip(",")[1:-1] for i in rows])
    for i, text in zip(rows, new):
        lines[i] = '"%s"%s' % (text, "," if lines[i].endswith(",") else "")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines))


def copy(a, b):
    return lambda parts: shutil.copy(os.path.join(parts, a), os.path.join(parts, b))


def remove(a):
    return lambda parts: os.remove(os.path.join(parts, a))


def edit(a, change):
    return lambda parts: edit_pixels(os.path.join(parts, a), change)


def arm_moved_out(rows):
    """The arm on the picture's left three pixels further left, off the torso."""
    return [r[3:16] + "..." + r[16:] for r in rows]


def outline_broken(rows):
    """The first black pixel of the lowest outlined row turned to fill."""
    y = max(i for i, r in enumerate(rows) if "#" in r)
    return rows[:y] + [rows[y].replace("#", "o", 1)] + rows[y + 1:]


CASES = [
    ("a foot left on the ground under a lifted leg",
     copy("front-feet/00.xpm", "front-feet/00-stepA.xpm"),
     ["front step A: a foot of feet 00 does not touch legs 00",
      "front-feet/00-stepA: the left foot should rise by 1 or 2 pixels"]),
    ("a fist swung the wrong way",
     copy("side-arms/03-stepA.xpm", "side-arms/03-stepB.xpm"),
     ["side-arms/03-stepB: the fist should swing forward"]),
    ("an arm off the torso in one step",
     edit("front-arms/00-stepB.xpm", arm_moved_out),
     ["front step B: an arm of arms 00 does not touch torso"]),
    ("an open outline in a pose",
     edit("side-legs/00-stepA.xpm", outline_broken),
     ["side-legs/00-stepA: outline open"]),
    ("a pose of a blank variant",
     copy("front-legs/00-stepA.xpm", "front-legs/03-stepA.xpm"),
     ["front-legs/03-stepA: variant 03 is blank and has no poses"]),
    ("a missing step",
     remove("side-feet/07-stepB.xpm"),
     ["side-feet/07-stepB: missing"]),
    ("a pose of a category that has none",
     copy("front-head/00.xpm", "front-head/00-stepA.xpm"),
     ["front-head/00-stepA: no such pose picture"]),
]


class PoseChecks(unittest.TestCase):
    def run_check(self, spoil=None):
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(DATA, "parts"), os.path.join(tmp, "parts"))
            if spoil:
                spoil(os.path.join(tmp, "parts"))
            return subprocess.run([sys.executable, "-B", os.path.join(HERE, "check_parts.py"), "--data", tmp],
                                  capture_output=True, text=True)

    def test_shipped_set_passes(self):
        done = self.run_check()
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_spoiled_poses_are_reported(self):
        for name, spoil, expected in CASES:
            with self.subTest(name):
                done = self.run_check(spoil)
                self.assertEqual(done.returncode, 1, done.stdout)
                lines = done.stdout.splitlines()
                for want in expected:
                    self.assertTrue(any(line.startswith(want) for line in lines),
                                    "%r not among:\n%s" % (want, done.stdout))


if __name__ == "__main__":
    unittest.main()
