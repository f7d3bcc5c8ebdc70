"""Signed-distance rasteriser for the chick art.

Every shape is a function (X, Y) -> signed distance in pixels (negative
inside). Pixel centres sit at (x + 0.5, y + 0.5) of the frame, y down, so a
shape described in frame coordinates lands on exactly the same pixels in every
texture generated from it. Hard masks test the distance of the pixel centre;
the colour art turns the same distance into a soft edge.
"""
import math

import numpy as np

AA = 1.5  # width of the soft edge in pixels


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgba(colour, alpha=1.0):
    if isinstance(colour, str):
        r, g, b = hexrgb(colour)
        return (r, g, b, alpha)
    if len(colour) == 3:
        return (colour[0], colour[1], colour[2], alpha)
    return tuple(colour)


def coverage(d, aa=AA):
    return np.clip(0.5 - d / aa, 0.0, 1.0)


# ---- shapes -------------------------------------------------------------

def circle(cx, cy, r):
    return lambda X, Y: np.hypot(X - cx, Y - cy) - r


def ellipse(cx, cy, rx, ry, rot_deg=0.0):
    c, s = math.cos(math.radians(rot_deg)), math.sin(math.radians(rot_deg))

    def f(X, Y):
        dx, dy = X - cx, Y - cy
        # rotate into the ellipse's own axes (rot is clockwise on screen)
        lx = c * dx + s * dy
        ly = -s * dx + c * dy
        k0 = np.hypot(lx / rx, ly / ry)
        k1 = np.hypot(lx / (rx * rx), ly / (ry * ry))
        return np.where(k1 > 1e-9, k0 * (k0 - 1.0) / np.maximum(k1, 1e-9), -min(rx, ry))
    return f


def polygon(points):
    pts = np.asarray(points, dtype=np.float64)

    def f(X, Y):
        d2 = np.full(X.shape, np.inf)
        inside = np.zeros(X.shape, dtype=bool)
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = X - ax, Y - ay
            L = ex * ex + ey * ey
            t = np.clip((wx * ex + wy * ey) / L, 0.0, 1.0) if L > 0 else 0.0
            qx, qy = wx - ex * t, wy - ey * t
            d2 = np.minimum(d2, qx * qx + qy * qy)
            cond = (ay > Y) != (by > Y)
            with np.errstate(divide="ignore", invalid="ignore"):
                xint = ax + (Y - ay) * ex / (ey if ey != 0 else 1e-12)
            inside ^= cond & (X < xint)
        d = np.sqrt(d2)
        return np.where(inside, -d, d)
    return f


def stroke(points, widths):
    """A stroke along a polyline whose full width varies per point (round ends)."""
    pts = np.asarray(points, dtype=np.float64)
    ws = np.asarray(widths, dtype=np.float64).reshape(-1)
    if len(ws) != len(pts):
        # a scalar width, or (start, end) widths spread along the stroke
        ws = np.interp(np.linspace(0, 1, len(pts)), np.linspace(0, 1, len(ws)), ws)
    ws = ws * 0.5

    def f(X, Y):
        d = np.full(X.shape, np.inf)
        for i in range(len(pts) - 1):
            ax, ay = pts[i]
            bx, by = pts[i + 1]
            ex, ey = bx - ax, by - ay
            L = ex * ex + ey * ey
            wx, wy = X - ax, Y - ay
            t = np.clip((wx * ex + wy * ey) / L, 0.0, 1.0) if L > 0 else np.zeros(X.shape)
            qx, qy = wx - ex * t, wy - ey * t
            r = ws[i] + (ws[i + 1] - ws[i]) * t
            d = np.minimum(d, np.hypot(qx, qy) - r)
        return d
    return f


def union(*fs):
    def f(X, Y):
        d = fs[0](X, Y)
        for g in fs[1:]:
            d = np.minimum(d, g(X, Y))
        return d
    return f


def intersect(*fs):
    def f(X, Y):
        d = fs[0](X, Y)
        for g in fs[1:]:
            d = np.maximum(d, g(X, Y))
        return d
    return f


def subtract(a, b):
    return lambda X, Y: np.maximum(a(X, Y), -b(X, Y))


def grow(a, w):
    return lambda X, Y: a(X, Y) - w


def halfplane_below(y0):
    """Inside where Y > y0 (further down the picture)."""
    return lambda X, Y: y0 - Y


def halfplane_above(y0):
    return lambda X, Y: Y - y0


def transformed(shape, dx=0.0, dy=0.0, scale=1.0, rot_deg=0.0, mirror_x=False):
    """shape drawn in its own coordinates, moved to (dx, dy) etc."""
    c, s = math.cos(math.radians(rot_deg)), math.sin(math.radians(rot_deg))

    def f(X, Y):
        x, y = (X - dx) / scale, (Y - dy) / scale
        lx = c * x + s * y
        ly = -s * x + c * y
        if mirror_x:
            lx = -lx
        return shape(lx, ly) * scale
    return f


# ---- curves -------------------------------------------------------------

def cubic(p0, p1, p2, p3, n=24, include_start=True):
    t = np.linspace(0.0, 1.0, n + 1)
    if not include_start:
        t = t[1:]
    t = t[:, None]
    p0, p1, p2, p3 = (np.asarray(p, dtype=np.float64) for p in (p0, p1, p2, p3))
    pts = ((1 - t) ** 3) * p0 + 3 * ((1 - t) ** 2) * t * p1 + 3 * (1 - t) * t * t * p2 + t ** 3 * p3
    return [tuple(p) for p in pts]


def path(start, segments, n=24):
    """start point and a list of cubic segments (c1, c2, end) -> polyline."""
    pts = [tuple(start)]
    cur = start
    for c1, c2, end in segments:
        pts += cubic(cur, c1, c2, end, n, include_start=False)
        cur = end
    return pts


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


# ---- canvas -------------------------------------------------------------

class Canvas:
    """Premultiplied float RGBA picture; (0, 0) is the top-left pixel."""

    def __init__(self, w, h, ox=0.0, oy=0.0):
        # ox, oy: frame coordinates of this canvas' top-left corner, so a canvas
        # that holds a crop of the frame still takes shapes in frame units.
        self.w, self.h, self.ox, self.oy = w, h, ox, oy
        self.px = np.zeros((h, w, 4), dtype=np.float64)

    def grid(self, bbox=None):
        x0, y0, x1, y1 = 0, 0, self.w, self.h
        if bbox is not None:
            bx0, by0, bx1, by1 = bbox
            x0 = max(0, int(math.floor(bx0 - self.ox)) - 2)
            y0 = max(0, int(math.floor(by0 - self.oy)) - 2)
            x1 = min(self.w, int(math.ceil(bx1 - self.ox)) + 2)
            y1 = min(self.h, int(math.ceil(by1 - self.oy)) + 2)
        if x1 <= x0 or y1 <= y0:
            return None
        xs = np.arange(x0, x1) + 0.5 + self.ox
        ys = np.arange(y0, y1) + 0.5 + self.oy
        X, Y = np.meshgrid(xs, ys)
        return (slice(y0, y1), slice(x0, x1)), X, Y

    def fill(self, shape, colour, bbox=None, aa=AA, alpha=1.0, clip=None):
        """colour: an RGBA tuple / hex string, or a function (X, Y) -> (h, w, 4)."""
        g = self.grid(bbox)
        if g is None:
            return
        sl, X, Y = g
        cov = coverage(shape(X, Y), aa) * alpha
        if clip is not None:
            cov = cov * coverage(clip(X, Y), aa)
        if callable(colour):
            col = colour(X, Y)
        else:
            col = np.broadcast_to(np.asarray(rgba(colour), dtype=np.float64), X.shape + (4,))
        a = cov * col[..., 3]
        src = np.empty(X.shape + (4,))
        src[..., :3] = col[..., :3] * a[..., None]
        src[..., 3] = a
        dst = self.px[sl]
        self.px[sl] = src + dst * (1.0 - a[..., None])

    def outlined(self, shape, fill, line, width, bbox=None, aa=AA):
        self.fill(shape, line, bbox, aa)
        self.fill(grow(shape, -width), fill, bbox, aa)

    def multiply_alpha(self, factor):
        self.px *= factor[..., None]

    def to_uint8(self, bleed=None):
        a = self.px[..., 3]
        rgb = np.where(a[..., None] > 1e-6, self.px[..., :3] / np.maximum(a[..., None], 1e-6), 0.0)
        if bleed is not None:
            rgb = np.where(a[..., None] > 1e-6, rgb, np.asarray(bleed)[None, None, :3])
        out = np.concatenate([rgb, a[..., None]], axis=2)
        return np.clip(np.round(out * 255.0), 0, 255).astype(np.uint8)


def linear_gradient(p0, p1, c0, c1):
    c0, c1 = np.asarray(rgba(c0)), np.asarray(rgba(c1))

    def f(X, Y):
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        t = np.clip(((X - p0[0]) * dx + (Y - p0[1]) * dy) / (dx * dx + dy * dy), 0, 1)[..., None]
        return c0 * (1 - t) + c1 * t
    return f


def radial_gradient(cx, cy, r, stops):
    """stops: list of (t, colour) with t in 0..1 of the radius."""
    ts = np.asarray([s[0] for s in stops])
    cs = np.asarray([rgba(s[1]) for s in stops])

    def f(X, Y):
        t = np.clip(np.hypot(X - cx, Y - cy) / r, 0, 1)
        out = np.empty(X.shape + (4,))
        for k in range(4):
            out[..., k] = np.interp(t, ts, cs[:, k])
        return out
    return f
