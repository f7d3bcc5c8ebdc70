#!/usr/bin/env python3
"""Writes the chick model prefab and the wardrobe's materials and meshes.

    python3 tools/dressup/chick_prefab.py

Outputs (committed; the build never runs this):
  assets/prefabs/Chick.json                      the chick model every character scene uses
  assets/catalogues/materials/<layer>.json       one material per garment / hair picture
  assets/catalogues/meshes/frame_quad.mesh.json  the 1024 x 1024 frame as one quad
  assets/catalogues/meshes/body_collider.mesh.json  the body's sub-mesh 0 only (collider)

Every layer is a quad or mesh in the chick's frame: one world unit is the
whole frame, origin at its centre, so a scene scales the prefab's root by the
size it shows the chick at. Draw order is by sortingOrder (docs/chick.md,
docs/wardrobe.md):

  hair back < eyes < body underlay < body (+ lashes) < eyebrows < shoes < pants < skirt < shirt < dress < hair
  < necklace < glasses < hat or bow < bag
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# The chick uses sorting orders 10..20; backgrounds stay at or below 0,
# effects in front of the chick at 30 or more.
ORDER = {
    "hairBack": 10, "eyes": 11, "underlay": 12, "body": 13, "eyebrows": 14,
    "Shoes": 15, "Pants": 16, "Skirts": 17, "Shirts": 18, "Dresses": 19, "Hair": 20,
    # accessories, one per slot, over everything the chick wears
    "Neck": 21, "Face": 22, "Head": 23, "Hand": 24,
}

# Holder name -> (art folder, file prefix, entry count, indices with a back part).
HOLDERS = [
    ("Dresses", "garments", "dress", 8, ()),
    ("Pants", "garments", "pants", 6, ()),
    ("Skirts", "garments", "skirt", 6, ()),
    ("Shirts", "garments", "shirt", 8, ()),
    ("Shoes", "garments", "shoes", 6, ()),
    ("Hair", "hair", "hair", 8, (3, 4, 7)),
]

# What the prefab shows before a scene dresses it: the default outfit
# (pants and shirt with sneakers) and the default hair.
SHOWN = {"Pants": 0, "Shirts": 0, "Shoes": 0, "Hair": 0}
HOLDERS_SHOWN = {"Pants", "Shirts", "Shoes", "Hair"}

QUAD = "catalogues/meshes/frame_quad.mesh.json"
# The accessory frame: the chick frame and a quarter of it above (hat crowns).
ACCESSORY_QUAD = "catalogues/meshes/accessory_quad.mesh.json"
ACCESSORY_SLOTS = ["Head"] * 5 + ["Face"] * 3 + ["Neck"] * 2 + ["Hand"] * 2


def write_json(rel, data, compact=False):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def material_path(name):
    return "catalogues/materials/%s.json" % name


def write_materials():
    chick = {
        "chick_body": "art/chick/face.png",
        "chick_lashes": "art/chick/lashes_00_natural.png",
        "chick_eyes": "art/chick/eyes_00_brown.png",
        "chick_eyebrows": "art/chick/eyebrows_00_natural.png",
    }
    for name, tex in chick.items():
        write_json(material_path(name), {"mainTexture": tex})
    for _, folder, prefix, count, backs in HOLDERS:
        for k in range(count):
            name = "%s_%02d" % (prefix, k)
            write_json(material_path(name), {"mainTexture": "art/%s/%s.svg" % (folder, name)})
            if k in backs:
                write_json(material_path(name + "_back"), {"mainTexture": "art/%s/%s_back.svg" % (folder, name)})
    for k in range(len(ACCESSORY_SLOTS)):
        name = "acc_%02d" % k
        write_json(material_path(name), {"mainTexture": "art/accessories/%s.svg" % name})


def write_meshes():
    quad = {
        "vertices": [[-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0], [-0.5, -0.5, 0]],
        "uv": [[0, 1], [1, 1], [1, 0], [0, 0]],
        "subMeshes": [[0, 1, 2, 0, 2, 3]],
    }
    write_json(QUAD, quad, compact=True)
    tall = dict(quad, vertices=[[-0.5, 0.75, 0], [0.5, 0.75, 0], [0.5, -0.5, 0], [-0.5, -0.5, 0]])
    write_json(ACCESSORY_QUAD, tall, compact=True)
    # The body collider answers the body only: the lash strip's UVs are
    # lash-texture UVs, a hit there would paint at the wrong place.
    with open(os.path.join(ASSETS, "art/chick/body.mesh.json"), encoding="utf-8") as f:
        body = json.load(f)
    collider = {"vertices": body["vertices"], "uv": body["uv"], "subMeshes": [body["subMeshes"][0]]}
    write_json("catalogues/meshes/body_collider.mesh.json", collider, compact=True)


def layer(name, mesh, materials, order, active=True, extra=(), children=None):
    obj = {"name": name}
    if not active:
        obj["active"] = False
    comps = [{"type": "SkinnedMeshRenderer", "mesh": mesh,
              "materials": [material_path(m) if m else None for m in materials], "sortingOrder": order}]
    comps.extend(extra)
    obj["components"] = comps
    if children:
        obj["children"] = children
    return obj


def holder(name, prefix, count, backs):
    children = []
    for k in range(count):
        entry = "%s_%02d" % (prefix, k)
        shown = SHOWN.get(name) == k
        # Hidden pieces carry no material: wearing one gives it the
        # catalogue entry's material, so pictures load only when needed.
        back = None
        if k in backs:
            back = [layer("Back", QUAD, [entry + "_back"], ORDER["hairBack"])]
        children.append(layer(entry, QUAD, [entry] if shown else [], ORDER[name], active=shown, children=back))
    obj = {"name": name, "children": children}
    if name not in HOLDERS_SHOWN:
        obj["active"] = False
    return obj


def accessories_holder():
    # Several children show at once, one per slot; nothing is worn at first.
    children = [layer("acc_%02d" % k, ACCESSORY_QUAD, [], ORDER[slot], active=False)
                for k, slot in enumerate(ACCESSORY_SLOTS)]
    return {"name": "Accessories", "children": children}


def write_prefab():
    body = layer("chick_body01", "art/chick/body.mesh.json", ["chick_body", "chick_lashes"], ORDER["body"],
                 extra=[{"type": "BodyUnderlay", "sortingOrder": ORDER["underlay"]},
                        {"type": "MeshCollider", "mesh": "catalogues/meshes/body_collider.mesh.json"}])
    eyes = layer("chickEYEs01", "art/chick/eyes.mesh.json", ["chick_eyes"], ORDER["eyes"])
    brows = layer("chick_eyebrows", "art/chick/eyebrows.mesh.json", ["chick_eyebrows"], ORDER["eyebrows"],
                  extra=[{"type": "MeshCollider", "mesh": "art/chick/eyebrows.mesh.json"}])
    prefab = {
        "// about": ("The chick model: body, eyes and eyebrows meshes and one holder per garment kind, whose child k "
                     "shows the catalogue entry with indexOfMesh k. One world unit is the 1024 x 1024 frame; scenes "
                     "place it with position and scale (docs/architecture.md, Chick model). Written by "
                     "tools/dressup/chick_prefab.py."),
        "name": "chick_dressUp",
        "position": [0, 0, 0],
        "scale": [6.4, 6.4, 1],
        "children": [{
            "name": "grp_CHICK_CTRL",
            "children": [
                {"name": "grp_chickMesh", "children": [body, eyes, brows]},
                *[holder(n, p, c, b) for n, _, p, c, b in HOLDERS],
                accessories_holder(),
            ],
        }],
    }
    write_json("prefabs/Chick.json", prefab)


if __name__ == "__main__":
    write_materials()
    write_meshes()
    write_prefab()
