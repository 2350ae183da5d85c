#!/usr/bin/env python3
"""Cuts cells out of an exported PNG with Pillow, by the grid the export was asked
for, not by the atlas: PNG COLUMNS SCALE SPACING CELL... prints {"size": [w, h],
"cells": {cell: base64 of its RGBA bytes, row by row}}."""
import base64
import json
import sys

from PIL import Image


def main():
    path, columns, scale, spacing = sys.argv[1], *map(int, sys.argv[2:5])
    png = Image.open(path)
    # Indexed with a tRNS chunk (a picture of few colours) or 8-bit RGBA; an engine
    # reads either as RGBA.
    if png.mode not in ("P", "RGBA") or (png.mode == "P" and "transparency" not in png.info):
        print(f"{path} is {png.mode}, not RGBA nor indexed with transparency", file=sys.stderr)
        return 1
    png = png.convert("RGBA")
    side = 32 * scale
    step = side + spacing
    cells = {}
    for cell in map(int, sys.argv[5:]):
        x = spacing + (cell % columns) * step
        y = spacing + (cell // columns) * step
        cells[cell] = base64.b64encode(png.crop((x, y, x + side, y + side)).tobytes()).decode()
    json.dump({"size": list(png.size), "cells": cells}, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
