#!/usr/bin/env python3
"""Look at the generated chick: renders the committed files the way the game
combines them (stamping, masks, the body mesh with its eye-closing blend
shape) and writes preview pictures (not committed).

    python3 tools/chick/preview.py [out-dir]     # default /tmp/chick_preview
"""
import json
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pngio import read_png, write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CH = os.path.join(ROOT, "assets", "art", "chick")
MK = os.path.join(ROOT, "assets", "art", "makeup")


def load(path):
    return read_png(path).astype(np.float64) / 255.0


def engine(img):
    """PNG rows (top first) -> engine rows (bottom first), flattened."""
    return np.flipud(img).reshape(-1, 4).copy()


def png(flat, w, h):
    return np.flipud(flat.reshape(h, w, 4))


def combine_tex(F, S, M):
    """Exactly the game's stamping, on engine-ordered pixels."""
    Fh, Fw = F.shape[:2]
    R = engine(F)
    m = engine(M)
    A = int(np.where(m[:, 3] == 0)[0][0])
    s = engine(S)
    Sh, Sw = S.shape[:2]
    for y in range(Sh):
        row = s[y * Sw:(y + 1) * Sw]
        d = R[A + y * Fw:A + y * Fw + Sw]
        a = row[:, 3:4]
        d[:, :3] = row[:, :3] * a + d[:, :3] * (1 - a)
        d[:, 3] = 1.0
    return png(R, Fw, Fh)


def lipstick_picture(P, c):
    lum = (0.2126 * P[..., 0] + 0.7152 * P[..., 1] + 0.0722 * P[..., 2]) * 1.35
    out = np.empty_like(P)
    c = np.asarray(c)
    low = lum < 1
    for k in range(3):
        out[..., k] = np.where(low, c[k] * lum, c[k] + (1 - c[k]) * (lum - 1))
    out[..., 3] = P[..., 3]
    return out


def shadow_picture(P, c):
    out = P.copy()
    out[..., :3] = c[:3]
    return out


def region(mask):
    return mask[..., 3] == 0


def rub(tex, pattern, where):
    tex[where] = pattern[where]


def hexc(h, a=1.0):
    h = h.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [a])


def raster_mesh(canvas, pos, uv, tris, tex, scale=1.0, offset=(0, 0)):
    th, tw = tex.shape[:2]
    H, W = canvas.shape[:2]
    pm = tex.copy()
    pm[..., :3] *= pm[..., 3:4]
    for t in tris:
        p = pos[list(t)] * scale + offset
        q = uv[list(t)]
        x0, y0 = np.floor(p.min(0)).astype(int)
        x1, y1 = np.ceil(p.max(0)).astype(int) + 1
        x0, y0, x1, y1 = max(x0, 0), max(y0, 0), min(x1, W), min(y1, H)
        if x1 <= x0 or y1 <= y0:
            continue
        X, Y = np.meshgrid(np.arange(x0, x1) + 0.5, np.arange(y0, y1) + 0.5)
        (ax, ay), (bx, by), (cx, cy) = p
        den = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
        if abs(den) < 1e-9:
            continue
        l1 = ((by - cy) * (X - cx) + (cx - bx) * (Y - cy)) / den
        l2 = ((cy - ay) * (X - cx) + (ax - cx) * (Y - cy)) / den
        l3 = 1 - l1 - l2
        inside = (l1 >= -1e-6) & (l2 >= -1e-6) & (l3 >= -1e-6)
        if not inside.any():
            continue
        u = l1 * q[0, 0] + l2 * q[1, 0] + l3 * q[2, 0]
        v = l1 * q[0, 1] + l2 * q[1, 1] + l3 * q[2, 1]
        tx = np.clip(u * tw - 0.5, 0, tw - 1)
        ty = np.clip((1 - v) * th - 0.5, 0, th - 1)
        ix, iy = np.floor(tx).astype(int), np.floor(ty).astype(int)
        fx, fy = (tx - ix)[..., None], (ty - iy)[..., None]
        ix1, iy1 = np.minimum(ix + 1, tw - 1), np.minimum(iy + 1, th - 1)
        s = (pm[iy, ix] * (1 - fx) * (1 - fy) + pm[iy, ix1] * fx * (1 - fy) +
             pm[iy1, ix] * (1 - fx) * fy + pm[iy1, ix1] * fx * fy)
        s = s * inside[..., None]
        d = canvas[y0:y1, x0:x1]
        canvas[y0:y1, x0:x1] = s + d * (1 - s[..., 3:4])


def render(body_tex, eye_tex, lash_tex, brow_tex, mesh, weight, size=1024, bg=(1.0, 0.93, 0.95)):
    scale = size / 1024.0
    cv = np.zeros((size, size, 4))
    cv[..., 0], cv[..., 1], cv[..., 2], cv[..., 3] = bg[0], bg[1], bg[2], 1.0
    e = mesh["eyes"]
    raster_mesh(cv, np.array(e["positions"], float), np.array(e["uvs"], float), e["triangles"], eye_tex, scale)
    b = mesh["body"]
    pos = np.array(b["positions"], float)
    for vid, dx, dy in b["blendShapes"][1]["deltas"]:
        pos[vid] += np.array([dx, dy]) * weight
    uv = np.array(b["uvs"], float)
    raster_mesh(cv, pos, uv, b["submeshes"][0]["triangles"], body_tex, scale)
    raster_mesh(cv, pos, uv, b["submeshes"][1]["triangles"], lash_tex, scale)
    w = mesh["eyebrows"]
    raster_mesh(cv, np.array(w["positions"], float), np.array(w["uvs"], float), w["triangles"], brow_tex, scale)
    return cv


def downscale(img, k):
    h, w = img.shape[:2]
    return img[:h - h % k, :w - w % k].reshape(h // k, k, w // k, k, 4).mean(axis=(1, 3))


def to8(img):
    return np.clip(np.round(img * 255), 0, 255).astype(np.uint8)


def files(prefix, folder=CH):
    return sorted(f for f in os.listdir(folder) if f.startswith(prefix) and f.endswith(".png"))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/chick_preview"
    os.makedirs(out, exist_ok=True)
    G = json.load(open(os.path.join(HERE, "geometry.json")))
    P = G["palettes"]
    mesh = json.load(open(os.path.join(CH, "chick_mesh.json")))
    skin = load(os.path.join(CH, "face.png"))
    m = {k: load(os.path.join(CH, "mask_%s.png" % k)) for k in
         ("lips", "eyeshadow", "blush", "eyeliner", "facepaint", "eyeshadow_place")}
    lips_p = load(os.path.join(CH, "lips_pattern.png"))
    gloss = load(os.path.join(CH, "lip_gloss.png"))
    shadow_p = load(os.path.join(CH, "eyeshadow_pattern.png"))
    eyes = [load(os.path.join(CH, f)) for f in files("eyes_")]
    brows = [load(os.path.join(CH, f)) for f in files("eyebrows_")]
    lashes = [load(os.path.join(CH, f)) for f in files("lashes_")]
    paints = [load(os.path.join(MK, f)) for f in files("facepaint_", MK)]

    def made_up(look):
        tex = skin.copy()
        if look.get("paint") is not None:
            pat = combine_tex(skin, paints[look["paint"]], m["facepaint"])
            rub(tex, pat, region(m["facepaint"]))
        if look.get("shadow") is not None:
            c = hexc(P["eyeShadow"][look["shadow"]]["color"])
            pat = combine_tex(skin, shadow_picture(shadow_p, c), m["eyeshadow_place"])
            rub(tex, pat, region(m["eyeshadow"]))
        if look.get("liner") is not None:
            c = hexc(P["eyeLiner"][look["liner"]]["color"])
            reg = region(m["eyeliner"])
            tex[reg] = c
        if look.get("blush") is not None:
            e = P["blush"][look["blush"]]
            c = hexc(e["color"])
            reg = region(m["blush"])
            # several additive passes of a soft round brush, heavier in the middle
            yy, xx = np.mgrid[0:1024, 0:1024] + 0.5
            for cx, cy in G["cheeks"]["centres"]:
                r = np.hypot(xx - cx, yy - cy) / G["cheeks"]["r"]
                a = np.clip(1 - r ** 2, 0, 1) * e["alpha"] * 2.4
                a = np.where(reg, np.minimum(a, 1), 0)[..., None]
                tex[..., :3] = tex[..., :3] * (1 - a) + c[:3] * a
        if look.get("lipstick") is not None:
            c = hexc(P["lipstick"][look["lipstick"]]["color"])
            pat = combine_tex(tex, lipstick_picture(lips_p, c), m["facepaint"])
            rub(tex, pat, region(m["lips"]))
        if look.get("gloss"):
            pat = combine_tex(tex, gloss, m["facepaint"])
            rub(tex, pat, region(m["lips"]))
        return tex

    looks = [
        dict(name="plain", eye=0, brow=0, lash=0),
        dict(name="pink", eye=1, brow=0, lash=1, shadow=0, liner=0, blush=0, lipstick=1, gloss=True),
        dict(name="glam", eye=3, brow=1, lash=2, shadow=8, liner=3, blush=3, lipstick=0, paint=6),
        dict(name="fun", eye=2, brow=3, lash=4, shadow=2, liner=2, blush=1, lipstick=2, paint=0, gloss=True),
        dict(name="cat", eye=4, brow=5, lash=3, shadow=5, liner=0, blush=4, lipstick=3, paint=5),
    ]
    sheet = []
    for lk in looks:
        tex = made_up(lk)
        for w, tag in ((0.0, "open"), (1.0, "closed")):
            img = render(tex, eyes[lk["eye"]], lashes[lk["lash"]], brows[lk["brow"]], mesh, w)
            write_png(os.path.join(out, "%s_%s.png" % (lk["name"], tag)), to8(img))
            if tag == "open":
                sheet.append(downscale(img, 2))
        zoom = render(tex, eyes[lk["eye"]], lashes[lk["lash"]], brows[lk["brow"]], mesh, 0.0)[150:560, 250:780]
        write_png(os.path.join(out, "%s_face.png" % lk["name"]), to8(zoom))
    write_png(os.path.join(out, "sheet.png"), to8(np.concatenate(sheet[:3], axis=1)))
    write_png(os.path.join(out, "sheet2.png"), to8(np.concatenate(sheet[3:] + [sheet[0]], axis=1)))
    # all face paints on the plain chick
    fp = []
    for k in range(len(paints)):
        tex = skin.copy()
        pat = combine_tex(skin, paints[k], m["facepaint"])
        rub(tex, pat, region(m["facepaint"]))
        img = render(tex, eyes[0], lashes[0], brows[0], mesh, 0.0)[40:560, 230:800]
        fp.append(downscale(img, 2))
    write_png(os.path.join(out, "facepaints.png"), to8(np.concatenate(fp[:4], axis=1)))
    write_png(os.path.join(out, "facepaints2.png"), to8(np.concatenate(fp[4:] + [fp[0]] * (8 - len(fp)), axis=1)))
    # mask overlay for checking
    ov = skin.copy()
    tints = {"facepaint": (0.2, 0.6, 1.0), "blush": (1, 0.3, 0.6), "eyeshadow": (0.6, 0.2, 1),
             "eyeliner": (0.0, 0.0, 0.0), "lips": (1, 0, 0)}
    for k, col in tints.items():
        reg = region(m[k])
        ov[reg, :3] = ov[reg, :3] * 0.5 + np.array(col) * 0.5
        ov[reg, 3] = 1
    write_png(os.path.join(out, "masks.png"), to8(ov))
    print("previews in", out)


if __name__ == "__main__":
    main()
