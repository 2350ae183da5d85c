"""Files for the file dialogs to find: good pictures, characters and palettes, odd ones
and broken ones.

All of them live in the session folder's files/ folder; the dialogs are only ever
given paths below it.
"""
import os
import random
import struct


def bmp_bytes(width, height, seed):
    """A 24-bit bottom-up BMP of random colours."""
    rng = random.Random(seed)
    row = (3 * width + 3) & ~3
    pixels = b"".join(bytes(rng.randrange(256) for _ in range(3 * width)) + bytes(row - 3 * width)
                      for _ in range(height))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def _claims_huge_size():
    good = bmp_bytes(2, 2, 0)
    return good[:18] + struct.pack("<ii", 40000, 40000) + good[26:]


CHARACTER = b"""{
  "format": "dolvane-character",
  "version": 1,
  "set": "built-in",
  "parts": {"head": 11, "face": 11, "arms": 9, "feet": 10, "torso": 7, "legs": 10,
            "hair": 0, "helmets": 0, "shields": 0, "weapons": 0},
  "order": {
    "front": {"head": 6, "face": 7, "arms": 8, "feet": 3, "torso": 4, "legs": 2, "hair": 1,
              "helmets": 5, "shields": 9, "weapons": 10},
    "back": {"head": 4, "face": -1, "arms": 3, "feet": 6, "torso": 5, "legs": 7, "hair": 8,
             "helmets": 10, "shields": 2, "weapons": 1}
  },
  "transparent": "#FFFFFF"
}
"""

FILES = {
    "a.bmp": lambda: bmp_bytes(32, 32, 1),
    "strip.bmp": lambda: bmp_bytes(256, 32, 2),
    "sheet.bmp": lambda: bmp_bytes(512, 512, 3),
    "odd 33x7.bmp": lambda: bmp_bytes(33, 7, 4),
    "one.bmp": lambda: bmp_bytes(1, 1, 5),
    "wide.bmp": lambda: bmp_bytes(2048, 8, 6),
    "garbage.bmp": lambda: bytes(random.Random(7).randrange(256) for _ in range(4000)),
    "empty.bmp": lambda: b"",
    "truncated.bmp": lambda: bmp_bytes(32, 32, 8)[:300],
    "huge-header.bmp": _claims_huge_size,
    "notes.txt": lambda: b"not a picture\n",
    "sub/b.bmp": lambda: bmp_bytes(32, 32, 9),
    "hero.dolvane.json": lambda: CHARACTER,
    "cut.dolvane.json": lambda: CHARACTER[:200],
    "odd.dolvane.json": lambda: CHARACTER.replace(b'"head": 11', b'"head": 400'),
    "warm.gpl": lambda: b"GIMP Palette\nName: warm\n#\n255 0 0 red\n255 128 0\n255 255 0\n",
    "warm.pal": lambda: b"JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n",
    "warm.hex": lambda: b"ff0000\n00ff00\n0000ff\n",
    "warm.txt": lambda: b"; paint palette\nFFFF0000\nFF00FF00\n",
    "broken.gpl": lambda: b"GIMP Palette\n300 x 1\n",
}

# What the dialogs get typed, relative to the session folder: files that exist, new
# names, a folder, and a folder that does not exist.
DIALOG_NAMES = (["files/" + name for name in FILES]
                + ["files/new-%d.bmp" % i for i in range(4)]
                + ["files/sub/new.bmp", "files/name with spaces.bmp", "files/", "files/sub/",
                   "files/missing-folder/x.bmp", "files/a", "files/myparts/"]
                # Characters, palettes and exports: existing ones, new ones, names without
                # the extension (the program adds it), and a name the export would share.
                + ["files/" + name for name in ("hero.dolvane.json", "cut.dolvane.json", "odd.dolvane.json",
                                                "hero", "new-hero", "new.dolvane.json", "warm.gpl",
                                                "warm.pal", "warm.hex", "warm.txt", "broken.gpl",
                                                "new.gpl", "new.hex", "new.png", "sheet", "hero.dolvane")])


def write_all(files_dir):
    for name, make in FILES.items():
        path = os.path.join(files_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(make())
