#!/usr/bin/env python3
"""Checks the committed chick files against the rules the make-up salon
relies on. Exit status 1 on the first broken rule.

    python3 tools/chick/check.py
"""
import json
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from preview import CH, MK, load, combine_tex, lipstick_picture, shadow_picture, files  # noqa: E402


def fail(msg):
    print("FAIL", msg)
    sys.exit(1)


def main():
    man = json.load(open(os.path.join(CH, "manifest.json")))
    face = load(os.path.join(CH, "face.png"))
    masks = {}
    for name in ("lips", "eyeshadow", "blush", "eyeliner", "facepaint", "eyeshadow_place"):
        m = load(os.path.join(CH, "mask_%s.png" % name))
        a = np.round(m[..., 3] * 255)
        if not np.isin(a, (0, 255)).all():
            fail("mask_%s has alpha other than 0 and 255" % name)
        if m.shape[:2] != face.shape[:2]:
            fail("mask_%s is not the size of face.png" % name)
        masks[name] = m[..., 3] == 0
        # a region is never on a transparent part of the body
        if name != "eyeshadow_place" and (face[masks[name], 3] < 1.0).any():
            fail("mask_%s reaches a transparent pixel of face.png" % name)

    def anchor(reg):
        flat = np.flipud(reg).reshape(-1)
        return int(np.where(flat)[0][0])

    for stamp, info in man["stamps"].items():
        place = "eyeshadow_place" if stamp.startswith("eyeshadow") else "facepaint"
        if anchor(masks[place]) != info["anchorIndex"]:
            fail("%s: anchor moved" % stamp)
        A, W = info["anchorIndex"], face.shape[1]
        last = A + info["width"] - 1 + (info["height"] - 1) * W
        if last >= face.shape[0] * W or info["anchorEngine"][0] + info["width"] > W:
            fail("%s does not fit right of its anchor" % stamp)

    # lipstick: stamping changes the beak and nothing else, for any colour
    lips = load(os.path.join(CH, "lips_pattern.png"))
    for colour in ((0.84, 0.15, 0.24, 1.0), (0.1, 0.9, 0.5, 1.0)):
        out = combine_tex(face, lipstick_picture(lips, colour), masks_png(masks["facepaint"]))
        changed = np.abs(out - face).max(axis=2) > 1e-9
        if (changed & ~masks["lips"]).any():
            fail("the lipstick stamp changes pixels outside the lips")
        if changed.sum() < 0.9 * masks["lips"].sum():
            fail("the lipstick stamp leaves much of the lips untouched")
    gloss = load(os.path.join(CH, "lip_gloss.png"))
    out = combine_tex(face, gloss, masks_png(masks["facepaint"]))
    if ((np.abs(out - face).max(axis=2) > 1e-9) & ~masks["lips"]).any():
        fail("the gloss stamp changes pixels outside the lips")

    shadow = load(os.path.join(CH, "eyeshadow_pattern.png"))
    out = combine_tex(face, shadow_picture(shadow, (1, 0, 1, 1)), masks_png(masks["eyeshadow_place"]))
    changed = np.abs(out[..., :3] - face[..., :3]).max(axis=2) > 1e-9
    if (changed & ~masks["eyeshadow"]).any():
        fail("the eye-shadow picture colours pixels outside the eye-shadow region")
    if changed.sum() < 0.5 * masks["eyeshadow"].sum():
        fail("the eye-shadow picture covers little of its region")

    for f in files("facepaint_", MK):
        out = combine_tex(face, load(os.path.join(MK, f)), masks_png(masks["facepaint"]))
        changed = np.abs(out[..., :3] - face[..., :3]).max(axis=2) > 1e-9
        if (changed & ~masks["facepaint"]).any():
            fail("%s paints outside the face-paint region" % f)
        if changed.sum() < 1000:
            fail("%s shows almost nothing" % f)

    mesh = json.load(open(os.path.join(CH, "chick_mesh.json")))
    body = mesh["body"]
    pos = np.array(body["positions"], float)
    closed = pos.copy()
    for vid, dx, dy in body["blendShapes"][1]["deltas"]:
        closed[vid] += (dx, dy)

    def areas(p, tris):
        t = np.array(tris)
        a, b, c = p[t[:, 0]], p[t[:, 1]], p[t[:, 2]]
        return (b[:, 0] - a[:, 0]) * (c[:, 1] - a[:, 1]) - (b[:, 1] - a[:, 1]) * (c[:, 0] - a[:, 0])
    body_tris = np.array(body["submeshes"][0]["triangles"])
    if (areas(pos, body_tris) <= 0).any():
        fail("body triangles do not share one winding")
    # Closing mirrors the lid band's first column at each eye corner (the
    # corner itself cannot move); anywhere else a flip would be a fold.
    flipped = body_tris[areas(closed, body_tris) <= 0]
    G = json.load(open(os.path.join(HERE, "geometry.json")))
    corners = [(cx + s * G["eyes"]["white"], cy) for cx, cy in G["eyes"]["centres"] for s in (-1, 1)]
    for t in flipped:
        c = pos[t].mean(axis=0)
        if min(np.hypot(c[0] - x, c[1] - y) for x, y in corners) > G["eyes"]["lidBandOuter"] - G["eyes"]["white"] + 4:
            fail("a body triangle folds over near %s when the eyes close" % c.round(1))
    print("ok: masks, anchors, stamps and mesh are consistent")


def masks_png(region):
    m = np.ones(region.shape + (4,))
    m[region] = 0.0
    return m


if __name__ == "__main__":
    main()
