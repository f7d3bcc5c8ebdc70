"""Shirts and tops. A shirt covers the body from the neck to a hem near y 780
and is drawn above pants and skirts, so its hem hides their waistbands."""
from shapely.geometry import box
from shapely.ops import unary_union

from parts import (add_bow, add_sleeves, annulus, button_row, cutw, hem, neck_band, p_dots, p_plaid,
                   p_sparkles, p_stars, p_stripes, peter_pan, sailor_collar, scallop_hem, torso, v_cut)
from wlib import (HEAD, Drawing, above, blob, circle, darken, heart, lighten, outline_of, rounded, sym)


def _body(cut, hem_y=772, bulge=16, top_cut=None, extra=None):
    t = torso(hem(hem_y, bulge), top_cut=top_cut)
    if extra is not None:
        t = unary_union([t, extra]).difference(HEAD)
    return cutw(t, cut)


def shirt_00(cut=True):
    """Plain white tee: the default top."""
    d = Drawing()
    c = '#FBF7F2'
    d.piece(_body(cut), c)
    d.piece(neck_band(18, 35, 145).intersection(_body(False).buffer(2)), '#E9E3F0', shade=False, hi=False, width=6)
    add_sleeves(d, 'cap', c)
    return d


def shirt_01(cut=True):
    """Pink blouse with a white Peter Pan collar, puff sleeves and pearl buttons."""
    d = Drawing()
    c = '#FF9EC4'
    d.piece(_body(cut, 776), c)
    add_sleeves(d, 'puff', c, cuff='#FFFFFF')
    button_row(d, 512, (682, 726), r=10, fill='#FFFFFF')
    for lobe in peter_pan():
        d.piece(lobe, '#FFFFFF', hi=False, width=6)
    return d


def shirt_02(cut=True):
    """Sailor top: white with navy stripes, a navy collar and a red bow."""
    d = Drawing()
    c = '#FFFFFF'
    d.piece(_body(cut, 776), c, pattern=p_stripes(14, 26, '#3D5A9E', 0, origin=(512, 690)))
    add_sleeves(d, 'cap', '#3D5A9E')
    for col in sailor_collar():
        d.piece(col, '#3D5A9E', hi=False, width=6)
        d.add(col.buffer(-13).difference(col.buffer(-20)), fill='#FFFFFF')
    add_bow(d, 512, 690, 92, 52, '#E8414B')
    return d


def shirt_03(cut=True):
    """Mint tank top with thin straps and a lacy scalloped hem (no sleeves)."""
    d = Drawing()
    c = '#8EE3C8'
    top = above(lambda x: 640 + 0.0008 * (x - 512) ** 2, 100, 924)
    straps = unary_union([rounded(box(396, 540, 432, 660), 8), rounded(box(592, 540, 628, 660), 8)])
    t = torso(hem(768, 16)).difference(top)
    t = scallop_hem(t, hem(768, 16), r=16, x0=262, x1=762)
    t = unary_union([t, straps.difference(HEAD)]).difference(HEAD)
    t = cutw(t, cut)
    d.piece(t, c, pattern=p_dots(6, 40, '#FFFFFF', 0.9))
    add_bow(d, 512, 668, 56, 32, '#FF8FB1', tails=False)
    return d


def shirt_04(cut=True):
    """Cosy lilac sweater with a big heart and ribbed cuffs (long sleeves)."""
    d = Drawing()
    c = '#B9A2F0'
    b = _body(cut, 774)
    d.piece(b, c)
    rib = b.intersection(above(hem(774, 16), 150, 874)).difference(above(hem(748, 16), 150, 874))
    d.piece(rib, darken(c, 0.06, 0), shade=False, hi=False, width=6)
    for x in range(280, 760, 22):
        d.line([(x, 756 + 16 * (1 - ((x - 512) / 260) ** 2) - 4), (x, 772 + 16 * (1 - ((x - 512) / 260) ** 2) - 4)],
               outline_of(c), 4, 0.6)
    d.piece(neck_band(20, 38, 142).intersection(_body(False).buffer(2)), darken(c, 0.06, 0), shade=False, hi=False, width=6)
    d.piece(heart(512, 690, 46), '#FF6F91', width=6, hi_inset=8, hi_off=(10, 10))
    add_sleeves(d, 'long', c, cuff=darken(c, 0.06, 0))
    return d


def shirt_05(cut=True):
    """Sky-blue tee scattered with little white stars."""
    d = Drawing()
    c = '#7CC4F5'
    d.piece(_body(cut, 772), c, pattern=p_stars(14, 62, '#FFFFFF', 0.95))
    d.piece(neck_band(18, 35, 145).intersection(_body(False).buffer(2)), '#FFFFFF', shade=False, hi=False, width=6)
    add_sleeves(d, 'cap', c, pattern=p_stars(14, 62, '#FFFFFF', 0.95))
    return d


def shirt_06(cut=True):
    """Coral frilly blouse with a peplum hem, frill sleeves and a neck bow."""
    d = Drawing()
    c = '#FF8A73'
    t = torso(hem(752, 14))
    t = scallop_hem(t, hem(752, 14), r=20)
    t = cutw(t, cut)
    frill = torso(hem(784, 18)).difference(torso(hem(730, 14)))
    frill = cutw(scallop_hem(frill, hem(784, 18), r=22), cut)
    d.piece(frill, lighten(c, 0.08), hi=False)
    d.piece(t, c)
    for x in range(300, 740, 44):
        d.line([(x, 752 + 14 * (1 - ((x - 512) / 260) ** 2) + 8), (x, 776 + 18 * (1 - ((x - 512) / 260) ** 2))],
               outline_of(c), 4, 0.7)
    add_sleeves(d, 'frill', lighten(c, 0.08))
    add_bow(d, 512, 622, 84, 44, '#FFFFFF')
    return d


def shirt_07(cut=True):
    """Red plaid flannel shirt with a pointed collar, buttons and long sleeves."""
    d = Drawing()
    c = '#D9483B'
    pat = p_plaid('#8E2323', '#FFE3D6')
    d.piece(_body(cut, 778), c, pattern=pat)
    add_sleeves(d, 'long', c, pattern=pat, cuff='#A83228')
    d.line([(512, 605), (512, 790)], outline_of(c), 5)
    button_row(d, 530, (660, 712, 760), r=9, fill='#FFF2E6')
    collar = blob([(512, 598), (440, 592), (392, 578), (410, 640), (462, 650)], 6)
    for lobe in (collar, sym(collar).difference(collar)):
        d.piece(lobe, '#F2EEE9', hi=False, width=6)
    return d


SHIRTS = [
    ('shirt_00', 'Plain white tee (default top)', shirt_00),
    ('shirt_01', 'Pink blouse with white Peter Pan collar, puff sleeves, pearl buttons', shirt_01),
    ('shirt_02', 'Sailor top, navy stripes, navy collar, red bow', shirt_02),
    ('shirt_03', 'Mint tank top with white dots, thin straps, lacy scalloped hem, pink bow', shirt_03),
    ('shirt_04', 'Lilac sweater with a big pink heart, ribbed hem and cuffs', shirt_04),
    ('shirt_05', 'Sky-blue tee with white stars', shirt_05),
    ('shirt_06', 'Coral frilly blouse, peplum hem, frill sleeves, white neck bow', shirt_06),
    ('shirt_07', 'Red plaid flannel shirt, white collar, buttons, long sleeves', shirt_07),
]
