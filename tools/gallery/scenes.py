#!/usr/bin/env python3
"""Writes the gallery of finished looks into the home scene.

    python3 tools/gallery/scenes.py

In assets/scenes/HomeScene.json: the round button "Canvas/HomeScene/GalleryButton"
(on the wall under the rate-us star) and the pop-up
"Canvas/PopUps/PopUpGallery", put first in PopUps so that the game's dialogs and
messages (delete? saved!) open over it. The pop-up is written out rather than as a
prefab: the shell's scenario fixture shares this scene with its own prefab folder.
Everything else in the scene is left as it is.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scenekit import button, call, image, label, obj, rect, stretch  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PATH = os.path.join(ROOT, "assets", "scenes", "HomeScene.json")

INK_SOFT = "#8A6275"
WHITE = "#FFFFFF"
PINK_DARK = "#E2558B"
MINT_DARK = "#36B38F"
LILAC_DARK = "#8B6CE6"
GOLD_DARK = "#D98E12"
RED_DARK = "#D94A55"
DIM = "#5B3A4B8C"

MENU = "@Canvas#MenuManager"
POP = "@Canvas/PopUps/PopUpGallery"
GALLERY = POP + "#PopUpGallery"

# The polaroid of a grid cell (art/ui/photo_frame_small.svg, 137 x 252): photo
# window x 10..127, y 10..218; the strip below it carries the place and the date.
CELL = (137, 252)
WINDOW = (117, 208)
WINDOW_Y = CELL[1] / 2 - (10 + 218) / 2
COLUMNS, SPACING = 3, 14
SCROLL = (480, 552)
VIEW_BOX = (440, 500)


def pill(name, sprite, caption, outline, pos, size, *calls):
    return obj(name, rect(pos, size), [image("art/ui/" + sprite), button(call(MENU, "Play_ButtonClick"), *calls)],
               [label("Text", caption, 32, (0, size[1] * 0.06), (size[0] * 0.76, size[1] * 0.56), color=WHITE,
                      outline=outline, min_size=16)])


def ribbon(title):
    return obj("Header", rect((0, 392), (420, 124)), [image("art/ui/title_ribbon_pink.svg", raycast=False)],
               [label("Text", title, 36, (0, 8), (228, 60), color=WHITE, outline=PINK_DARK, min_size=18)])


def cell_template():
    return obj("Cell", rect((0, 0), CELL), [image("art/ui/photo_frame_small.svg"), button(call(MENU, "Play_ButtonClick"))], [
        obj("Photo", rect((0, WINDOW_Y), WINDOW), [{"type": "RawImage", "raycastTarget": False, "color": "#FFF7EA"}]),
        obj("Place", rect((-40, -CELL[1] / 2 + 20), (30, 36)),
            [image({"path": "art/ui/medal_1.svg", "size": [30, 36]}, raycast=False)], active=False),
    ])


def grid():
    rows = {"type": "LayoutGroup", "kind": "Grid", "cellSize": list(CELL), "spacing": [SPACING, SPACING],
            "constraint": "FixedColumnCount", "constraintCount": COLUMNS, "childAlignment": "UpperCenter",
            "paddingTop": 6, "paddingBottom": 6, "fitContent": True}
    # Between the notices (bottom 258 px above the centre) and the OK button.
    return obj("Scroll", rect((0, -10), SCROLL), [
        image(color="#FFFFFF00"),
        {"type": "ScrollRect", "content": POP + "/AnimationHolder/Scroll/Content#RectTransform",
         "horizontal": False, "vertical": True, "movementType": "Elastic"},
    ], [obj("Content", rect((0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)), [rows])])


def viewer():
    base = POP + "/Viewer/Panel"
    panel = obj("Panel", rect((0, -10), (528, 820)), [image("art/ui/panel_large.svg")], [
        ribbon("我的照片"),
        obj("CloseButton", rect((236, 376), (80, 84)),
            [image("art/ui/btn_close.svg"), button(call(MENU, "Play_ButtonClick"), call(GALLERY, "CloseViewer"))]),
        label("Info", "", 26, (0, 306), (440, 40), color=INK_SOFT),
        obj("Photo", rect((0, 40), VIEW_BOX), [{"type": "RawImage", "raycastTarget": False}]),
        pill("ShareButton", "btn_pill_lilac.svg", "分享", LILAC_DARK, (0, -262), (176, 80), call(GALLERY, "ShareShown")),
        pill("DeleteButton", "btn_pill_pink.svg", "删除", PINK_DARK, (-128, -346), (198, 90), call(GALLERY, "DeleteShown")),
        pill("SaveButton", "btn_pill_wide_mint.svg", "保存到相册", MINT_DARK, (96, -346), (262, 92),
             call(GALLERY, "SaveShown")),
    ])
    return obj("Viewer", stretch(), [], [obj("Dim", stretch(), [image(color=DIM)]), panel], active=False), base


def popup():
    close = call(GALLERY, "Close")
    body = obj("Body", stretch(), [image("art/ui/panel_large.svg")], [
        ribbon("我的相册"),
        obj("CloseButton", rect((236, 376), (80, 84)), [image("art/ui/btn_close.svg"), button(call(MENU, "Play_ButtonClick"), close)]),
        label("Count", "0 / 100", 26, (0, 316), (300, 36), color=INK_SOFT),
        label("FullNotice", "相册满了! 删掉几张照片, 新照片才能保存哦.", 22, (0, 284), (440, 28), color=RED_DARK,
              min_size=12),
        label("EmptyNotice", "还没有照片哦!\n去拍照参加比赛吧, 每张参赛照片都会保存在这里.", 26, (0, 40), (420, 160),
              color=INK_SOFT),
    ])
    body["children"][3]["active"] = False
    body["children"][4]["active"] = False
    ok = pill("ButtonOk", "btn_pill_yellow.svg", "好的", GOLD_DARK, (0, -334), (210, 96), close)
    holder = obj("AnimationHolder", rect((0, -10), (528, 820)), children=[
        body, grid(), ok, obj("Templates", stretch(), active=False, children=[cell_template()])])
    view, view_base = viewer()
    medals = [{"path": "art/ui/medal_%d.svg" % k, "size": [30, 36]} for k in (1, 2, 3)]
    gallery = {
        "type": "PopUpGallery",
        "content": POP + "/AnimationHolder/Scroll/Content",
        "cellTemplate": POP + "/AnimationHolder/Templates/Cell",
        "countText": POP + "/AnimationHolder/Body/Count#Text",
        "emptyNotice": POP + "/AnimationHolder/Body/EmptyNotice",
        "fullNotice": POP + "/AnimationHolder/Body/FullNotice",
        "viewer": POP + "/Viewer",
        "viewerPhoto": view_base + "/Photo#RawImage",
        "viewerInfo": view_base + "/Info#Text",
        "shareButton": view_base + "/ShareButton",
        "placeBadges": medals,
        "thumbnailSize": list(WINDOW),
        "viewerBox": list(VIEW_BOX),
    }
    return obj("PopUpGallery", stretch(), [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "Animator", "controller": "animations/popup_slide.json"},
        {"type": "Menu"},
        gallery,
    ], [obj("Dim", stretch(), [image(color=DIM)]), holder, view], active=False)


def gallery_button():
    return obj("GalleryButton", rect((229, 191), (92, 96)),
               [image("art/ui/btn_gallery.svg"), button(call(MENU, "Play_ButtonClick"), call(GALLERY, "Open"))])


def child(parent, name):
    for c in parent.get("children", []):
        if c.get("name") == name:
            return c
    raise SystemExit("HomeScene.json: no object %r under %r" % (name, parent.get("name")))


def put(parent, node, index=None, after=None):
    children = parent.setdefault("children", [])
    children[:] = [c for c in children if c.get("name") != node["name"]]
    if after is not None:
        index = [c.get("name") for c in children].index(after) + 1
    children.insert(len(children) if index is None else index, node)


def main():
    with open(PATH, encoding="utf-8") as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o.get("name") == "Canvas")
    put(child(canvas, "PopUps"), popup(), index=0)
    put(child(canvas, "HomeScene"), gallery_button(), after="CalendarButton")
    with open(PATH, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
