#!/usr/bin/env python3
"""Draws the program's icon, app/keyreplay.ico: a key cap with the mouse pointer on
it inside a turning arrow, keys and mouse, replayed. The .ico is committed; after a
change here run

    python3 tools/draw_icon.py app/keyreplay.ico

(with --png DIR it also writes each size as a PNG, to look at). Only the standard
library: each shape is a signed distance, so one sample per pixel gives smooth edges
at every size, and the same script always writes the same bytes.
"""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def box(px, py, cx, cy, half_w, half_h, radius):
    """Distance to a rounded rectangle (negative inside)."""
    qx = abs(px - cx) - half_w + radius
    qy = abs(py - cy) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def polygon(px, py, points):
    """Distance to a closed polygon (negative inside)."""
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[i - 1]
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > py) != (by > py) and px < ax + (py - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def arc(px, py, cx, cy, radius, half_width, start, sweep):
    """Distance to a ring's arc from angle start through sweep (radians, clockwise
    on the screen), with round ends."""
    angle = math.atan2(py - cy, px - cx)
    offset = (angle - start) % (2 * math.pi)
    if offset <= sweep:
        return abs(math.hypot(px - cx, py - cy) - radius) - half_width
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (start, start + sweep)]
    return min(math.hypot(px - x, py - y) for x, y in ends) - half_width


# The design, in a unit square, y downwards.
CAP_EDGE = (22, 58, 122)
CAP_FACE_TOP = (78, 148, 240)
CAP_FACE_BOTTOM = (44, 108, 214)
WHITE = (255, 255, 255)
INK = (20, 32, 56)
RING = dict(cx=0.5, cy=0.46, radius=0.255, start=math.radians(-50), sweep=math.radians(280))
# The pointer: its tip near the ring's centre, its tail towards the lower right.
POINTER = [(0.0, 0.0), (0.0, 0.40), (0.095, 0.31), (0.16, 0.45), (0.215, 0.425), (0.15, 0.29), (0.27, 0.29)]


def pointer_points(scale, dx, dy):
    return [(dx + x * scale, dy + y * scale) for x, y in POINTER]


def arrow_head(ring, size):
    """A triangle at the arc's open end, pointing along the turn."""
    end = ring["start"] + ring["sweep"]
    cx, cy, r = ring["cx"], ring["cy"], ring["radius"]
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # clockwise tangent
    nx, ny = math.cos(end), math.sin(end)
    tip = (ex + tx * size * 1.1, ey + ty * size * 1.1)
    return [tip, (ex + nx * size, ey + ny * size), (ex - nx * size, ey - ny * size)]


def draw(size):
    """The icon at size x size pixels, as rows of (r, g, b, a) from the top."""
    pixel = 1.0 / size
    small = size <= 24
    # At small sizes the strokes get thicker so that they keep a whole pixel.
    ring_half = max(0.045, 0.62 * pixel)
    pointer_scale = 0.8 if small else 0.56
    pointer = pointer_points(pointer_scale, 0.40 if small else 0.445, 0.2 if small else 0.29)
    outline = max(0.022, 0.75 * pixel)
    head = arrow_head(RING, max(0.12, 2.0 * pixel))
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            x, y = (i + 0.5) * pixel, (j + 0.5) * pixel
            layers = []
            cap = box(x, y, 0.5, 0.5, 0.47, 0.47, 0.2)
            layers.append((CAP_EDGE, cap))
            shade = (y - 0.08) / 0.76
            face = tuple(round(a + (b - a) * min(max(shade, 0.0), 1.0)) for a, b in zip(CAP_FACE_TOP, CAP_FACE_BOTTOM))
            layers.append((face, box(x, y, 0.5, 0.455, 0.385, 0.375, 0.15)))
            ring = arc(x, y, RING["cx"], RING["cy"], RING["radius"], ring_half, RING["start"], RING["sweep"])
            layers.append((WHITE, min(ring, polygon(x, y, head))))
            body = polygon(x, y, pointer)
            layers.append((INK, body - outline))
            layers.append((WHITE, body))
            r = g = b = a = 0.0
            for colour, distance in layers:
                cover = min(max(0.5 - distance / pixel, 0.0), 1.0)
                if cover <= 0.0:
                    continue
                # "over" compositing, premultiplied.
                r = colour[0] * cover + r * (1 - cover)
                g = colour[1] * cover + g * (1 - cover)
                b = colour[2] * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            if a > 0:
                row.append((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib(rows):
    """A 32-bit BGRA bitmap with its AND mask, as icon entries below 256 px are kept."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
    stride = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for i, p in enumerate(row):
            if p[3] == 0:
                line[i // 8] |= 0x80 >> (i % 8)
        mask += line
    return header + colour + bytes(mask)


def ico(images):
    """images: (size, bytes) in order of size."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        side = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--png"):
        sys.exit("usage: draw_icon.py OUTPUT.ico [--png DIR]")
    images = []
    for size in SIZES:
        rows = draw(size)
        images.append((size, png(rows) if size >= 256 else dib(rows)))
        if len(argv) == 4:
            os.makedirs(argv[3], exist_ok=True)
            with open(os.path.join(argv[3], f"icon-{size}.png"), "wb") as f:
                f.write(png(rows))
    with open(argv[1], "wb") as f:
        f.write(ico(images))


if __name__ == "__main__":
    main(sys.argv)
