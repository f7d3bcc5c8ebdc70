"""Shared geometry and SVG writing for the wardrobe generator.

Shapes are built as shapely polygons in the chick frame (1024 x 1024, y down)
and written out as plain paths, because the game's rasteriser (nanosvg) knows
no clip paths, masks or patterns: every pattern is cut to its garment here.
"""
import colorsys
import math

from shapely import affinity
from shapely.geometry import GeometryCollection, MultiPolygon, Point, Polygon, box
from shapely.ops import unary_union

# ---- body geometry of the shared chick frame -------------------------------
HEAD_C = (512.0, 330.0)
HEAD_R = 270.0
BODY_C = (512.0, 700.0)
BODY_RX, BODY_RY = 250.0, 230.0
WING_RX, WING_RY = 60.0, 110.0
WING_TILT = 12.0          # degrees; the tips point down and outwards
LEG_X = (440.0, 584.0)


def ellipse(cx, cy, rx, ry, rot=0.0, res=64):
    e = affinity.scale(Point(0, 0).buffer(1.0, resolution=res), rx, ry)
    if rot:
        e = affinity.rotate(e, rot, origin=(0, 0))
    return affinity.translate(e, cx, cy)


def circle(cx, cy, r, res=48):
    return Point(cx, cy).buffer(r, resolution=res)


HEAD = circle(*HEAD_C, HEAD_R, res=96)
BODY = ellipse(*BODY_C, BODY_RX, BODY_RY, res=96)
WING_L = ellipse(262, 690, WING_RX, WING_RY, WING_TILT)
WING_R = ellipse(762, 690, WING_RX, WING_RY, -WING_TILT)
WINGS = unary_union([WING_L, WING_R])


def wing_point(side, t):
    """Point on a wing's long axis; t=-1 is the top, t=1 the tip."""
    a = math.radians(WING_TILT)
    cx = 262 if side < 0 else 762
    s = -side  # left wing leans its top inwards (+x)
    return (cx + s * (-t) * WING_RY * math.sin(a), 690 + t * WING_RY * math.cos(a))


def head_y_bottom(x):
    dx = x - HEAD_C[0]
    if abs(dx) >= HEAD_R:
        return HEAD_C[1]
    return HEAD_C[1] + math.sqrt(HEAD_R ** 2 - dx * dx)


def body_half_width(y):
    dy = (y - BODY_C[1]) / BODY_RY
    if abs(dy) >= 1:
        return 0.0
    return BODY_RX * math.sqrt(1 - dy * dy)


# ---- curve helpers -----------------------------------------------------------
def catmull(points, closed=True, steps=10):
    """Samples a Catmull-Rom spline through the control points."""
    pts = list(points)
    n = len(pts)
    out = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % n] if closed else pts[min(i + 1, n - 1)]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    if not closed:
        out.append(pts[-1])
    return out


def blob(points, steps=10):
    return Polygon(catmull(points, True, steps)).buffer(0)


def mirror(geom, cx=512.0):
    return affinity.scale(geom, -1, 1, origin=(cx, 0))


def sym(geom, cx=512.0):
    return unary_union([geom, mirror(geom, cx)])


def rounded(geom, r):
    return geom.buffer(-r, join_style=1).buffer(r, join_style=1)


def smooth_out(geom, r):
    return geom.buffer(r, join_style=1).buffer(-r, join_style=1)


def below(fn, x0=0, x1=1024, step=8, bottom=1100):
    """Region under the curve y = fn(x)."""
    xs = list(range(int(x0), int(x1) + 1, step))
    pts = [(x, fn(x)) for x in xs] + [(x1, bottom), (x0, bottom)]
    return Polygon(pts).buffer(0)


def above(fn, x0=0, x1=1024, step=8, top=-100):
    xs = list(range(int(x0), int(x1) + 1, step))
    pts = [(x, fn(x)) for x in xs] + [(x1, top), (x0, top)]
    return Polygon(pts).buffer(0)


def star(cx, cy, r, inner=0.45, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts)


def heart(cx, cy, s):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 16, cy + y * s / 16))
    return Polygon(pts).buffer(0)


def flower(cx, cy, r, petals=5, rot=0.0):
    ps = []
    for i in range(petals):
        a = math.radians(rot + i * 360.0 / petals)
        ps.append(circle(cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a), 0.45 * r))
    return unary_union(ps)


def sparkle(cx, cy, r):
    """Four-pointed twinkle."""
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.28
        a = math.radians(-90 + i * 45)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return blob(pts, steps=4)


def bow(cx, cy, w, h, rot=0.0):
    """A ribbon bow: two loops and a knot. Returns (loops, knot)."""
    lx = blob([(cx, cy), (cx - w * 0.25, cy - h * 0.5), (cx - w * 0.5, cy - h * 0.45),
               (cx - w * 0.5, cy + h * 0.45), (cx - w * 0.25, cy + h * 0.5)], steps=8)
    loops = sym(lx, cx)
    knot = ellipse(cx, cy, w * 0.12, h * 0.22)
    if rot:
        loops = affinity.rotate(loops, rot, origin=(cx, cy))
        knot = affinity.rotate(knot, rot, origin=(cx, cy))
    return loops, knot


def scallops(x0, x1, y, r, count=None, up=False):
    """A row of half discs along y, used for frilly hems."""
    if count is None:
        count = max(1, int(round((x1 - x0) / (2 * r))))
    step = (x1 - x0) / count
    discs = [circle(x0 + step * (i + 0.5), y, step * 0.55) for i in range(count)]
    return unary_union(discs)


def dots_grid(bounds, r, gap, offset=True, jitter=0.0):
    x0, y0, x1, y1 = bounds
    out = []
    row = 0
    y = y0
    while y < y1 + gap:
        x = x0 + (gap / 2 if (offset and row % 2) else 0)
        while x < x1 + gap:
            out.append((x, y))
            x += gap
        y += gap * (0.866 if offset else 1)
        row += 1
    return out


def stripes(bounds, width, gap, angle=0.0, origin=(512, 700)):
    x0, y0, x1, y1 = bounds
    span = max(x1 - x0, y1 - y0) * 1.6
    out = []
    y = -span
    while y < span:
        out.append(box(-span, y, span, y + width))
        y += width + gap
    g = affinity.translate(unary_union(out), origin[0], origin[1])
    if angle:
        g = affinity.rotate(g, angle, origin=origin)
    return g


# ---- colours -----------------------------------------------------------------
def _rgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def darken(h, amt=0.28, sat=0.08):
    r, g, b = _rgb(h)
    hh, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, l - amt)
    s = min(1.0, s + sat) if s > 0.05 else s
    return _hex(colorsys.hls_to_rgb(hh, l, s))


def lighten(h, amt=0.15):
    r, g, b = _rgb(h)
    hh, l, s = colorsys.rgb_to_hls(r, g, b)
    return _hex(colorsys.hls_to_rgb(hh, min(1.0, l + amt), s))


def outline_of(h):
    """The soft darker outline that goes with a fill colour."""
    r, g, b = _rgb(h)
    hh, l, s = colorsys.rgb_to_hls(r, g, b)
    if l > 0.9 and s < 0.3:      # whites get a cool lilac-grey line
        return '#B7A9C4'
    r2, g2, b2 = colorsys.hls_to_rgb(hh, max(0.0, l - (0.22 if l > 0.45 else 0.15)), s * 0.8)
    # pull the line a little towards a warm brown so it reads soft, not neon
    k = 0.18
    return _hex((r2 * (1 - k) + 0.45 * k, g2 * (1 - k) + 0.28 * k, b2 * (1 - k) + 0.25 * k))


# ---- drawing items -----------------------------------------------------------
class Item:
    """One drawn shape: a fill and/or an outline, or an open stroke."""

    def __init__(self, geom=None, fill=None, stroke=None, width=7.0, opacity=1.0, line=None,
                 cap='round'):
        self.geom = geom
        self.fill = fill
        self.stroke = stroke
        self.width = width
        self.opacity = opacity
        self.line = line        # list of points for an open polyline
        self.cap = cap


def polys(geom):
    if geom is None or geom.is_empty:
        return []
    if isinstance(geom, Polygon):
        return [geom]
    if isinstance(geom, (MultiPolygon, GeometryCollection)):
        out = []
        for g in geom.geoms:
            out.extend(polys(g))
        return out
    return []


def _ring(coords, k):
    pts = list(coords)
    if len(pts) > 1 and pts[0] == pts[-1]:
        pts = pts[:-1]
    s = 'M%s' % ' '.join('%.1f %.1f' % (x, y) for x, y in pts[:1])
    s += 'L' + ' '.join('%.1f %.1f' % (x, y) for x, y in pts[1:])
    return s + 'Z'


def path_d(geom, tol=0.35):
    parts = []
    for p in polys(geom):
        if p.area < 4:
            continue
        p = p.simplify(tol, preserve_topology=True)
        parts.append(_ring(p.exterior.coords, 0))
        for r in p.interiors:
            parts.append(_ring(r.coords, 0))
    return ''.join(parts)


def item_svg(it, width_scale=1.0):
    op = '' if it.opacity >= 0.999 else ' opacity="%.2f"' % it.opacity
    w = it.width * width_scale
    if it.line is not None:
        d = 'M' + ' L'.join('%.1f %.1f' % (x, y) for x, y in it.line)
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="%s" '
                'stroke-linejoin="round"%s/>' % (d, it.stroke, w, it.cap, op))
    d = path_d(it.geom)
    if not d:
        return ''
    fill = it.fill if it.fill else 'none'
    st = ''
    if it.stroke:
        st = ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (it.stroke, w)
    return '<path d="%s" fill="%s" fill-rule="evenodd"%s%s/>' % (d, fill, st, op)


class Drawing:
    def __init__(self):
        self.items = []

    def add(self, *a, **kw):
        self.items.append(Item(*a, **kw))

    def extend(self, other):
        self.items.extend(other.items)

    def piece(self, geom, fill, line=None, width=7.0, pattern=None, shade=True, hi=True,
              hi_off=(20, 20), hi_inset=16, shade_off=(-18, -22)):
        """A garment part: flat fill, pattern, soft shading, highlight, outline on top."""
        if geom is None or geom.is_empty:
            return
        line = line or outline_of(fill)
        self.add(geom, fill=fill)
        if pattern:
            for g, col, op in pattern:
                self.add(g.intersection(geom.buffer(-1)), fill=col, opacity=op)
        if shade:
            inner = geom.buffer(-3)
            sh = inner.difference(affinity.translate(geom, *shade_off))
            self.add(sh, fill=darken(fill, 0.10, 0), opacity=0.55)
        if hi:
            inner = geom.buffer(-hi_inset)
            if not inner.is_empty:
                h = inner.difference(affinity.translate(inner, *hi_off))
                h = rounded(h, 3)
                self.add(h, fill='#FFFFFF', opacity=0.38)
        self.add(geom, stroke=line, width=width)

    def line(self, pts, color, width=6.0, opacity=1.0, cap='round'):
        self.items.append(Item(line=list(pts), stroke=color, width=width, opacity=opacity, cap=cap))

    def bounds(self):
        geoms = [it.geom for it in self.items if it.geom is not None and not it.geom.is_empty]
        u = unary_union(geoms)
        return u.bounds

    def svg(self, viewbox=(0, 0, 1024, 1024), size=None, fit=None, width_scale=1.0):
        vb = '%g %g %g %g' % viewbox
        w, h = (size if size else (viewbox[2], viewbox[3]))
        body = ''.join(item_svg(it, width_scale) for it in self.items)
        if fit:
            body = '<g transform="translate(%.2f %.2f) scale(%.4f)">%s</g>' % (fit[0], fit[1], fit[2], body)
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%g" height="%g">%s</svg>\n'
                % (vb, w, h, body))

    def icon_svg(self, box_size=140, margin=12, outline_px=3.2, bounds=None):
        x0, y0, x1, y1 = bounds or self.bounds()
        s = min((box_size - 2 * margin) / (x1 - x0), (box_size - 2 * margin) / (y1 - y0))
        tx = box_size / 2 - s * (x0 + x1) / 2
        ty = box_size / 2 - s * (y0 + y1) / 2
        # keep outlines readable at icon size: widen them in frame units
        ws = max(1.0, outline_px / (7.0 * s))
        return self.svg((0, 0, box_size, box_size), fit=(tx, ty, s), width_scale=ws)
