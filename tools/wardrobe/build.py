#!/usr/bin/python3
"""Writes every garment, hair, accessory and contestant SVG of the wardrobe.

Run from anywhere:  /usr/bin/python3 tools/wardrobe/build.py
Needs Debian's python3-shapely (geometry booleans: patterns are cut to their
garment here because the game's SVG rasteriser has no clip paths).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))

from bottoms import PANTS, SHOES, SKIRTS  # noqa: E402
from dresses import DRESSES  # noqa: E402
from shirts import SHIRTS  # noqa: E402

# Pixel size a worn garment or hair picture is rasterised at when it is first
# worn (the frame's viewBox stays 1024 units). The renderer rasterises a vector
# picture again at the size it is drawn once it holds still, so this only sets
# the first frames' detail and the cost of a first wear: 1024 px took 25 to 35
# ms in that frame, 512 px a quarter of it.
FRAME_PX = 512

KINDS = [('dress', DRESSES), ('pants', PANTS), ('skirt', SKIRTS), ('shirt', SHIRTS), ('shoes', SHOES)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def build_garments():
    out = os.path.join(ROOT, 'assets', 'art', 'garments')
    for kind, entries in KINDS:
        for name, desc, fn in entries:
            write(os.path.join(out, name + '.svg'), fn(True).svg(size=(FRAME_PX, FRAME_PX)))
            write(os.path.join(out, name + '_icon.svg'), fn(False).icon_svg())


def build_hair():
    from hair import HAIR
    out = os.path.join(ROOT, 'assets', 'art', 'hair')
    for name, desc, fn in HAIR:
        front, back = fn()
        write(os.path.join(out, name + '.svg'), front.svg(size=(FRAME_PX, FRAME_PX)))
        if back is not None:
            write(os.path.join(out, name + '_back.svg'), back.svg(size=(FRAME_PX, FRAME_PX)))
        both = type(front)()
        if back is not None:
            # the icon has no head in front of the back part, so open the face there
            from wlib import HEAD
            for it in back.items:
                if it.geom is not None:
                    it.geom = it.geom.difference(HEAD.buffer(-6))
            both.extend(back)
        both.extend(front)
        write(os.path.join(out, name + '_icon.svg'), both.icon_svg())


def build_accessories():
    import json
    from accessories import ACCESSORIES, hair_fits, icon_svg, layer_svg
    out = os.path.join(ROOT, 'assets', 'art', 'accessories')
    for name, desc, slot, kind, fn in ACCESSORIES:
        write(os.path.join(out, name + '.svg'), layer_svg(fn(), (FRAME_PX, FRAME_PX * 1280 // 1024)))
        write(os.path.join(out, name + '_icon.svg'), icon_svg(fn()))
    # How each head piece follows the hair styles (read by tools/dressup/catalogues.py).
    write(os.path.join(out, 'fits.json'), json.dumps(hair_fits(), indent=1) + '\n')


def build_contestants():
    from contestants import CONTESTANTS
    out = os.path.join(ROOT, 'assets', 'art', 'contestants')
    for name, desc, fn in CONTESTANTS:
        write(os.path.join(out, name + '.svg'), fn())


if __name__ == '__main__':
    what = sys.argv[1:] or ['garments', 'hair', 'accessories', 'contestants']
    if 'garments' in what:
        build_garments()
    if 'hair' in what:
        build_hair()
    if 'accessories' in what:
        build_accessories()
    if 'contestants' in what:
        build_contestants()
