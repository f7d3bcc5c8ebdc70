#!/usr/bin/env python3
"""Puts the player's living chick on the home scene's window stage.

    python3 tools/dressup/home_chick.py

In assets/scenes/HomeScene.json it replaces the canvas background image
"Canvas/Background" by the world sprite "Room" (the canvas draws over the
world, so a canvas background would hide the chick) and adds the root
"HomeChick": the chick prefab standing on the window sill, with LivingChick
(dressing from the shared state, sway, blink, the hop and its peep), the
collider a tap lands on and the peep's sound, over its shadow
"HomeChickShadow". It also lifts the title ribbon "Canvas/HomeScene/Title"
clear of the chick's tallest head piece (the top hat on the widest hair
style). Everything else in the scene is left as it is.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PATH = os.path.join(ROOT, "assets", "scenes", "HomeScene.json")

PX = 102.4  # logical pixels per world unit
# The sill under the window, 560 px from the top of the screen: the chick's feet.
FEET_Y = (1024 / 2 - 560) / PX
SCALE = 3.3  # the chick's 1024 frame in world units: about 340 px tall
# Frame centre above the feet (the toes reach 0.49 of the frame below its centre).
CENTRE_Y = 0.49 * SCALE

# The title ribbon's centre above the canvas centre. At rest the top hat on
# the curly hair (the tallest head piece) reaches 178 px from the top of the
# screen; the ribbon's band ends 85/124 of its height down (166 px from the
# top here), its tails hang lower but beside the head, and its top stays
# under the coin plate's row.
TITLE_Y = 368

CHICK = "@HomeChick/chick_dressUp/"
HOLDERS = CHICK + "grp_CHICK_CTRL/"
MESH = HOLDERS + "grp_chickMesh/"


def room():
    k = 100 / 102.4
    return {"name": "Room", "position": [0, 0, 5], "scale": [k, k, 1],
            "components": [{"type": "SpriteRenderer",
                            "sprite": {"path": "art/backgrounds/home.svg", "size": [576, 1024]},
                            "sortingOrder": -10}]}


def home_chick():
    living = {
        "type": "LivingChick",
        "dressesHolder": HOLDERS + "Dresses", "pantsHolder": HOLDERS + "Pants",
        "skirtsHolder": HOLDERS + "Skirts", "shirtsHolder": HOLDERS + "Shirts",
        "shoesHolder": HOLDERS + "Shoes", "hairHolder": HOLDERS + "Hair",
        "accessoriesHolder": HOLDERS + "Accessories",
        "chickBody": MESH + "chick_body01", "chickEyebrows": MESH + "chick_eyebrows", "chickEyes": MESH + "chickEYEs01",
        "peepSound": "@HomeChick#AudioSource", "shadow": "@HomeChickShadow",
        "swayDegrees": 2.5, "swaySeconds": 3.4, "hopHeight": 0.35, "hopSeconds": 0.42,
        "blinkSeconds": 0.16, "blinkPauses": [3.1, 0.25, 2.6, 4.2],
    }
    return {
        "name": "HomeChick",
        # The feet: the chick sways about them and hops from them.
        "position": [0, round(FEET_Y, 4), 0],
        "components": [
            living,
            {"type": "BoxCollider2D", "size": [round(0.56 * SCALE, 3), round(0.96 * SCALE, 3)],
             "offset": [0, round(CENTRE_Y, 3)]},
            {"type": "AudioSource", "clip": "audio/sfx/chickPeep.wav", "playOnAwake": False, "volume": 1.0},
        ],
        "children": [{
            "prefab": "prefabs/Chick.json",
            "position": [0, round(CENTRE_Y, 4), 0],
            "scale": [SCALE, SCALE, 1],
            # Turned by the sway, the chick is drawn as one picture.
            # The accessory frame reaches a quarter frame above (hat crowns).
            "components": [{"type": "FlattenWhenTurned", "bounds": [-0.5, -0.5, 1, 1.25]}],
        }],
    }


def shadow():
    k = 100 / 102.4
    return {"name": "HomeChickShadow", "position": [0, round(FEET_Y + 0.04, 4), 1], "scale": [k, k, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "art/fx/chick_shadow.svg", "sortingOrder": -5}]}


def main():
    with open(PATH, encoding="utf-8") as f:
        scene = json.load(f)
    objects = scene["objects"]
    canvas = next(o for o in objects if o.get("name") == "Canvas")
    canvas["children"] = [c for c in canvas.get("children", []) if c.get("name") != "Background"]
    home = next(c for c in canvas["children"] if c.get("name") == "HomeScene")
    title = next(c for c in home["children"] if c.get("name") == "Title")
    title["rect"]["anchoredPosition"] = [0, TITLE_Y]
    objects[:] = [o for o in objects if o.get("name") not in ("Room", "HomeChickShadow", "HomeChick")]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Canvas")
    objects[at:at] = [room(), shadow(), home_chick()]
    scene["// about"] = ("The home scene: coins, the player's living chick on the window stage, the three salons, "
                         "settings, rate-us, the calendar button and the first-run name prompt.")
    with open(PATH, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
