#!/usr/bin/env python3
"""Draws the page's app icons (a loop of rails with a train on it) as PNG files.

Usage: make_icons.py OUTPUT_FOLDER
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SKY = (45, 95, 134)
GROUND = (126, 176, 92)
RAIL = (84, 60, 44)
TRAIN = (222, 64, 52)


def pixel(u, v):
    """The colour at (u, v), both in [-1, 1] with the icon's centre at 0."""
    r = math.hypot(u, v)
    if r > 0.92:
        return SKY
    angle = math.atan2(v, u)
    # The train: a short arc of the loop near the top right.
    if 0.52 < r < 0.78 and -1.2 < angle < -0.3:
        return TRAIN
    if 0.58 < r < 0.72:
        return RAIL
    return GROUND


def png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = (y + 0.5) / size * 2 - 1
            rows.extend(pixel(u, v))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
