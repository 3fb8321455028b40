#!/usr/bin/env python3
"""Compare two folders of PNG grabs pixel by pixel.

Usage: samepixels.py BEFORE AFTER
Every PNG under BEFORE is decoded and compared with the file of the same
relative name under AFTER; the result lists files that differ (with the
number of differing pixels and their bounding box), files missing on
either side, and ends with a count. Exit status 0 when all match.
Needs no imaging library: PNG is decoded here (8-bit, non-interlaced).
"""
import struct
import sys
import zlib
from pathlib import Path


def decode(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit non-interlaced PNG is read")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    if colour == 3:
        rows = [b"".join(palette[3 * v:3 * v + 3] for v in row) for row in rows]
        channels = 3
    return width, height, channels, rows


def compare(a, b):
    wa, ha, ca, ra = decode(a)
    wb, hb, cb, rb = decode(b)
    if (wa, ha) != (wb, hb):
        return f"size {wa}x{ha} against {wb}x{hb}"
    if ca != cb:
        return f"{ca} channels against {cb}"
    count, box = 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][x * ca:(x + 1) * ca] != rb[y][x * ca:(x + 1) * ca]:
                count += 1
                box = (x, y, x, y) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    if count == 0:
        return None
    return f"{count} pixels differ, within x {box[0]}-{box[2]}, y {box[1]}-{box[3]}"


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before, after = Path(argv[1]), Path(argv[2])
    names = sorted(p.relative_to(before) for p in before.rglob("*.png"))
    others = sorted(p.relative_to(after) for p in after.rglob("*.png"))
    same, faults = 0, 0
    for name in names:
        if not (after / name).exists():
            print(f"{name}: missing after")
            faults += 1
            continue
        result = compare(before / name, after / name)
        if result:
            print(f"{name}: {result}")
            faults += 1
        else:
            same += 1
    for name in sorted(set(others) - set(names)):
        print(f"{name}: new after")
        faults += 1
    print(f"{same} of {len(names)} grabs have the same pixels; {faults} differ or are missing")
    return 0 if faults == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
