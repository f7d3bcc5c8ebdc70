"""Accessories: hats and hair bows (head), glasses (face), necklaces (neck) and
bags (hand). Each is drawn in the chick frame like the garments; head pieces
are drawn on the default bob and moved onto every other hair style by the fit
computed in hair_fits() from the hair's own geometry.

The accessory frame is taller than the chick's: 256 units of room above the
frame's top edge (y < 0) for the crowns of the hats, so the pictures' viewBox
is 0 0 1024 1280 with the chick frame shifted down by TOP_ROOM.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, Point, box
from shapely.ops import unary_union

from parts import add_bow
from wlib import (Drawing, blob, circle, darken, dots_grid, ellipse, flower, heart, lighten, outline_of,
                  rounded, sparkle, star, wing_point)

TOP_ROOM = 256
HEAD, FACE, NECK, HAND = 'Head', 'Face', 'Neck', 'Hand'

# Where the head pieces are drawn: on the default bob (hair_00).
HAIR_CENTRE = (512.0, 312.0)
BOW_DIR = -124.0          # degrees from +x (y down): upper left of the head
BOW_TILT = -34.0          # the bow's own turn: its tails hang outwards, away from the brows
HAT_SHOULDER = 150.0      # half-width of a hat's crown where it meets the hair
HAT_BRIM_Y = 204.0        # the lowest point of the brims, just above the brows (217)


# ---- head: hair bows ----------------------------------------------------------
def bow_seat():
    """The bow's centre on the bob: just inside the hair's outline, upper left."""
    a = math.radians(BOW_DIR)
    r = 292 - 26
    return (HAIR_CENTRE[0] + r * math.cos(a), HAIR_CENTRE[1] + r * math.sin(a))


def hair_bow(fill, w, h):
    """A bow with short tails, turned so the tails hang outwards."""
    from wlib import bow, mirror
    d = Drawing()
    cx, cy = bow_seat()
    tl = blob([(cx - 6, cy + 4), (cx - w * 0.22, cy + h * 0.72), (cx - w * 0.08, cy + h * 0.68), (cx + 2, cy + 8)], 6)
    tails = affinity.rotate(unary_union([tl, mirror(tl, cx)]), BOW_TILT, origin=(cx, cy))
    d.piece(tails, darken(fill, 0.06, 0), line=outline_of(fill), width=5, shade=False, hi=False)
    add_bow(d, cx, cy, w, h, fill, rot=BOW_TILT, tails=False)
    loops, _ = bow(cx, cy, w, h, BOW_TILT)
    return d, loops


def satin_bow():
    """Pink satin bow with tails."""
    d, _ = hair_bow('#FF7BAC', 190, 118)
    cx, cy = bow_seat()
    d.add(sparkle(cx - 40, cy - 52, 14), fill='#FFFFFF', opacity=0.9)
    return d


def dotted_bow():
    """Red bow with white polka dots."""
    d, loops = hair_bow('#E8414F', 200, 124)
    cx, cy = bow_seat()
    inner = loops.buffer(-10)
    dots = unary_union([circle(x, y, 9, 12) for x, y in dots_grid(inner.bounds, 9, 40)]).intersection(inner)
    # the knot stays plain: dots under it would show through its outline
    knot = affinity.rotate(ellipse(cx, cy, 200 * 0.12 + 8, 124 * 0.22 + 8), BOW_TILT, origin=(cx, cy))
    d.items.insert(len(d.items) - 1, _fill_item(dots.difference(knot), '#FFFFFF', 0.95))
    return d


def _fill_item(geom, fill, opacity=1.0):
    from wlib import Item
    return Item(geom, fill=fill, opacity=opacity)


# ---- head: hats ---------------------------------------------------------------
def straw_hat():
    """Straw sun hat with a pink ribbon and a flower."""
    d = Drawing()
    straw, band = '#F6D58E', '#FF7BAC'
    brim = ellipse(512, 146, 330, 58)
    crown = rounded(box(352, -40, 672, 150), 80).union(ellipse(512, 146, 160, 24))
    d.piece(brim, straw, width=7, hi_inset=20, hi_off=(0, 26), shade_off=(0, -14))
    # weave: short arcs along the brim, cut to it
    weave = unary_union([LineString([(512 + r * math.cos(t / 10.0), 146 + r * 0.175 * math.sin(t / 10.0))
                                     for t in range(0, 63)]).buffer(2.2) for r in (220, 270, 310)])
    d.add(weave.intersection(brim.buffer(-8)).difference(crown.buffer(6)), fill=darken(straw, 0.12, 0), opacity=0.6)
    d.piece(crown, straw, width=7, hi_inset=18, hi_off=(26, 26))
    ribbon = crown.intersection(box(300, 96, 724, 140))
    d.piece(ribbon, band, width=6, hi=False, shade=False)
    fl = flower(636, 112, 56, petals=5, rot=-10)
    d.piece(fl, '#FFFFFF', line='#E2558B', width=5, hi=False, shade=False)
    d.piece(circle(636, 112, 14), '#FFC531', width=4, hi=False, shade=False)
    d.add(sparkle(404, 20, 16), fill='#FFFFFF', opacity=0.9)
    return d


def beret():
    """Lilac beret worn a little to one side, with a stalk."""
    d = Drawing()
    c = '#B89CFF'
    top = affinity.rotate(ellipse(540, 78, 250, 92), -8, origin=(540, 78))
    rim = rounded(box(350, 110, 684, 150), 18)
    stalk = rounded(box(546, -38, 566, 0), 8)
    d.piece(stalk, darken(c, 0.08, 0), width=5, hi=False, shade=False)
    d.piece(top, c, width=7, hi_inset=22, hi_off=(30, 30), shade_off=(-10, -24))
    d.piece(rim, darken(c, 0.06, 0), width=6, hi=False, shade=False)
    for x, y in ((420, 60), (600, 40), (660, 96), (480, 100)):
        d.add(circle(x, y, 6, 10), fill='#FFFFFF', opacity=0.55)
    return d


def top_hat():
    """Mini plum top hat, tilted, with a gold band and a star."""
    d = Drawing()
    c, gold = '#7B4A8E', '#FFC531'
    g = Drawing()
    brim = ellipse(512, 140, 200, 34)
    crown = rounded(box(404, -76, 620, 140), 22)
    g.piece(brim, c, width=7, hi=False, shade_off=(0, -10))
    g.piece(crown, c, width=7, hi_inset=16, hi_off=(22, 22))
    g.piece(crown.intersection(box(380, 88, 644, 126)), gold, width=5, hi=False, shade=False)
    g.piece(star(572, 44, 30), gold, width=4, hi=False, shade=False)
    for it in g.items:
        if it.geom is not None:
            it.geom = affinity.rotate(it.geom, 8, origin=(512, 140))
    d.extend(g)
    return d


# ---- face: glasses -------------------------------------------------------------
EYES = ((410.0, 330.0), (614.0, 330.0))


def glasses(frame_shapes, lens_fill, lens_op, frame_col, bridge_y=312, temple_y=300):
    d = Drawing()
    lenses = unary_union(frame_shapes)
    d.add(lenses, fill=lens_fill, opacity=lens_op)
    for (x, y) in EYES:
        shine = ellipse(x - 22, y - 26, 16, 9, -30)
        d.add(shine.intersection(lenses), fill='#FFFFFF', opacity=0.7)
    ring = lenses.buffer(12).difference(lenses)
    d.piece(ring, frame_col, width=4, hi=False, shade=False)
    d.line([(474, bridge_y), (512, bridge_y - 12), (550, bridge_y)], outline_of(frame_col), 18)
    d.line([(474, bridge_y), (512, bridge_y - 12), (550, bridge_y)], frame_col, 10)
    for side in (-1, 1):
        x0 = 512 + side * 180
        x1 = 512 + side * 258
        d.line([(x0, temple_y), (x1, temple_y - 6)], outline_of(frame_col), 16)
        d.line([(x0, temple_y), (x1, temple_y - 6)], frame_col, 8)
    return d


def round_glasses():
    """Round tortoiseshell-pink glasses."""
    return glasses([circle(x, y, 70) for x, y in EYES], '#D2EEFF', 0.22, '#E2558B')


def heart_sunglasses():
    """Heart-shaped pink sunglasses."""
    return glasses([heart(x, y + 6, 86) for x, y in EYES], '#C0396F', 0.72, '#FF7BAC', bridge_y=300, temple_y=292)


def star_glasses():
    """Golden star glasses with sky lenses."""
    shapes = [rounded(star(x, y + 4, 92, inner=0.62), 10) for x, y in EYES]
    return glasses(shapes, '#8CD4FF', 0.35, '#FFC531', bridge_y=318, temple_y=300)


# ---- neck: necklaces -----------------------------------------------------------
def neck_curve(n=24):
    """A chain hanging from the sides of the neck down the chest."""
    pts = []
    for i in range(n + 1):
        t = i / n
        x = 380 + 264 * t
        y = 566 + 86 * math.sin(math.pi * t)
        pts.append((x, y))
    return pts


def pearls():
    """A row of pearls."""
    d = Drawing()
    line = LineString(neck_curve(60))
    count = 13
    for i in range(count):
        p = line.interpolate(line.length * (i + 0.5) / count)
        d.piece(circle(p.x, p.y, 14, 16), '#FFF7EA', line='#C9B6C4', width=4, hi=False, shade_off=(-4, -4))
        d.add(circle(p.x - 4, p.y - 5, 4, 8), fill='#FFFFFF', opacity=0.95)
    return d


def heart_pendant():
    """A thin gold chain with a pink heart pendant."""
    d = Drawing()
    pts = neck_curve(40)
    d.line(pts, '#D98E12', 9)
    d.line(pts, '#FFC531', 5)
    d.piece(circle(512, 662, 10), '#FFC531', line='#D98E12', width=4, hi=False, shade=False)
    d.piece(heart(512, 700, 40), '#FF7BAC', width=5, hi_inset=6, hi_off=(8, 8), shade=False)
    d.add(sparkle(530, 686, 9), fill='#FFFFFF', opacity=0.95)
    return d


# ---- hand: bags -----------------------------------------------------------------
def handbag():
    """Pink handbag with a gold clasp, hung on the left wing."""
    d = Drawing()
    c = '#FF7BAC'
    wx, wy = wing_point(-1, 0.55)
    body = rounded(Polygon_trap(236, 862, 138, 112, 108), 22)
    handle = [(188, 810), (196, 760), (wx - 6, wy - 4), (276, 760), (284, 810)]
    from wlib import catmull
    hpts = catmull(handle, closed=False, steps=8)
    d.line(hpts, outline_of(c), 20)
    d.line(hpts, c, 11)
    d.piece(body, c, width=6, hi_inset=12, hi_off=(16, 16))
    flap = body.intersection(ellipse(236, 806, 120, 52))
    d.piece(flap, darken(c, 0.06, 0), width=5, hi=False, shade=False)
    d.piece(circle(236, 852, 13), '#FFC531', line='#D98E12', width=4, hi=False, shade=False)
    return d


def star_purse():
    """Round mint purse with a gold star clasp on a chain, on the right wing."""
    d = Drawing()
    c = '#6FD9B9'
    wx, wy = wing_point(1, 0.5)
    body = circle(800, 872, 66, 48)
    chain = [(752, 826), (wx - 10, wy), (848, 826)]
    d.line(chain, '#D98E12', 9)
    d.line(chain, '#FFC531', 5)
    d.piece(body, c, width=6, hi_inset=12, hi_off=(16, 16))
    d.piece(box(742, 818, 858, 836).intersection(body.buffer(4)), '#FFC531', line='#D98E12', width=4, hi=False,
            shade=False)
    d.piece(star(800, 878, 28), '#FFC531', line='#D98E12', width=4, hi=False, shade=False)
    return d


def Polygon_trap(cx, cy, top_w, bottom_w, h):
    from shapely.geometry import Polygon
    return Polygon([(cx - top_w / 2, cy - h / 2), (cx + top_w / 2, cy - h / 2), (cx + bottom_w / 2 + 14, cy + h / 2),
                    (cx - bottom_w / 2 - 14, cy + h / 2)])


# name, description, slot, kind (how a head piece follows the hair), drawing
ACCESSORIES = [
    ('acc_00', 'Pink satin bow with tails', HEAD, 'bow', satin_bow),
    ('acc_01', 'Red bow with white polka dots', HEAD, 'bow', dotted_bow),
    ('acc_02', 'Straw sun hat with a pink ribbon and a flower', HEAD, 'hat', straw_hat),
    ('acc_03', 'Lilac beret', HEAD, 'hat', beret),
    ('acc_04', 'Mini plum top hat with a gold band and star', HEAD, 'hat', top_hat),
    ('acc_05', 'Round pink glasses', FACE, None, round_glasses),
    ('acc_06', 'Heart-shaped pink sunglasses', FACE, None, heart_sunglasses),
    ('acc_07', 'Golden star glasses', FACE, None, star_glasses),
    ('acc_08', 'Pearl necklace', NECK, None, pearls),
    ('acc_09', 'Gold chain with a pink heart pendant', NECK, None, heart_pendant),
    ('acc_10', 'Pink handbag with a gold clasp', HAND, None, handbag),
    ('acc_11', 'Mint star purse on a gold chain', HAND, None, star_purse),
]


def icon_svg(drawing):
    """The icon frames the whole piece, its open lines (straps, chains) too."""
    geoms = [it.geom for it in drawing.items if it.geom is not None and not it.geom.is_empty]
    geoms += [LineString(it.line).buffer(it.width / 2) for it in drawing.items if it.line is not None]
    return drawing.icon_svg(bounds=unary_union(geoms).bounds)


def layer_svg(drawing, size):
    """The accessory frame: the chick frame plus TOP_ROOM above it."""
    return drawing.svg(viewbox=(0, 0, 1024, 1024 + TOP_ROOM), size=size, fit=(0, TOP_ROOM, 1.0))


# ---- fitting head pieces onto every hair style ---------------------------------
def hair_shape(fn):
    front, back = fn()
    geoms = [it.geom for it in front.items if it.geom is not None and not it.geom.is_empty]
    if back is not None:
        geoms += [it.geom for it in back.items if it.geom is not None and not it.geom.is_empty]
    return unary_union(geoms)


def top_at(shape, x):
    """The highest (smallest y) point of `shape` in column x, or None."""
    col = shape.intersection(box(x - 1, -400, x + 1, 1100))
    if col.is_empty:
        return None
    return col.bounds[1]


def width_at(shape, y):
    """Twice the nearer side's reach from the centre line at row y: a tail
    or a puff on one side only does not widen a hat."""
    row = shape.intersection(box(-200, y - 1, 1224, y + 1))
    if row.is_empty:
        return 0.0
    b = row.bounds
    return 2 * min(512 - b[0], b[2] - 512)


def rim_point(shape, degrees):
    """The farthest point of `shape` along a ray from the head's centre."""
    a = math.radians(degrees)
    far = (HAIR_CENTRE[0] + 900 * math.cos(a), HAIR_CENTRE[1] + 900 * math.sin(a))
    hit = shape.intersection(LineString([HAIR_CENTRE, far]))
    best = None
    for g in getattr(hit, 'geoms', [hit]):
        for x, y in getattr(g, 'coords', []):
            r = math.hypot(x - HAIR_CENTRE[0], y - HAIR_CENTRE[1])
            if best is None or r > best[0]:
                best = (r, x, y)
    return best


def fit_for(kind, shape, ref):
    """(dx, dy, scale, ax, ay): move by (dx, dy) and scale about (ax, ay),
    frame pixels, y down. Identity on the reference hair."""
    if kind == 'hat':
        # Seat the crown on the hair where its sides meet it (a bun, tuft
        # or tiara narrower than the crown hides inside the crown), and
        # widen it for hair wider than the bob at the brim.
        def seat(s):
            tops = [t for t in (top_at(s, 512 - HAT_SHOULDER), top_at(s, 512 + HAT_SHOULDER)) if t is not None]
            return min(tops) if tops else 62.0
        # Never lower than on the bob: the brim stays off the brows, and a
        # wider hat grows upwards from the brim's lowest point.
        dy = min(0.0, seat(shape) - seat(ref))
        wide = width_at(shape, 150 + dy) / max(1.0, width_at(ref, 150))
        s = max(1.0, min(1.3, wide))
        return (0.0, round(dy, 1), round(s, 3), 512.0, HAT_BRIM_Y)
    if kind == 'bow':
        r_ref = rim_point(ref, BOW_DIR)
        r_hair = rim_point(shape, BOW_DIR)
        if not r_ref or not r_hair:
            return (0.0, 0.0, 1.0, 512.0, 512.0)
        dr = r_hair[0] - r_ref[0]
        a = math.radians(BOW_DIR)
        return (round(dr * math.cos(a), 1), round(dr * math.sin(a), 1), 1.0, 512.0, 512.0)
    return (0.0, 0.0, 1.0, 512.0, 512.0)


def hair_fits():
    """For every accessory, one fit per hair style in catalogue order, as the
    engine applies it to the piece's quad: local offset (x, y up) in frame
    units and a scale. Pieces that do not follow the hair get no list."""
    from hair import HAIR
    shapes = [hair_shape(fn) for _, _, fn in HAIR]
    ref = shapes[0]
    out = {}
    for name, _, slot, kind, _ in ACCESSORIES:
        if kind is None:
            continue
        fits = []
        for shape in shapes:
            dx, dy, s, ax, ay = fit_for(kind, shape, ref)
            # p' = a + s (p - a) + d, as quad-local units (the quad's origin
            # is the frame's centre, one unit is the frame, y up)
            tx = ((1 - s) * (ax - 512) + dx) / 1024.0
            ty = -((1 - s) * (ay - 512) + dy) / 1024.0
            fits.append([round(tx, 4), round(ty, 4), s])
        out[name] = fits
    return out
