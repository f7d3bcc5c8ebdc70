#!/usr/bin/env python3
"""Builds the chick's body texture, make-up masks, stamps, eye/brow/lash
pictures, the body mesh and the make-up icons and tools from geometry.json.

    python3 tools/chick/generate.py            # writes assets/art/chick, assets/art/makeup
    python3 tools/chick/generate.py --check    # also verifies the stamping arithmetic

Needs Python 3 with numpy (Debian: python3-numpy). Deterministic: the same
geometry gives byte-identical files.
"""
import json
import math
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pngio import write_png  # noqa: E402
from raster import (Canvas, circle, ellipse, polygon, stroke, union, intersect,  # noqa: E402
                    subtract, grow, path, rgba, hexrgb, smoothstep, linear_gradient,
                    radial_gradient, coverage)
import svgart  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
G = json.load(open(os.path.join(HERE, "geometry.json")))
N = G["frame"]
C = G["colours"]
OUT_CHICK = os.path.join(ROOT, "assets", "art", "chick")
OUT_MAKEUP = os.path.join(ROOT, "assets", "art", "makeup")

FRAME_X, FRAME_Y = np.meshgrid(np.arange(N) + 0.5, np.arange(N) + 0.5)


def frame_canvas():
    return Canvas(N, N)


def hard(shape):
    """Region of a shape as a bool array over the frame (pixel centre inside)."""
    return shape(FRAME_X, FRAME_Y) < 0.0


# ---------------------------------------------------------------------------
# shapes shared by the art and the masks

E = G["eyes"]
EYES = [tuple(c) for c in E["centres"]]
RS = E["white"]                    # socket radius of the mesh = eye white radius
LID_B = RS - E["lidDrop"]          # half-height of the open lid arc
CLOSED_B = RS + E["closedOvershoot"]
RO = E["lidBandOuter"]


def lid_ellipse(cx, cy, a=RS, b=LID_B):
    return ellipse(cx, cy, a, b)


def eye_hole(cx, cy, r):
    """Socket opening: the lower half of the eye circle and, above the centre,
    the part of it under the open lid."""
    disc = circle(cx, cy, r)
    lid = ellipse(cx, cy, r, r - E["lidDrop"])
    return lambda X, Y: np.where(Y >= cy, disc(X, Y), lid(X, Y))


def beak_half(which):
    b = G["beak"][which]
    return polygon(path(b["start"], b["segments"], 20))


BEAK_UPPER = beak_half("upper")
BEAK_LOWER = beak_half("lower")
BEAK = union(BEAK_UPPER, BEAK_LOWER)
BEAK_BOX = (460, 394, 564, 468)


def theta(cx, cy, X, Y):
    return np.arctan2(cy - Y, X - cx)


def outerness(i, X, Y):
    """0 at the inner (nose-side) corner of eye i, 1 at its outer corner."""
    cx, cy = EYES[i]
    t = theta(cx, cy, X, Y)
    c = np.cos(t)
    return (1 - c) / 2 if i == 0 else (1 + c) / 2


def eyeshadow_region(i):
    cx, cy = EYES[i]
    R = G["regions"]["eyeShadow"]
    lid = lid_ellipse(cx, cy)
    f_lid = lambda X, Y: R["gapAboveLid"] - lid(X, Y)
    f_out = circle(cx, cy, R["outer"])
    f_low = lambda X, Y: Y - (cy - R["bottomAboveCentre"])
    return intersect(f_lid, f_out, f_low)


def eyeliner_region(i):
    cx, cy = EYES[i]
    R = G["regions"]["eyeLiner"]
    lid = lid_ellipse(cx, cy)

    def band(X, Y):
        d = lid(X, Y)
        s = outerness(i, X, Y)
        thick = R["innerWidth"] + (R["outerWidth"] - R["innerWidth"]) * s ** 1.5
        return np.maximum(np.maximum(-d, d - thick), Y - cy)
    # no wing past the corner: the lid band carries the liner when the eye
    # closes, and anything outside the band would stay behind
    return band


def facepaint_region():
    R = G["regions"]["facePaint"]
    h = G["head"]
    head = circle(h["cx"], h["cy"], h["r"] - R["headInset"])
    bottom = lambda X, Y: Y - (R["bottom"] + 1)
    f = intersect(head, bottom)
    for cx, cy in EYES:
        f = subtract(f, circle(cx, cy, R["eyeClear"]))
    return subtract(f, grow(BEAK, R["beakClear"]))


# ---------------------------------------------------------------------------
# body texture

def draw_body():
    cv = frame_canvas()
    ow = G["outline"]
    L = G["legs"]
    F = G["feet"]
    for x in L["x"]:
        leg = stroke([(x, L["top"] - 40), (x, L["bottom"])], L["width"])
        cv.outlined(leg, C["leg"], C["legOutline"], 5, (x - 30, L["top"] - 60, x + 30, L["bottom"] + 10))
        toes = union(*[stroke([(x, F["y0"] + 8), (x + dx, ty)], [F["toeWidth"] + 4, F["toeWidth"]])
                       for dx, ty in F["toes"]])
        cv.outlined(toes, C["leg"], C["legOutline"], 5, (x - 60, F["y0"] - 10, x + 60, F["y1"] + 12))

    b = G["body"]
    body = ellipse(b["cx"], b["cy"], b["rx"], b["ry"])
    bb = (b["cx"] - b["rx"] - 4, b["cy"] - b["ry"] - 4, b["cx"] + b["rx"] + 4, b["cy"] + b["ry"] + 4)
    cv.outlined(body, C["skin"], C["skinOutline"], ow, bb)
    be = G["belly"]
    cv.fill(ellipse(be["cx"], be["cy"], be["rx"], be["ry"]), C["belly"], bb, aa=40, alpha=0.8,
            clip=grow(body, ow + 6))

    for w in G["wings"]:
        wing = ellipse(w["cx"], w["cy"], w["rx"], w["ry"], w["rot"])
        wb = (w["cx"] - 90, w["cy"] - 125, w["cx"] + 90, w["cy"] + 125)
        cv.outlined(wing, C["skinShade"], C["skinOutline"], ow - 1, wb)
        # soft light on the upper, inner part of the wing
        side = -1 if w["cx"] < b["cx"] else 1
        cv.fill(ellipse(w["cx"] - side * 10, w["cy"] - 34, 26, 52, w["rot"]), C["skin"], wb, aa=18,
                alpha=0.9, clip=grow(wing, ow + 2))
    h = G["head"]
    hb = (h["cx"] - h["r"] - 4, h["cy"] - h["r"] - 4, h["cx"] + h["r"] + 4, h["cy"] + h["r"] + 4)
    # No feathers on the crown: the chick always wears hair, and feathers
    # drawn into the body would poke out above every style.
    head = circle(h["cx"], h["cy"], h["r"])
    cv.outlined(head, C["skin"], C["skinOutline"], ow, hb)
    # a gentle light on the crown, kept away from the face
    cv.fill(ellipse(h["cx"] - 120, h["cy"] - 190, 70, 34, -28), C["skinLight"], hb, aa=26, alpha=0.55,
            clip=grow(head, ow + 4))

    ch = G["cheeks"]
    for cx, cy in ch["centres"]:
        cv.fill(circle(cx, cy, ch["r"] - 14), C["cheek"], (cx - 80, cy - 80, cx + 80, cy + 80), aa=22,
                alpha=ch["faintAlpha"])

    cv.outlined(BEAK_LOWER, C["beak"], C["beakOutline"], 5, BEAK_BOX)
    cv.outlined(BEAK_UPPER, C["beak"], C["beakOutline"], 5, BEAK_BOX)
    cv.fill(ellipse(497, 414, 14, 6, -12), C["beakLight"], BEAK_BOX, aa=4, alpha=0.9,
            clip=grow(BEAK_UPPER, 6))

    # eye sockets: the eyes are drawn behind the body and show through here
    keep = np.ones((N, N))
    for cx, cy in EYES:
        keep *= 1.0 - coverage(eye_hole(cx, cy, E["socketHole"])(FRAME_X, FRAME_Y))
    cv.multiply_alpha(keep)
    return cv


def bleed_colour(img, inside_rgb, outside_rgb, holes):
    """Colour of fully transparent pixels: filtering at an edge then never
    pulls in black."""
    out = img.copy()
    clear = out[..., 3] == 0
    out[clear & ~holes, :3] = outside_rgb
    out[clear & holes, :3] = inside_rgb
    return out


# ---------------------------------------------------------------------------
# masks: alpha 0 marks the region, alpha 255 everything else

def mask_png(region):
    img = np.full((N, N, 4), 255, np.uint8)
    img[region] = (0, 0, 0, 0)
    return img


def anchor_of(region):
    """First region pixel in the engine's pixel order (bottom row up, left to
    right), returned in PNG coordinates (x, y from the top)."""
    rows = np.where(region.any(axis=1))[0]
    y = int(rows.max())
    x = int(np.where(region[y])[0].min())
    return x, y


# ---------------------------------------------------------------------------
# stamps (drawn in frame space, then cropped at their anchor)

def crop_stamp(cv_img, anchor, right, top, name):
    ax, ay = anchor
    w, h = right - ax, ay - top + 1
    crop = cv_img[top:ay + 1, ax:right].copy()
    rest = cv_img[..., 3].copy()
    rest[top:ay + 1, ax:right] = 0
    assert rest.max() == 0, "%s: the drawing reaches outside its %dx%d stamp" % (name, w, h)
    assert crop.shape[:2] == (h, w)
    return crop


def draw_lips_pattern():
    """Grey shading of the beak; lipstick tones it: grey 189 (L = 1) gives the
    lipstick colour itself, darker greys deepen it, brighter ones turn it
    towards white."""
    def grey(L):
        return (L / 1.35,) * 3 + (1.0,)
    cv = frame_canvas()
    bx = BEAK_BOX
    cv.fill(grow(BEAK_LOWER, 0.5), grey(0.64), bx)
    low = lambda X, Y: np.stack([np.interp(Y, [432, 446, 462], [1.02, 0.97, 0.80]) / 1.35] * 3 +
                                [np.ones_like(X)], -1)
    cv.fill(grow(BEAK_LOWER, -4), low, bx)
    cv.fill(grow(BEAK_UPPER, 0.5), grey(0.62), bx)
    up = lambda X, Y: np.stack([np.interp(Y, [398, 418, 440], [1.04, 0.99, 0.84]) / 1.35] * 3 +
                               [np.ones_like(X)], -1)
    cv.fill(grow(BEAK_UPPER, -4), up, bx)
    # the parting line between the halves
    seam = stroke(path((470, 430), [((490, 436), (500, 439), (512, 442)), ((524, 439), (534, 436), (554, 430))], 12),
                  [1.5, 3.5, 1.5])
    cv.fill(seam, grey(0.5), bx, clip=grow(BEAK, 0.5))
    # highlights
    cv.fill(ellipse(494, 413, 13, 5.5, -14), grey(1.34), bx, aa=5, clip=grow(BEAK_UPPER, -3))
    cv.fill(ellipse(529, 414, 7, 3.5, 14), grey(1.22), bx, aa=4, clip=grow(BEAK_UPPER, -3))
    cv.fill(ellipse(512, 452, 15, 4.5), grey(1.22), bx, aa=6, clip=grow(BEAK_LOWER, -3))
    return cv.to_uint8()


def draw_lip_gloss():
    cv = frame_canvas()
    bx = BEAK_BOX
    cv.fill(grow(BEAK, -1), (1, 1, 1, 0.16), bx)
    cv.fill(ellipse(493, 412, 16, 5, -16), (1, 1, 1, 0.85), bx, aa=5, clip=grow(BEAK_UPPER, -2))
    cv.fill(ellipse(531, 413, 9, 3.5, 16), (1, 1, 1, 0.6), bx, aa=4, clip=grow(BEAK_UPPER, -2))
    cv.fill(ellipse(510, 451, 19, 5), (1, 1, 1, 0.7), bx, aa=5, clip=grow(BEAK_LOWER, -2))
    for (x, y, r) in [(484, 418, 2.2), (538, 446, 2.4), (522, 409, 1.6), (499, 446, 1.7)]:
        cv.fill(circle(x, y, r), (1, 1, 1, 0.95), bx, aa=1.2)
    return cv.to_uint8()


def draw_eyeshadow_pattern():
    """Only the alpha matters (the colour is the chosen shadow's): strongest on
    the lid line and at the outer corner, fading up towards the brow."""
    a = np.zeros((N, N))
    R = G["regions"]["eyeShadow"]
    for i, (cx, cy) in enumerate(EYES):
        reg = eyeshadow_region(i)(FRAME_X, FRAME_Y) < 0
        d = lid_ellipse(cx, cy)(FRAME_X, FRAME_Y)
        r = np.hypot(FRAME_X - cx, FRAME_Y - cy)
        # 0 on the lid line, 1 at the outer edge of the region, along the ray
        t = np.clip(d / np.maximum(R["outer"] - (r - d), 1.0), 0, 1)
        th = theta(cx, cy, FRAME_X, FRAME_Y)
        ends = smoothstep(0.0, 0.5, th) * smoothstep(0.0, 0.5, math.pi - th)
        s = outerness(i, FRAME_X, FRAME_Y)
        reach = 0.55 + 0.45 * s               # taller towards the outer corner
        # nearly solid colour close to the lashes, then a quick fade: long
        # half-transparent ramps of a cool shadow over yellow read as grey
        fade = 1.0 - smoothstep(0.3, 1.0, t / reach)
        alpha = 0.95 * fade * (0.7 + 0.3 * s) * ends
        a = np.where(reg, np.maximum(a, alpha), a)
    img = np.zeros((N, N, 4), np.uint8)
    img[..., :3] = 255
    img[..., 3] = np.clip(np.round(a * 255), 0, 255).astype(np.uint8)
    return img


# ---- face paints ----------------------------------------------------------

LC, RC, FH = (356, 432), (668, 432), (512, 170)


def heart_shape(cx, cy, s, rot=0.0):
    t = np.linspace(0, 2 * math.pi, 90, endpoint=False)
    x = 16 * np.sin(t) ** 3
    y = -(13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t))
    k = s / 34.0
    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = [(cx + k * (c * a - sn * b), cy + k * (sn * a + c * b) + 1.5 * k) for a, b in zip(x, y)]
    return polygon(pts)


def star_shape(cx, cy, r, inner=0.45, points=5, rot=0.0, round_=0.0):
    pts = []
    for k in range(points * 2):
        ang = math.radians(rot) - math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    s = polygon(pts)
    return grow(s, round_) if round_ else s


def sparkle_shape(cx, cy, r, rot=0.0):
    return star_shape(cx, cy, r, inner=0.22, points=4, rot=rot)


def paint_hearts(cv):
    for (cx, cy), rot, side in [(LC, -12, -1), (RC, 12, 1)]:
        box = (cx - 60, cy - 60, cx + 60, cy + 60)
        cv.fill(grow(heart_shape(cx, cy, 62, rot), 3), "#FFFFFF", box)
        cv.fill(heart_shape(cx, cy, 62, rot), linear_gradient((cx, cy - 30), (cx, cy + 30), "#FF6FA5", "#E8245E"), box)
        cv.fill(ellipse(cx - 12, cy - 12, 8, 5, -35), (1, 1, 1, 0.85), box, aa=3)
        sx, sy = cx + side * 40, cy - 34
        cv.fill(grow(heart_shape(sx, sy, 22, side * 20), 2), "#FFFFFF", (sx - 20, sy - 20, sx + 20, sy + 20))
        cv.fill(heart_shape(sx, sy, 22, side * 20), "#FF4F8B", (sx - 20, sy - 20, sx + 20, sy + 20))


def paint_stars(cv):
    def star(cx, cy, r, col, rot):
        box = (cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6)
        cv.fill(grow(star_shape(cx, cy, r, 0.48, rot=rot, round_=1.5), 3.5), "#FFFFFF", box)
        cv.fill(star_shape(cx, cy, r, 0.48, rot=rot, round_=1.5),
                radial_gradient(cx - r * 0.2, cy - r * 0.3, r * 1.2, [(0, "#8FD0FF"), (1, col)]), box)
    star(RC[0] - 4, RC[1] + 4, 32, "#2F6BFF", 8)
    star(RC[0] + 38, RC[1] - 30, 15, "#8A4DFF", -10)
    star(RC[0] + 30, RC[1] + 34, 11, "#2F9BFF", 14)
    star(LC[0] + 6, LC[1] + 2, 26, "#7A46FF", -8)
    star(LC[0] + 38, LC[1] - 28, 12, "#2F6BFF", 12)
    for (x, y, r) in [(RC[0] - 40, RC[1] - 28, 7), (LC[0] - 22, LC[1] - 30, 6), (LC[0] + 34, LC[1] + 34, 6)]:
        cv.fill(sparkle_shape(x, y, r * 1.6), "#FFFFFF", (x - 14, y - 14, x + 14, y + 14))
        cv.fill(sparkle_shape(x, y, r), "#4FA8FF", (x - 14, y - 14, x + 14, y + 14))


def flower(cv, cx, cy, r, petal, centre, petals=6, rot=0.0):
    box = (cx - r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 1.3)
    shapes = []
    for k in range(petals):
        a = math.radians(rot) + 2 * math.pi * k / petals
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        shapes.append(ellipse(px, py, r * 0.5, r * 0.3, math.degrees(a)))
    petals_shape = union(*shapes)
    cv.fill(grow(petals_shape, 3), "#FFFFFF", box)
    cv.fill(petals_shape, radial_gradient(cx, cy, r, [(0, "#FFFFFF"), (0.35, petal), (1, petal)]), box)
    cv.fill(circle(cx, cy, r * 0.26), centre, box)
    cv.fill(circle(cx - r * 0.07, cy - r * 0.08, r * 0.09), (1, 1, 1, 0.7), box, aa=2)


def paint_flower(cv):
    leaf = ellipse(LC[0] + 30, LC[1] + 24, 16, 7, 35)
    cv.fill(grow(leaf, 2.5), "#FFFFFF", (LC[0], LC[1], LC[0] + 60, LC[1] + 50))
    cv.fill(leaf, "#3FBF5A", (LC[0], LC[1], LC[0] + 60, LC[1] + 50))
    leaf2 = ellipse(LC[0] - 26, LC[1] + 26, 14, 6, -30)
    cv.fill(grow(leaf2, 2.5), "#FFFFFF", (LC[0] - 50, LC[1], LC[0], LC[1] + 50))
    cv.fill(leaf2, "#3FBF5A", (LC[0] - 50, LC[1], LC[0], LC[1] + 50))
    flower(cv, LC[0], LC[1], 40, "#FF7FB6", "#FF9F1C", 6, 10)
    flower(cv, LC[0] + 40, LC[1] - 36, 16, "#B57CFF", "#FF9F1C", 5, 0)
    flower(cv, RC[0] + 6, RC[1] + 6, 24, "#FF7FB6", "#FF9F1C", 6, 0)
    flower(cv, RC[0] - 30, RC[1] - 26, 13, "#7FB8FF", "#FF9F1C", 5, 20)


def paint_butterfly(cv):
    cx, cy = RC[0] + 2, RC[1] - 4
    box = (cx - 60, cy - 60, cx + 60, cy + 56)
    wings = []
    for side in (-1, 1):
        wings.append(ellipse(cx + side * 22, cy - 14, 24, 19, side * -30))
        wings.append(ellipse(cx + side * 17, cy + 15, 15, 12, side * 30))
    w = union(*wings)
    cv.fill(grow(w, 3), "#FFFFFF", box)
    cv.fill(w, radial_gradient(cx, cy, 44, [(0, "#FF8AD8"), (0.5, "#A85CFF"), (1, "#3A6BFF")]), box)
    for side in (-1, 1):
        cv.fill(circle(cx + side * 27, cy - 17, 6), (1, 1, 1, 0.9), box, aa=1.5)
        cv.fill(circle(cx + side * 19, cy + 17, 4), (1, 1, 1, 0.9), box, aa=1.5)
        cv.fill(circle(cx + side * 36, cy - 6, 3), "#FFE14D", box, aa=1.5)
        ant = stroke(path((cx + side * 2, cy - 22), [((cx + side * 4, cy - 34), (cx + side * 10, cy - 40), (cx + side * 15, cy - 42))], 10), [2.6, 2.2])
        cv.fill(ant, "#2A1C3A", box)
        cv.fill(circle(cx + side * 15, cy - 42, 3.2), "#2A1C3A", box)
    body = stroke([(cx, cy - 22), (cx, cy + 22)], [7, 5])
    cv.fill(body, "#2A1C3A", box)
    # a little one on the other cheek
    lx, ly = LC[0] + 10, LC[1] - 8
    lb = (lx - 30, ly - 30, lx + 30, ly + 30)
    sw = union(*[ellipse(lx + s * 11, ly - 6, 12, 9, s * -30) for s in (-1, 1)] +
               [ellipse(lx + s * 8, ly + 8, 7, 6, s * 30) for s in (-1, 1)])
    cv.fill(grow(sw, 2.5), "#FFFFFF", lb)
    cv.fill(sw, radial_gradient(lx, ly, 22, [(0, "#7FE0FF"), (1, "#3A6BFF")]), lb)
    cv.fill(stroke([(lx, ly - 11), (lx, ly + 11)], [4, 3]), "#2A1C3A", lb)


def paint_rainbow(cv):
    cx, cy = FH[0], FH[1] + 34
    cols = ["#FF4D6D", "#FF9F1C", "#4CC96B", "#3FA3FF", "#9B5CFF"]
    r_out, band = 116, 9
    box = (cx - 130, cy - 130, cx + 130, cy + 10)
    arc_all = intersect(circle(cx, cy, r_out + 3), lambda X, Y: -(np.hypot(X - cx, Y - cy) - (r_out - band * len(cols) - 3)),
                        lambda X, Y: Y - cy)
    cv.fill(arc_all, "#FFFFFF", box)
    for k, col in enumerate(cols):
        ro, ri = r_out - k * band, r_out - (k + 1) * band
        ring = intersect(circle(cx, cy, ro), lambda X, Y, ri=ri: ri - np.hypot(X - cx, Y - cy),
                         lambda X, Y: Y - cy)
        cv.fill(ring, col, box)
    for side in (-1, 1):
        x0 = cx + side * (r_out - band * 2.5)
        cloud = union(circle(x0, cy - 2, 15), circle(x0 - 15, cy + 4, 11), circle(x0 + 15, cy + 4, 11),
                      circle(x0, cy + 8, 12))
        cv.fill(grow(cloud, 2.5), "#BFD8FF", (x0 - 40, cy - 30, x0 + 40, cy + 30))
        cv.fill(cloud, "#FFFFFF", (x0 - 40, cy - 30, x0 + 40, cy + 30))
    for (x, y, r) in [(cx - 60, cy - 120, 8), (cx + 74, cy - 112, 6), (cx + 4, cy - 132, 5)]:
        cv.fill(sparkle_shape(x, y, r * 1.5), "#FFFFFF", (x - 16, y - 16, x + 16, y + 16))
        cv.fill(sparkle_shape(x, y, r), "#FF6FA5", (x - 16, y - 16, x + 16, y + 16))


def paint_kitty(cv):
    col = "#3A2630"
    for side in (-1, 1):
        x0 = 512 + side * 72
        for k, (dy0, dy1) in enumerate([(-8, -24), (2, 2), (12, 28)]):
            x1 = 512 + side * 178
            y0, y1 = 440 + dy0, 440 + dy1
            pts = path((x0, y0), [((x0 + side * 40, y0 + (y1 - y0) * 0.2), (x1 - side * 50, y1 - (y1 - y0) * 0.1 - 3), (x1, y1))], 20)
            cv.fill(stroke(pts, list(np.linspace(6, 2.2, len(pts)))), col, (min(x0, x1) - 10, 380, max(x0, x1) + 10, 480))
        # freckle dots
        for (dx, dy) in [(104, -14), (120, 0), (108, 12)]:
            cv.fill(circle(512 + side * dx, 440 + dy - 36, 3.4), col, (300, 380, 730, 440))
    # a small pink heart on the forehead
    cv.fill(grow(heart_shape(512, 176, 34), 2.5), "#FFFFFF", (470, 140, 554, 214))
    cv.fill(heart_shape(512, 176, 34), "#FF6FA5", (470, 140, 554, 214))


def paint_sparkles(cv):
    gems = ["#FF4D8D", "#3FA3FF", "#B35CFF", "#35C98A", "#FF9F1C", "#3FA3FF", "#FF4D8D"]
    cx, cy, r = 512, 262, 140
    for k, col in enumerate(gems):
        a = math.radians(-90 + (k - 3) * 15)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        s = 14 if k == 3 else (11 if k in (2, 4) else 9)
        box = (x - 20, y - 20, x + 20, y + 20)
        cv.fill(circle(x, y, s + 3), "#FFFFFF", box)
        cv.fill(circle(x, y, s), radial_gradient(x - s * 0.3, y - s * 0.4, s * 1.4, [(0, "#FFFFFF"), (0.35, col), (1, col)]), box)
    cv.fill(sparkle_shape(512, 98, 26), "#FFFFFF", (480, 64, 544, 132))
    cv.fill(sparkle_shape(512, 98, 17), "#FF6FA5", (480, 64, 544, 132))
    for side in (-1, 1):
        for (dx, dy, rr, col) in [(112, -40, 20, "#3FA3FF"), (136, -6, 11, "#FF4D8D"), (98, 116, 15, "#B35CFF"),
                                  (134, 98, 10, "#3FA3FF")]:
            x, y = (410 if side < 0 else 614) + side * (dx - 56), 330 + dy - 20
            box = (x - 30, y - 30, x + 30, y + 30)
            cv.fill(sparkle_shape(x, y, rr * 1.5), "#FFFFFF", box)
            cv.fill(sparkle_shape(x, y, rr), col, box)


FACE_PAINTS = {"hearts": paint_hearts, "stars": paint_stars, "flower": paint_flower,
               "butterfly": paint_butterfly, "rainbow": paint_rainbow, "kitty": paint_kitty,
               "sparkles": paint_sparkles}


# ---------------------------------------------------------------------------
# eyes (one 128 x 128 picture used by both eye quads)

def draw_eye(entry):
    q = E["quad"]
    c = q / 2.0
    cv = Canvas(q, q)
    box = None
    cv.fill(circle(c, c, RS), C["eyeOutline"], box)
    white = radial_gradient(c, c + 10, RS, [(0, "#FFFFFF"), (0.75, "#FFFFFF"), (1, C["eyeWhiteShade"])])
    cv.fill(circle(c, c, RS - 4.5), white, box)
    # shade under the lid
    cv.fill(ellipse(c, c - 44, 52, 22), (0.55, 0.62, 0.78, 0.35), box, aa=14, clip=circle(c, c, RS - 4.5))
    ic = (c, c + 1)
    ir = E["iris"]
    cv.fill(circle(ic[0], ic[1], ir), entry["dark"], box)
    iris = radial_gradient(ic[0], ic[1] + 8, ir, [(0, entry["light"]), (0.55, entry["mid"]), (1, entry["dark"])])
    cv.fill(circle(ic[0], ic[1], ir - 3), iris, box)
    # fine radial streaks give the iris some life
    X, Y = np.meshgrid(np.arange(q) + 0.5, np.arange(q) + 0.5)
    ang = np.arctan2(Y - ic[1], X - ic[0])
    rr = np.hypot(X - ic[0], Y - ic[1])
    streak = (0.5 + 0.5 * np.sin(ang * 22)) * smoothstep(E["pupil"], E["pupil"] + 6, rr) * (1 - smoothstep(ir - 8, ir - 3, rr))
    lr, lg, lb = hexrgb(entry["light"])
    sc = np.zeros((q, q, 4))
    sc[..., 0], sc[..., 1], sc[..., 2], sc[..., 3] = lr, lg, lb, 0.28 * streak
    cv.fill(circle(ic[0], ic[1], ir - 3), lambda X_, Y_: sc, box)
    cv.fill(circle(ic[0], ic[1], E["pupil"]), C["pupil"], box)
    cv.fill(ellipse(ic[0], ic[1] - 20, 30, 14), (0, 0, 0, 0.22), box, aa=10, clip=circle(ic[0], ic[1], ir - 1))
    # highlights
    cv.fill(ellipse(c - 15, c - 13, 12, 10, -20), "#FFFFFF", box)
    cv.fill(circle(c + 14, c + 14, 5.5), "#FFFFFF", box)
    cv.fill(circle(c - 2, c + 22, 2.6), (1, 1, 1, 0.85), box)
    return cv.to_uint8(bleed=hexrgb(C["eyeOutline"]))


# ---------------------------------------------------------------------------
# eyebrows (one picture for the brow layer, both brows)

BR = G["eyebrows"]
BL = BR["layer"]

BROW_STYLES = {
    # length, arch height, arch peak (0 inner .. 1 outer), widths inner->outer, tilt
    "natural": dict(length=108, arch=8, peak=0.6, w=(15, 11, 5), tilt=2),
    "arched": dict(length=112, arch=15, peak=0.62, w=(10, 8, 3), tilt=4),
    "bold": dict(length=114, arch=4, peak=0.55, w=(25, 22, 14), tilt=0),
    "round": dict(length=62, arch=4, peak=0.5, w=(21, 22, 17), tilt=0, shift=10),
    "soft": dict(length=100, arch=10, peak=0.5, w=(18, 15, 8), tilt=-2),
    "elegant": dict(length=116, arch=13, peak=0.72, w=(13, 9, 2.5), tilt=6, lift=4),
}


def brow_centreline(i, st):
    cx, cy = BR["centres"][i]
    side = -1 if i == 0 else 1         # outer direction in x
    L = st["length"]
    n = 28
    pts, ws = [], []
    for k in range(n + 1):
        t = k / n                       # 0 at the inner end, 1 at the outer end
        x = cx - side * L / 2 + side * L * t + (-side * st.get("shift", 0))
        # arch: a smooth bump peaking at st["peak"]
        p = st["peak"]
        bump = math.sin(math.pi * (t / p) * 0.5) if t <= p else math.cos(math.pi * ((t - p) / (1 - p)) * 0.5)
        y = cy + 6 - st["arch"] * bump + st["tilt"] * (t - 0.5) - st.get("lift", 0) * (1 - t) ** 3
        w0, w1, w2 = st["w"]
        w = w0 + (w1 - w0) * (t / 0.35) if t < 0.35 else w1 + (w2 - w1) * ((t - 0.35) / 0.65)
        pts.append((x, y))
        ws.append(w)
    return pts, ws


def draw_brows(entry):
    cv = Canvas(BL["w"], BL["h"], BL["x"], BL["y"])
    st = BROW_STYLES[entry["style"]]
    col = entry["color"]
    r, g, b = hexrgb(col)
    dark = (r * 0.7, g * 0.7, b * 0.7, 1.0)
    for i in range(2):
        pts, ws = brow_centreline(i, st)
        box = (min(p[0] for p in pts) - 20, min(p[1] for p in pts) - 20,
               max(p[0] for p in pts) + 20, max(p[1] for p in pts) + 20)
        shape = stroke(pts, ws)
        cv.fill(shape, dark, box)
        cv.fill(grow(shape, -1.6), col, box)
        # a few hair strokes along the brow
        hi = (min(1, r * 1.25 + 0.08), min(1, g * 1.25 + 0.08), min(1, b * 1.25 + 0.08), 0.55)
        for k in range(3, len(pts) - 3, 4):
            (x0, y0), (x1, y1) = pts[k], pts[k + 2]
            w = ws[k]
            hair = stroke([(x0, y0 + w * 0.25), (x1, y1 - w * 0.2)], [1.6, 0.8])
            cv.fill(hair, hi, box, clip=grow(shape, -2))
    return cv.to_uint8(bleed=hexrgb(col))


# ---------------------------------------------------------------------------
# eye lashes: the strip picture that rides on each lid line
# x: along the lid, 0 at the outer corner; y: 0 = farthest out, the lid line at
# row LS["outside"].

LS = G["lashStrip"]
LASH_STYLES = {
    "natural": dict(n=7, s0=0.10, s1=0.78, base=12, extra=11, curl=5, w=3.4, line=(7, 4)),
    "curly": dict(n=8, s0=0.08, s1=0.80, base=17, extra=17, curl=12, w=3.6, line=(7, 4)),
    "dramatic": dict(n=12, s0=0.05, s1=0.86, base=20, extra=20, curl=9, w=4.4, line=(9.5, 5)),
    "cateye": dict(n=9, s0=0.04, s1=0.72, base=7, extra=34, curl=8, w=3.8, line=(8, 3.5), power=2.0, wing=True),
    "doll": dict(n=15, s0=0.04, s1=0.92, base=15, extra=9, curl=6, w=3.2, line=(7, 4.5), clumps=True),
}


def lash_geometry(entry):
    """The lid line and each lash as (points, widths) in strip pixels."""
    tw, th = LS["texture"]
    st = LASH_STYLES[entry["style"]]
    lid = LS["outside"]
    lw0, lw1 = st["line"]
    xs = np.linspace(1.5, tw - 2, 40)
    strokes = [([(float(x), lid - 0.5) for x in xs], list(lw0 + (lw1 - lw0) * (xs / tw)))]
    for k in range(st["n"]):
        s = st["s0"] + (st["s1"] - st["s0"]) * k / max(1, st["n"] - 1)
        x = s * tw
        L = st["base"] + st["extra"] * (1 - s) ** st.get("power", 1.0)
        if st.get("clumps"):
            L *= 1.0 if k % 3 == 1 else 0.78
        # lashes lean towards the outer corner, except right at the corner
        curl = st["curl"] * min(1.0, s / 0.15)
        pts = path((x, lid - 1), [((x, lid - L * 0.55), (x - curl * 0.4, lid - L * 0.85), (x - curl, lid - L))], 14)
        strokes.append((pts, list(np.linspace(st["w"], 0.7, len(pts)))))
    if st.get("wing"):
        pts = path((22, lid - 1), [((12, lid - 3), (6, lid - 8), (1.5, lid - 14))], 12)
        strokes.append((pts, list(np.linspace(5, 1.2, len(pts)))))
    return strokes


def draw_lashes(entry):
    tw, th = LS["texture"]
    cv = Canvas(tw, th)
    for pts, ws in lash_geometry(entry):
        cv.fill(stroke(pts, ws), entry["color"])
    return cv.to_uint8(bleed=hexrgb(entry["color"]))


def lash_polygons(entry):
    strokes = lash_geometry(entry)
    polys = [svgart.taper(p, w) for p, w in strokes]
    return polys[0], polys[1:]


def brow_polygon(entry):
    pts, ws = brow_centreline(0, BROW_STYLES[entry["style"]])
    return svgart.taper(pts, ws)


# ---------------------------------------------------------------------------
# meshes

def build_meshes():
    M = G["mesh"]
    half, seg = M["eyePatchHalf"], M["eyePatchSegments"]
    step = 2.0 * half / seg
    x_eye0 = EYES[0][0] - half
    x_eye1 = EYES[1][0] + half
    y_eye0 = EYES[0][1] - half
    y_eye1 = EYES[0][1] + half
    xs = sorted(set(M["outerX"] + [round(x_eye0 + k * step, 4) for k in range(2 * seg + 1)] +
                    [N - v for v in M["outerX"]]))
    ys = sorted(set(M["outerY"] + [round(y_eye0 + k * step, 4) for k in range(seg + 1)] + M["bottomY"]))
    verts, uvs, tris0, tris1 = [], [], [], []
    closed = {}
    index = {}

    def body_vertex(x, y, moved=None):
        key = (round(x, 3), round(y, 3))
        if moved is None and key in index:
            return index[key]
        verts.append((float(x), float(y)))
        uvs.append((float(x) / N, 1.0 - float(y) / N))
        vid = len(verts) - 1
        if moved is None:
            index[key] = vid
        else:
            closed[vid] = moved
        return vid

    def quad(lst, a, b, c, d):
        # a b / d c going round; two triangles
        lst.append((a, b, c))
        lst.append((a, c, d))

    for yi in range(len(ys) - 1):
        for xi in range(len(xs) - 1):
            x0, x1, y0, y1 = xs[xi], xs[xi + 1], ys[yi], ys[yi + 1]
            if x0 >= x_eye0 - 1e-6 and x1 <= x_eye1 + 1e-6 and y0 >= y_eye0 - 1e-6 and y1 <= y_eye1 + 1e-6:
                continue
            quad(tris0, body_vertex(x0, y0), body_vertex(x1, y0), body_vertex(x1, y1), body_vertex(x0, y1))

    lash_tris_per_eye = []
    band_tris = []
    lash_verts = []
    for e, (cx, cy) in enumerate(EYES):
        # square boundary points, counter-clockwise on screen starting at the right middle
        sq = []
        for k in range(seg // 2):
            sq.append((cx + half, cy - k * step))
        for k in range(seg):
            sq.append((cx + half - k * step, cy - half))
        for k in range(seg):
            sq.append((cx - half, cy - half + k * step))
        for k in range(seg):
            sq.append((cx - half + k * step, cy + half))
        for k in range(seg // 2):
            sq.append((cx + half, cy + half - k * step))
        n = len(sq)
        th = [math.atan2(cy - y, x - cx) % (2 * math.pi) for x, y in sq]
        ring = [(cx + RO * math.cos(t), cy - RO * math.sin(t)) for t in th]
        qv = [body_vertex(*p) for p in sq]
        rv = [body_vertex(*p) for p in ring]
        for i in range(n):
            j = (i + 1) % n
            quad(tris0, qv[i], qv[j], rv[j], rv[i])
        top = n // 2   # index of the left-middle point (theta = 180)
        # lower half: fixed annulus from the socket circle out to the ring
        fo, fc = M["bandOpen"], M["bandClosed"]
        rows = len(fo) - 1
        lower = {}
        for i in list(range(top, n)) + [0]:
            t = th[i]
            s = (cx + RS * math.cos(t), cy - RS * math.sin(t))
            for r in range(rows + 1):
                f = fo[r]
                p = (s[0] + (ring[i][0] - s[0]) * f, s[1] + (ring[i][1] - s[1]) * f)
                lower[(i, r)] = rv[i] if r == rows else body_vertex(*p)
        order = list(range(top, n)) + [0]
        for a, b in zip(order[:-1], order[1:]):
            for r in range(rows):
                quad(tris0, lower[(a, r)], lower[(b, r)], lower[(b, r + 1)], lower[(a, r + 1)])
        # upper half: the lid band, which the blend shape pulls down over the eye
        band = {}
        for i in range(0, top + 1):
            t = th[i]
            eo = (cx + RS * math.cos(t), cy - LID_B * math.sin(t))
            ec = (cx + RS * math.cos(t), cy + CLOSED_B * math.sin(t))
            for r in range(rows + 1):
                # the rows near the lid line stretch little when the lid closes,
                # so liner and the dark part of the shadow stay crisp on it
                f, g = fo[r], fc[r]
                po = (eo[0] + (ring[i][0] - eo[0]) * f, eo[1] + (ring[i][1] - eo[1]) * f)
                pc = (ec[0] + (ring[i][0] - ec[0]) * g, ec[1] + (ring[i][1] - ec[1]) * g)
                if r == rows:
                    band[(i, r)] = rv[i]
                elif i in (0, top):
                    band[(i, r)] = lower[(i, r)]   # the corners do not move
                else:
                    band[(i, r)] = body_vertex(po[0], po[1], moved=pc)
        for a in range(0, top):
            b = a + 1
            for r in range(rows):
                quad(band_tris, band[(b, r)], band[(a, r)], band[(a, r + 1)], band[(b, r + 1)])
        # lash strip on the lid line
        strip = []
        for i in range(0, top + 1):
            t = th[i]
            ca, sa = math.cos(t), math.sin(t)
            eo = (cx + RS * ca, cy - LID_B * sa)
            no = np.array([ca / RS, -sa / LID_B]); no /= np.linalg.norm(no)
            ec = (cx + RS * ca, cy + CLOSED_B * sa)
            nc = np.array([ca / RS, sa / CLOSED_B]); nc /= np.linalg.norm(nc)
            u = (1.0 - t / math.pi) if e == 0 else (t / math.pi)
            base_o = (eo[0] - no[0] * LS["inside"], eo[1] - no[1] * LS["inside"])
            tip_o = (eo[0] + no[0] * LS["outside"], eo[1] + no[1] * LS["outside"])
            base_c = (ec[0] - nc[0] * LS["inside"], ec[1] - nc[1] * LS["inside"])
            tip_c = (ec[0] + nc[0] * LS["outside"], ec[1] + nc[1] * LS["outside"])
            strip.append((base_o, tip_o, base_c, tip_c, u))
        lash_verts.append(strip)

    tris0 += band_tris

    # one winding for every body triangle (clockwise on screen, y down), so a
    # fold in the closed state would show up as a flipped triangle
    def oriented(t):
        (ax, ay), (bx, by), (cx_, cy_) = verts[t[0]], verts[t[1]], verts[t[2]]
        return t if (bx - ax) * (cy_ - ay) - (by - ay) * (cx_ - ax) > 0 else (t[0], t[2], t[1])
    tris0 = [oriented(t) for t in tris0]
    # lash strips come after the body vertices
    for strip in lash_verts:
        ids = []
        for base_o, tip_o, base_c, tip_c, u in strip:
            verts.append(base_o); uvs.append((u, 0.0)); closed[len(verts) - 1] = base_c
            b = len(verts) - 1
            verts.append(tip_o); uvs.append((u, 1.0)); closed[len(verts) - 1] = tip_c
            ids.append((b, b + 1))
        for (b0, t0), (b1, t1) in zip(ids[:-1], ids[1:]):
            quad(tris1, b0, b1, t1, t0)
    deltas = [[vid, round(closed[vid][0] - verts[vid][0], 4), round(closed[vid][1] - verts[vid][1], 4)]
              for vid in sorted(closed)]
    body = {
        "positions": [[round(x, 4), round(y, 4)] for x, y in verts],
        "uvs": [[round(u, 6), round(v, 6)] for u, v in uvs],
        "submeshes": [
            {"material": 0, "name": "body", "texture": "face.png", "triangles": [list(t) for t in tris0]},
            {"material": 1, "name": "eyeLashes", "texture": "lashes_00.png", "triangles": [list(t) for t in tris1]},
        ],
        "blendShapes": [
            {"name": "reserved", "deltas": []},
            {"name": "eyesClosed", "deltas": deltas},
        ],
    }
    q = E["quad"]
    eyes_mesh = {"positions": [], "uvs": [], "triangles": [], "texture": "eyes_00.png"}
    for cx, cy in EYES:
        base = len(eyes_mesh["positions"])
        for (x, y, u, v) in [(cx - q / 2, cy - q / 2, 0, 1), (cx + q / 2, cy - q / 2, 1, 1),
                             (cx + q / 2, cy + q / 2, 1, 0), (cx - q / 2, cy + q / 2, 0, 0)]:
            eyes_mesh["positions"].append([x, y])
            eyes_mesh["uvs"].append([u, v])
        eyes_mesh["triangles"] += [[base, base + 1, base + 2], [base, base + 2, base + 3]]
    bx, by, bw, bh = BL["x"], BL["y"], BL["w"], BL["h"]
    brows_mesh = {"positions": [[bx, by], [bx + bw, by], [bx + bw, by + bh], [bx, by + bh]],
                  "uvs": [[0, 1], [1, 1], [1, 0], [0, 0]], "triangles": [[0, 1, 2], [0, 2, 3]],
                  "texture": "eyebrows_00.png"}
    return {"_about": "Chick meshes in frame pixels (x right, y down, 1024 x 1024 frame). "
                      "uv: u = x / 1024, v = 1 - y / 1024 (texture rows bottom-up). "
                      "Draw order: eyes, body submesh 0, body submesh 1, eyebrows. "
                      "Blend shape 1 moves the lid band and lash strips to close the eyes; "
                      "the closed lash strip is mirrored, so do not cull back faces.",
            "drawOrder": ["eyes", "body", "eyebrows"],
            "body": body, "eyes": eyes_mesh, "eyebrows": brows_mesh}


# ---------------------------------------------------------------------------

def main(argv):
    os.makedirs(OUT_CHICK, exist_ok=True)
    os.makedirs(OUT_MAKEUP, exist_ok=True)
    manifest = {"frame": N}

    body_cv = draw_body()
    holes = np.zeros((N, N), bool)
    for cx, cy in EYES:
        holes |= np.hypot(FRAME_X - cx, FRAME_Y - cy) < RS + 2
    face = bleed_colour(body_cv.to_uint8(), [int(v * 255) for v in hexrgb(C["skin"])],
                        [int(v * 255) for v in hexrgb(C["skinOutline"])], holes)
    write_png(os.path.join(OUT_CHICK, "face.png"), face)

    regions = {
        "mask_lips": hard(grow(BEAK, G["regions"]["lips"]["grow"])),
        "mask_eyeshadow": hard(union(eyeshadow_region(0), eyeshadow_region(1))),
        "mask_blush": hard(union(*[circle(cx, cy, G["regions"]["blush"]["r"]) for cx, cy in G["cheeks"]["centres"]])),
        "mask_eyeliner": hard(union(eyeliner_region(0), eyeliner_region(1))),
        "mask_facepaint": hard(facepaint_region()),
    }
    regions["mask_eyeshadow_place"] = regions["mask_eyeshadow"]
    for name, reg in regions.items():
        write_png(os.path.join(OUT_CHICK, name + ".png"), mask_png(reg))
        manifest[name] = {"pixels": int(reg.sum())}

    fp_anchor = anchor_of(regions["mask_facepaint"])
    es_anchor = anchor_of(regions["mask_eyeshadow_place"])
    S = G["stamps"]
    stamps = {}

    lips = crop_stamp(draw_lips_pattern(), fp_anchor, S["lips"]["right"], S["lips"]["top"], "lips_pattern")
    gloss = crop_stamp(draw_lip_gloss(), fp_anchor, S["lips"]["right"], S["lips"]["top"], "lip_gloss")
    # the lipstick and gloss brushes are not confined to a mask, and stamping
    # makes every pixel of the stamp's rectangle opaque: keep the rectangle on
    # solid face so nothing outside the beak can change.
    ax, ay = fp_anchor
    rect_alpha = face[S["lips"]["top"]:ay + 1, ax:S["lips"]["right"], 3]
    assert rect_alpha.min() == 255, "lip stamp rectangle leaves the opaque face"
    write_png(os.path.join(OUT_CHICK, "lips_pattern.png"), lips)
    write_png(os.path.join(OUT_CHICK, "lip_gloss.png"), gloss)
    stamps["lips_pattern"] = stamps["lip_gloss"] = (fp_anchor, lips.shape[1], lips.shape[0])

    shadow = crop_stamp(draw_eyeshadow_pattern(), es_anchor, S["eyeShadow"]["right"], S["eyeShadow"]["top"],
                        "eyeshadow_pattern")
    write_png(os.path.join(OUT_CHICK, "eyeshadow_pattern.png"), shadow)
    stamps["eyeshadow_pattern"] = (es_anchor, shadow.shape[1], shadow.shape[0])

    # face paint only ever shows inside its zone: fade each design out at the
    # zone's edge (zero on every pixel outside it) so the stamp holds no
    # invisible leftovers, and complain if a design was really drawn outside.
    fp_d = facepaint_region()(FRAME_X, FRAME_Y)
    fp_keep = np.clip(-fp_d / 1.5, 0.0, 1.0)
    for k, entry in enumerate(G["palettes"]["facePaint"]):
        cv = frame_canvas()
        FACE_PAINTS[entry["id"]](cv)
        drawn = cv.px[..., 3].sum()
        cv.multiply_alpha(fp_keep)
        lost = 1.0 - cv.px[..., 3].sum() / drawn
        assert lost < 0.10, "%s: %.1f%% of the design lies outside the face-paint zone" % (entry["id"], lost * 100)
        img = cv.to_uint8()
        stamp = crop_stamp(img, fp_anchor, S["facePaint"]["right"], S["facePaint"]["top"], entry["id"])
        name = "facepaint_%02d_%s" % (k, entry["id"])
        write_png(os.path.join(OUT_MAKEUP, name + ".png"), stamp)
        stamps[name] = (fp_anchor, stamp.shape[1], stamp.shape[0])

    for k, entry in enumerate(G["palettes"]["eyeColor"]):
        write_png(os.path.join(OUT_CHICK, "eyes_%02d_%s.png" % (k, entry["id"])), draw_eye(entry))
    for k, entry in enumerate(G["palettes"]["eyebrows"]):
        write_png(os.path.join(OUT_CHICK, "eyebrows_%02d_%s.png" % (k, entry["id"])), draw_brows(entry))
    for k, entry in enumerate(G["palettes"]["eyeLashes"]):
        write_png(os.path.join(OUT_CHICK, "lashes_%02d_%s.png" % (k, entry["id"])), draw_lashes(entry))

    meshes = build_meshes()
    meshes["body"]["submeshes"][1]["texture"] = "lashes_00_%s.png" % G["palettes"]["eyeLashes"][0]["id"]
    meshes["eyes"]["texture"] = "eyes_00_%s.png" % G["palettes"]["eyeColor"][0]["id"]
    meshes["eyebrows"]["texture"] = "eyebrows_00_%s.png" % G["palettes"]["eyebrows"][0]["id"]
    with open(os.path.join(OUT_CHICK, "chick_mesh.json"), "w") as f:
        json.dump(meshes, f, separators=(",", ":"))
        f.write("\n")

    # the same meshes in the engine's mesh-file format: one unit = the whole
    # frame, origin at the frame's centre, y up, z 0; dense blend-shape deltas
    def engine_mesh(m, subs, shapes=()):
        p = m["positions"]
        out = {"vertices": [[round((x - N / 2) / N, 6), round((N / 2 - y) / N, 6), 0] for x, y in p],
               "uv": m["uvs"], "subMeshes": [[i for t in s for i in t] for s in subs]}
        if shapes:
            out["blendShapes"] = []
            for sh in shapes:
                d = [[0, 0, 0] for _ in p]
                for vid, dx, dy in sh["deltas"]:
                    d[vid] = [round(dx / N, 6), round(-dy / N, 6), 0]
                out["blendShapes"].append({"name": sh["name"], "deltas": d})
        return out
    b = meshes["body"]
    for name, data in (("body", engine_mesh(b, [s["triangles"] for s in b["submeshes"]], b["blendShapes"])),
                       ("eyes", engine_mesh(meshes["eyes"], [meshes["eyes"]["triangles"]])),
                       ("eyebrows", engine_mesh(meshes["eyebrows"], [meshes["eyebrows"]["triangles"]]))):
        with open(os.path.join(OUT_CHICK, name + ".mesh.json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")

    manifest["stamps"] = {k: {"anchorPng": list(a), "anchorEngine": [a[0], N - 1 - a[1]],
                              "anchorIndex": (N - 1 - a[1]) * N + a[0], "width": w, "height": h,
                              "frameRect": [a[0], a[1] - h + 1, a[0] + w, a[1] + 1]}
                          for k, (a, w, h) in stamps.items()}
    manifest["tools"] = svgart.write_all(G, OUT_MAKEUP, brow_polygon, lash_polygons)
    with open(os.path.join(OUT_CHICK, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")
    print(json.dumps(manifest["stamps"], indent=1))


if __name__ == "__main__":
    main(sys.argv[1:])
