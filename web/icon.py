#!/usr/bin/env python3
"""Draws the home-screen icon (the crown of icon.svg) as a PNG of the given size."""
import struct
import sys
import zlib

BACKGROUND = (0x1B, 0x15, 0x30)
GOLD = (0xE8, 0xB8, 0x30)
# The shapes of icon.svg, in its 100 x 100 units.
CROWN = [(20, 70), (20, 35), (35, 50), (50, 28), (65, 50), (80, 35), (80, 70)]
BAND = [(20, 72), (80, 72), (80, 78), (20, 78)]


def inside(polygon, x, y):
    result = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def draw(size):
    samples = 3 if size <= 256 else 2  # per side of a pixel, for smooth edges
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * 100 / size
                    y = (py + (sy + 0.5) / samples) * 100 / size
                    hits += inside(CROWN, x, y) or inside(BAND, x, y)
            share = hits / samples**2
            row += bytes(round(b + (g - b) * share) for b, g in zip(BACKGROUND, GOLD))
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    size, out = int(sys.argv[1]), sys.argv[2]
    with open(out, "wb") as f:
        f.write(png(size, draw(size)))
