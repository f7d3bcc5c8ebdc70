"""The other contestants' photos: dressed-up cartoon birds at a location, 300 x 400.

The birds are drawn in the chick frame (so they can wear the game's own garments)
and placed into the photo with one group transform."""
import math

from shapely.geometry import Polygon, box
from shapely.ops import unary_union

import bottoms
import dresses
import hair
import shirts
from parts import add_bow, p_sparkles
from wlib import (BODY, HEAD, LEG_X, WING_L, WING_R, Drawing, blob, catmull, circle, darken, ellipse, flower,
                  heart, item_svg, lighten, mirror, outline_of, rounded, sparkle, star, sym)

W, H = 300, 400


# ---- birds in frame coordinates ----------------------------------------------------
def legs(d, col='#FFA63D', line='#E07B1A'):
    for x in LEG_X:
        d.add(box(x - 11, 880, x + 11, 990), fill=col, stroke=line, width=6)
        toes = unary_union([
            blob([(x - 6, 978), (x - 40, 1000), (x - 44, 1012), (x - 30, 1012), (x, 992)], 6),
            blob([(x - 9, 980), (x + 9, 980), (x + 10, 1014), (x - 10, 1014)], 6),
            blob([(x + 6, 978), (x + 40, 1000), (x + 44, 1012), (x + 30, 1012), (x, 992)], 6)])
        d.add(toes, fill=col, stroke=line, width=6)


def eyes(d, style='open', iris='#6B3E1F', lashes=False):
    for cx in (410, 614):
        s = -1 if cx < 512 else 1
        if style == 'happy':
            pts = catmull([(cx - 44, 342), (cx, 300), (cx + 44, 342)], closed=False)
            d.line(pts, '#3A2418', 14)
        else:
            d.add(circle(cx, 330, 58), fill='#FFFFFF', stroke='#5A3A22', width=5)
            d.add(circle(cx + 4 * s, 338, 40), fill=iris)
            d.add(circle(cx + 4 * s, 338, 19), fill='#1E1208')
            d.add(circle(cx - 14, 318, 12), fill='#FFFFFF')
            d.add(circle(cx + 16, 352, 6), fill='#FFFFFF', opacity=0.8)
        if lashes:
            for k in range(3):
                a = math.radians(-150 + 30 * k) if s < 0 else math.radians(-30 - 30 * k)
                x0, y0 = cx + 56 * math.cos(a), 330 + 56 * math.sin(a)
                d.line([(x0, y0), (x0 + 22 * math.cos(a), y0 + 22 * math.sin(a))], '#3A2418', 8)


def cheeks(d, col='#FF8FA3', op=0.45):
    for cx in (345, 679):
        d.add(circle(cx, 450, 48), fill=col, opacity=op)


def chick_beak(d):
    d.add(blob([(467, 420), (512, 398), (557, 420), (512, 440)], 8), fill='#FFA63D', stroke='#E07B1A', width=6)
    d.add(blob([(475, 432), (549, 432), (512, 462)], 8), fill='#F08A2C', stroke='#E07B1A', width=6)


def bird(body, line, wing, head=None, belly=None, face=None, beak=chick_beak, legcol=('#FFA63D', '#E07B1A'),
         eye='open', iris='#6B3E1F', lashes=False, blush=True):
    d = Drawing()
    legs(d, *legcol)
    d.add(BODY, fill=body, stroke=line, width=7)
    if belly:
        d.add(belly[0], fill=belly[1])
    d.add(WING_L, fill=wing, stroke=line, width=7)
    d.add(WING_R, fill=wing, stroke=line, width=7)
    d.add(HEAD, fill=head or body, stroke=line, width=7)
    if face:
        for g, col in face:
            d.add(g, fill=col)
    if blush:
        cheeks(d)
    eyes(d, eye, iris, lashes)
    beak(d)
    return d


def chick():
    return bird('#FFD84D', '#E0A526', '#FFCB2E', lashes=True)


def duckling():
    def bill(d):
        d.add(ellipse(512, 418, 78, 30), fill='#FF9A3C', stroke='#D9701E', width=6)
        d.add(ellipse(512, 446, 64, 20), fill='#F07F2A', stroke='#D9701E', width=6)
        d.add(ellipse(490, 410, 22, 7), fill='#FFFFFF', opacity=0.5)
    d = bird('#FFFFFF', '#BDB4CF', '#F1EEF7', beak=bill, iris='#3C6FB0', lashes=True)
    d.add(blob([(500, 66), (470, 20), (520, 36), (548, 14), (536, 62)], 6), fill='#FFFFFF', stroke='#BDB4CF', width=6)
    return d


def penguin():
    mask = unary_union([circle(418, 350, 112), circle(606, 350, 112), ellipse(512, 440, 200, 150)]).intersection(
        HEAD.buffer(-10))

    def beak(d):
        d.add(blob([(476, 414), (548, 414), (512, 462)], 8), fill='#FFA63D', stroke='#E07B1A', width=6)
    belly = (ellipse(512, 730, 196, 190).intersection(BODY.buffer(-8)), '#FFFFFF')
    return bird('#2F3B5C', '#1C2540', '#26304D', belly=belly, face=[(mask, '#FFFFFF')], beak=beak,
                iris='#3A2A60', eye='open')


def owl():
    discs = [(unary_union([circle(410, 335, 104), circle(614, 335, 104)]), '#F6DDB8')]

    def beak(d):
        d.add(blob([(486, 400), (538, 400), (512, 468)], 8), fill='#E9A23B', stroke='#B8741E', width=6)
    belly = (ellipse(512, 740, 180, 180).intersection(BODY.buffer(-8)), '#E9C79E')
    d = bird('#B07A4F', '#7A5033', '#9A6742', belly=belly, face=discs, beak=beak, iris='#E3A21A',
             legcol=('#E9A23B', '#B8741E'))
    for s in (-1, 1):
        tuft = blob([(512 + s * 150, 120), (512 + s * 232, 30), (512 + s * 246, 120), (512 + s * 220, 170)], 6)
        d.items.insert(3, __import__('wlib').Item(tuft, fill='#9A6742', stroke='#7A5033', width=7))
    for y in (700, 760, 820):
        for x in (452, 512, 572):
            d.line([(x - 18, y), (x, y + 14), (x + 18, y)], '#B88A60', 6)
    return d


def parrot():
    def beak(d):
        d.add(blob([(468, 398), (512, 384), (560, 404), (560, 450), (530, 488), (536, 446), (512, 430), (476, 428)], 8),
              fill='#F2D16B', stroke='#B8962E', width=6)
        d.add(blob([(484, 440), (530, 440), (512, 470)], 6), fill='#3A3A3A')
    patches = [(unary_union([circle(400, 336, 82), circle(624, 336, 82)]), '#FFFFFF')]
    d = bird('#4DC46A', '#2E8A48', '#2F9FE0', face=patches, beak=beak, iris='#2A2A2A', legcol=('#8C8C8C', '#5E5E5E'),
             blush=False)
    crest = [blob([(480, 80), (440, 10), (470, 20), (510, 70)], 6), blob([(500, 70), (512, 0), (530, 14), (530, 70)], 6),
             blob([(530, 76), (580, 14), (590, 36), (552, 86)], 6)]
    for g, col in zip(crest, ('#FF5A4E', '#FFB23F', '#FFE066')):
        d.items.insert(3, __import__('wlib').Item(g, fill=col, stroke=darken(col, 0.2), width=6))
    return d


def flamingo():
    d = Drawing()
    pink, line = '#FF8FB1', '#D9537E'
    for x, kx in ((470, 440), (560, 590)):
        d.line([(x, 760), (kx, 880), (x, 1000)], line, 20)
        d.line([(x, 760), (kx, 880), (x, 1000)], '#FF9EBB', 12)
        d.add(blob([(x - 40, 1004), (x + 44, 1004), (x + 4, 990)], 6), fill='#FF9EBB', stroke=line, width=6)
    body = ellipse(520, 620, 210, 140, -8)
    neck = catmull([(420, 560), (360, 470), (400, 380), (470, 320), (470, 250)], closed=False)
    d.line(neck, line, 84)
    d.line(neck, pink, 70)
    d.add(body, fill=pink, stroke=line, width=7)
    d.add(ellipse(600, 600, 120, 70, -14), fill='#FF7AA3', stroke=line, width=6)
    hd = circle(480, 220, 110)
    d.add(hd, fill=pink, stroke=line, width=7)
    bk = blob([(540, 230), (640, 240), (660, 300), (630, 330), (610, 290), (548, 272)], 8)
    d.add(bk, fill='#FFF1E6', stroke=line, width=6)
    d.add(blob([(630, 262), (662, 290), (632, 332), (612, 296)], 6), fill='#2B2B3A')
    d.add(circle(470, 200, 36), fill='#FFFFFF', stroke='#5A3A22', width=5)
    d.add(circle(478, 206, 22), fill='#2B1A12')
    d.add(circle(468, 196, 8), fill='#FFFFFF')
    for k in range(3):
        a = math.radians(-150 + 30 * k)
        x0, y0 = 470 + 34 * math.cos(a), 200 + 34 * math.sin(a)
        d.line([(x0, y0), (x0 + 16 * math.cos(a), y0 + 16 * math.sin(a))], '#3A2418', 6)
    d.add(circle(440, 262, 26), fill='#FF5E8E', opacity=0.35)
    # outfit: a gold sparkle tutu and a pearl necklace
    tut = blob([(330, 650), (520, 610), (712, 600), (770, 700), (800, 790), (520, 800), (250, 800), (290, 720)], 8)
    tut = unary_union([tut] + [circle(262 + 48 * i, 792 - 6 * math.sin(i * 1.3), 30, 20) for i in range(12)])
    d.piece(tut, '#FFD66B', line='#D2A13A', pattern=p_sparkles(12, 44, '#FFFFFF', 0.95))
    d.piece(ellipse(520, 640, 200, 30, -6), '#F2B94A', line='#D2A13A', hi=False, shade=False)
    for i in range(9):
        t = i / 8
        x, y = 316 + 92 * t, 452 + 34 * math.sin(t * math.pi) + 10 * t
        d.add(circle(x, y, 13), fill='#FFFFFF', stroke='#C9B9D6', width=4)
    d.piece(flower(430, 120, 60, 5, 10), '#FF6F91', width=5, hi=False, shade=False)
    d.add(circle(430, 120, 16), fill='#FFE066', stroke='#D9A43A', width=4)
    return d


# ---- locations (picture coordinates) ------------------------------------------------
def grad(id_, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (id_, top, bottom))


def sky(top, bottom, h=H):
    return '<defs>%s</defs><rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (grad('sky', top, bottom), W, h)


def cloud(d, x, y, s):
    d.add(unary_union([circle(x, y, 16 * s), circle(x + 18 * s, y - 8 * s, 20 * s), circle(x + 38 * s, y, 15 * s),
                       box(x, y - 2 * s, x + 38 * s, y + 14 * s)]).intersection(box(0, 0, W, y + 10 * s)),
          fill='#FFFFFF', opacity=0.92)


def beach():
    d = Drawing()
    d.add(circle(236, 62, 30), fill='#FFE27A', opacity=0.95)
    d.add(circle(236, 62, 42), fill='#FFE27A', opacity=0.3)
    cloud(d, 30, 70, 1.0)
    cloud(d, 150, 40, 0.7)
    d.add(box(0, 200, W, 262), fill='#4FB6E8')
    for y in (214, 232, 250):
        for x in range(10, W, 60):
            d.line([(x, y), (x + 12, y - 4), (x + 24, y)], '#BDE8FA', 3, 0.9)
    d.add(blob([(-20, 268), (80, 252), (200, 262), (320, 250), (320, 420), (-20, 420)], 6), fill='#F8DFA8')
    d.line(catmull([(-10, 262), (80, 250), (200, 260), (310, 248)], closed=False), '#FFFFFF', 6, 0.9)
    d.add(star(40, 360, 14), fill='#FF9F7A', stroke='#E07A5A', width=2)
    d.add(ellipse(262, 372, 14, 9), fill='#FFC7D6', stroke='#E08AA5', width=2)
    trunk = catmull([(28, 330), (20, 250), (30, 170), (52, 120)], closed=False)
    d.line(trunk, '#A8743F', 12)
    for a in (200, 240, 290, 330, 20):
        r = math.radians(a)
        leaf = ellipse(52 + 30 * math.cos(r), 120 + 18 * math.sin(r), 36, 10, a)
        d.add(leaf, fill='#4DBB6A', stroke='#2E8A48', width=2)
    return sky('#7FCBFF', '#DDF3FF'), d


def park():
    d = Drawing()
    cloud(d, 200, 60, 0.9)
    cloud(d, 40, 40, 0.6)
    d.add(blob([(-30, 240), (80, 190), (180, 220), (330, 180), (330, 420), (-30, 420)], 8), fill='#8ED27A')
    d.add(blob([(-30, 280), (120, 250), (330, 270), (330, 420), (-30, 420)], 8), fill='#A8E08E')
    for x, y, r in ((40, 180, 34), (262, 160, 40)):
        d.add(box(x - 5, y + 10, x + 5, y + 70), fill='#9A6B45')
        d.add(unary_union([circle(x, y, r), circle(x - r * 0.6, y + 10, r * 0.7), circle(x + r * 0.6, y + 12, r * 0.7)]),
              fill='#5DBB63', stroke='#3E9448', width=2)
    d.add(ellipse(240, 330, 60, 16), fill='#7CC8F0', stroke='#5AA8D6', width=2)
    d.add(ellipse(226, 328, 10, 4), fill='#5DBB63')
    for i, (x, y) in enumerate(((20, 320), (50, 350), (90, 330), (270, 380), (200, 372), (30, 385))):
        d.add(flower(x, y, 11, 5, i * 20), fill=('#FF8FB1', '#FFFFFF', '#FFD66B')[i % 3])
        d.add(circle(x, y, 3), fill='#FFB23F')
    return sky('#9BD7FF', '#E6F6FF'), d


def snow():
    d = Drawing()
    d.add(Polygon([(-20, 230), (60, 110), (130, 230)]), fill='#E6F0FA', stroke='#B8CCE4', width=2)
    d.add(Polygon([(50, 140), (60, 110), (72, 138), (62, 132)]).buffer(0), fill='#FFFFFF')
    d.add(Polygon([(120, 230), (230, 90), (330, 230)]), fill='#EEF5FC', stroke='#B8CCE4', width=2)
    d.add(Polygon([(210, 115), (230, 90), (250, 116), (232, 108)]).buffer(0), fill='#FFFFFF')
    for x, s in ((30, 1.0), (275, 1.2)):
        for k in range(3):
            y = 250 - k * 28 * s
            d.add(Polygon([(x - (28 - 6 * k) * s, y), (x + (28 - 6 * k) * s, y), (x, y - 40 * s)]), fill='#3F8F6E',
                  stroke='#2D6B52', width=2)
            d.add(Polygon([(x - (14 - 3 * k) * s, y - 20 * s), (x + (14 - 3 * k) * s, y - 20 * s), (x, y - 40 * s)]),
                  fill='#FFFFFF', opacity=0.9)
    d.add(blob([(-30, 250), (100, 236), (200, 248), (330, 232), (330, 420), (-30, 420)], 8), fill='#F4F9FF')
    d.add(ellipse(150, 380, 130, 18), fill='#D6E6F7', opacity=0.8)
    for i in range(26):
        x, y = (i * 73) % W, (i * 47) % 230 + 8
        d.add(circle(x, y, 2.5 + (i % 3)), fill='#FFFFFF', opacity=0.9)
    return sky('#A9C9F0', '#E4EEFA'), d


def night():
    d = Drawing()
    d.add(circle(238, 70, 34), fill='#FFF3C4')
    d.add(circle(254, 60, 30), fill='#2B3470')
    for i in range(20):
        x, y = (i * 67 + 13) % W, (i * 31) % 200 + 10
        d.add(sparkle(x, y, 4 + (i % 3) * 2), fill='#FFF6D0', opacity=0.9)
    for x, h in ((20, 170), (70, 140), (250, 150), (295, 180)):
        d.add(Polygon([(x - 34, 330), (x + 34, 330), (x, 330 - h)]), fill='#1E3A3A', stroke='#17302F', width=2)
    d.add(blob([(-30, 300), (100, 286), (200, 296), (330, 284), (330, 420), (-30, 420)], 8), fill='#2F5F4A')
    d.add(blob([(-30, 340), (150, 330), (330, 344), (330, 420), (-30, 420)], 8), fill='#3A7056')
    for i in range(8):
        x, y = (i * 41 + 20) % W, 250 + (i * 29) % 120
        d.add(circle(x, y, 6), fill='#F8FF9A', opacity=0.35)
        d.add(circle(x, y, 2.5), fill='#F8FFB8')
    return sky('#1C2258', '#4A4F9A'), d


def jungle():
    d = Drawing()
    d.add(rounded(box(118, 0, 182, 270), 6), fill='#A6E3F5', opacity=0.9)
    for x in (132, 150, 168):
        d.line([(x, 10), (x, 260)], '#FFFFFF', 3, 0.7)
    d.add(blob([(-30, 270), (120, 256), (330, 266), (330, 420), (-30, 420)], 8), fill='#6CC46A')
    for (x, y, a, s, col) in ((10, 80, 30, 1.2, '#2E9A55'), (290, 60, 150, 1.3, '#2E9A55'), (0, 200, -10, 1.1, '#3CAF5E'),
                              (300, 210, 190, 1.1, '#3CAF5E'), (40, 20, 60, 0.9, '#48BF6A'), (260, 140, 170, 1.0, '#48BF6A')):
        leaf = ellipse(x, y, 70 * s, 26 * s, a)
        d.add(leaf, fill=col, stroke='#1F7040', width=2)
        r = math.radians(a)
        d.line([(x - 60 * s * math.cos(r), y - 60 * s * math.sin(r)), (x + 60 * s * math.cos(r), y + 60 * s * math.sin(r))],
               '#1F7040', 2, 0.8)
    for (x, y, col) in ((60, 300, '#FF5A6E'), (250, 320, '#FFB23F'), (30, 370, '#FF7AB6'), (280, 380, '#FF5A6E')):
        d.add(flower(x, y, 20, 5, 15), fill=col, stroke=darken(col, 0.2), width=1.5)
        d.add(circle(x, y, 4), fill='#FFE066')
    return sky('#BDEFD0', '#F2FFE8'), d


def runway():
    d = Drawing()
    d.add(box(0, 0, W, 400), fill='#3A1E4F')
    for x in range(0, W, 30):
        d.add(rounded(box(x, -10, x + 30, 270), 10), fill='#C2305A' if (x // 30) % 2 == 0 else '#A82850')
    d.add(blob([(-10, -10), (150, -10), (80, 40), (-10, 90)], 6), fill='#8E1F44')
    d.add(blob([(310, -10), (150, -10), (220, 40), (310, 90)], 6), fill='#8E1F44')
    d.add(Polygon([(70, 0), (110, 0), (190, 400), (-40, 400)]), fill='#FFF6C8', opacity=0.22)
    d.add(Polygon([(190, 0), (230, 0), (340, 400), (110, 400)]), fill='#FFF6C8', opacity=0.22)
    d.add(Polygon([(0, 270), (300, 270), (300, 400), (0, 400)]), fill='#5A3A6E')
    d.add(Polygon([(90, 270), (210, 270), (300, 400), (0, 400)]), fill='#F3E6F7')
    d.add(Polygon([(120, 270), (180, 270), (210, 400), (90, 400)]), fill='#FFFFFF', opacity=0.5)
    for i in range(14):
        x = 10 + i * 21
        d.add(circle(x, 392, 9), fill='#2A1838')
    for i in range(10):
        x, y = (i * 59 + 20) % W, (i * 37) % 220 + 20
        d.add(sparkle(x, y, 5 + (i % 3) * 2), fill='#FFE7A0', opacity=0.9)
    return '', d


# ---- putting a photo together --------------------------------------------------------
def photo(bg, layers, scale=0.29, dx=0, bottom=388):
    pre, back = bg
    tx = W / 2 - 512 * scale + dx
    ty = bottom - 1020 * scale
    body = ''.join(item_svg(it) for lay in layers for it in lay.items)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">%s%s'
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#000000" opacity="0.12"/>'
            '<g transform="translate(%.2f %.2f) scale(%.4f)">%s</g></svg>\n'
            % (W, H, W, H, pre, ''.join(item_svg(it) for it in back.items),
               W / 2 + dx, bottom - 2, 330 * scale, 26 * scale, tx, ty, scale, body))


def sunglasses():
    d = Drawing()
    for cx in (410, 614):
        d.piece(rounded(box(cx - 72, 286, cx + 72, 372), 34), '#2B2B45', line='#15152A', hi=False, shade=False)
        d.add(ellipse(cx - 28, 306, 24, 10, -15), fill='#FFFFFF', opacity=0.45)
    d.line([(482, 306), (542, 306)], '#15152A', 10)
    d.piece(rounded(box(338, 280, 686, 292), 6), '#FF6F91', hi=False, shade=False, width=4)
    return d


def straw_hat():
    d = Drawing()
    brim = ellipse(512, 150, 330, 70)
    d.piece(brim, '#F6D38A', line='#C9A05A', hi=False)
    crown = rounded(box(380, 40, 644, 160), 60).union(ellipse(512, 150, 140, 30))
    d.piece(crown, '#F8DC9C', line='#C9A05A')
    d.piece(box(382, 118, 642, 146), '#4CC9C0', hi=False, shade=False, width=5)
    add_bow(d, 620, 132, 70, 40, '#4CC9C0', tails=False)
    return d


def earmuffs():
    d = Drawing()
    d.line(catmull([(250, 320), (290, 120), (512, 40), (734, 120), (774, 320)], closed=False), '#B3A1E6', 22)
    for x in (244, 780):
        g = unary_union([circle(x + 18 * math.cos(a), 320 + 18 * math.sin(a), 30, 16)
                         for a in [i * math.pi / 3 for i in range(6)]])
        d.piece(g, '#FFB3CC', hi_inset=8, hi_off=(8, 8))
    return d


def round_glasses():
    d = Drawing()
    for cx in (410, 614):
        d.add(circle(cx, 330, 84), stroke='#7A4A8A', width=12)
        d.add(circle(cx, 330, 80), fill='#FFFFFF', opacity=0.15)
    d.line([(494, 320), (530, 320)], '#7A4A8A', 12)
    return d


def flower_crown():
    d = Drawing()
    for i, a in enumerate(range(200, 345, 24)):
        r = math.radians(a)
        x, y = 512 + 250 * math.cos(r), 330 + 250 * math.sin(r)
        d.add(ellipse(x + 20, y + 6, 22, 10, a + 60), fill='#3CAF5E', stroke='#1F7040', width=3)
        col = ('#FF5A6E', '#FFB23F', '#FF7AB6', '#FFFFFF')[i % 4]
        d.piece(flower(x, y, 50, 5, i * 13), col, width=5, hi=False, shade=False)
        d.add(circle(x, y, 12), fill='#FFE066', stroke='#D9A43A', width=3)
    return d


def front(h):
    return h()[0]


def back(h):
    b = h()[1]
    return b if b is not None else Drawing()


def contest_00():
    return photo(beach(), [chick(), bottoms.shoes_03(), bottoms.skirt_04(), shirts.shirt_05(), straw_hat(),
                           sunglasses()])


def contest_01():
    return photo(park(), [back(hair.hair_03), duckling(), bottoms.shoes_01(), dresses.dress_04(), front(hair.hair_03)])


def contest_02():
    return photo(snow(), [penguin(), bottoms.shoes_02(), bottoms.skirt_01(), shirts.shirt_04(), earmuffs()])


def contest_03():
    return photo(night(), [owl(), bottoms.shoes_05(), dresses.dress_05(), round_glasses()])


def contest_04():
    return photo(jungle(), [parrot(), bottoms.shoes_00(), bottoms.pants_04(), shirts.shirt_06(), flower_crown()])


def contest_05():
    return photo(runway(), [flamingo()], scale=0.33, dx=-8, bottom=392)


CONTESTANTS = [
    ('contestant_00', 'Chick at the beach: star tee, flower skirt, straw hat, heart-pink sunglasses', contest_00),
    ('contestant_01', 'White duckling in the park: navy sailor dress, lilac long waves', contest_01),
    ('contestant_02', 'Penguin on the snowy mountains: heart sweater, tutu, rain boots, earmuffs', contest_02),
    ('contestant_03', 'Owl in the moonlit forest: starry dress, party shoes, round glasses', contest_03),
    ('contestant_04', 'Parrot in the jungle: frilly blouse, bell-bottoms, flower crown', contest_04),
    ('contestant_05', 'Flamingo on the fashion runway: gold sparkle tutu, pearls, flower', contest_05),
]
