#!/usr/bin/env python3
"""Prints driver commands that pull a make-up tool out of its slot and rub it
over boxes of the face: one `move` per frame, a few pixels apart, as a finger
would. Used to write the make-up scenario scripts (tests/scenarios/makeup_*).

    rub_path.py X0 Y0 AREA [AREA ...]

X0 Y0 is the tool's centre (where the press lands). An AREA is a box
"XA XB YA YB ROWS", rubbed in ROWS + 1 horizontal strokes, or a round patch
"spiral CX CY R SPACING", rubbed from its rim inwards in turns SPACING apart. Screen pixels, origin bottom left. On the
salon's chick one frame pixel of docs/chick.md is one screen pixel:
screen x = frame x - 224, screen y = 870.4 - frame y.
"""
import math
import sys


def glide(a, b, steps):
    return [(a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps) for i in range(1, steps + 1)]


def main(argv):
    x0, y0 = float(argv[1]), float(argv[2])
    points, at = [], (x0, y0)
    for box in argv[3:]:
        if box.startswith("spiral"):
            cx, cy, r, spacing = (float(v) for v in box.split()[1:])
            points += glide(at, (cx + r, cy), 12)
            angle = 0.0
            while r > 2:
                step = 3.0 / r
                angle += step
                r -= spacing * step / (2 * math.pi)
                points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
            at = points[-1]
            continue
        xa, xb, ya, yb, rows = (float(v) for v in box.split())
        points += glide(at, (xa, ya), 12)
        for r in range(int(rows) + 1):
            y = ya + (yb - ya) * r / rows
            xs, xe = (xa, xb) if r % 2 == 0 else (xb, xa)
            n = int(abs(xe - xs) / 3) + 1
            if r:
                points += glide(points[-1], (xs, y), 3)
            points += [(xs + (xe - xs) * k / n, y) for k in range(1, n + 1)]
        at = points[-1]
    print(f"> press {x0:.0f} {y0:.0f}")
    for x, y in points:
        print(f"> move {x:.0f} {y:.0f}")
    print(f"> release {at[0]:.0f} {at[1]:.0f}")


if __name__ == "__main__":
    main(sys.argv)
