"""Hair styles. Each returns (front, back): the front layer sits over the head and
clothes; the optional back layer (hair_XX_back.svg) is drawn behind the body."""
import math
import sys

from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from parts import add_bow, annulus
from wlib import (HEAD, Drawing, blob, circle, darken, ellipse, flower, lighten, mirror, outline_of, rounded,
                  sparkle, star, sym)

# eyes and brows stay visible whatever the hair does
FACE_KEEP = unary_union([circle(410, 330, 62), circle(614, 330, 62),
                         ellipse(405, 235, 60, 18), ellipse(619, 235, 60, 18)])


def guard(name, g):
    hit = g.intersection(FACE_KEEP)
    if hit.area > 1.0:
        print('warning: %s covers the eyes or brows (%.0f px^2); trimmed' % (name, hit.area), file=sys.stderr)
        g = g.difference(FACE_KEEP)
    return g


def shine(d, c=(512, 318), r0=218, r1=244, a0=200, a1=236, extra=(242, 252)):
    s = unary_union([rounded(annulus(r0, r1, a0, a1, c), 8), rounded(annulus(r0 + 4, r1 - 4, extra[0], extra[1], c), 6)])
    d.add(s, fill='#FFFFFF', opacity=0.42)


def strands(d, col, lines, width=5, op=0.55):
    for pts in lines:
        from wlib import catmull
        d.line(catmull(pts, closed=False, steps=8), col, width, op)


def hair_00():
    """Chestnut bob with a soft straight fringe: the default hair."""
    c = '#8E5B3E'
    d = Drawing()
    outer = rounded(circle(512, 312, 292, 64).intersection(box(0, 0, 1024, 398)), 34)
    win = blob([(334, 430), (332, 300), (340, 232), (362, 214), (398, 204), (430, 214), (462, 204), (494, 214),
                (530, 204), (562, 214), (594, 204), (626, 214), (662, 214), (684, 232), (692, 300), (690, 430)], 6)
    g = guard('hair_00', outer.difference(win))
    d.piece(g, c, hi=False, shade_off=(-10, -16))
    strands(d, outline_of(c), [[(430, 64), (392, 130), (380, 200)], [(594, 64), (632, 130), (644, 200)],
                               [(330, 120), (300, 200), (292, 300)], [(694, 120), (724, 200), (732, 300)],
                               [(512, 44), (502, 120), (498, 200)]])
    shine(d)
    return d, None


def hair_01():
    """Pink pigtails with mint bobbles and bows."""
    c = '#FF8FB8'
    d = Drawing()
    tail = blob([(262, 228), (210, 232), (160, 280), (126, 360), (126, 450), (150, 520), (178, 540), (186, 470),
                 (200, 390), (232, 310), (268, 262)], 10)
    for t in (tail, mirror(tail)):
        d.piece(guard('hair_01', t), c, hi_inset=14, hi_off=(14, 16), shade_off=(-10, -14))
    strands(d, outline_of(c), [[(240, 260), (180, 340), (160, 460)], [(784, 260), (844, 340), (864, 460)]])
    outer = rounded(circle(512, 316, 288, 64).intersection(box(0, 0, 1024, 300)), 30)
    win = blob([(300, 420), (296, 290), (318, 236), (360, 216), (420, 212), (470, 196), (540, 172), (610, 160),
                (670, 176), (712, 230), (728, 290), (724, 420)], 8)
    g = guard('hair_01', outer.difference(win))
    d.piece(g, c, hi=False, shade_off=(-10, -16))
    strands(d, outline_of(c), [[(470, 60), (430, 130), (380, 205)], [(470, 60), (560, 110), (640, 160)],
                               [(360, 90), (300, 160), (280, 260)]])
    shine(d)
    for x in (248, 776):
        d.piece(circle(x, 248, 26), '#7EDDC4', hi_inset=6, hi_off=(7, 7), shade=False)
        add_bow(d, x, 214, 64, 34, '#FFFFFF', rot=-12 if x < 512 else 12, tails=False)
    return d, None


def hair_02():
    """Glossy black top-knot bun with a pink flower pin and a side wisp."""
    c = '#3B3346'
    d = Drawing()
    outer = rounded(circle(512, 322, 284, 64).intersection(box(0, 0, 1024, 330)), 28)
    win = blob([(296, 420), (292, 300), (300, 230), (330, 180), (420, 156), (512, 150), (604, 156), (694, 180),
                (724, 230), (732, 300), (728, 420)], 8)
    cap = outer.difference(win)
    wisp = blob([(330, 170), (380, 150), (440, 160), (470, 176), (440, 196), (396, 208), (356, 206), (336, 190)], 6)
    g = guard('hair_02', unary_union([cap, wisp]))
    d.piece(g, c, hi=False, line='#241E2C', shade_off=(-10, -16))
    strands(d, '#6A5F7A', [[(512, 150), (512, 100), (512, 70)], [(430, 158), (450, 100), (490, 70)],
                           [(594, 158), (574, 100), (534, 70)], [(340, 180), (380, 110), (460, 70)],
                           [(684, 180), (644, 110), (564, 70)]], width=4, op=0.7)
    shine(d, r0=222, r1=246)
    bun = circle(512, 64, 50)
    d.piece(bun, c, line='#241E2C', hi=False, shade_off=(-6, -8))
    strands(d, '#6A5F7A', [[(470, 60), (512, 40), (556, 62)], [(474, 82), (512, 66), (552, 86)]], width=4, op=0.8)
    d.add(ellipse(492, 48, 16, 9, -20), fill='#FFFFFF', opacity=0.4)
    d.line([(560, 96), (660, 24)], '#C98A4A', 9)
    d.line([(560, 96), (660, 24)], '#F2B56B', 4)
    fl = flower(592, 100, 44, 5, 10)
    d.piece(fl, '#FF8FB8', width=5, hi=False, shade=False)
    d.add(circle(592, 100, 12), fill='#FFD66B', stroke='#D9A43A', width=4)
    return d, None


def hair_03():
    """Lilac long waves with curtain bangs; a back layer falls to the shoulders."""
    c = '#B79CF2'
    d = Drawing()
    back = unary_union([circle(512, 318, 300, 64),
                        blob([(222, 300), (196, 430), (204, 560), (186, 690), (222, 760), (262, 730), (306, 770),
                              (350, 720), (512, 700), (674, 720), (718, 770), (762, 730), (802, 760), (838, 690),
                              (820, 560), (828, 430), (802, 300)], 8)])
    db = Drawing()
    db.piece(back.intersection(box(0, 12, 1024, 1024)), darken(c, 0.07, 0), hi=False, shade_off=(-12, -16))
    strands(db, outline_of(c), [[(220, 420), (200, 560), (216, 720)], [(804, 420), (824, 560), (808, 720)],
                                [(250, 500), (246, 620), (280, 740)], [(774, 500), (778, 620), (744, 740)]])
    outer = rounded(circle(512, 316, 294, 64).intersection(box(0, 0, 1024, 330)), 30)
    win = blob([(512, 118), (586, 136), (664, 184), (700, 250), (704, 420), (320, 420), (324, 250), (360, 184),
                (438, 136)], 8)
    tress = blob([(334, 232), (320, 300), (298, 380), (280, 450), (276, 520), (262, 590), (236, 626), (218, 596),
                  (230, 530), (226, 460), (236, 380), (244, 300), (268, 236)], 8)
    g = guard('hair_03', unary_union([outer.difference(win), tress, mirror(tress)]))
    d.piece(g, c, hi=False, shade_off=(-10, -16))
    strands(d, outline_of(c), [[(512, 60), (470, 100), (400, 170)], [(512, 60), (554, 100), (624, 170)],
                               [(300, 260), (250, 420), (232, 600)], [(724, 260), (774, 420), (792, 600)]])
    shine(d)
    return d, db


def hair_04():
    """Big dark curly afro puff; curls in front, a cloud of curls behind."""
    c = '#5E3D2C'
    d = Drawing()
    pts = []
    for i in range(26):
        a = 2 * math.pi * i / 26
        pts.append(circle(512 + 318 * math.cos(a), 318 + 262 * math.sin(a), 40 + 6 * (i % 3), 24))
    cloud = unary_union(pts + [ellipse(512, 318, 320, 264)]).intersection(box(0, 10, 1024, 1024))
    db = Drawing()
    db.piece(cloud, darken(c, 0.04, 0), hi=False, line='#3D271C', shade_off=(-12, -16))
    for i in range(0, 26, 2):
        a = 2 * math.pi * i / 26
        x, y = 512 + 300 * math.cos(a), 318 + 246 * math.sin(a)
        db.line([(x - 14, y), (x, y - 12), (x + 14, y)], '#8A5C44', 5, 0.7)
    cap = circle(512, 318, 282, 64).intersection(box(0, 0, 1024, 160))
    curls = [circle(300 + 53 * i, 172 + 10 * abs(i - 4) ** 0.5 * (1 if i in (0, 8) else 0.4), 36, 24)
             for i in range(9)]
    side = [circle(262, 240, 40), circle(250, 310, 34), circle(762, 240, 40), circle(774, 310, 34)]
    g = guard('hair_04', unary_union([cap] + curls + side).intersection(box(0, 0, 1024, 400)))
    d.piece(g, c, hi=False, line='#3D271C', shade_off=(-8, -12))
    for i in range(9):
        x = 300 + 53 * i
        d.line([(x - 14, 170), (x, 158), (x + 14, 172)], '#8A5C44', 5, 0.8)
    shine(d, r0=200, r1=226, a0=210, a1=238, extra=(244, 254))
    return d, db


def hair_05():
    """Ginger high ponytail with a teal scrunchie and a side-swept fringe."""
    c = '#E8793E'
    d = Drawing()
    tail = blob([(690, 96), (760, 72), (836, 104), (884, 180), (900, 280), (886, 390), (850, 470), (830, 500),
                 (822, 440), (836, 360), (830, 270), (796, 196), (736, 150)], 10)
    d.piece(guard('hair_05', tail), c, hi_inset=14, hi_off=(14, 16), shade_off=(-10, -14))
    strands(d, outline_of(c), [[(740, 110), (830, 190), (860, 330), (840, 450)],
                               [(720, 130), (800, 220), (820, 360)]])
    outer = rounded(circle(512, 318, 286, 64).intersection(box(0, 0, 1024, 318)), 30)
    win = blob([(294, 420), (290, 300), (312, 236), (350, 216), (400, 214), (470, 206), (540, 192), (600, 172),
                (660, 160), (708, 196), (730, 260), (734, 420)], 8)
    g = guard('hair_05', outer.difference(win))
    d.piece(g, c, hi=False, shade_off=(-10, -16))
    strands(d, outline_of(c), [[(700, 110), (560, 110), (420, 170), (350, 214)],
                               [(700, 110), (620, 150), (560, 190)], [(380, 96), (320, 170), (300, 280)]])
    shine(d)
    scr = unary_union([circle(704 + 30 * math.cos(a), 106 + 22 * math.sin(a), 16, 12)
                       for a in [i * math.pi / 4 for i in range(8)]])
    d.piece(scr, '#4CC9C0', width=5, hi_inset=4, hi_off=(5, 5), shade=False)
    return d, None


def hair_06():
    """Short blue pixie with a spiky fringe, a chick tuft and a gold star clip."""
    c = '#4F7FD9'
    d = Drawing()
    tuft = blob([(500, 46), (478, 8), (512, 24), (540, 0), (536, 40)], 6)
    outer = rounded(circle(512, 320, 284, 64).intersection(box(0, 0, 1024, 300)), 26)
    win = Polygon([(300, 420), (296, 290), (312, 226), (350, 212), (378, 180), (402, 212), (440, 176), (470, 208),
                   (510, 168), (540, 204), (582, 160), (610, 198), (654, 156), (690, 200), (722, 236), (730, 300),
                   (728, 420)]).buffer(0)
    g = guard('hair_06', rounded(unary_union([outer.difference(win), tuft]), 3))
    d.piece(g, c, hi=False, shade_off=(-10, -16))
    strands(d, outline_of(c), [[(460, 70), (430, 130), (402, 200)], [(530, 70), (530, 130), (510, 160)],
                               [(600, 70), (620, 120), (654, 150)], [(360, 100), (320, 180), (300, 270)]])
    shine(d, r0=220, r1=244)
    d.piece(star(672, 150, 34, 0.48), '#FFD23F', width=5, hi_inset=5, hi_off=(6, 6), shade=False)
    d.add(sparkle(720, 110, 16), fill='#FFFFFF', opacity=0.9)
    return d, None


def hair_07():
    """Ice-blonde princess hair, long and straight, with a golden tiara."""
    c = '#DCE8F8'
    line = '#93A9CC'
    d = Drawing()
    back = unary_union([circle(512, 318, 298, 64),
                        blob([(220, 300), (206, 480), (210, 660), (232, 760), (300, 790), (724, 790), (792, 760),
                              (814, 660), (818, 480), (804, 300), (512, 260)], 8)]).intersection(box(0, 12, 1024, 1024))
    db = Drawing()
    db.piece(back, '#C9D9F0', line=line, hi=False, shade_off=(-12, -16))
    for x in (240, 290, 734, 784):
        db.line([(x, 420), (x, 800)], line, 5, 0.5)
    outer = rounded(circle(512, 316, 292, 64).intersection(box(0, 0, 1024, 330)), 28)
    win = blob([(312, 430), (310, 300), (318, 232), (350, 210), (512, 206), (674, 210), (706, 232), (714, 300),
                (712, 430)], 6)
    lock = rounded(box(236, 220, 300, 392), 20)
    lock = unary_union([lock, rounded(box(234, 330, 278, 590), 20)])
    g = guard('hair_07', unary_union([outer.difference(win), lock, mirror(lock)]))
    d.piece(g, c, line=line, hi=False, shade_off=(-10, -16))
    strands(d, line, [[(512, 60), (470, 120), (430, 200)], [(512, 60), (556, 120), (594, 198)],
                      [(512, 60), (512, 130), (512, 200)], [(262, 250), (256, 570)], [(762, 250), (768, 570)]])
    shine(d)
    tiara = Polygon([(420, 110), (440, 70), (466, 98), (490, 52), (512, 24), (534, 52), (558, 98), (584, 70),
                     (604, 110), (580, 122), (512, 112), (444, 122)]).buffer(4, join_style=1)
    d.piece(tiara, '#FFCF4A', line='#C8922A', width=6, hi=False, shade=False)
    d.piece(ellipse(512, 76, 14, 18), '#FF6FA8', width=4, hi=False, shade=False)
    for x in (452, 572):
        d.piece(circle(x, 100, 9), '#7CD6F5', width=4, hi=False, shade=False)
    d.add(sparkle(470, 40, 16), fill='#FFFFFF', opacity=0.95)
    return d, db


HAIR = [
    ('hair_00', 'Chestnut bob with a soft straight fringe (default hair)', hair_00),
    ('hair_01', 'Pink pigtails with mint bobbles and white bows', hair_01),
    ('hair_02', 'Black top-knot bun with a pink flower pin and a side wisp', hair_02),
    ('hair_03', 'Lilac long waves with curtain bangs (has a back part)', hair_03),
    ('hair_04', 'Dark curly afro puff (has a back part)', hair_04),
    ('hair_05', 'Ginger high ponytail with a teal scrunchie', hair_05),
    ('hair_06', 'Blue pixie cut with spiky fringe, chick tuft and gold star clip', hair_06),
    ('hair_07', 'Ice-blonde long princess hair with a golden tiara (has a back part)', hair_07),
]
