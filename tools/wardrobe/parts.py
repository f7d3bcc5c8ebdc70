"""Building blocks shared by the garments: torso, sleeves, collars, hems, patterns."""
import math

from shapely import affinity
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from wlib import (BODY, HEAD, HEAD_C, LEG_X, WING_L, WING_R, WING_RX, WING_RY, WING_TILT, WINGS, above,
                  below, blob, circle, darken, dots_grid, ellipse, flower, heart, lighten, mirror,
                  outline_of, rounded, sparkle, star, stripes, sym)

WING_CUT = WINGS.buffer(3)


def waist(y0=722, bulge=14):
    return lambda x: y0 + bulge * (1 - ((x - 512) / 260.0) ** 2)


def hem(y0=770, bulge=16):
    return lambda x: y0 + bulge * (1 - ((x - 512) / 260.0) ** 2)


def wing_local(side, geom):
    """Maps a shape drawn in wing coordinates (origin at the wing centre, +y along
    the wing towards its tip) onto the left (side -1) or right (side 1) wing."""
    cx = 262 if side < 0 else 762
    g = affinity.rotate(geom, WING_TILT if side < 0 else -WING_TILT, origin=(0, 0))
    return affinity.translate(g, cx, 690)


def cutw(g, cut):
    return g.difference(WING_CUT) if cut else g


def torso(hem_fn, grow=8, top_cut=None):
    t = BODY.buffer(grow).intersection(above(hem_fn, 150, 874, step=6)).difference(HEAD)
    if top_cut is not None:
        t = t.difference(top_cut)
    return t


# ---- sleeves -------------------------------------------------------------------
def sleeve_shapes(style, side):
    """Returns (sleeve, cuff) for one side, in frame coordinates."""
    w = WING_L if side < 0 else WING_R
    if style == 'puff':
        s = ellipse(0, -46, 76, 60)
        c = rounded(box(-60, -2, 60, 22), 10)
    elif style == 'cap':
        s = ellipse(0, -44, 74, 58).intersection(box(-200, -300, 200, -2)).buffer(6).buffer(-6)
        c = None
    elif style == 'long':
        s = ellipse(0, -8, WING_RX + 10, WING_RY + 4).intersection(box(-200, -300, 200, 62))
        c = rounded(box(-70, 46, 70, 70), 8).intersection(ellipse(0, -8, WING_RX + 14, WING_RY + 8))
    elif style == 'frill':
        s = unary_union([circle(-44 + 22 * i, -18 + 4 * abs(i - 2), 26) for i in range(5)] + [ellipse(0, -58, 66, 44)])
        c = None
    else:
        return None, None
    s = wing_local(side, s).difference(HEAD)
    if c is not None:
        c = wing_local(side, c).difference(HEAD)
    return s, c


def add_sleeves(d, style, fill, pattern=None, cuff=None, line=None):
    for side in (-1, 1):
        s, c = sleeve_shapes(style, side)
        if s is None:
            continue
        d.piece(s, fill, line=line, pattern=pattern, hi_inset=12, hi_off=(14, 14), shade_off=(-10, -14))
        if c is not None:
            d.piece(c, cuff or lighten(fill, 0.08), line=line, shade=False, hi=False)


# ---- necklines -------------------------------------------------------------------
def annulus(r0, r1, a0, a1, c=HEAD_C):
    """Ring segment around the head centre; angles in degrees, 90 = straight down."""
    pts = []
    for i in range(41):
        a = math.radians(a0 + (a1 - a0) * i / 40)
        pts.append((c[0] + r1 * math.cos(a), c[1] + r1 * math.sin(a)))
    for i in range(41):
        a = math.radians(a1 - (a1 - a0) * i / 40)
        pts.append((c[0] + r0 * math.cos(a), c[1] + r0 * math.sin(a)))
    return Polygon(pts).buffer(0)


def neck_band(width=22, a0=40, a1=140):
    return rounded(annulus(262, 270 + width, a0, a1), 6)


def peter_pan():
    lobe = blob([(512, 596), (470, 598), (420, 588), (388, 580), (380, 610), (410, 650), (470, 660), (505, 640)], 10)
    return lobe, mirror(lobe)


def sailor_collar():
    left = Polygon([(512, 712), (470, 640), (420, 592), (352, 560), (300, 580), (330, 630), (420, 680)]).buffer(0)
    left = rounded(left, 6).difference(HEAD)
    return left, mirror(left)


def v_cut(depth=675, half=52):
    return blob([(512 - half, 585), (512 + half, 585), (512, depth)], 4)


# ---- patterns ------------------------------------------------------------------
def p_dots(r, gap, color, op=1.0, area=(150, 450, 880, 1000)):
    return [(unary_union([circle(x, y, r, 16) for x, y in dots_grid(area, r, gap)]), color, op)]


def p_stripes(w, gap, color, angle=0, op=1.0, origin=(512, 700)):
    return [(stripes((0, 0, 1024, 1024), w, gap, angle, origin), color, op)]


def p_flowers(r, gap, color, centre, op=1.0, area=(150, 450, 880, 1000), petals=5):
    pts = dots_grid(area, r, gap)
    fl = unary_union([flower(x, y, r, petals, rot=(x * 7 + y * 3) % 72) for x, y in pts])
    cs = unary_union([circle(x, y, r * 0.3, 12) for x, y in pts])
    return [(fl, color, op), (cs, centre, 1.0)]


def p_hearts(s, gap, color, op=1.0, area=(150, 450, 880, 1000)):
    return [(unary_union([heart(x, y, s) for x, y in dots_grid(area, s, gap)]), color, op)]


def p_stars(r, gap, color, op=1.0, area=(150, 450, 880, 1000)):
    return [(unary_union([star(x, y, r, rot=-90 + (x + y) % 30) for x, y in dots_grid(area, r, gap)]), color, op)]


def p_sparkles(r, gap, color, op=1.0, area=(150, 450, 880, 1000)):
    pts = dots_grid(area, r, gap)
    return [(unary_union([sparkle(x, y, r * (0.6 + 0.4 * ((i * 37) % 5) / 4)) for i, (x, y) in enumerate(pts)]),
             color, op)]


def p_plaid(color1, color2, w=26, gap=70):
    return [(stripes((0, 0, 1024, 1024), w, gap, 0), color1, 0.45),
            (stripes((0, 0, 1024, 1024), w, gap, 90), color1, 0.45),
            (stripes((0, 0, 1024, 1024), 6, gap + w - 6, 0, (512, 745)), color2, 0.9),
            (stripes((0, 0, 1024, 1024), 6, gap + w - 6, 90, (545, 700)), color2, 0.9)]


def scallop_hem(geom, hem_fn, r=22, x0=150, x1=874, down=True):
    """Adds round scallops along a hem line so the edge looks frilly."""
    discs = []
    n = int((x1 - x0) / (2 * r))
    for i in range(n + 1):
        x = x0 + i * (x1 - x0) / n
        discs.append(circle(x, hem_fn(x), r, 16))
    row = unary_union(discs)
    return unary_union([geom, row.intersection(geom.buffer(r * 1.2).envelope)])


def button_row(d, x, ys, r=11, fill='#FFFFFF', line=None):
    for y in ys:
        c = circle(x, y, r, 16)
        d.add(c, fill=fill, stroke=line or outline_of(fill), width=4)
        d.add(circle(x - 3, y - 3, r * 0.3, 8), fill='#FFFFFF', opacity=0.7)


def add_bow(d, cx, cy, w, h, fill, rot=0.0, tails=True):
    loops, knot = bow(cx, cy, w, h, rot)
    line = outline_of(fill)
    if tails:
        tl = blob([(cx - 6, cy + 4), (cx - w * 0.28, cy + h * 0.95), (cx - w * 0.12, cy + h * 0.9), (cx + 2, cy + 8)], 6)
        tr = mirror(tl, cx)
        t = unary_union([tl, tr])
        if rot:
            t = affinity.rotate(t, rot, origin=(cx, cy))
        d.piece(t, darken(fill, 0.06, 0), line=line, width=5, shade=False, hi=False)
    d.piece(loops, fill, line=line, width=5, hi_inset=6, hi_off=(8, 8), shade=False)
    d.piece(knot, darken(fill, 0.05, 0), line=line, width=5, shade=False, hi=False)


from wlib import bow  # noqa: E402  (used by add_bow)
