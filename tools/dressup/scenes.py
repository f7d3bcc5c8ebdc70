#!/usr/bin/env python3
"""Writes the dress-up, hair salon, stylist and like/dislike scenes.

    python3 tools/dressup/scenes.py

assets/scenes/DressUp.json, HairSalon.json, HireStylist.json and
LikeDislikeFashionStylistChoice.json. Layout in canvas pixels (576 x 1024,
anchored positions from the centre unless an anchor says otherwise); the
chick is the prefab placed in world units (docs/architecture.md, Chick model).
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

INK = "#5B3A4B"
CREAM = "#FFF7EA"
CREAM_LINE = "#E9C9A3"
WHITE = "#FFFFFF"


# ---- building blocks --------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(pad=0):
    return rect((0, 0), (-2 * pad, -2 * pad), anchor=((0, 0), (1, 1)))


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=True, preserve=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    return c


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls):
    return {"type": "Button", "transition": "Scale", "onClick": list(calls)}


def text(value, size, color=INK, outline=None, align="MiddleCenter", best_fit=True):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "fontStyle": "Bold"}
    if outline:
        t.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    if best_fit:
        t.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(10, size // 2), "resizeTextMaxSize": size})
    return t


MENU = "@Canvas#MenuManager"


def round_button(name, sprite, pos, size, *calls, active=True):
    return obj(name, rect(pos, size), [image("art/ui/" + sprite), button(*calls)], active=active)


def coin_plate(pos):
    return obj("CoinPlate", rect(pos, (200, 62)),
               [image("art/ui/coin_plate.svg", raycast=False),
                {"type": "CurrencyHolder", "text": "@Canvas/TopBar/CoinPlate/Text#Text"}],
               [obj("Text", rect((22, 2), (124, 46)), [text("0", 30)])])


def top_bar(extra=()):
    """Back (the back rule: home, after a confirmation) and the coin counter,
    anchored to the top edge."""
    children = [
        round_button("BackButton", "btn_back.svg", (-240, -56), (80, 84),
                     call(MENU, "Play_ButtonClick"), call(MENU, "EscapeButton")),
        coin_plate((-88, -54)),
        *extra,
    ]
    for c in children:
        c["rect"]["anchorMin"] = [0.5, 1]
        c["rect"]["anchorMax"] = [0.5, 1]
    return obj("TopBar", stretch(), children=children)


def nav_button(name, sprite, pos, calls, size=(84, 88)):
    return round_button(name, sprite, pos, size, *calls)


def to_scene(scene):
    return [call(MENU, "Play_ButtonClick"), call(MENU, "LoadSceneWithComingTransition", scene)]


def photo_button(pos):
    # Every salon leads to the photo-shoot location chooser.
    return nav_button("PhotoButton", "btn_shutter.svg", pos, to_scene("ChoosePhotoshootingLocation"), (96, 100))


def shared_ui():
    return [{"prefab": "prefabs/PopUps.json"}, {"prefab": "prefabs/LoadingMenu.json"},
            {"prefab": "prefabs/Transition.json"}]


def camera(color):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "backgroundColor": color}]}


def background(sprite):
    # The canvas draws over the world, so the room is a world sprite behind
    # the chick: 576 x 1024 pixels at 100 per unit, scaled to the camera's
    # 102.4 pixels per unit.
    k = 100 / 102.4
    return {"name": "Room", "position": [0, 0, 5], "scale": [k, k, 1],
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": -10}]}


def chick(position, scale, overrides=None):
    c = {"prefab": "prefabs/Chick.json", "position": [position[0], position[1], 0], "scale": [scale, scale, 1]}
    if overrides:
        c["overrides"] = overrides
    return c


CHICK = "@chick_dressUp/grp_CHICK_CTRL/"
CHICK_MESH = CHICK + "grp_chickMesh/"


def panel(name, height):
    """The cream board along the bottom edge that holds the lists."""
    return obj(name, rect((0, height / 2 - 12), (600, height + 24), anchor=((0.5, 0), (0.5, 0))),
               [image("art/ui/panel_medium.svg", raycast=False)])


# ---- choice lists -----------------------------------------------------------

def choice_template(cell):
    """Child 0 of a list's content: icon (child 0), selection mark (child 1),
    lock marks and the price label (box x 48..112, y 86..118 of 130)."""
    k = cell / 130.0
    price_pos = ((80 - 65) * k, (65 - 102) * k)
    return obj("Choice", rect((0, 0), (cell, cell)),
               [image("art/ui/choice_slot.svg"), button()],
               [obj("Icon", rect((0, 2), (cell * 0.8, cell * 0.8)), [image(raycast=False, preserve=True)]),
                obj("Selected", rect((0, 0), (cell, cell)), [image("art/ui/selection_mark.svg", raycast=False)],
                    active=False),
                obj("LockedVideo", rect((0, 0), (cell, cell)), [image("art/ui/LockedVideo.svg", raycast=False)],
                    active=False),
                obj("LockedCoins", rect((0, 0), (cell, cell)), [image("art/ui/LockedCoins.svg", raycast=False)],
                    [obj("Text", rect(price_pos, (64 * k, 32 * k)), [text("0", int(22 * k))])], active=False)])


def scroll_view(name, path, size, pos, content, horizontal, anchor=None):
    """A scroll view with its Viewport and Content; `content` is the content object."""
    view_path = path + "/" + name
    viewport = obj("Viewport", stretch(), [image(color="#FFFFFF00")], [content])
    return obj(name, rect(pos, size, anchor=anchor),
               [{"type": "ScrollRect", "content": "@" + view_path + "/Viewport/Content#RectTransform",
                 "viewport": "@" + view_path + "/Viewport#RectTransform", "horizontal": horizontal,
                 "vertical": not horizontal, "movementType": "Elastic"}],
               [viewport])


def grid_content(cell, spacing, columns, children):
    return obj("Content", rect((0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)),
               [{"type": "LayoutGroup", "kind": "Grid", "cellSize": [cell, cell], "spacing": [spacing, spacing],
                 "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter",
                 "paddingTop": 4, "paddingBottom": 4, "fitContent": True}],
               children)


def row_content(spacing, children):
    return obj("Content", rect((0, 0), (0, 0), anchor=((0, 0), (0, 1)), pivot=(0, 0.5)),
               [{"type": "LayoutGroup", "kind": "Horizontal", "spacing": [spacing, 0], "childAlignment": "MiddleCenter",
                 "paddingLeft": 8, "paddingRight": 8, "fitContent": True}],
               children)


def write(name, about, objects):
    path = os.path.join(ROOT, "assets/scenes/%s.json" % name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"// about": about + " Written by tools/dressup/scenes.py.", "objects": objects}, f, indent=2,
                  ensure_ascii=False)
        f.write("\n")


# ---- DressUp ----------------------------------------------------------------

DRESSUP_CATEGORIES = [("DressCategory", "cat_dress.svg", "OpenDressesCategory"),
                      ("PantsCategory", "cat_pants.svg", "OpenPantsCategory"),
                      ("SkirtCategory", "cat_skirt.svg", "OpenSkirtsCategory"),
                      ("ShirtCategory", "cat_shirt.svg", "OpenShirtsCategory"),
                      ("ShoesCategory", "cat_shoes.svg", "OpenShoesCategory"),
                      ("AccessoriesCategory", "cat_accessories.svg", "OpenAccessoriesCategory")]


def sparkles(name, position, colors, count=14, radius=0.4, speed=2.2, size=0.22, extra=None):
    comps = []
    for i, (start, end) in enumerate(colors):
        comps.append({"type": "ParticleSystem", "count": count, "lifetime": 0.9, "lifetimeRandom": 0.3,
                      "speed": speed, "speedRandom": 0.8, "spreadAngle": 360, "startRadius": radius,
                      "startSize": size, "startSizeRandom": 0.08, "endSize": 0.02, "growTime": 0.12,
                      "startColor": start, "endColor": end, "gravity": [0, -1.2], "drag": 1.5, "spin": 180,
                      "twinkle": 0.5, "sortingOrder": 30})
    o = {"name": name, "position": list(position), "components": comps[:1]}
    if extra:
        o.update(extra)
    return o


def dressup_particles(chick_pos, s):
    def at(fy):  # a frame height of the chick, in world units
        return chick_pos[1] + (0.5 - fy / 1024.0) * s
    x = chick_pos[0]
    pink, gold, white = ("#FF7BAC", "#FFB3CE00"), ("#FFC531", "#FFE98A00"), ("#FFFFFF", "#E0D4FF00")
    full = {"name": "fullParticle", "position": [x, at(600), 0],
            "components": [{"type": "Animator", "controller": "animations/dress_particle.json"}],
            "children": [sparkles("Pink", (0, 0.6, 0), [pink], count=18, radius=1.2),
                         sparkles("Gold", (-0.4, -0.6, 0), [gold], count=14, radius=1.1),
                         sparkles("White", (0.4, 0, 0), [white], count=12, radius=1.0)]}
    return [full,
            sparkles("pantsAndSkirtParticle", (x, at(850), 0), [pink], count=16, radius=0.7),
            sparkles("shirtParticle", (x, at(660), 0), [gold], count=16, radius=0.8),
            sparkles("shoesParticle", (x, at(985), 0), [white], count=12, radius=0.5, speed=1.6),
            # round the head and the chest, where the accessories sit
            sparkles("accessoriesParticle", (x, at(420), 0), [gold], count=18, radius=1.0)]


def dressup_scene():
    chick_pos, s = (0, 1.24), 5.3
    ctrl = "@DressUpManager#DressUpManager"
    # Six tiles fit the bar's 560 pixels without scrolling.
    categories = [obj(n, rect((0, 0), (88, 92)), [image("art/ui/" + sprite), button(call(ctrl, method))],
                      [obj("Selected", rect((0, 0), (97, 101)), [image("art/ui/category_selected.svg", raycast=False)],
                           active=False)])
                  for n, sprite, method in DRESSUP_CATEGORIES]
    holder_path = "Canvas/DressUp/ScrollHolder"
    scroll_holder = obj("ScrollHolder", stretch(),
                        [{"type": "CanvasGroup"}, {"type": "Animator", "controller": "animations/scroll_holder.json"}],
                        [panel("Board", 352),
                         scroll_view("CategoryScrollView", holder_path, (560, 112), (0, 292), row_content(3, categories),
                                     True, anchor=((0.5, 0), (0.5, 0))),
                         scroll_view("SelectionScrollView", holder_path, (560, 228), (0, 122),
                                     grid_content(104, 7, 5, [choice_template(104)]), False,
                                     anchor=((0.5, 0), (0.5, 0)))])
    side = [nav_button("StylistButton", "btn_stylist.svg", (238, 150), [call(ctrl, "HireStylist")]),
            # A random look from the player's unlocked pieces.
            nav_button("SurpriseButton", "btn_surprise.svg", (-238, 150), [call(ctrl, "SurpriseLook")]),
            nav_button("MakeUpSalonButton", "home_makeup.svg", (238, 58), to_scene("MakeUpSalon")),
            nav_button("HairSalonButton", "home_hair.svg", (238, -34), to_scene("HairSalon"))]
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}],
                 [top_bar([photo_button((232, -58))]),
                  obj("DressUp", stretch(), children=[*side, scroll_holder]),
                  *shared_ui()])
    manager = {"name": "DressUpManager", "components": [
        {"type": "DressUpManager",
         **{f: "catalogues/%s.json" % f for f in ("dressesCategoryData", "pantsCategoryData", "skirtsCategoryData",
                                                  "shirtsCategoryData", "shoesCategoryData",
                                                  "accessoriesCategoryData", "hairCategoryData")},
         "accessoriesHolder": CHICK + "Accessories", "accessoriesParticle": "@accessoriesParticle",
         "dressesHolder": CHICK + "Dresses", "pantsHolder": CHICK + "Pants", "skirtsHolder": CHICK + "Skirts",
         "shirtsHolder": CHICK + "Shirts", "shoesHolder": CHICK + "Shoes", "hairHolder": CHICK + "Hair",
         "chickBody": CHICK_MESH + "chick_body01", "chickEyebrows": CHICK_MESH + "chick_eyebrows",
         "chickEyes": CHICK_MESH + "chickEYEs01",
         "fullParticle": "@fullParticle", "pantsAndSkirtParticle": "@pantsAndSkirtParticle",
         "shirtParticle": "@shirtParticle", "shoesParticle": "@shoesParticle"},
        {"type": "SceneStartCalls", "onStart": [call(ctrl, "OpenDressesCategory")]}]}
    write("DressUp", "The dress-up salon: five garment categories and the accessories, the choice grid, the chick "
                     "in full, the surprise look, the stylist.",
          [camera("#F3E8FF"), background("art/backgrounds/dressup_salon.svg"), chick(chick_pos, s),
           *dressup_particles(chick_pos, s), manager, canvas])


# ---- HairSalon --------------------------------------------------------------

def hair_scene():
    ctrl = "@HairSalonManager#HairSalonManager"
    holder_path = "Canvas/HairSalon/ScrollHolder"
    scroll_holder = obj("ScrollHolder", stretch(), [{"type": "CanvasGroup"}],
                        [panel("Board", 282),
                         obj("Header", rect((0, 282), (96, 100), anchor=((0.5, 0), (0.5, 0))),
                             [image("art/ui/cat_hair.svg", raycast=False)]),
                         scroll_view("CategoryScrollView", holder_path, (540, 244), (0, 128),
                                     grid_content(116, 10, 4, [choice_template(116)]), False,
                                     anchor=((0.5, 0), (0.5, 0)))])
    side = [nav_button("StylistButton", "btn_stylist.svg", (238, 250),
                       [call(MENU, "HireStylist")]),
            nav_button("MakeUpSalonButton", "home_makeup.svg", (238, 158), to_scene("MakeUpSalon")),
            nav_button("DressUpButton", "home_dressup.svg", (238, 66), to_scene("DressUp"))]
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}],
                 [top_bar([photo_button((232, -58)),
                           # Start the look over: after a question, the outfit, hair and make-up go
                           # back to the defaults.
                           round_button("RestartButton", "btn_restart.svg", (138, -56), (80, 84),
                                        call(MENU, "Play_ButtonClick"), call(ctrl, "StartOver"))]),
                  obj("HairSalon", stretch(), children=[*side, scroll_holder]),
                  *shared_ui()])
    manager = {"name": "HairSalonManager", "components": [
        {"type": "HairSalonManager", "hairCategoryData": "catalogues/hairCategoryData.json",
         "hairHolder": CHICK + "Hair", "dressesHolder": CHICK + "Dresses", "shirtsHolder": CHICK + "Shirts",
         "accessoriesHolder": CHICK + "Accessories",
         "chickBody": CHICK_MESH + "chick_body01", "chickEyebrows": CHICK_MESH + "chick_eyebrows",
         "chickEyes": CHICK_MESH + "chickEYEs01"}]}
    write("HairSalon", "The hair salon: the upper body of the chick and the list of hair styles.",
          [camera("#FFE9DC"), background("art/backgrounds/hair_salon.svg"), chick((-0.2, -0.45), 7.6), manager,
           canvas])


# ---- HireStylist and the like/dislike choice --------------------------------

def stylist_holders(prefix=CHICK):
    return {"dressesHolder": prefix + "Dresses", "pantsHolder": prefix + "Pants", "skirtsHolder": prefix + "Skirts",
            "shirtsHolder": prefix + "Shirts", "shoesHolder": prefix + "Shoes", "hairHolder": prefix + "Hair",
            "accessoriesHolder": prefix + "Accessories"}


def ribbon(value, pos, sprite="title_ribbon_pink.svg", outline="#E2558B"):
    return obj("Title", rect(pos, (420, 124), anchor=((0.5, 1), (0.5, 1))),
               [image("art/ui/" + sprite, raycast=False)],
               [obj("Text", rect((0, 8), (228, 58)), [text(value, 34, WHITE, outline)])])


def stylist_scene():
    ctrl = "@StylistManager#StylistManager"
    bag = obj("Bag", rect((150, -20), (200, 210)), [image("art/ui/stylist_bag.svg"), button(call(ctrl, "BagClicked"))],
              [obj("Hint", rect((0, -150), (260, 64)), [image("art/ui/info_plate.svg", raycast=False)],
                   [obj("Text", rect((0, 2), (220, 44)), [text("打开造型师的包", 24)])])])
    back = obj("HireStylist", rect((0, 92), (340, 112), anchor=((0.5, 0), (0.5, 0))),
               [image("art/ui/btn_pill_wide_lilac.svg"), button(call(MENU, "Play_ButtonClick"))],
               [obj("Text", rect((0, 6), (280, 64)), [text("Go back to dress up salon", 26, WHITE, "#8B6CE6")])])
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}],
                 [top_bar([ribbon("造型师", (40, -150), "title_ribbon.svg", "#D98E12")]),
                  obj("Stylist", stretch(), children=[bag]), back, *shared_ui()])
    manager = {"name": "StylistManager", "components": [
        {"type": "StylistManager",
         "dressesCategory": "catalogues/dressesCategoryData.json", "pantsCategory": "catalogues/pantsCategoryData.json",
         "shirtCategory": "catalogues/shirtsCategoryData.json", "shoesCategory": "catalogues/shoesCategoryData.json",
         "skirtsCategory": "catalogues/skirtsCategoryData.json",
         "accessoriesCategory": "catalogues/accessoriesCategoryData.json", **stylist_holders()}]}
    write("HireStylist", "The hired stylist: the chick in the player's outfit, the stylist's bag, the way back.",
          [camera("#FFF1E0"), background("art/backgrounds/stylist.svg"), chick((-1.05, 0.45), 5.6), manager, canvas])


def like_dislike_scene():
    ctrl = "@LikeDislikeManager#LikeDislikeManager"
    like = obj("LikeButton", rect((150, 120), (140, 144), anchor=((0.5, 0), (0.5, 0))),
               [image("art/ui/btn_like.svg"), button(call(MENU, "Play_ButtonClick"), call(ctrl, "Liked"))])
    dislike = obj("DislikeButton", rect((-150, 120), (140, 144), anchor=((0.5, 0), (0.5, 0))),
                  [image("art/ui/btn_dislike.svg"),
                   button(call(MENU, "Play_ButtonClick"), call(ctrl, "Disliked"),
                          call(MENU, "LoadSceneWithComingTransition", "HireStylist"))])
    # The stylist's price (set by the controller from the coin service) beside the coin.
    price = obj("PricePlate", rect((0, 250), (380, 72), anchor=((0.5, 0), (0.5, 0))),
                [image("art/ui/info_plate.svg", raycast=False)],
                [obj("Coin", rect((-146, 2), (44, 48)), [image("art/ui/coin.svg", raycast=False)]),
                 obj("Price", rect((-84, 2), (72, 48)), [text("0", 30, align="MiddleLeft")]),
                 obj("Text", rect((50, 2), (212, 48)), [text("喜欢就付给造型师", 24)])])
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}],
                 [top_bar([ribbon("喜欢这套搭配吗?", (40, -150))]),
                  obj("LikeDislike", stretch(), children=[price, dislike, like]), *shared_ui()])
    manager = {"name": "LikeDislikeManager", "components": [
        {"type": "LikeDislikeManager", **stylist_holders(), "priceText": "@Canvas/LikeDislike/PricePlate/Price#Text"}]}
    write("LikeDislikeFashionStylistChoice",
          "The like/dislike choice: the chick in the stylist's proposal with the player's hair.",
          [camera("#FFF1E0"), background("art/backgrounds/stylist.svg"), chick((0, 0.62), 5.6), manager, canvas])


if __name__ == "__main__":
    dressup_scene()
    hair_scene()
    stylist_scene()
    like_dislike_scene()
