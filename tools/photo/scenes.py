#!/usr/bin/env python3
"""Writes the photo-shoot scenes and the sticker catalogue.

    python3 tools/photo/scenes.py

assets/scenes/ChoosePhotoshootingLocation.json, assets/scenes/PhotoShootingScene.json
and assets/catalogues/stickerData.json. Layout in canvas pixels (576 x 1024,
anchored positions from the parent's centre unless an anchor says otherwise);
the chick is the prefab placed in world units (docs/architecture.md, Chick model).

The numbers that the photo shoot's arithmetic depends on are worked out here
(see PICTURE_SCALE and STICKER_*), so change them here and rerun.
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

INK = "#5B3A4B"
WHITE = "#FFFFFF"
MENU = "@Canvas#MenuManager"
PHOTO = "@Canvas#PhotoShootingManager"
CHOOSER = "@Canvas#ChoosePhotoshootingLocationManager"


# ---- building blocks --------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"anchoredPosition": [round(pos[0], 3), round(pos[1], 3)], "sizeDelta": [round(size[0], 3), round(size[1], 3)]}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = [round(pivot[0], 5), round(pivot[1], 5)]
    return r


def stretch(pad=0):
    return rect((0, 0), (-2 * pad, -2 * pad), anchor=((0, 0), (1, 1)))


TOP = ((0.5, 1), (0.5, 1))
BOTTOM = ((0.5, 0), (0.5, 0))
BOTTOM_LEFT = ((0, 0), (0, 0))


def obj(name, r, components=(), children=(), active=True, scale=None):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = list(scale)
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


def button(*calls, enabled=True):
    b = {"type": "Button", "transition": "Scale", "onClick": list(calls)}
    if not enabled:
        b["enabled"] = False
    return b


def text(value, size, color=INK, outline=None, align="MiddleCenter", best_fit=True):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "fontStyle": "Bold"}
    if outline:
        t.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    if best_fit:
        t.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(10, size // 2), "resizeTextMaxSize": size})
    return t


def round_button(name, sprite, pos, size, *calls, anchor=None, active=True, children=()):
    return obj(name, rect(pos, size, anchor=anchor), [image("art/ui/" + sprite), button(*calls)], children,
               active=active)


def coin_plate():
    return obj("CoinPlate", rect((-88, -54), (200, 62), anchor=TOP),
               [image("art/ui/coin_plate.svg", raycast=False),
                {"type": "CurrencyHolder", "text": "@Canvas/TopBar/CoinPlate/Text#Text"}],
               [obj("Text", rect((22, 2), (124, 46)), [text("0", 30)])])


def top_bar(extra=()):
    """Back (the scene's back rule) and the coin counter along the top edge."""
    back = round_button("BackButton", "btn_back.svg", (-240, -56), (80, 84),
                        call(MENU, "Play_ButtonClick"), call(MENU, "EscapeButton"), anchor=TOP)
    return obj("TopBar", stretch(), children=[back, coin_plate(), *extra])


def ribbon(value, pos, width=360):
    k = width / 420.0
    return obj("Title", rect(pos, (width, 124 * k), anchor=TOP), [image("art/ui/title_ribbon_pink.svg", raycast=False)],
               [obj("Text", rect((0, 8 * k), (228 * k, 58 * k)), [text(value, 30, WHITE, "#E2558B")])])


def shared_ui():
    return [{"prefab": "prefabs/PopUps.json"}, {"prefab": "prefabs/LoadingMenu.json"},
            {"prefab": "prefabs/Transition.json"}]


def camera(color):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "backgroundColor": color}]}


def write(path, about, data):
    full = os.path.join(ROOT, path)
    data = {"// about": about + " Written by tools/photo/scenes.py.", **data}
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


# ---- locations and stickers -------------------------------------------------

# Browsing order and price; the first is free, the rest are paid every time.
LOCATIONS = [("park", 0), ("flower_garden", 30), ("beach", 60), ("city_street", 90), ("studio_lights", 120),
             ("candy_land", 200)]


def location_sprite(name):
    # Loaded at the screen's size: the photo shoot shows the same picture
    # behind the chick as a full-screen world sprite.
    return {"path": "art/locations/%s.svg" % name, "size": [576, 1024]}


# (file, lock): None = free, ("Coins", price) or ("Video", 0).
STICKERS = [("heart", None), ("star", None), ("bow", None), ("flower", None), ("sparkles", None),
            ("cloud", None), ("crown", ("Coins", 40)), ("sunglasses", ("Video", 0)), ("rainbow", ("Coins", 60)),
            ("lollipop", None), ("cupcake", ("Coins", 50)), ("butterfly", ("Video", 0)),
            ("music_note", None), ("speech_bubble", ("Coins", 40)), ("cat_ears", ("Video", 0)),
            ("lips_kiss", ("Coins", 80)), ("ice_cream", None), ("strawberry", ("Coins", 30))]


def sticker_catalogue():
    entries = []
    for name, lock in STICKERS:
        e = {"locked": lock is not None, "lockType": lock[0] if lock else "Video", "price": lock[1] if lock else 0,
             "sticker": {"path": "art/stickers/sticker_%s.svg" % name, "size": [160, 160]}}
        entries.append(e)
    write("assets/catalogues/stickerData.json",
          "The photo shoot's stickers, in list order; the unlocked set is stored as stickerDataUnlocked.",
          {"stickers": entries})


# ---- ChoosePhotoshootingLocation --------------------------------------------

def chooser_scene():
    # The large polaroid at 0.66: photo window x 16..376, y 16..656 of 392 x 712.
    k = 0.66
    fw, fh = 392 * k, 712 * k
    window = (360 * k, 640 * k)
    window_offset = (0, (356 - 336) * k)  # the window's centre is above the polaroid's
    preview_y = 36
    preview = obj("Preview", rect((0, preview_y), (fw, fh)), [image("art/ui/photo_frame_large.svg", raycast=False)],
                  [obj("Picture", rect(window_offset, window),
                       [image(location_sprite(LOCATIONS[0][0])["path"], raycast=False)]),
                   obj("Tape", rect((0, fh / 2 - 6), (96, 36)), [image("art/ui/photo_tape.svg", raycast=False)])])
    arrows = [round_button("PrevButton", "btn_prev.svg", (-222, preview_y), (84, 88),
                           call(MENU, "Play_ButtonClick"), call(CHOOSER, "PrevBG")),
              round_button("NextButton", "btn_next_small.svg", (222, preview_y), (84, 88),
                           call(MENU, "Play_ButtonClick"), call(CHOOSER, "NextBG"))]
    price = obj("PricePlate", rect((0, -262), (300, 72)), [image("art/ui/info_plate.svg", raycast=False)],
                [obj("Coin", rect((-110, 2), (42, 46)), [image("art/ui/coin.svg", raycast=False)]),
                 obj("Text", rect((16, 2), (206, 48)), [text("免费", 28)])])
    go = obj("ChooseButton", rect((0, -370), (320, 112)),
             [image("art/ui/btn_pill_wide_mint.svg"), button(call(MENU, "Play_ButtonClick"),
                                                             call(CHOOSER, "ChooseLocation"))],
             [obj("Text", rect((0, 6), (250, 62)), [text("去拍照!", 36, WHITE, "#36B38F")])])
    manager = {"type": "ChoosePhotoshootingLocationManager",
               "locations": [location_sprite(n) for n, _ in LOCATIONS],
               "prices": [p for _, p in LOCATIONS],
               "imageToChange": "@Canvas/Chooser/Preview/Picture#Image",
               "priceText": "@Canvas/Chooser/PricePlate/Text#Text"}
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}, manager],
                 [obj("Background", stretch(), [image("art/backgrounds/location_chooser.svg", raycast=False)]),
                  obj("Chooser", stretch(), children=[ribbon("选择拍照地点", (0, -158), 420), preview, *arrows, price, go]),
                  top_bar(), *shared_ui()])
    write("assets/scenes/ChoosePhotoshootingLocation.json",
          "The location chooser: a preview of each location, previous and next, the price and the go button.",
          {"objects": [camera("#BFE6FF"), canvas]})


# ---- PhotoShootingScene -----------------------------------------------------

# Picture frames: the small polaroid drawn at FRAME_K, photo window x 10..127,
# y 10..218 of 137 x 252. The frame's pivot is the window's centre, so that
# the chosen frame, moved to the middle of the screen and enlarged, has its
# picture centred on the screen (the final capture reads its rectangle from
# the top-left corner down by the picture's height).
FRAME_K = 1.2
FRAME = (137 * FRAME_K, 252 * FRAME_K)
WINDOW = (117 * FRAME_K, 208 * FRAME_K)
PIVOT = (0.5, 1 - 114 / 252.0)
CHOSEN_SCALE = 1.7  # animations/picture_frame_k.json, PictureChoose
# The picture image is drawn at PICTURE_SCALE (x and y); the final capture
# sizes its rectangle by the squared length of the image's local scale, so z
# makes that length match what is drawn on the enlarged frame:
# a^2 + a^2 + z^2 = CHOSEN_SCALE * a.
PICTURE_SCALE = 0.5
PICTURE_Z = math.sqrt(CHOSEN_SCALE * PICTURE_SCALE - 2 * PICTURE_SCALE ** 2)
GRID = [(-135, 170), (135, 170), (-135, -170), (135, -170)]  # frames 1..4

# Placed stickers: the handle turns the sticker to the pointer's angle minus
# 37 degrees and scales it to twice the pointer's distance in world units.
# So the handle rests 0.5 world units from the centre at 37 degrees: then a
# grab neither turns nor scales it. One world unit is 102.4 screen pixels and
# the chosen frame is enlarged CHOSEN_SCALE times.
STICKER_R = 0.5 * 102.4 / CHOSEN_SCALE
STICKER_RECT = (2 * STICKER_R * math.cos(math.radians(37)), 2 * STICKER_R * math.sin(math.radians(37)))
STICKER_HANDLE = 24


def edge(name, anchor_min, anchor_max, size):
    return obj(name, rect((0, 0), size, anchor=(anchor_min, anchor_max)), [image(color=WHITE, raycast=False)])


def sticker_template():
    w, h = STICKER_RECT
    line = 2
    # The frame is four thin lines on the edges of "Rect", so that its line
    # keeps its width however the sticker is scaled.
    frame = obj("Rect", rect((0, 0), (w, h)), children=[
        edge("Top", (0, 1), (1, 1), (0, line)), edge("Bottom", (0, 0), (1, 0), (0, line)),
        edge("Left", (0, 0), (0, 1), (line, 0)), edge("Right", (1, 0), (1, 1), (line, 0))])
    handle = obj("RotationAndResize", rect((w / 2, h / 2), (STICKER_HANDLE, STICKER_HANDLE)),
                 [image("art/ui/sticker_rotate.svg")])
    delete = obj("Delete", rect((-w / 2, h / 2), (STICKER_HANDLE, STICKER_HANDLE)),
                 [image("art/ui/sticker_delete.svg"),
                  button(call("@Canvas/Templates/Sticker#Sticker", "DeleteSticker"))])
    return obj("Sticker", rect((0, 0), (w, h)), [image(preserve=True), {"type": "Sticker"}], [frame, handle, delete])


# The sticker list's cells: four columns and half of the fifth show, so the
# list reads as one that goes on.
STICKER_CELL = 84
STICKER_SPACING = 6


def sticker_entry_template():
    cell = STICKER_CELL
    k = cell / 130.0
    return obj("StickerEntry", rect((0, 0), (cell, cell)),
               [image("art/ui/choice_slot.svg"), button(call(MENU, "Play_ButtonClick"))],
               [obj("Icon", rect((0, 2), (cell * 0.72, cell * 0.72)), [image(raycast=False, preserve=True)]),
                obj("LockedVideo", rect((0, 0), (cell, cell)), [image("art/ui/LockedVideo.svg", raycast=False)],
                    active=False),
                obj("LockedCoins", rect((0, 0), (cell, cell)), [image("art/ui/LockedCoins.svg", raycast=False)],
                    [obj("Text", rect((15 * k, -37 * k), (64 * k, 32 * k)), [text("0", int(22 * k))])],
                    active=False)])


def picture_frame(number):
    """Frame k of the 2 x 2 grid: the polaroid (a button once all four are
    taken, an animator for its choose and fly-away states), child 0 the
    picture, the placed stickers' holder and the stickers' limits "TR" and
    "BL" a little inside the photo window."""
    x, y = GRID[number - 1]
    fw, fh = FRAME
    at_window = ((0.5, PIVOT[1]), (0.5, PIVOT[1]))  # children are placed from the window's centre
    pad = 8
    picture = obj("Picture", rect((0, 0), (WINDOW[0] / PICTURE_SCALE, WINDOW[1] / PICTURE_SCALE), anchor=at_window),
                  [{"type": "RawImage"}], scale=[PICTURE_SCALE, PICTURE_SCALE, round(PICTURE_Z, 6)])
    children = [
        picture,
        obj("StickersHolder", rect((0, 0), WINDOW, anchor=at_window)),
        obj("TR", rect((WINDOW[0] / 2 - pad, WINDOW[1] / 2 - pad), (2, 2), anchor=at_window)),
        obj("BL", rect((-WINDOW[0] / 2 + pad, -WINDOW[1] / 2 + pad), (2, 2), anchor=at_window)),
        obj("Tape", rect((0, fh * (1 - PIVOT[1]) - 4), (80, 30), anchor=at_window),
            [image("art/ui/photo_tape.svg", raycast=False)]),
    ]
    return obj("Frame%d" % number, rect((x, y), FRAME, pivot=PIVOT),
               [image("art/ui/photo_frame_small.svg"),
                button(call(MENU, "Play_ButtonClick"), call(PHOTO, "SelectPhoto", number), enabled=False),
                {"type": "Animator", "controller": "animations/picture_frame_%d.json" % number, "enabled": False}],
               children)


FILTER_K = 0.8  # filter_frame.svg 112 x 196, preview window x 12..100, y 12..168
FILTER_LOCKS = [None, None, "lock_padlock.svg", "lock_video_badge.svg"]
# The coin price of each filter's unlock (the game charges filter 3's, 200).
FILTER_PRICES = [None, None, 200, None]


def filter_preview(number):
    fw, fh = 112 * FILTER_K, 196 * FILTER_K
    x = 24 + fw / 2 + (number - 1) * (fw + 10)
    window = (88 * FILTER_K, 156 * FILTER_K)
    window_y = (98 - 90) * FILTER_K  # the window's centre is above the frame's
    lock = FILTER_LOCKS[number - 1]
    price = FILTER_PRICES[number - 1]
    # A coin lock shows its price, as the catalogues' coin locks do: the plate
    # over the frame's bottom strip, the padlock on the picture above it. The
    # plate is the lock mark's child, so an unlock hides both.
    lock_y = -fh / 2 + (46 if price else 16)
    plate = obj("Price", rect((0, -30), (84, 33)), [image("art/ui/lock_price_plate.svg", raycast=False)],
                [obj("Text", rect((12, 1.5), (48, 27)), [text(str(price), 20)])])
    lock_obj = obj("Lock", rect((0, lock_y), (40, 44)),
                   [image("art/ui/" + lock if lock else None, color=None if lock else "#FFFFFF00", raycast=False)],
                   [plate] if price else (),
                   active=lock is not None)
    return obj("Filter%d" % number, rect((x, 112), (fw, fh), anchor=BOTTOM_LEFT),
               [image("art/ui/filter_frame.svg"), button(call(PHOTO, "SelectFilter", number))],
               [obj("Preview", rect((0, window_y), window), [{"type": "RawImage", "raycastTarget": False}]),
                lock_obj])


def stickers_holder():
    holder = "@Canvas/AnimationHolder/StickersHolder"
    content = obj("Content", rect((0, 0), (0, 0), anchor=((0, 0), (0, 1)), pivot=(0, 0.5)),
                  [{"type": "LayoutGroup", "kind": "Grid", "cellSize": [STICKER_CELL, STICKER_CELL],
                    "spacing": [STICKER_SPACING, STICKER_SPACING],
                    "constraint": "FixedRowCount", "constraintCount": 2, "childAlignment": "MiddleLeft",
                    "paddingLeft": 6, "paddingRight": 6, "fitContent": True}])
    return obj("StickersHolder", rect((218, 112), (412, 206), anchor=BOTTOM_LEFT),
               [image(color="#FFFFFF00"),
                {"type": "ScrollRect", "content": holder + "/Content#RectTransform",
                 "viewport": holder + "#RectTransform", "horizontal": True, "vertical": False,
                 "movementType": "Elastic"}],
               [content], active=False)


def bottom_ui():
    # The counter rides on the shutter, which the selection hides; the
    # camera switch sits in the top band, clear of the filter row and the
    # next button that share the bottom band later.
    counter = obj("ShotCounter", rect((146, -6), (120, 52)),
                  [image("art/ui/photo_counter_plate.svg", raycast=False),
                   {"type": "ShotCounter", "manager": PHOTO,
                    "label": "@Canvas/AnimationHolder/BottomUI/ShutterButton/ShotCounter/Text#Text"}],
                  [obj("Text", rect((18, 1), (70, 36)), [text("0/4", 26)])])
    shutter = round_button("ShutterButton", "btn_shutter.svg", (0, 112), (150, 158),
                           call(PHOTO, "TakePhoto"), call("@Canvas/Flash#ShutterFlash", "Flash"), anchor=BOTTOM,
                           children=[counter])
    change = obj("ChangeCamera", rect((238, -56), (84, 88), anchor=TOP),
                 [image(color="#FFFFFF00"), button(call(PHOTO, "SelfieCamera"))],
                 [obj("Icon", stretch(), [image("art/ui/camera_switch_Icon.svg", raycast=False)]),
                  obj("Icon2", stretch(), [image("art/ui/camera_switch_Icon2.svg", raycast=False)], active=False)])
    nxt = obj("NextButton", rect((-72, 112), (120, 124), anchor=((1, 0), (1, 0))),
              [image("art/ui/btn_next.svg"), button(call(MENU, "Play_ButtonClick"))], active=False)
    return obj("BottomUI", stretch(), children=[shutter, change, nxt])


def photo_scene():
    chick_pos, chick_scale = (0, -0.05), 5.3
    frames = [picture_frame(n) for n in range(1, 5)]
    pictures = obj("PicturesHolder", stretch(),
                   [image("art/backgrounds/photoshoot_backdrop.svg"), {"type": "CanvasGroup"}], frames, active=False)
    filters = obj("FiltersHolder", stretch(), children=[filter_preview(n) for n in range(1, 5)], active=False)
    restart = round_button("RestartButton", "btn_restart.svg", (144, -56), (80, 84),
                           call(MENU, "Play_ButtonClick"), call(MENU, "LoadSceneWithComingTransition",
                                                                 "PhotoShootingScene"), anchor=TOP)
    animation_holder = obj("AnimationHolder", stretch(),
                           [{"type": "Animator", "controller": "animations/photo_selection.json"}],
                           [pictures, filters, stickers_holder(), bottom_ui(), restart])
    overlay = obj("Overlay", stretch(), [image("art/backgrounds/photoshoot_frame.svg", raycast=False)])
    # Shown only in the photographs: a small stamp in the corner.
    stamp = obj("PhotoStamp", rect((-96, 150), (170, 44), anchor=((1, 0), (1, 0))), [],
                [obj("Sparkle", rect((-66, 2), (34, 34)), [image("art/fx/sparkle.svg", color="#FFD84D", raycast=False)]),
                 obj("Text", rect((14, 0), (130, 40)), [text("萌鸡时尚秀", 24, WHITE, "#E2558B")])], active=False)
    flash = obj("Flash", stretch(), [image(color="#FFFFFF00", raycast=False), {"type": "ShutterFlash"}], active=False)
    templates = obj("Templates", rect((0, 0), (10, 10)), children=[sticker_template(), sticker_entry_template()],
                    active=False)
    chick_mesh = "@ChickHolder/AnimationHolder/chick_dressUp/grp_CHICK_CTRL/"
    manager = {"type": "PhotoShootingManager", "mode": "WholeScreen", "camera": "@Main Camera#Camera",
               "canvas": "@Canvas#Canvas", "picturesHolder": "@Canvas/AnimationHolder/PicturesHolder",
               "filtersHolder": "@Canvas/AnimationHolder/FiltersHolder",
               "stickersHolder": "@Canvas/AnimationHolder/StickersHolder",
               "turnOffWhenScreenShot": ["@Canvas/Overlay", "@Canvas/TopBar", "@Canvas/AnimationHolder/BottomUI",
                                         "@Canvas/AnimationHolder/RestartButton", "@Canvas/Flash"],
               "turnOnWhenScreenShot": ["@Canvas/PhotoStamp"],
               "stickerTemplate": "@Canvas/Templates/Sticker",
               "stickerEntryTemplate": "@Canvas/Templates/StickerEntry",
               "stickerData": "catalogues/stickerData.json", "width": 576, "height": 1024,
               **{f: chick_mesh + h for f, h in (("dressesHolder", "Dresses"), ("pantsHolder", "Pants"),
                                                 ("skirtsHolder", "Skirts"), ("shirtsHolder", "Shirts"),
                                                 ("shoesHolder", "Shoes"), ("hairHolder", "Hair"),
                                                 ("accessoriesHolder", "Accessories"))}}
    canvas = obj("Canvas", rect((0, 0), (576, 1024)), [{"type": "Canvas"}, {"type": "MenuManager"}, manager],
                 [overlay, animation_holder, top_bar(), stamp, flash, templates, *shared_ui()])
    k = 100 / 102.4
    bg = {"name": "BG", "position": [0, 0, 5], "scale": [k, k, 1],
          "components": [{"type": "SpriteRenderer", "sprite": location_sprite("park"), "sortingOrder": -10}]}
    # While the hop or the other camera turns the chick, its layers are drawn
    # once into one picture (the whole 1024 x 1024 frame, one local unit,
    # holds every garment and hair, and the quarter frame above it the hat
    # crowns) and that picture is turned.
    chick = {"prefab": "prefabs/Chick.json", "position": [chick_pos[0], chick_pos[1], 0],
             "scale": [chick_scale, chick_scale, 1],
             "components": [{"type": "Animator", "controller": "animations/chick_shooting.json"},
                            {"type": "FlattenWhenTurned", "bounds": [-0.5, -0.5, 1, 1.25]}]}
    # Dragging the chick sideways turns it (the turntable); it swings back on release.
    holder = {"name": "ChickHolder",
              "components": [{"type": "Rotator", "rotationObject": "@ChickHolder"},
                             {"type": "BoxCollider2D", "size": [3.4, 5.0], "offset": [0, chick_pos[1]]}],
              "children": [{"name": "AnimationHolder",
                            "components": [{"type": "Animator", "controller": "animations/chick_camera.json"},
                                           {"type": "AnimationEvents"}],
                            "children": [chick]}]}
    write("assets/scenes/PhotoShootingScene.json",
          "The photo shoot: the chick before the chosen location, four pictures, the choice of one, filters, "
          "stickers and the final capture.",
          {"objects": [camera("#FFE3EE"), bg, holder, canvas]})


if __name__ == "__main__":
    sticker_catalogue()
    chooser_scene()
    photo_scene()
