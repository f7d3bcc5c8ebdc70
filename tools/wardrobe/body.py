"""A stand-in chick body drawn from the shared frame geometry, used only to
preview garments and hair (the real body art lives in assets/art/chick/)."""
from wlib import (BODY, HEAD, WING_L, WING_R, Drawing, blob, circle, ellipse, LEG_X)
from shapely.geometry import box
from shapely.ops import unary_union

YEL = '#FFD84D'
YEL_LINE = '#E0A526'
ORANGE = '#FFA63D'
ORANGE_LINE = '#E07B1A'


def feet_and_legs():
    d = Drawing()
    for x in LEG_X:
        leg = box(x - 11, 880, x + 11, 990)
        d.add(leg, fill=ORANGE, stroke=ORANGE_LINE, width=6)
        toes = unary_union([
            blob([(x - 6, 978), (x - 40, 1000), (x - 44, 1012), (x - 30, 1012), (x, 992)], 6),
            blob([(x - 9, 980), (x + 9, 980), (x + 10, 1014), (x - 10, 1014)], 6),
            blob([(x + 6, 978), (x + 40, 1000), (x + 44, 1012), (x + 30, 1012), (x, 992)], 6),
        ])
        d.add(toes, fill=ORANGE, stroke=ORANGE_LINE, width=6)
    return d


def body_drawing():
    d = feet_and_legs()
    d.add(BODY, fill=YEL, stroke=YEL_LINE, width=7)
    d.add(WING_L, fill='#FFCB2E', stroke=YEL_LINE, width=7)
    d.add(WING_R, fill='#FFCB2E', stroke=YEL_LINE, width=7)
    d.add(HEAD, fill=YEL, stroke=YEL_LINE, width=7)
    for cx in (345, 679):
        d.add(circle(cx, 450, 50), fill='#FF9AA2', opacity=0.45)
    for cx in (410, 614):
        d.add(circle(cx, 330, 58), fill='#FFFFFF', stroke='#C98A1E', width=5)
        d.add(circle(cx, 335, 38), fill='#6B3E1F')
        d.add(circle(cx, 335, 18), fill='#1E1208')
        d.add(circle(cx - 14, 318, 10), fill='#FFFFFF')
    for cx in (405, 619):
        d.add(ellipse(cx, 235, 52, 12), fill='#C98A1E')
    d.add(blob([(467, 420), (512, 398), (557, 420), (512, 440)], 8), fill=ORANGE, stroke=ORANGE_LINE, width=6)
    d.add(blob([(475, 432), (549, 432), (512, 460)], 8), fill='#F08A2C', stroke=ORANGE_LINE, width=6)
    return d
