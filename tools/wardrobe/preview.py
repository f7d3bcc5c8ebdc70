#!/usr/bin/python3
"""Composes preview pictures of the chick wearing the wardrobe (not committed).

  /usr/bin/python3 tools/wardrobe/preview.py OUTDIR

Layers are stacked in the order the game draws them:
  hair back < body < shoes < pants < skirt < shirt < dress < hair
The body is assets/art/chick/ art when present (body.svg or face.png), else a
stand-in drawn from the shared frame geometry.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))
G = os.path.join(ROOT, 'assets', 'art', 'garments')
H = os.path.join(ROOT, 'assets', 'art', 'hair')


def inner(path):
    s = open(path).read()
    s = re.sub(r'^.*?<svg[^>]*>', '', s, flags=re.S)
    return s.replace('</svg>', '')


def body_layer(out):
    from body import body_drawing
    from wlib import item_svg
    chick = os.path.join(ROOT, 'assets', 'art', 'chick')
    for cand in ('face.png', 'body.png'):
        p = os.path.join(chick, cand)
        if os.path.exists(p):
            return '<image href="%s" x="0" y="0" width="1024" height="1024"/>' % p
    return ''.join(item_svg(it) for it in body_drawing().items)


def compose(out, name, layers, bg='#FFF4E8', width=420):
    parts = []
    for kind, f in layers:
        if kind == 'body':
            parts.append(body_layer(out))
        elif os.path.exists(f):
            parts.append(inner(f))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">'
           '<rect width="1024" height="1024" fill="%s"/>%s</svg>' % (bg, ''.join(parts)))
    sp = os.path.join(out, name + '.svg')
    open(sp, 'w').write(svg)
    subprocess.run(['rsvg-convert', '-w', str(width), sp, '-o', os.path.join(out, name + '.png')], check=True)
    return os.path.join(out, name + '.png')


def outfit(out, name, dress=None, pants=None, skirt=None, shirt=None, shoes=None, hair=None, width=420):
    L = []
    if hair:
        L.append(('f', os.path.join(H, hair + '_back.svg')))
    L.append(('body', None))
    for piece in (shoes, pants, skirt, shirt, dress):
        if piece:
            L.append(('f', os.path.join(G, piece + '.svg')))
    if hair:
        L.append(('f', os.path.join(H, hair + '.svg')))
    return compose(out, name, L, width=width)


def montage(files, dest, tile, geometry='+6+6', bg='#FFF4E8'):
    subprocess.run(['montage'] + files + ['-tile', tile, '-geometry', geometry, '-background', bg, dest], check=True)


def icon_sheet(out):
    files = []
    for d in (G, H, os.path.join(ROOT, 'assets', 'art', 'accessories')):
        for f in sorted(os.listdir(d)):
            if f.endswith('_icon.svg'):
                p = os.path.join(out, 'icon_' + f[:-4] + '.png')
                subprocess.run(['rsvg-convert', '-w', '140', os.path.join(d, f), '-o', p], check=True)
                files.append(p)
    montage(files, os.path.join(out, 'icons.png'), '10x', '+4+4', '#F3E6F7')


def accessory_sheet(out):
    """Every head piece on every hair style (with the fit the game applies),
    and the other pieces on the default look: hats and bows must sit right."""
    import json
    A = os.path.join(ROOT, 'assets', 'art', 'accessories')
    if not os.path.isdir(A):
        return
    fits = json.load(open(os.path.join(A, 'fits.json')))
    names = sorted(f[:-4] for f in os.listdir(A) if re.fullmatch(r'acc_\d\d\.svg', f))
    hairs = sorted(f[:-4] for f in os.listdir(H) if re.fullmatch(r'hair_\d\d\.svg', f))

    def acc_layer(name, hair_index):
        # the accessory frame has 256 units above the chick frame
        tx, ty, s = fits[name][hair_index] if name in fits else (0, 0, 1)
        body = inner(os.path.join(A, name + '.svg'))
        return ('<g transform="translate(%.2f %.2f) scale(%.4f) translate(-512 -512)">'
                '<g transform="translate(0 -256)">%s</g></g>'
                % (512 + tx * 1024, 512 - ty * 1024, s, body))

    def look(name_list, hi, tag):
        L = [('f', os.path.join(H, hairs[hi] + '_back.svg')), ('body', None),
             ('f', os.path.join(G, 'shoes_00.svg')), ('f', os.path.join(G, 'pants_00.svg')),
             ('f', os.path.join(G, 'shirt_00.svg')), ('f', os.path.join(H, hairs[hi] + '.svg'))]
        parts = []
        for kind, f in L:
            if kind == 'body':
                # the drawn stand-in: the game's body is a textured mesh
                from body import body_drawing
                from wlib import item_svg
                parts.append(''.join(item_svg(it) for it in body_drawing().items))
            elif os.path.exists(f):
                parts.append(inner(f))
        parts += [acc_layer(n, hi) for n in name_list]
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -200 1024 1224" width="1024" height="1224">'
               '<rect y="-200" width="1024" height="1224" fill="#FFF4E8"/>%s</svg>' % ''.join(parts))
        sp = os.path.join(out, tag + '.svg')
        open(sp, 'w').write(svg)
        subprocess.run(['rsvg-convert', '-w', '200', sp, '-o', os.path.join(out, tag + '.png')], check=True)
        return os.path.join(out, tag + '.png')

    for name in [n for n in names if n in fits]:
        files = [look([name], hi, 'a_%s_%s' % (name, hairs[hi])) for hi in range(len(hairs))]
        montage(files, os.path.join(out, 'sheet_%s.png' % name), '8x', '+2+2')
    rest = [n for n in names if n not in fits]
    files = [look([n], i % len(hairs), 'a_%s' % n) for i, n in enumerate(rest)]
    montage(files, os.path.join(out, 'sheet_accessories.png'), '8x', '+2+2')


def main(out):
    os.makedirs(out, exist_ok=True)
    n = lambda k: sorted(f[:-4] for f in os.listdir(G) if re.fullmatch(k + r'_\d\d\.svg', f))
    hairs = sorted(f[:-4] for f in os.listdir(H) if re.fullmatch(r'hair_\d\d\.svg', f)) if os.path.isdir(H) else []
    dresses, pants, skirts, shirts, shoes = n('dress'), n('pants'), n('skirt'), n('shirt'), n('shoes')
    hr = lambda i: hairs[i % len(hairs)] if hairs else None
    sets = {
        'dress': [outfit(out, 'o_' + d, dress=d, shoes=shoes[i % len(shoes)], hair=hr(i)) for i, d in enumerate(dresses)],
        'pants': [outfit(out, 'o_' + p, pants=p, shirt=shirts[i % len(shirts)], shoes=shoes[(i + 1) % len(shoes)],
                         hair=hr(i + 3)) for i, p in enumerate(pants)],
        'skirt': [outfit(out, 'o_' + s, skirt=s, shirt=shirts[(i + 3) % len(shirts)],
                         shoes=shoes[(i + 2) % len(shoes)], hair=hr(i + 5)) for i, s in enumerate(skirts)],
        'shirt': [outfit(out, 'o_' + s, shirt=s, pants=pants[0], shoes=shoes[0], hair=hr(i)) for i, s in enumerate(shirts)],
    }
    for k, files in sets.items():
        montage(files, os.path.join(out, 'sheet_%s.png' % k), '4x')
    if hairs:
        files = [outfit(out, 'o_' + h, shirt=shirts[0], pants=pants[0], shoes=shoes[0], hair=h) for h in hairs]
        montage(files, os.path.join(out, 'sheet_hair.png'), '4x')
    accessory_sheet(out)
    icon_sheet(out)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '/tmp/wardrobe_preview')
