#!/usr/bin/env python3
"""Checks the installed hicolor icons against the 32 x 32 program icon.

usage: check_icons.py ICON.xpm HICOLOR_FOLDER SIZE...

Each size must be a square PNG of that size at <SIZE>x<SIZE>/apps/dolvane.png whose
pixels are all colours of the source (a smoothed scaling blends new ones at every
edge); the source size is the source itself and whole multiples repeat each pixel.
"""
import re
import struct
import sys
import zlib


def read_xpm(path):
    rows = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding='latin-1').read())
    w, h, ncolours, cpp = (int(v) for v in rows[0].split()[:4])
    colours = {}
    for line in rows[1:1 + ncolours]:
        key, words = line[:cpp], line[cpp:].split()
        value = words[words.index("c") + 1]
        if value.lower() == 'none':
            colours[key] = (0, 0, 0, 0)
        elif re.fullmatch(r'#[0-9a-fA-F]{6}', value):
            colours[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            sys.exit(f'{path}: colour {value!r} is not #RRGGBB or None')
    pixels = [[colours[row[i:i + cpp]] for i in range(0, w * cpp, cpp)]
              for row in rows[1 + ncolours:1 + ncolours + h]]
    return w, h, pixels


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    w, h, depth, ctype, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(ctype)
    if depth != 8 or channels is None or interlace:
        sys.exit(f'{path}: PNG kind depth={depth} colour type={ctype} is not read here')
    raw, stride = zlib.decompress(idat), w * channels
    out, prev = [], bytearray(stride)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        row = [tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
               for x in range(w)]
        out.append([(0, 0, 0, 0) if p[3] == 0 else p for p in row])
    return w, h, out


def main():
    xpm, folder, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    sw, sh, source = read_xpm(xpm)
    palette = {p for row in source for p in row}
    faults = []
    for n in sizes:
        path = f'{folder}/{n}x{n}/apps/dolvane.png'
        w, h, icon = read_png(path)
        if (w, h) != (n, n):
            faults.append(f'{path}: {w} x {h}, not {n} x {n}')
            continue
        blended = {p for row in icon for p in row} - palette
        if blended:
            faults.append(f'{path}: {len(blended)} colours not in the source, e.g. {sorted(blended)[0]}')
        if n % sw == 0:
            k = n // sw
            wrong = [(x, y) for y in range(n) for x in range(n) if icon[y][x] != source[y // k][x // k]]
            if wrong:
                faults.append(f'{path}: pixel {wrong[0]} is not source pixel repeated {k} times')
    print('\n'.join(faults) or f'{len(sizes)} icons match {xpm}')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
