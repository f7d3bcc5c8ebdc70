#!/usr/bin/env python3
"""Writes the six garment and hair catalogues and the accessories from the wardrobe's tables.

    python3 tools/dressup/catalogues.py

assets/catalogues/<name>.json, one Category each (the file name is the
catalogue's name and so its unlock key). Entry k shows holder child k, the
picture of docs/wardrobe.md's row k; locks and prices are that table's.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Size the icons are drawn at in the choice slots (rasterised once at it).
ICON_SIZE = [104, 104]

FREE, VIDEO = "free", "video"

CATALOGUES = {
    "dressesCategoryData": ("garments", "dress", [FREE, FREE, 400, 150, VIDEO, 300, 200, VIDEO]),
    "pantsCategoryData": ("garments", "pants", [FREE, FREE, 100, VIDEO, 250, 180]),
    "skirtsCategoryData": ("garments", "skirt", [FREE, 220, FREE, VIDEO, 120, 80]),
    "shirtsCategoryData": ("garments", "shirt", [FREE, FREE, 150, 90, VIDEO, FREE, 260, VIDEO]),
    "shoesCategoryData": ("garments", "shoes", [FREE, 120, FREE, 60, VIDEO, 350]),
    "hairCategoryData": ("hair", "hair", [FREE, FREE, 150, 250, VIDEO, 100, VIDEO, 400]),
    "accessoriesCategoryData": ("accessories", "acc", [FREE, 80, 200, VIDEO, 300, FREE, 120, VIDEO,
                                                       FREE, 150, FREE, VIDEO]),
}

# The slot each accessory is worn in (one piece per slot; docs/wardrobe.md).
ACCESSORY_SLOTS = ["Head"] * 5 + ["Face"] * 3 + ["Neck"] * 2 + ["Hand"] * 2
# How each head piece follows the hair styles: written by tools/wardrobe/build.py.
FITS = os.path.join(ROOT, "assets/art/accessories/fits.json")


def entry(folder, prefix, k, lock):
    name = "%s_%02d" % (prefix, k)
    e = {
        "indexOfMesh": k,
        "isDefault": k == 0,
        "icon": {"path": "art/%s/%s_icon.svg" % (folder, name), "size": ICON_SIZE},
        "material": "catalogues/materials/%s.json" % name,
        "Locked": lock != FREE,
        "lockType": "Video" if lock in (FREE, VIDEO) else "Coins",
        "coins": lock if isinstance(lock, int) else 0,
    }
    if prefix == "acc":
        # Accessories are all optional: none is put on by default.
        e["isDefault"] = False
        e["slot"] = ACCESSORY_SLOTS[k]
        with open(FITS, encoding="utf-8") as f:
            fits = json.load(f)
        if name in fits:
            e["hairFits"] = fits[name]
    return e


def main():
    for name, (folder, prefix, locks) in CATALOGUES.items():
        data = {
            "// about": "Written by tools/dressup/catalogues.py from docs/wardrobe.md; entry k is holder child k.",
            "items": [entry(folder, prefix, k, lock) for k, lock in enumerate(locks)],
        }
        with open(os.path.join(ROOT, "assets/catalogues/%s.json" % name), "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
