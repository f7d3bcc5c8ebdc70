"""SVG pictures for the make-up salon: choice icons and tools.

The engine rasterises SVG with nanosvg, so these files use only paths,
circles, ellipses, rects, polygons, groups with transforms, fill/stroke,
opacity and linear/radial gradients.
"""
import math
import os


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(c1, c2, t):
    a, b = _hex(c1), _hex(c2)
    return "#%02X%02X%02X" % tuple(int(round(a[k] + (b[k] - a[k]) * t)) for k in range(3))


def light(c, t):
    return mix(c, "#FFFFFF", t)


def dark(c, t):
    return mix(c, "#000000", t)


def doc(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%g"' % a) if a != 1 else "")
                for o, c, a in [(st + (1,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, s)


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%g"' % a) if a != 1 else "")
                for o, c, a in [(st + (1,))[:3] for st in stops])
    f = ' fx="%g" fy="%g"' % (fx, fy) if fx is not None else ""
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>' % (gid, cx, cy, r, f, s)


def pts(points):
    return " ".join("%.2f,%.2f" % p for p in points)


def taper(points, widths):
    """Outline polygon of a stroke whose width changes along it (round-ish ends)."""
    n = len(points)
    if not hasattr(widths, "__len__"):
        widths = [widths] * n
    if len(widths) != n:
        w0, w1 = widths[0], widths[-1]
        widths = [w0 + (w1 - w0) * k / (n - 1) for k in range(n)]
    left, right = [], []
    for k in range(n):
        a = points[max(0, k - 1)]
        b = points[min(n - 1, k + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        w = widths[k] / 2
        left.append((points[k][0] + nx * w, points[k][1] + ny * w))
        right.append((points[k][0] - nx * w, points[k][1] - ny * w))
    # small round caps
    def cap(p, q, w, steps=5):
        ang0 = math.atan2(q[1] - p[1], q[0] - p[0])
        return [(p[0] + w * math.cos(ang0 + math.pi / 2 + math.pi * s / steps),
                 p[1] + w * math.sin(ang0 + math.pi / 2 + math.pi * s / steps)) for s in range(1, steps)]
    end_cap = cap(points[-1], points[-2], widths[-1] / 2)
    start_cap = cap(points[0], points[1], widths[0] / 2)
    return left + end_cap[::-1] + right[::-1] + start_cap[::-1]


def bez(p0, p1, p2, p3, n=16):
    out = []
    for k in range(n + 1):
        t = k / n
        out.append(tuple((1 - t) ** 3 * p0[i] + 3 * (1 - t) ** 2 * t * p1[i] + 3 * (1 - t) * t * t * p2[i] + t ** 3 * p3[i]
                         for i in range(2)))
    return out


def star_points(cx, cy, r, inner, n=5, rot=0.0):
    out = []
    for k in range(2 * n):
        a = math.radians(rot) - math.pi / 2 + k * math.pi / n
        rr = r if k % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def heart_path(cx, cy, s):
    # s = width of the heart
    k = s / 2.0
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
                cx, cy + k * 0.95,
                cx - k * 0.2, cy + k * 0.7, cx - k, cy + k * 0.25, cx - k, cy - k * 0.25,
                cx - k, cy - k * 0.85, cx - k * 0.15, cy - k * 0.95, cx, cy - k * 0.45,
                cx + k * 0.15, cy - k * 0.95, cx + k, cy - k * 0.85, cx + k, cy - k * 0.25,
                cx + k, cy + k * 0.25, cx + k * 0.2, cy + k * 0.7, cx, cy + k * 0.95))


SHADOW = '<ellipse cx="55" cy="100" rx="34" ry="5" fill="#000000" fill-opacity="0.10"/>'


# ---------------------------------------------------------------------------
# choice icons, 110 x 110

def icon_lipstick(c):
    defs = (lin("gold", [(0, "#F7D98B"), (0.45, "#FFF4CF"), (1, "#C99A3E")], 0, 0, 1, 0) +
            lin("col", [(0, light(c, 0.25)), (0.5, c), (1, dark(c, 0.25))], 0, 0, 1, 0))
    body = (SHADOW +
            '<rect x="36" y="62" width="38" height="38" rx="6" fill="url(#gold)" stroke="#B7852F" stroke-width="2"/>'
            '<rect x="40" y="52" width="30" height="12" rx="2" fill="#E9EDF5" stroke="#A9B1C2" stroke-width="2"/>'
            '<path d="M43,53 L43,27 C43,20 47,16 53,13 L67,6 L67,53 Z" fill="url(#col)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M47,50 L47,28 C47,24 49,21 52,19 L53,50 Z" fill="#FFFFFF" fill-opacity="0.45"/>'
            '<rect x="36" y="76" width="38" height="4" fill="#B7852F" fill-opacity="0.5"/>' % dark(c, 0.35))
    return doc(110, 110, body, defs)


def icon_pan(c):
    """Eye-shadow pan in its case."""
    defs = rad("pan", [(0, light(c, 0.35)), (0.7, c), (1, dark(c, 0.12))], 0.4, 0.35, 0.7)
    out = (SHADOW + '<rect x="10" y="10" width="90" height="90" rx="20" fill="#FFE3EE" stroke="#F29BBD" stroke-width="3"/>'
                '<rect x="16" y="16" width="78" height="78" rx="15" fill="#FFF5F9"/>')
    out += ('<circle cx="55" cy="55" r="33" fill="#E3C9D4"/>'
                '<circle cx="55" cy="55" r="30" fill="url(#pan)"/>'
                '<path d="M36,44 C42,32 56,27 68,31" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'
                '<circle cx="67" cy="66" r="2.5" fill="#FFFFFF" fill-opacity="0.8"/>'
                '<circle cx="58" cy="72" r="1.6" fill="#FFFFFF" fill-opacity="0.8"/>'
                '<circle cx="72" cy="56" r="1.4" fill="#FFFFFF" fill-opacity="0.8"/>')
    return doc(110, 110, out, defs)


def icon_pan_case():
    return doc(110, 110, SHADOW + '<rect x="10" y="10" width="90" height="90" rx="20" fill="#FFE3EE" stroke="#F29BBD" stroke-width="3"/>'
               '<rect x="16" y="16" width="78" height="78" rx="15" fill="#FFF5F9"/><circle cx="55" cy="55" r="33" fill="#E3C9D4"/>')


def icon_pan_tint():
    defs = rad("pan", [(0, "#FFFFFF"), (0.7, "#F4F4F4"), (1, "#D2D2D2")], 0.4, 0.35, 0.7)
    return doc(110, 110, '<circle cx="55" cy="55" r="30" fill="url(#pan)"/>'
               '<path d="M36,44 C42,32 56,27 68,31" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>', defs)


def icon_blush(c, tint=False):
    base = "#FFFFFF" if tint else c
    defs = (rad("bl", [(0, light(base, 0.45)), (0.6, base), (1, dark(base, 0.1 if not tint else 0.16))], 0.42, 0.4, 0.65) +
            lin("lid", [(0, "#FFFFFF"), (1, "#E9D5F5")]))
    body = ""
    if not tint:
        body += (SHADOW + '<circle cx="55" cy="58" r="44" fill="#F6B9D3" stroke="#E07BA8" stroke-width="3"/>'
                 '<circle cx="55" cy="58" r="37" fill="#FFF3F8"/>')
    body += '<circle cx="55" cy="58" r="32" fill="url(#bl)"/>'
    body += ('<path d="M33,52 C36,40 48,32 60,32" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>'
             '<path d="M44,66 C50,70 60,70 66,66" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>'
             % ("#FFFFFF" if tint else dark(c, 0.2)))
    return doc(110, 110, body, defs)


def icon_blush_case():
    return doc(110, 110, SHADOW + '<circle cx="55" cy="58" r="44" fill="#F6B9D3" stroke="#E07BA8" stroke-width="3"/>'
               '<circle cx="55" cy="58" r="37" fill="#FFF3F8"/>')


def icon_liner(c, tint=False):
    col = "#FFFFFF" if tint else c
    sw = bez((16, 74), (38, 76), (64, 62), (92, 34), 18)
    poly = taper(sw, [5, 9, 10, 12, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3.5, 3, 2.5, 2, 1.5, 1])
    body = ""
    if not tint:
        body += '<rect x="8" y="8" width="94" height="94" rx="22" fill="#FFFFFF" stroke="#E7D7EF" stroke-width="3"/>'
    body += '<polygon points="%s" fill="%s"/>' % (pts(poly), col)
    if not tint:
        body += '<path d="M28,70 C40,70 52,64 62,56" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2.5" stroke-linecap="round"/>'
    return doc(110, 110, body)


def icon_brow(outline, c):
    """outline: brow polygon in brow-layer pixels; scaled into the icon."""
    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    s = min(84.0 / w, 60.0 / max(h, 1))
    ox = 55 - (min(xs) + w / 2) * s
    oy = 57 - (min(ys) + h / 2) * s
    p = [(x * s + ox, y * s + oy) for x, y in outline]
    body = ('<rect x="8" y="8" width="94" height="94" rx="22" fill="#FFF8EE" stroke="#F0D9B5" stroke-width="3"/>'
            '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (pts(p), c, dark(c, 0.3)))
    return doc(110, 110, body)


def icon_lashes(lash_polys, line_poly, c):
    """Polygons in lash-strip pixels (x along the lid, y outward = up), bent
    onto an arc in the icon."""
    def bend(pt):
        # strip x (0 outer .. 256 inner) -> angle across the top of an eye
        u = pt[0] / 256.0
        a = math.pi * (0.08 + 0.84 * u)
        r = 30 + (56 - pt[1]) * 0.62
        return (55 - r * math.cos(a), 74 - r * math.sin(a) * 0.8)
    body = ('<rect x="8" y="8" width="94" height="94" rx="22" fill="#FFFFFF" stroke="#E7D7EF" stroke-width="3"/>'
            '<path d="M27,74 C33,95 77,95 83,74 Z" fill="#FFFFFF" stroke="#D8D0E4" stroke-width="2"/>')
    for poly in [line_poly] + lash_polys:
        body += '<polygon points="%s" fill="%s"/>' % (pts([bend(p) for p in poly]), c)
    return doc(110, 110, body)


def icon_eye(e):
    defs = (rad("iris", [(0, e["light"]), (0.45, e["light"]), (0.8, e["mid"]), (1, e["dark"])], 0.5, 0.6, 0.55) +
            rad("white", [(0, "#FFFFFF"), (0.8, "#FFFFFF"), (1, "#DCE4F2")], 0.5, 0.55, 0.55))
    body = (SHADOW + '<circle cx="55" cy="54" r="44" fill="url(#white)" stroke="#3B2719" stroke-width="4"/>'
            '<circle cx="55" cy="55" r="29" fill="url(#iris)" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="55" cy="55" r="12" fill="#1C1320"/>'
            '<ellipse cx="44" cy="44" rx="9" ry="7.5" fill="#FFFFFF" transform="rotate(-20 44 44)"/>'
            '<circle cx="66" cy="66" r="4" fill="#FFFFFF"/>' % e["dark"])
    return doc(110, 110, body, defs)


def icon_facepaint(kind):
    frame = '<rect x="8" y="8" width="94" height="94" rx="22" fill="#FFF7FB" stroke="#F4C6DA" stroke-width="3"/>'
    if kind == "hearts":
        defs = lin("h", [(0, "#FF7FB0"), (1, "#E8245E")])
        body = (frame + '<path d="%s" fill="url(#h)" stroke="#FFFFFF" stroke-width="3"/>' % heart_path(52, 58, 56) +
                '<path d="%s" fill="#FF4F8B" stroke="#FFFFFF" stroke-width="2"/>' % heart_path(80, 30, 20) +
                '<ellipse cx="40" cy="47" rx="6" ry="4" fill="#FFFFFF" fill-opacity="0.8" transform="rotate(-35 40 47)"/>')
        return doc(110, 110, body, defs)
    if kind == "stars":
        defs = rad("s", [(0, "#8FD0FF"), (1, "#2F6BFF")], 0.4, 0.35, 0.7)
        body = (frame + '<polygon points="%s" fill="url(#s)" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>'
                % pts(star_points(50, 60, 32, 0.48)) +
                '<polygon points="%s" fill="#8A4DFF" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>'
                % pts(star_points(80, 30, 14, 0.48, rot=-10)))
        return doc(110, 110, body, defs)
    if kind == "flower":
        petals = "".join('<ellipse cx="%.1f" cy="%.1f" rx="17" ry="11" fill="#FF7FB6" stroke="#FFFFFF" stroke-width="2.5" transform="rotate(%.1f %.1f %.1f)"/>'
                         % (55 + 18 * math.cos(math.radians(a)), 55 + 18 * math.sin(math.radians(a)), a,
                            55 + 18 * math.cos(math.radians(a)), 55 + 18 * math.sin(math.radians(a)))
                         for a in range(10, 370, 60))
        body = (frame + '<ellipse cx="80" cy="82" rx="13" ry="6" fill="#3FBF5A" transform="rotate(35 80 82)"/>' + petals +
                '<circle cx="55" cy="55" r="10" fill="#FF9F1C"/><circle cx="52" cy="52" r="3.5" fill="#FFFFFF" fill-opacity="0.7"/>')
        return doc(110, 110, body)
    if kind == "butterfly":
        defs = rad("b", [(0, "#FF8AD8"), (0.5, "#A85CFF"), (1, "#3A6BFF")], 0.5, 0.5, 0.6)
        wings = ""
        for s in (-1, 1):
            wings += ('<ellipse cx="%d" cy="44" rx="22" ry="17" fill="url(#b)" stroke="#FFFFFF" stroke-width="2.5" transform="rotate(%d %d 44)"/>'
                      % (55 + s * 20, -30 * s, 55 + s * 20))
            wings += ('<ellipse cx="%d" cy="70" rx="14" ry="11" fill="url(#b)" stroke="#FFFFFF" stroke-width="2.5" transform="rotate(%d %d 70)"/>'
                      % (55 + s * 15, 30 * s, 55 + s * 15))
            wings += '<circle cx="%d" cy="42" r="5" fill="#FFFFFF" fill-opacity="0.9"/>' % (55 + s * 24)
            wings += ('<path d="M%d,36 C%d,26 %d,22 %d,20" fill="none" stroke="#2A1C3A" stroke-width="2.5" stroke-linecap="round"/>'
                      % (55 + s * 2, 55 + s * 4, 55 + s * 9, 55 + s * 14))
        body = frame + wings + '<rect x="51.5" y="36" width="7" height="42" rx="3.5" fill="#2A1C3A"/>'
        return doc(110, 110, body, defs)
    if kind == "rainbow":
        cols = ["#FF4D6D", "#FF9F1C", "#4CC96B", "#3FA3FF", "#9B5CFF"]
        arcs = "".join('<path d="M%.1f,72 A%.1f,%.1f 0 0 1 %.1f,72" fill="none" stroke="%s" stroke-width="6.5"/>'
                       % (55 - r, r, r, 55 + r, c) for r, c in zip([40, 33.5, 27, 20.5, 14], cols))
        clouds = "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" stroke="#BFD8FF" stroke-width="2"/>' % (x, y, r)
                         for x, y, r in [(22, 74, 9), (34, 76, 8), (28, 68, 9), (88, 74, 9), (76, 76, 8), (82, 68, 9)])
        return doc(110, 110, frame + arcs + clouds)
    if kind == "kitty":
        body = frame + '<path d="%s" fill="#FF6FA5" stroke="#FFFFFF" stroke-width="2"/>' % heart_path(55, 38, 24)
        for s in (-1, 1):
            for dy0, dy1 in [(-6, -14), (2, 2), (10, 18)]:
                body += ('<path d="M%d,%d C%d,%d %d,%d %d,%d" fill="none" stroke="#3A2630" stroke-width="3" stroke-linecap="round"/>'
                         % (55 + s * 10, 66 + dy0, 55 + s * 22, 66 + dy0, 55 + s * 30, 66 + dy1, 55 + s * 44, 66 + dy1))
            body += '<circle cx="%d" cy="56" r="2.2" fill="#3A2630"/>' % (55 + s * 18)
        body += '<path d="M47,62 L63,62 L55,72 Z" fill="#FFA043" stroke="#E2782A" stroke-width="2" stroke-linejoin="round"/>'
        return doc(110, 110, body)
    if kind == "sparkles":
        gems = ["#FF4D8D", "#3FA3FF", "#B35CFF", "#35C98A", "#FF9F1C"]
        body = frame
        for k, c in enumerate(gems):
            a = math.radians(-150 + k * 30)
            x, y = 55 + 34 * math.cos(a), 80 + 34 * math.sin(a)
            r = 8 if k == 2 else 6
            body += '<circle cx="%.1f" cy="%.1f" r="%d" fill="%s" stroke="#FFFFFF" stroke-width="2.5"/>' % (x, y, r, c)
            body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" fill-opacity="0.7"/>' % (x - r * 0.3, y - r * 0.35, r * 0.3)
        body += '<polygon points="%s" fill="#FF6FA5" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>' % pts(star_points(55, 28, 15, 0.25, 4))
        body += '<polygon points="%s" fill="#3FA3FF"/>' % pts(star_points(84, 70, 9, 0.25, 4))
        body += '<polygon points="%s" fill="#B35CFF"/>' % pts(star_points(26, 70, 8, 0.25, 4))
        return doc(110, 110, body)
    raise KeyError(kind)


# ---------------------------------------------------------------------------
# tools. Each is drawn lying along +x from its tip at the origin, then turned
# so the tip points up-left and lands on the tip pixel of geometry.json.

def placed(tip, angle, inner):
    return '<g transform="translate(%g %g) rotate(%g)">%s</g>' % (tip[0], tip[1], angle, inner)


def tool_eyeshadow_brush(t, colour_layer=False):
    if colour_layer:
        # the dab of shadow on the sponge tip, white for the UI colour
        return doc(*t["size"], placed(t["tip"], 45,
                   '<path d="M2,-11 C8,-15 20,-15 24,-11 L24,11 C20,15 8,15 2,11 C-2,6 -2,-6 2,-11 Z" fill="#FFFFFF"/>'
                   '<path d="M6,-10 C10,-12 16,-12 20,-10 L20,-6 C14,-8 10,-8 6,-6 Z" fill="#E6E6E6"/>'))
    defs = (lin("h", [(0, "#FFB3D1"), (0.5, "#FFD6E6"), (1, "#E97FAA")], 0, 0, 0, 1) +
            lin("m", [(0, "#F4F6FA"), (0.5, "#FFFFFF"), (1, "#AAB2C4")], 0, 0, 0, 1))
    inner = ('<path d="M2,-12 C8,-16 22,-16 28,-12 L28,12 C22,16 8,16 2,12 C-3,6 -3,-6 2,-12 Z" fill="#F3E7DE" stroke="#C9B3A3" stroke-width="2"/>'
             '<rect x="26" y="-9" width="26" height="18" rx="3" fill="url(#m)" stroke="#8E97AA" stroke-width="2"/>'
             '<rect x="33" y="-9" width="3" height="18" fill="#8E97AA" fill-opacity="0.6"/>'
             '<path d="M50,-7 L150,-5 C155,-5 158,-2 158,0 C158,2 155,5 150,5 L50,7 Z" fill="url(#h)" stroke="#D0618F" stroke-width="2"/>'
             '<circle cx="146" cy="0" r="2.5" fill="#FFFFFF" fill-opacity="0.8"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner), defs)


def tool_blush_brush(t, colour_layer=False):
    tuft = ('<path d="M0,0 C0,-28 18,-42 40,-40 C52,-39 58,-30 60,-18 L60,18 C58,30 52,39 40,40 C18,42 0,28 0,0 Z" fill="%s"/>')
    if colour_layer:
        return doc(*t["size"], placed(t["tip"], 45,
                   '<path d="M0,0 C0,-28 18,-42 36,-40 C26,-30 22,-16 22,0 C22,16 26,30 36,40 C18,42 0,28 0,0 Z" fill="#FFFFFF"/>'
                   '<path d="M6,-14 C10,-26 20,-34 30,-36" fill="none" stroke="#E8E8E8" stroke-width="3" stroke-linecap="round"/>'))
    defs = (rad("f", [(0, "#FFFDF8"), (0.7, "#F7E9DA"), (1, "#E6CDB6")], 0.35, 0.4, 0.7) +
            lin("m", [(0, "#F7F0D6"), (0.5, "#FFFFFF"), (1, "#C9B27A")], 0, 0, 0, 1) +
            lin("h", [(0, "#C792F0"), (0.5, "#E2C4FA"), (1, "#9A5CD0")], 0, 0, 0, 1))
    inner = ((tuft % "url(#f)").replace('"/>', '" stroke="#D8BFA6" stroke-width="2"/>') +
             '<path d="M14,-22 C20,-30 30,-34 40,-33" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>'
             '<path d="M56,-20 L84,-13 L84,13 L56,20 Z" fill="url(#m)" stroke="#A88E52" stroke-width="2" stroke-linejoin="round"/>'
             '<path d="M82,-11 L176,-7 C183,-7 186,-3 186,0 C186,3 183,7 176,7 L82,11 Z" fill="url(#h)" stroke="#8A4FC0" stroke-width="2"/>'
             '<circle cx="172" cy="0" r="3" fill="#FFFFFF" fill-opacity="0.8"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner), defs)


def tool_lipstick(t, layer="body"):
    w, h = t["size"]
    tx, ty = t["tip"]
    # upright: bullet on top, slanted, its highest corner is the tip; case below
    bx0, bx1 = tx - 6, tx + 26
    bullet = "M%g,78 L%g,%g C%g,%g %g,%g %g,%g L%g,%g L%g,78 Z" % (
        bx0, bx0, ty + 12, bx0, ty + 4, tx - 3, ty, tx + 3, ty + 1, bx1, ty + 30, bx1)
    if layer == "color":
        shade = "M%g,78 L%g,%g L%g,%g L%g,78 Z" % (tx + 14, tx + 14, ty + 17, bx1, ty + 30, bx1)
        return doc(w, h, '<path d="%s" fill="#FFFFFF"/><path d="%s" fill="#CFCFCF"/>' % (bullet, shade))
    if layer == "shine":
        return doc(w, h, '<path d="M%g,74 L%g,%g C%g,%g %g,%g %g,%g L%g,74 Z" fill="#FFFFFF" fill-opacity="0.5"/>'
                   % (tx - 1, tx - 1, ty + 14, tx - 1, ty + 10, tx, ty + 8, tx + 4, ty + 8, tx + 4))
    defs = (lin("g", [(0, "#F7D98B"), (0.4, "#FFF4CF"), (1, "#C99A3E")], 0, 0, 1, 0) +
            lin("s", [(0, "#D9DEE8"), (0.4, "#FFFFFF"), (1, "#9AA3B5")], 0, 0, 1, 0) +
            lin("c", [(0, "#FF7FB0"), (0.4, "#FFB3D1"), (1, "#D84C86")], 0, 0, 1, 0))
    body = ('<rect x="%g" y="76" width="%g" height="18" rx="2" fill="url(#s)" stroke="#8E97AA" stroke-width="2"/>' % (tx - 12, 46) +
            '<rect x="%g" y="92" width="%g" height="82" rx="7" fill="url(#c)" stroke="#B23D70" stroke-width="2"/>' % (tx - 18, 58) +
            '<rect x="%g" y="92" width="%g" height="10" fill="url(#g)" stroke="#B7852F" stroke-width="2"/>' % (tx - 18, 58) +
            '<rect x="%g" y="160" width="%g" height="8" fill="url(#g)" stroke="#B7852F" stroke-width="2"/>' % (tx - 18, 58) +
            '<rect x="%g" y="108" width="6" height="46" rx="3" fill="#FFFFFF" fill-opacity="0.55"/>' % (tx - 10))
    return doc(w, h, body, defs)


def tool_lipgloss(t):
    defs = (lin("tube", [(0, "#FFFFFF", 0.9), (0.5, "#FFE6F1", 0.75), (1, "#F7B6D2", 0.9)], 0, 0, 0, 1) +
            lin("gl", [(0, "#FF9CC6"), (1, "#E0508E")], 0, 0, 0, 1) +
            lin("cap", [(0, "#FFB3D1"), (0.5, "#FFE0EC"), (1, "#D9578D")], 0, 0, 0, 1))
    inner = ('<path d="M0,0 C0,-9 6,-12 16,-10 L24,-5 L24,5 L16,10 C6,12 0,9 0,0 Z" fill="#FFD6E8" stroke="#E07BA8" stroke-width="2"/>'
             '<path d="M4,-3 C6,-7 11,-8 16,-7" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>'
             '<rect x="22" y="-2.5" width="34" height="5" fill="#C9CFDB"/>'
             '<rect x="54" y="-13" width="30" height="26" rx="4" fill="url(#cap)" stroke="#C24A7E" stroke-width="2"/>'
             '<rect x="82" y="-15" width="78" height="30" rx="12" fill="url(#tube)" stroke="#E07BA8" stroke-width="2"/>'
             '<rect x="88" y="-9" width="66" height="18" rx="8" fill="url(#gl)"/>'
             '<rect x="92" y="-7" width="56" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.6"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner), defs)


def tool_pen(t, kind, colour_layer=False):
    """Eye-liner pen or eyebrow pencil."""
    if kind == "eyeliner":
        if colour_layer:
            return doc(*t["size"], placed(t["tip"], 45, '<path d="M0,0 L18,-5 L18,5 Z" fill="#FFFFFF"/>'
                                                       '<rect x="124" y="-8" width="10" height="16" fill="#FFFFFF"/>'))
        defs = lin("b", [(0, "#5A5866"), (0.45, "#8C8A99"), (1, "#26242E")], 0, 0, 0, 1)
        inner = ('<path d="M0,0 L18,-5 L18,5 Z" fill="#2A2830"/>'
                 '<path d="M16,-6 L34,-8 L34,8 L16,6 Z" fill="#D9DEE8" stroke="#8E97AA" stroke-width="1.5"/>'
                 '<rect x="33" y="-8" width="128" height="16" rx="4" fill="url(#b)" stroke="#1C1B22" stroke-width="1.5"/>'
                 '<rect x="124" y="-8" width="10" height="16" fill="#2A2830"/>'
                 '<rect x="40" y="-5" width="80" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.35"/>')
        return doc(*t["size"], placed(t["tip"], 45, inner), defs)
    if colour_layer:
        return doc(*t["size"], placed(t["tip"], 45, '<path d="M0,0 L10,-3 L10,3 Z" fill="#FFFFFF"/>'
                                                   '<rect x="34" y="-8" width="118" height="16" fill="#FFFFFF"/>'
                                                   '<rect x="34" y="2" width="118" height="6" fill="#D6D6D6"/>'))
    inner = ('<path d="M0,0 L34,-8 L34,8 Z" fill="#F2CFA2" stroke="#C79A66" stroke-width="1.5" stroke-linejoin="round"/>'
             '<path d="M0,0 L10,-3 L10,3 Z" fill="#6B4226"/>'
             '<rect x="34" y="-8" width="118" height="16" fill="#6B4226"/>'
             '<rect x="34" y="-8" width="118" height="16" fill="none" stroke="#3E2414" stroke-width="1.5"/>'
             '<rect x="150" y="-8" width="10" height="16" rx="3" fill="#D9DEE8" stroke="#8E97AA" stroke-width="1.5"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner))


def tool_mascara(t):
    bristles = "".join('<rect x="%g" y="-9" width="2.4" height="18" rx="1.2" fill="#1C1820"/>' % (4 + 3.2 * k) for k in range(11))
    defs = lin("c", [(0, "#C792F0"), (0.5, "#EBD5FC"), (1, "#8A4FC0")], 0, 0, 0, 1)
    inner = ('<ellipse cx="20" cy="0" rx="19" ry="7" fill="#2A2430"/>' + bristles +
             '<rect x="36" y="-2" width="44" height="4" fill="#9AA3B5"/>'
             '<rect x="78" y="-11" width="86" height="22" rx="6" fill="url(#c)" stroke="#7A3FB0" stroke-width="2"/>'
             '<rect x="84" y="-7" width="70" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.6"/>'
             '<rect x="78" y="-11" width="10" height="22" fill="#F7D98B" stroke="#B7852F" stroke-width="1.5"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner), defs)


def tool_facepaint_brush(t, colour_layer=False):
    tip = '<path d="M0,0 C6,-6 16,-8 26,-6 L26,6 C16,8 6,6 0,0 Z" fill="%s"/>'
    if colour_layer:
        return doc(*t["size"], placed(t["tip"], 45, tip % "#FFFFFF"))
    defs = lin("h", [(0, "#7FD3FF"), (0.5, "#C9EEFF"), (1, "#2F8FD8")], 0, 0, 0, 1)
    inner = ((tip % "#FF6FA5") +
             '<path d="M14,-6 C20,-9 28,-9 34,-7 L34,7 C28,9 20,9 14,6" fill="#F3E7DE" stroke="#C9B3A3" stroke-width="1.5"/>' +
             (tip % "#FF6FA5") +
             '<rect x="32" y="-6" width="28" height="12" rx="2" fill="#E9EDF5" stroke="#8E97AA" stroke-width="1.5"/>'
             '<path d="M58,-5 L170,-3 C174,-3 176,-1 176,0 C176,1 174,3 170,3 L58,5 Z" fill="url(#h)" stroke="#2F7FC0" stroke-width="1.5"/>'
             '<circle cx="100" cy="0" r="2" fill="#FFFFFF"/><circle cx="120" cy="0" r="2" fill="#FFFFFF"/>')
    return doc(*t["size"], placed(t["tip"], 45, inner), defs)


def tool_remover(t):
    w, h = t["size"]
    cx, cy = t["tip"]
    defs = rad("p", [(0, "#FFFFFF"), (0.7, "#F7FAFF"), (1, "#DCE6F5")], 0.45, 0.4, 0.6)
    dots = "".join('<circle cx="%.1f" cy="%.1f" r="1.8" fill="#BFD0EA"/>' % (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                   for r, n in [(18, 6), (34, 12)] for a in range(0, 360, 360 // n))
    body = ('<ellipse cx="%g" cy="%g" rx="52" ry="10" fill="#000000" fill-opacity="0.08"/>' % (cx, cy + 52) +
            '<circle cx="%g" cy="%g" r="52" fill="url(#p)" stroke="#C9D6EA" stroke-width="3"/>' % (cx, cy) +
            '<circle cx="%g" cy="%g" r="44" fill="none" stroke="#E3EBF7" stroke-width="2" stroke-dasharray="4 4"/>' % (cx, cy) +
            dots +
            '<path d="M%g,%g C%g,%g %g,%g %g,%g" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
            % (cx - 34, cy - 18, cx - 28, cy - 34, cx - 12, cy - 42, cx + 2, cy - 42) +
            '<path d="M{0},{1} C{2},{3} {4},{5} {4},{6} C{4},{7} {8},{9} {10},{9} C{11},{9} {12},{7} {12},{6} C{12},{5} {13},{3} {0},{1} Z" fill="#8FD3FF" stroke="#4FA8E0" stroke-width="2"/>'
            .format(cx + 30, cy - 34, cx + 34, cy - 26, cx + 42, cy - 18, cy - 10, cy - 3, cx + 36, cy + 2, cx + 30, cx + 24, cx + 18, cx + 26)
            + '<circle cx="%g" cy="%g" r="3" fill="#FFFFFF" fill-opacity="0.9"/>' % (cx + 25, cy - 10))
    return doc(w, h, body, defs)


def tool_eyedrops(t):
    w, h = t["size"]
    tx, ty = t["tip"]
    defs = (lin("b", [(0, "#8FD3FF", 0.85), (0.5, "#D9F1FF", 0.9), (1, "#4FA8E0", 0.85)], 0, 0, 1, 0) +
            lin("c", [(0, "#FF7FB0"), (0.5, "#FFC2DA"), (1, "#D84C86")], 0, 0, 1, 0))
    body = ('<rect x="%g" y="8" width="44" height="40" rx="10" fill="url(#c)" stroke="#B23D70" stroke-width="2"/>' % (tx - 22) +
            '<rect x="%g" y="44" width="64" height="76" rx="16" fill="url(#b)" stroke="#3F8FC8" stroke-width="2"/>' % (tx - 32) +
            '<rect x="%g" y="58" width="8" height="48" rx="4" fill="#FFFFFF" fill-opacity="0.6"/>' % (tx - 22) +
            '<path d="M%g,118 L%g,118 L%g,%g L%g,%g Z" fill="#E9F6FF" stroke="#3F8FC8" stroke-width="2" stroke-linejoin="round"/>'
            % (tx - 16, tx + 16, tx + 4, ty - 12, tx - 4, ty - 12) +
            '<path d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" fill="#4FB8FF"/>'
            % (tx, ty - 14, tx + 4, ty - 8, tx + 5, ty - 4, tx + 5, ty - 2, tx + 5, ty + 2, tx - 5, ty + 2, tx - 5, ty - 2) +
            '<circle cx="%g" cy="84" r="9" fill="#FFFFFF" fill-opacity="0.9"/><circle cx="%g" cy="84" r="5" fill="#2F80DA"/>' % (tx, tx))
    return doc(w, h, body, defs)


# ---------------------------------------------------------------------------

def write_all(G, out, brow_outline, lash_polys):
    """brow_outline(entry) -> polygon of the left brow; lash_polys(entry) ->
    (line polygon, list of lash polygons) in lash-strip pixels."""
    def put(name, text):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
    P = G["palettes"]
    for k, e in enumerate(P["lipstick"]):
        put("lipstick_%02d_%s.svg" % (k, e["id"]), icon_lipstick(e["color"]))
    for k, e in enumerate(P["eyeShadow"]):
        put("eyeshadow_%02d_%s.svg" % (k, e["id"]), icon_pan(e["color"]))
    for k, e in enumerate(P["blush"]):
        put("blush_%02d_%s.svg" % (k, e["id"]), icon_blush(e["color"]))
    for k, e in enumerate(P["eyeLiner"]):
        put("eyeliner_%02d_%s.svg" % (k, e["id"]), icon_liner(e["color"]))
    for k, e in enumerate(P["eyebrows"]):
        put("eyebrows_%02d_%s.svg" % (k, e["id"]), icon_brow(brow_outline(e), e["color"]))
    for k, e in enumerate(P["eyeLashes"]):
        line, lashes = lash_polys(e)
        put("eyelashes_%02d_%s.svg" % (k, e["id"]), icon_lashes(lashes, line, e["color"]))
    for k, e in enumerate(P["eyeColor"]):
        put("eyecolor_%02d_%s.svg" % (k, e["id"]), icon_eye(e))
    for k, e in enumerate(P["facePaint"]):
        put("facepaint_%02d_%s.svg" % (k, e["id"]), icon_facepaint(e["id"]))
    # white layers the choice templates colour with the entry's colour
    put("eyeshadow_icon_case.svg", icon_pan_case())
    put("eyeshadow_icon_tint.svg", icon_pan_tint())
    put("blush_icon_case.svg", icon_blush_case())
    put("blush_icon_tint.svg", icon_blush("#FFFFFF", tint=True))
    put("eyeliner_icon_tint.svg", icon_liner("#FFFFFF", tint=True))

    T = G["tools"]
    put("tool_eyeshadow_brush.svg", tool_eyeshadow_brush(T["eyeshadow_brush"]))
    put("tool_eyeshadow_brush_color.svg", tool_eyeshadow_brush(T["eyeshadow_brush"], True))
    put("tool_blush_brush.svg", tool_blush_brush(T["blush_brush"]))
    put("tool_blush_brush_color.svg", tool_blush_brush(T["blush_brush"], True))
    put("tool_lipstick.svg", tool_lipstick(T["lipstick"]))
    put("tool_lipstick_color.svg", tool_lipstick(T["lipstick"], "color"))
    put("tool_lipstick_shine.svg", tool_lipstick(T["lipstick"], "shine"))
    put("tool_lipgloss.svg", tool_lipgloss(T["lipgloss"]))
    put("tool_eyeliner.svg", tool_pen(T["eyeliner"], "eyeliner"))
    put("tool_eyeliner_color.svg", tool_pen(T["eyeliner"], "eyeliner", True))
    put("tool_eyebrow_pencil.svg", tool_pen(T["eyebrow_pencil"], "pencil"))
    put("tool_eyebrow_pencil_color.svg", tool_pen(T["eyebrow_pencil"], "pencil", True))
    put("tool_mascara.svg", tool_mascara(T["mascara"]))
    put("tool_facepaint_brush.svg", tool_facepaint_brush(T["facepaint_brush"]))
    put("tool_facepaint_brush_color.svg", tool_facepaint_brush(T["facepaint_brush"], True))
    put("tool_remover.svg", tool_remover(T["remover"]))
    put("tool_eyedrops.svg", tool_eyedrops(T["eyedrops"]))
    tips = {}
    for name, t in T.items():
        if name.startswith("_"):
            continue
        w, h = t["size"]
        tx, ty = t["tip"]
        # offset of the tip from the picture's centre, y up as on the screen
        tips["tool_%s.svg" % name] = {"size": [w, h], "tipPx": [tx, ty],
                                      "tipFromCentreYUp": [tx - w / 2.0, h / 2.0 - ty]}
    return tips
