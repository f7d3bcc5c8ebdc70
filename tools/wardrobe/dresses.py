"""Dresses: one piece from the neck to a hem near y 935, flaring past the body."""
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from parts import (add_bow, add_sleeves, cutw, neck_band, p_dots, p_flowers, p_sparkles, p_stars, p_stripes,
                   peter_pan, sailor_collar, scallop_hem, waist)
from wlib import (BODY, HEAD, Drawing, above, below, circle, darken, lighten, outline_of, rounded, sparkle, star)


def skirt_outline(top_y, top_half, hem_y, hem_half, bulge=12, power=1.35):
    left, right, hemline = [], [], []
    for i in range(21):
        t = i / 20
        x = top_half + (hem_half - top_half) * t ** power
        y = top_y + (hem_y - top_y) * t
        left.append((512 - x, y))
        right.append((512 + x, y))
    for i in range(1, 30):
        u = -1 + 2 * i / 30
        hemline.append((512 + hem_half * u, hem_y + bulge * (1 - u * u)))
    pts = left + hemline + right[::-1]
    return rounded(Polygon(pts).buffer(0), 10)


def hem_fn(hem_y, hem_half, bulge):
    return lambda x: hem_y + bulge * (1 - ((x - 512) / hem_half) ** 2)


def dress_shape(cut, waist_y=730, hem_y=928, hem_half=300, bulge=12, top=None):
    bodice = BODY.buffer(8).intersection(above(lambda x: waist_y + 30, 150, 874)).difference(HEAD)
    if top is not None:
        bodice = bodice.difference(top)
    skirt = skirt_outline(waist_y - 20, 254, hem_y, hem_half, bulge)
    return cutw(unary_union([bodice, skirt]).difference(HEAD), cut)


def waist_band(y, h, hem_half=300):
    return BODY.buffer(10).intersection(box(0, y - h / 2, 1024, y + h / 2)).difference(HEAD)


def dress_00(cut=True):
    """Rose A-line dress with cap sleeves and a white sash: the default dress."""
    d = Drawing()
    c = '#FF9FB8'
    g = dress_shape(cut)
    d.piece(g, c)
    d.piece(cutw(waist_band(735, 26), cut), '#FFFFFF', shade=False, hi=False, width=6)
    add_bow(d, 512, 735, 90, 48, '#FFFFFF')
    add_sleeves(d, 'cap', c)
    return d


def dress_01(cut=True):
    """Red polka-dot party dress with puff sleeves and a white collar."""
    d = Drawing()
    c = '#E8414B'
    g = dress_shape(cut, hem_half=310, bulge=14)
    dots = p_dots(17, 70, '#FFFFFF', 1.0, area=(150, 480, 880, 1000))
    d.piece(g, c, pattern=dots)
    add_sleeves(d, 'puff', c, pattern=dots, cuff='#FFFFFF')
    for lobe in peter_pan():
        d.piece(lobe, '#FFFFFF', hi=False, width=6)
    add_bow(d, 512, 640, 70, 38, '#2B2B45', tails=False)
    return d


def dress_02(cut=True):
    """Lilac princess ball gown: tiered scalloped skirt, sparkles, gold waist, puff sleeves."""
    d = Drawing()
    c = '#C7A6F2'
    base = dress_shape(cut, hem_y=935, hem_half=330, bulge=14)
    d.piece(base, lighten(c, 0.04), hi=False)
    for y, half, col in ((868, 318, c), (810, 300, lighten(c, 0.06))):
        tier = skirt_outline(720, 254, y, half, 10)
        tier = scallop_hem(tier, hem_fn(y, half, 10), r=24, x0=512 - half + 10, x1=512 + half - 10)
        d.piece(cutw(tier.intersection(base.buffer(40)), cut), col, pattern=p_sparkles(11, 70, '#FFFFFF', 0.9))
    bod = BODY.buffer(8).intersection(above(lambda x: 752, 150, 874)).difference(HEAD)
    d.piece(cutw(bod, cut), darken(c, 0.04, 0))
    d.piece(cutw(waist_band(745, 24), cut), '#FFC94D', shade=False, hi=False, width=6)
    d.piece(star(512, 745, 26), '#FFF3B0', width=5, shade=False, hi=False)
    add_sleeves(d, 'puff', lighten(c, 0.06), cuff='#FFC94D')
    return d


def dress_03(cut=True):
    """Mint floral sundress with thin straps and a scalloped hem."""
    d = Drawing()
    c = '#9BE6CF'
    top = above(lambda x: 642 + 0.0009 * (x - 512) ** 2, 100, 924)
    g = dress_shape(False, top=top, hem_y=920, hem_half=300)
    g = scallop_hem(g, hem_fn(920, 300, 12), r=20, x0=222, x1=802)
    straps = unary_union([rounded(box(398, 540, 432, 660), 8), rounded(box(592, 540, 626, 660), 8)])
    g = cutw(unary_union([g, straps]).difference(HEAD), cut)
    d.piece(g, c, pattern=p_flowers(16, 66, '#FFFFFF', '#FFC94D', area=(150, 480, 880, 1000)))
    d.piece(cutw(waist_band(728, 20), cut), '#FF8FB1', shade=False, hi=False, width=6)
    return d


def dress_04(cut=True):
    """Navy sailor dress with a striped collar, red bow and pleats."""
    d = Drawing()
    c = '#35508F'
    g = dress_shape(cut, hem_y=925, hem_half=305)
    d.piece(g, c)
    for x in range(262, 780, 46):
        top = 760
        bottom = 925 + 12 * (1 - ((x - 512) / 305) ** 2) - 8
        xb = 512 + (x - 512) * 1.18
        d.line([(x, top), (xb, bottom)], outline_of(c), 5, 0.8)
    d.piece(cutw(waist_band(745, 22), cut), '#FFFFFF', shade=False, hi=False, width=6)
    for col in sailor_collar():
        d.piece(col, '#FFFFFF', hi=False, width=6)
        d.add(col.buffer(-12).difference(col.buffer(-19)), fill='#E8414B')
    add_bow(d, 512, 696, 90, 50, '#E8414B')
    add_sleeves(d, 'cap', c, cuff='#FFFFFF')
    return d


def dress_05(cut=True):
    """Midnight-blue starry dress with gold stars and twinkles, sleeveless."""
    d = Drawing()
    c = '#2F3C7E'
    g = dress_shape(cut, hem_y=935, hem_half=320, bulge=16)
    pat = p_stars(15, 78, '#FFD66B', 1.0, area=(150, 480, 880, 1000)) + \
        p_sparkles(9, 52, '#FFFFFF', 0.85, area=(180, 500, 900, 1020))
    d.piece(g, c, pattern=pat)
    d.piece(star(512, 640, 22), '#FFD66B', width=5, shade=False, hi=False)
    d.piece(cutw(waist_band(740, 22), cut), '#FFD66B', shade=False, hi=False, width=6)
    return d


def dress_06(cut=True):
    """Peach dress with three ruffle tiers and frill sleeves."""
    d = Drawing()
    c = '#FFB48A'
    g = dress_shape(cut, hem_y=930, hem_half=310)
    d.piece(g, c)
    for y, half, col in ((930, 312, darken(c, 0.05, 0)), (872, 292, c), (814, 274, lighten(c, 0.05))):
        tier = skirt_outline(700, 254, y, half, 12)
        tier = scallop_hem(tier, hem_fn(y, half, 12), r=20, x0=512 - half + 6, x1=512 + half - 6)
        tier = tier.difference(above(lambda x: y - 80, 100, 924))
        d.piece(cutw(tier, cut), col, hi_inset=10, hi_off=(10, 12))
    d.piece(cutw(waist_band(742, 22), cut), '#FF7A9C', shade=False, hi=False, width=6)
    add_bow(d, 512, 742, 74, 40, '#FF7A9C', tails=False)
    add_sleeves(d, 'frill', lighten(c, 0.05))
    return d


def dress_07(cut=True):
    """Rainbow-striped party dress with a white tutu hem and sparkles."""
    d = Drawing()
    g = dress_shape(cut, hem_y=890, hem_half=292)
    tut = skirt_outline(820, 290, 935, 330, 12)
    tut = scallop_hem(tut, hem_fn(935, 330, 12), r=18, x0=190, x1=834)
    d.piece(cutw(tut, cut), '#FFFFFF', pattern=p_sparkles(9, 46, '#FFB0D0', 1.0))
    bands = []
    cols = ['#FF7A8A', '#FFB26B', '#FFE27A', '#8FE3A5', '#7CC4F5', '#B79CF2']
    for i, col in enumerate(cols):
        y0 = 560 + i * 62
        bands.append((box(0, y0, 1024, y0 + 62), col, 1.0))
    d.piece(g, '#FF7A8A', line='#C9607A', pattern=bands)
    add_sleeves(d, 'puff', '#FFFFFF', cuff='#FFB0D0')
    return d


DRESSES = [
    ('dress_00', 'Rose A-line dress, cap sleeves, white sash bow (default dress)', dress_00),
    ('dress_01', 'Red polka-dot party dress, puff sleeves, white collar, black bow', dress_01),
    ('dress_02', 'Lilac princess ball gown, scalloped tiers, sparkles, gold star waist', dress_02),
    ('dress_03', 'Mint floral sundress with straps, scalloped hem, pink waist ribbon', dress_03),
    ('dress_04', 'Navy sailor dress, white collar, red bow, pleats', dress_04),
    ('dress_05', 'Midnight-blue starry dress with gold stars, sleeveless', dress_05),
    ('dress_06', 'Peach dress with three ruffle tiers, frill sleeves, pink bow', dress_06),
    ('dress_07', 'Rainbow-striped party dress with a sparkly white tutu hem', dress_07),
]
