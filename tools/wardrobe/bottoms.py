"""Pants, skirts and shoes. Pants and skirts start at the waist (y ~722), which the
shirt hem covers; shoes sit on the feet and are drawn under the trouser legs."""
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from dresses import hem_fn, skirt_outline
from parts import (add_bow, cutw, p_dots, p_flowers, p_plaid, p_sparkles, p_stars, p_stripes, scallop_hem,
                   waist)
from wlib import (BODY, LEG_X, Drawing, above, below, blob, circle, darken, ellipse, heart, lighten, mirror,
                  outline_of, rounded, sparkle, star)


# ---- pants -------------------------------------------------------------------
def pants_shape(cut, bottom=985, top_half=48, bottom_half=46, inner_gap=0):
    hips = BODY.buffer(8).intersection(below(waist(), 150, 874))
    legs = []
    for x in LEG_X:
        s = -1 if x < 512 else 1
        inner = x - s * (top_half - inner_gap)
        legs.append(rounded(Polygon([(x - top_half, 850), (x + top_half, 850),
                                     (x + bottom_half, bottom), (x - bottom_half, bottom)]), 8))
    return cutw(unary_union([hips] + legs), cut)


def cuffs(cut, y0, y1, half):
    return unary_union([rounded(box(x - half, y0, x + half, y1), 6) for x in LEG_X])


def pants_00(cut=True):
    """Blue jeans with stitching and rolled cuffs: the default pants."""
    d = Drawing()
    c = '#5B86C9'
    d.piece(pants_shape(cut), c)
    st = lighten(c, 0.22)
    for x in LEG_X:
        d.line([(x, 900), (x, 962)], darken(c, 0.12, 0), 4, 0.9)
    d.line([(512, 770), (512, 905)], darken(c, 0.12, 0), 4, 0.9)
    d.piece(cuffs(cut, 958, 988, 50), lighten(c, 0.08), shade=False, hi=False, width=6)
    for x in LEG_X:
        d.line([(x - 44, 966), (x + 44, 966)], st, 3, 0.9, cap='butt')
    return d


def pants_01(cut=True):
    """Pink trousers with white polka dots."""
    d = Drawing()
    c = '#FF8FB8'
    d.piece(pants_shape(cut, bottom_half=44), c, pattern=p_dots(9, 44, '#FFFFFF'))
    d.piece(cuffs(cut, 962, 988, 48), '#FFFFFF', shade=False, hi=False, width=6)
    return d


def pants_02(cut=True):
    """Mint and white striped pyjama-style pants."""
    d = Drawing()
    c = '#9BE6CF'
    d.piece(pants_shape(cut), c, pattern=p_stripes(18, 18, '#FFFFFF', 0, origin=(512, 700)))
    d.piece(cuffs(cut, 964, 988, 50), '#5CC7A8', shade=False, hi=False, width=6)
    return d


def pants_03(cut=True):
    """Red sporty shorts with white trims and a little star."""
    d = Drawing()
    c = '#E8414B'
    g = pants_shape(cut, bottom=948, top_half=52, bottom_half=54)
    d.piece(g, c)
    d.piece(cuffs(cut, 932, 950, 55), '#FFFFFF', shade=False, hi=False, width=5)
    d.piece(star(440, 900, 18), '#FFFFFF', shade=False, hi=False, width=4)
    return d


def pants_04(cut=True):
    """Lavender bell-bottoms with silver sparkles."""
    d = Drawing()
    c = '#B39DEB'
    d.piece(pants_shape(cut, bottom=988, top_half=46, bottom_half=64), c,
            pattern=p_sparkles(12, 54, '#FFFFFF', 0.95))
    d.piece(unary_union([Polygon([(x - 58, 966), (x + 58, 966), (x + 64, 990), (x - 64, 990)]) for x in LEG_X]),
            darken(c, 0.06, 0), shade=False, hi=False, width=6)
    return d


def pants_05(cut=True):
    """Teal plaid trousers with turn-ups."""
    d = Drawing()
    c = '#3FA7A3'
    d.piece(pants_shape(cut, bottom_half=44), c, pattern=p_plaid('#1F6F6C', '#FFE9B0', w=22, gap=56))
    d.piece(cuffs(cut, 960, 988, 48), darken(c, 0.08, 0), shade=False, hi=False, width=6)
    return d


PANTS = [
    ('pants_00', 'Blue jeans with stitching and rolled cuffs (default pants)', pants_00),
    ('pants_01', 'Pink trousers with white polka dots and white cuffs', pants_01),
    ('pants_02', 'Mint and white striped pyjama-style pants', pants_02),
    ('pants_03', 'Red sporty shorts with white trims and a little white star', pants_03),
    ('pants_04', 'Lavender bell-bottoms with sparkles', pants_04),
    ('pants_05', 'Teal plaid trousers with turn-ups', pants_05),
]


# ---- skirts ------------------------------------------------------------------
def skirt_shape(cut, hem_y=888, hem_half=284, bulge=12):
    hips = BODY.buffer(8).intersection(below(waist(), 150, 874)).intersection(above(hem_fn(hem_y, hem_half, bulge)))
    s = skirt_outline(712, 256, hem_y, hem_half, bulge)
    s = s.intersection(below(waist(), 100, 924))
    return cutw(unary_union([hips, s]), cut)


def skirt_00(cut=True):
    """Pink pleated skirt: the default skirt."""
    d = Drawing()
    c = '#FF9FC0'
    d.piece(skirt_shape(cut), c)
    for x in range(280, 760, 40):
        xb = 512 + (x - 512) * 1.12
        d.line([(x, 790), (xb, 884 + 12 * (1 - ((xb - 512) / 284) ** 2) - 6)], outline_of(c), 5, 0.75)
    return d


def skirt_01(cut=True):
    """Lilac two-tier tutu with sparkles."""
    d = Drawing()
    c = '#CDB2F5'
    back = skirt_outline(712, 256, 890, 310, 10)
    back = scallop_hem(back, hem_fn(890, 310, 10), r=20, x0=208, x1=816).intersection(below(waist(), 100, 924))
    d.piece(cutw(back, cut), c, pattern=p_sparkles(10, 50, '#FFFFFF', 0.9), hi=False)
    front = skirt_outline(712, 256, 842, 292, 10)
    front = scallop_hem(front, hem_fn(842, 292, 10), r=22, x0=226, x1=798).intersection(below(waist(), 100, 924))
    d.piece(cutw(front, cut), lighten(c, 0.06), pattern=p_sparkles(10, 50, '#FFFFFF', 0.9))
    return d


def skirt_02(cut=True):
    """Red tartan pleated skirt."""
    d = Drawing()
    c = '#D8413F'
    g = skirt_shape(cut, hem_y=884, hem_half=290)
    d.piece(g, c, pattern=p_plaid('#7E1F2A', '#FFD66B', w=24, gap=62))
    for x in range(290, 750, 52):
        xb = 512 + (x - 512) * 1.14
        d.line([(x, 800), (xb, 882 + 12 * (1 - ((xb - 512) / 290) ** 2) - 6)], outline_of(c), 5, 0.8)
    return d


def skirt_03(cut=True):
    """Navy bell skirt with white dots and a red ribbon hem."""
    d = Drawing()
    c = '#2F4A8A'
    g = skirt_shape(cut, hem_y=892, hem_half=296, bulge=14)
    d.piece(g, c, pattern=p_dots(11, 52, '#FFFFFF'))
    band = g.intersection(below(hem_fn(864, 296, 14), 100, 924)).difference(below(hem_fn(884, 296, 14), 100, 924))
    d.piece(band, '#E8414B', shade=False, hi=False, width=5)
    add_bow(d, 700, 868, 60, 34, '#E8414B', rot=-8, tails=False)
    return d


def skirt_04(cut=True):
    """Mint flower skirt with a scalloped hem."""
    d = Drawing()
    c = '#A6E8C9'
    g = skirt_shape(False, hem_y=872, hem_half=286)
    g = cutw(scallop_hem(g, hem_fn(872, 286, 12), r=20, x0=232, x1=792), cut)
    d.piece(g, c, pattern=p_flowers(15, 62, '#FF9FC0', '#FFFFFF'))
    return d


def skirt_05(cut=True):
    """Denim mini skirt with stitching, buttons and a heart patch."""
    d = Drawing()
    c = '#6A8FD0'
    g = skirt_shape(cut, hem_y=866, hem_half=268, bulge=10)
    d.piece(g, c)
    st = lighten(c, 0.22)
    d.line([(512, 780), (512, 872)], darken(c, 0.12, 0), 4, 0.9)
    hemline = [(x, 866 + 10 * (1 - ((x - 512) / 268) ** 2) - 14) for x in range(262, 764, 10)]
    d.line(hemline, st, 3, 0.9)
    d.piece(heart(620, 830, 26), '#FF7A9C', width=5, hi_inset=5, hi_off=(6, 6))
    return d


SKIRTS = [
    ('skirt_00', 'Pink pleated skirt (default skirt)', skirt_00),
    ('skirt_01', 'Lilac two-tier tutu with sparkles', skirt_01),
    ('skirt_02', 'Red tartan pleated skirt', skirt_02),
    ('skirt_03', 'Navy bell skirt with white dots, red ribbon hem and bow', skirt_03),
    ('skirt_04', 'Mint skirt with pink flowers and a scalloped hem', skirt_04),
    ('skirt_05', 'Denim mini skirt with stitching and a heart patch', skirt_05),
]


# ---- shoes -------------------------------------------------------------------
def shoe(x, top=958, wide=60):
    return blob([(x - 30, top), (x + 30, top), (x + 44, top + 26), (x + wide, 1006), (x + wide - 6, 1020),
                 (x - wide + 6, 1020), (x - wide, 1006), (x - 44, top + 26)], 8)


def sole(g, y=1008):
    return g.intersection(box(0, y, 1024, 1100))


def shoes_00(cut=True):
    """White sneakers with pink laces and toe caps: the default shoes."""
    d = Drawing()
    for x in LEG_X:
        g = shoe(x)
        d.piece(g, '#FFFFFF', hi_inset=8, hi_off=(8, 8))
        d.piece(g.intersection(ellipse(x, 1012, 50, 22)), '#FF9FC0', shade=False, hi=False, width=5)
        d.piece(sole(g, 1010), '#D9D2E6', shade=False, hi=False, width=5)
        for i, y in enumerate((970, 982)):
            d.line([(x - 16, y), (x + 16, y + 6)], '#FF6F9A', 5)
            d.line([(x + 16, y), (x - 16, y + 6)], '#FF6F9A', 5)
    return d


def shoes_01(cut=True):
    """Red patent Mary Janes with a strap and gold buckle."""
    d = Drawing()
    c = '#D93A4A'
    for x in LEG_X:
        g = shoe(x, top=972)
        d.piece(g, c, hi_inset=6, hi_off=(7, 7))
        d.piece(sole(g, 1012), '#7A2030', shade=False, hi=False, width=5)
        strap = rounded(box(x - 40, 976, x + 40, 990), 6)
        d.piece(strap, darken(c, 0.06, 0), shade=False, hi=False, width=5)
        d.add(rounded(box(x + 6, 973, x + 24, 993), 4), fill='#FFD66B', stroke='#C8962A', width=4)
        d.add(ellipse(x - 18, 998, 10, 5), fill='#FFFFFF', opacity=0.6)
    return d


def shoes_02(cut=True):
    """Mint rain boots with white dots."""
    d = Drawing()
    c = '#6FD6B8'
    for x in LEG_X:
        g = unary_union([rounded(box(x - 40, 918, x + 40, 1000), 14), shoe(x, 960)])
        d.piece(g, c, pattern=p_dots(6, 26, '#FFFFFF'), hi_inset=8, hi_off=(9, 9))
        d.piece(rounded(box(x - 44, 914, x + 44, 934), 8), darken(c, 0.06, 0), shade=False, hi=False, width=5)
        d.piece(sole(g, 1010), '#3E8F7A', shade=False, hi=False, width=5)
    return d


def shoes_03(cut=True):
    """Pink ballet flats with satin bows."""
    d = Drawing()
    c = '#FFB3CC'
    for x in LEG_X:
        g = shoe(x, top=980, wide=56)
        d.piece(g, c, hi_inset=6, hi_off=(6, 6))
        d.add(ellipse(x, 986, 26, 7), fill=darken(c, 0.2, 0))
        d.piece(sole(g, 1013), '#E58AA8', shade=False, hi=False, width=4)
        add_bow(d, x, 992, 44, 22, '#FF7AA3', tails=False)
    return d


def shoes_04(cut=True):
    """Fluffy white bunny slippers with pink ears."""
    d = Drawing()
    for x in LEG_X:
        for s in (-1, 1):
            ear = ellipse(x + s * 18, 962, 12, 30, rot=s * 18)
            d.piece(ear, '#FFFFFF', shade=False, hi=False, width=5)
            d.add(ellipse(x + s * 18, 966, 6, 20, rot=s * 18), fill='#FFB3CC')
        g = unary_union([circle(x + 14 * i, 985 + 4 * abs(i), 20, 16) for i in (-3, -2, -1, 0, 1, 2, 3)] +
                        [ellipse(x, 1002, 58, 20)])
        d.piece(g, '#FFFFFF', hi_inset=8, hi_off=(8, 8))
        for s in (-1, 1):
            d.add(circle(x + s * 13, 990, 4.5, 10), fill='#3A2A30')
        d.add(ellipse(x, 1000, 7, 5), fill='#FF8FB1')
    return d


def shoes_05(cut=True):
    """Lilac glitter platform party shoes with star buckles."""
    d = Drawing()
    c = '#B493F0'
    for x in LEG_X:
        g = unary_union([shoe(x, top=966, wide=58), rounded(box(x - 56, 1000, x + 56, 1022), 8)])
        d.piece(g, c, pattern=p_sparkles(6, 22, '#FFFFFF', 0.95), hi_inset=6, hi_off=(7, 7))
        d.piece(rounded(box(x - 58, 1004, x + 58, 1022), 8), '#7E5BC9', shade=False, hi=False, width=5)
        d.piece(star(x, 984, 15), '#FFD66B', shade=False, hi=False, width=4)
    return d


SHOES = [
    ('shoes_00', 'White sneakers with pink laces and toe caps (default shoes)', shoes_00),
    ('shoes_01', 'Red patent Mary Janes with gold buckles', shoes_01),
    ('shoes_02', 'Mint rain boots with white dots', shoes_02),
    ('shoes_03', 'Pink ballet flats with satin bows', shoes_03),
    ('shoes_04', 'Fluffy white bunny slippers with pink ears', shoes_04),
    ('shoes_05', 'Lilac glitter platform shoes with gold star buckles', shoes_05),
]
