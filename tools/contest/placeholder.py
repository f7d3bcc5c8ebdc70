#!/usr/bin/python3
"""Writes the contest's stand-in photo of the player's chick.

    /usr/bin/python3 tools/contest/placeholder.py

assets/art/contest/player_placeholder.svg (288 x 512, the photo shoot's 9:16):
the chick in the default look (white tee, jeans, sneakers, chestnut bob) in a
photo studio. The contest shows it in the middle frame when no photo came from
the photo shoot. Needs Debian's python3-shapely, like the wardrobe tools.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'wardrobe'))

from shapely.geometry import box  # noqa: E402

import bottoms  # noqa: E402
import contestants  # noqa: E402
import hair  # noqa: E402
import shirts  # noqa: E402
from wlib import Drawing, circle, ellipse, heart, item_svg, rounded, sparkle  # noqa: E402

W, H = 288, 512


def studio():
    d = Drawing()
    # Paper backdrop curving into the floor, two softboxes and a string of lights.
    d.add(box(0, 0, W, H), fill='#FFE3EE')
    d.add(rounded(box(24, 40, W - 24, 420), 30), fill='#FFF7EA', stroke='#F3C9D8', width=4)
    d.add(ellipse(W / 2, 440, 190, 40), fill='#FCEBD3')
    d.add(box(0, 452, W, H), fill='#FFD0E0')
    for x in (0, W):
        d.add(ellipse(x, 120, 56, 72), fill='#FFFFFF', stroke='#E9C9A3', width=4)
        d.add(ellipse(x, 120, 40, 54), fill='#FFF6D6')
    d.line([(24, 60), (90, 84), (144, 90), (198, 84), (264, 60)], '#E2558B', 2, 0.8)
    for i, (x, y) in enumerate(((44, 70), (90, 84), (144, 90), (198, 84), (244, 70))):
        d.add(circle(x, y + 10, 7), fill=('#FFD84D', '#8CD4FF', '#FF7BAC', '#6FD9B9', '#B89CFF')[i])
    for x, y, r in ((50, 220, 7), (238, 260, 6), (70, 360, 5), (226, 170, 5)):
        d.add(sparkle(x, y, r), fill='#FFFFFF', opacity=0.95)
    for x, y in ((40, 470), (250, 486), (150, 496)):
        d.add(heart(x, y, 0.5), fill='#FF7BAC', opacity=0.6)
    return d


def chick_in_default_look():
    front, back = hair.hair_00()
    layers = []
    if back is not None:
        layers.append(back)
    layers += [contestants.chick(), bottoms.shoes_00(), bottoms.pants_00(), shirts.shirt_00(), front]
    return layers


def svg():
    scale = 0.30
    bottom = 470
    tx = W / 2 - 512 * scale
    ty = bottom - 1020 * scale
    body = ''.join(item_svg(it) for lay in chick_in_default_look() for it in lay.items)
    back = ''.join(item_svg(it) for it in studio().items)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">%s'
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#5B3A4B" opacity="0.12"/>'
            '<g transform="translate(%.2f %.2f) scale(%.4f)">%s</g></svg>\n'
            % (W, H, W, H, back, W / 2, bottom - 2, 330 * scale, 26 * scale, tx, ty, scale, body))


if __name__ == '__main__':
    out = os.path.join(ROOT, 'assets', 'art', 'contest', 'player_placeholder.svg')
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, 'w') as f:
        f.write(svg())
    print(out)
