#!/usr/bin/env python3
"""Writes assets/scenes/MakeUpSalon.json, the make-up salon.

The scene is long but regular (nine category buttons, nine choice templates
that share their slot, lock marks and tools), so it is generated: change this
script and run it again.

    python3 tools/makeup/salon_scene.py

Screen: 576 x 1024, canvas origin in the middle. Tools keep their pictures'
natural size and are scaled down in their slots; their ray source sits at the
tool's tip (docs/chick.md, "Tools"), so it scales with the tool.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "MakeUpSalon.json")

INK = "#5B3A4B"
PINK_DARK = "#E2558B"
MANAGER = "@MakeUpManager#MakeUpManager"
MENU = "@Canvas#MenuManager"
SALON = "Canvas/MakeUpSalon"
CHICK = "chick_dressUp/grp_CHICK_CTRL"
MESH = CHICK + "/grp_chickMesh"


def rect(pos=(0, 0), size=(100, 100), amin=None, amax=None, pivot=None):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if amin:
        r["anchorMin"] = list(amin)
        r["anchorMax"] = list(amax or amin)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def obj(name, r=None, comps=None, children=None, active=True, scale=None, position=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(sprite=None, raycast=True, color=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=INK, outline=None, best=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
         "raycastTarget": False, "fontStyle": "Bold"}
    if outline:
        c.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    if best:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": best, "resizeTextMaxSize": size})
    return c


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(calls, interactable=True, transition="Scale"):
    return {"type": "Button", "transition": transition, "interactable": interactable, "onClick": calls}


# ---- choice templates ------------------------------------------------------------

# A slot is drawn at 130 px and shown at SLOT: the choice strip shows four
# slots and half of the fifth, so the strip reads as one that goes on.
SLOT = 116
K = SLOT / 130
SLOT_SPACING = 8


def k(v):
    return [round(c * K, 2) for c in v]


def lock_marks():
    coins = obj("LockedCoins", rect(size=(SLOT, SLOT)), [image("art/ui/LockedCoins.svg", False)],
                [obj("Text", rect(k((15, -37)), k((64, 32))), [text("0", 20, INK, best=12)])], active=False)
    video = obj("LockedVideo", rect(size=(SLOT, SLOT)), [image("art/ui/LockedVideo.svg", False)], active=False)
    return [video, coins]


def selected():
    return obj("Selected", rect(size=(SLOT, SLOT)), [image("art/ui/selection_mark.svg", False)], active=False)


def picture(name, sprite, pos, size, raycast=False):
    return obj(name, rect(k(pos), k(size)), [image(sprite, raycast)])


def tool(name, svg, size, tip, scale, pos, owner, layers=(), lashes=False):
    """A draggable tool at its natural size, scaled into the slot; the tip is
    the ray source and sits under the pointer while dragged."""
    children = [obj(layer, stretch(), [image(f"art/makeup/{pic}.svg", False)]) for layer, pic in layers]
    if not lashes:
        children.append(obj("raySource", rect(tip, (4, 4))))
    drag = {"type": "ItemDrag", "isDraggable": False, "backToStartPosition": True, "scaleWhenGrabbed": True,
            "scaleVector": [1, 1, 1], "offsetVector": [round(-tip[0] / 50, 3), round(-tip[1] / 50, 3)],
            "onEndDrag": [call(f"@{owner}#DraggableMakeUpChoice", "EndDrag")]}
    comps = [image(f"art/makeup/{svg}.svg"), drag]
    if lashes:
        drag["targets"] = [f"@{SALON}/FaceZones/EyesZone#BoxCollider2D"]
        comps += [{"type": "BoxCollider2D", "isTrigger": True, "size": [size[0] * 0.6, size[1] * 0.6]},
                  {"type": "Rigidbody2D", "bodyType": "Kinematic"}]
    o = obj(name, rect(k(pos), size), comps, children)
    o["scale"] = [round(scale * K, 4), round(scale * K, 4), 1]
    return o


def choice(name, children):
    path = f"Canvas/Templates/{name}"
    root = obj(name, rect(size=(SLOT, SLOT)),
               [image("art/ui/choice_slot.svg"),
                # Taps reach the handlers through DraggableMakeUpChoice, once.
                button([], interactable=False, transition="None"),
                {"type": "DraggableMakeUpChoice"}],
               children(path))
    return root


def templates():
    case = lambda kind: picture("Case", f"art/makeup/{kind}_icon_case.svg", (-18, -14), (84, 84))
    tint = lambda kind: picture("Icon", f"art/makeup/{kind}_icon_tint.svg", (-18, -14), (84, 84))
    t = []
    t.append(choice("EyeShadowChoice", lambda p: [
        case("eyeshadow"), selected(), tint("eyeshadow"),
        tool("Brush", "tool_eyeshadow_brush", (150, 150), (-53, 53), 0.55, (24, 22), p,
             [("Color", "tool_eyeshadow_brush_color")])] + lock_marks()))
    t.append(choice("LipstickChoice", lambda p: [
        tool("LipstickBody", "tool_lipstick", (96, 180), (-10, 80), 0.62, (0, -2), p,
             [("Color", "tool_lipstick_color"), ("Shine", "tool_lipstick_shine")]),
        selected()] + lock_marks()))
    t.append(choice("BlushChoice", lambda p: [
        case("blush"), selected(), tint("blush"),
        tool("Brush", "tool_blush_brush", (170, 170), (-51, 51), 0.5, (26, 24), p,
             [("Color", "tool_blush_brush_color")])] + lock_marks()))
    t.append(choice("EyeLinerChoice", lambda p: [
        picture("Icon", "art/makeup/eyeliner_icon_tint.svg", (-18, -14), (84, 84)), selected(),
        tool("Brush", "tool_eyeliner", (150, 150), (-63, 63), 0.55, (24, 22), p,
             [("Color", "tool_eyeliner_color")])] + lock_marks()))
    t.append(choice("EyebrowChoice", lambda p: [
        tool("Icon", "eyebrows_00_natural", (110, 110), (0, 0), 0.9, (0, 0), p), selected()] + lock_marks()))
    t.append(choice("EyeLashChoice", lambda p: [
        tool("Icon", "eyelashes_00_natural", (110, 110), (0, 0), 0.9, (0, 0), p, lashes=True), selected()]
        + lock_marks()))
    t.append(choice("EyeColorChoice", lambda p: [
        picture("Icon", "art/makeup/eyecolor_00_brown.svg", (0, 0), (100, 100)), selected()] + lock_marks()))
    t.append(choice("FacePaintChoice", lambda p: [
        picture("Icon", "art/makeup/facepaint_00_hearts.svg", (-16, -12), (84, 84)), selected(),
        tool("Brush", "tool_facepaint_brush", (160, 160), (-64, 64), 0.5, (26, 24), p,
             [("Color", "tool_facepaint_brush_color")])] + lock_marks()))
    t.append(choice("LipGlossChoice", lambda p: [
        tool("Icon", "tool_lipgloss", (150, 150), (-55, 55), 0.72, (0, 0), p), selected()]))
    remover = obj("MakeUpRemover", rect(size=(SLOT, SLOT)),
                  [image("art/ui/choice_slot.svg"), button([])],
                  [tool("Icon", "tool_remover", (130, 130), (0, 0), 0.7, (0, 0), "Canvas/Templates/MakeUpRemover")])
    # The remover has no DraggableMakeUpChoice: its button clicks by itself.
    remover["children"][0]["components"][1]["onEndDrag"] = []
    t.append(remover)
    return obj("Templates", stretch(), None, t, active=False)


# ---- salon UI ------------------------------------------------------------------------

CATEGORIES = [
    ("EyeShadowCategory", "cat_eyeshadow", "OpenEyeShadowsCategory", "眼影"),
    ("LipstickCategory", "cat_lipstick", "OpenLipsCategory", "口红"),
    ("BlushesCategory", "cat_blush", "OpenBlushesCategory", "腮红"),
    ("EyeLinerCategory", "cat_eyeliner", "OpenEyeLinersCategory", "眼线"),
    ("EyeBrowscategory", "cat_eyebrows", "OpenEyebrowsCategory", "眉毛"),
    ("EyeLashesCategory", "cat_eyelashes", "OpenEyeLashesCategory", "睫毛"),
    ("LipGlossCategory", "cat_lipgloss", "OpenLipGlossCategory", "唇彩"),
    ("EyeColorCategory", "cat_eyecolor", "OpenEyeColorCategory", "美瞳"),
    ("FacePaintCategory", "cat_facepaint", "OpenFacePaintCategory", "彩绘"),
]


def scroll_view(name, path, y, height, item_height, spacing):
    content = obj("Content", rect((0, 0), (0, item_height), (0, 0.5), (0, 0.5), (0, 0.5)),
                  [{"type": "LayoutGroup", "kind": "Horizontal", "spacing": [spacing, 0], "paddingLeft": 10,
                    "paddingRight": 10, "childAlignment": "MiddleLeft", "fitContent": True}])
    viewport = obj("Viewport", stretch(), [image(None, True, [1, 1, 1, 0])], [content])
    view = obj(name, rect((0, y), (-12, height), (0, 0), (1, 0)),
               [{"type": "ScrollRect", "content": f"@{path}/Viewport/Content", "viewport": f"@{path}/Viewport",
                 "horizontal": True, "vertical": False, "movementType": "Elastic"}],
               [viewport])
    return view, content


def category_bar():
    path = f"{SALON}/ScrollHolder/CategoryScrollView"
    # Five tiles and half of the sixth show: the bar reads as one that goes on.
    view, content = scroll_view("CategoryScrollView", path, 84, 132, 128, 6)
    buttons = []
    for name, icon, method, label in CATEGORIES:
        buttons.append(obj(name, rect(size=(94, 124)),
                           [button([call(MANAGER, method)])],
                           # The ring hugs the tile's face and the label sits below both,
                           # so the highlight never eats into the label's glyphs.
                           [obj("Tile", rect((0, 10), (90, 94)), [image(f"art/ui/{icon}.svg")]),
                            obj("Label", rect((0, -55), (94, 26)),
                                [text(label, 20, "#FFFFFF", PINK_DARK)]),
                            obj("Selected", rect((0, 10), (94, 98)),
                                [image("art/ui/category_selected.svg", False)], active=False)]))
    content["children"] = buttons
    return view


def scroll_holder():
    path = f"{SALON}/ScrollHolder"
    sel_view, _ = scroll_view("SelectionScrollView", f"{path}/SelectionScrollView", 228, 144, SLOT, SLOT_SPACING)
    shelf = obj("Shelf", rect((0, 150), (0, 300), (0, 0), (1, 0)),
                [image(None, False, [1, 0.969, 0.918, 1])])
    band = obj("ListBand", rect((0, 228), (0, 150), (0, 0), (1, 0)),
               [image(None, False, [1, 0.89, 0.933, 1])])
    return obj("ScrollHolder", rect((0, 0), (0, 304), (0, 0), (1, 0), (0.5, 0)),
               [{"type": "CanvasGroup"}, {"type": "Animator", "controller": "animations/scroll_holder.json"}],
               [shelf, band, sel_view, category_bar()])


def top_bar():
    coin = obj("CoinPlate", rect((-70, -60), (210, 65), (0.5, 1)),
               [image("art/ui/coin_plate.svg", False),
                {"type": "CurrencyHolder", "text": f"@{SALON}/TopBar/CoinPlate/Text#Text"}],
               [obj("Text", rect((23, 3), (130, 48)), [text("0", 30, INK, best=14)]),
                obj("FreeCoinsButton", rect((118, 0), (52, 56)),
                    [image("art/ui/btn_free_coins_plus.svg"),
                     button([call(MENU, "Play_ButtonClick"), call(MENU, "WatchVideoForCoins")])])])
    home = obj("HomeButton", rect((54, -58), (84, 88), (0, 1)),
               [image("art/ui/btn_home.svg"),
                button([call(MENU, "Play_ButtonClick"), call(MENU, "LoadSceneWithComingTransition", "HomeScene")])])
    photo = obj("PhotoButton", rect((-150, -58), (112, 56), (1, 1)),
                [image("art/ui/btn_pill_lilac.svg"),
                 button([call(MANAGER, "NextClicked"), call(MENU, "Play_ButtonClick"),
                         call(MENU, "LoadSceneWithComingTransition", "ChoosePhotoshootingLocation")])],
                [obj("Label", rect((0, 3), (96, 34)), [text("去拍照", 22, "#FFFFFF", "#8B6CE6", best=12)])])
    nxt = obj("NextButton", rect((-56, -62), (100, 104), (1, 1)),
              [image("art/ui/btn_next.svg"),
               button([call(MANAGER, "NextClicked"), call(MENU, "Play_ButtonClick"),
                       call(MENU, "LoadSceneWithComingTransition", "HairSalon")])])
    # The stylist, as in the other salons: the menu checks the coins and
    # opens her scene, which leads back here.
    stylist = obj("StylistButton", rect((-56, -172), (84, 88), (1, 1)),
                  [image("art/ui/btn_stylist.svg"), button([call(MENU, "HireStylist")])])
    return obj("TopBar", stretch(), None, [home, coin, photo, nxt, stylist])


HINTS = [
    ("EyeShadows", "拖动刷子，在眼皮上来回涂抹"),
    ("Lips", "拖到小嘴上，来回涂抹"),
    ("EyeLiners", "沿着眼睛边缘画眼线"),
    ("EyeBrows", "拖到眉毛上，来回涂抹"),
    ("EyeLashes", "把睫毛拖到眼睛上"),
]


def tutorial():
    hints = [obj(name, rect((0, 348), (380, 76)), [image("art/ui/info_plate.svg", False)],
                 [obj("Text", rect((0, 3), (330, 50)), [text(words, 24, INK, best=14)])], active=False)
             for name, words in HINTS]
    return obj("MakeUpTutorial", stretch(), None, hints)


def face_zones():
    eyes = obj("EyesZone", rect((0, 28), (300, 150)),
               [{"type": "BoxCollider2D", "isTrigger": True, "size": [300, 150]},
                {"type": "TargetCondition_DragToPlace"}])
    return obj("FaceZones", stretch(), None, [eyes])


def undo_button():
    """Under the home button, over the mirror's frame: clear of the face, the
    tools and the lists. Greyed (and not interactable) until a stroke changed
    the look; the salon switches both."""
    greyed = obj("Greyed", stretch(), [image("art/ui/btn_undo_off.svg", False)])
    return obj("UndoButton", rect((54, -172), (84, 88), (0, 1)),
               [image("art/ui/btn_undo.svg"),
                button([call(MENU, "Play_ButtonClick"), call(MANAGER, "Undo")], interactable=False)],
               [greyed])


def canvas():
    salon = obj("MakeUpSalon", stretch(), None, [face_zones(), top_bar(), undo_button(), scroll_holder()])
    children = [
        obj("TopLimit", rect((0, 400), (10, 10))),
        salon,
        tutorial(),
        templates(),
        {"prefab": "prefabs/PopUps.json"},
        {"prefab": "prefabs/LoadingMenu.json"},
        {"prefab": "prefabs/Transition.json"},
    ]
    return obj("Canvas", {"sizeDelta": [576, 1024]}, [{"type": "Canvas"}, {"type": "MenuManager"}], children)


def manager():
    t = "Canvas/Templates"
    fields = {
        "type": "MakeUpManager",
        "dressesHolder": f"@{CHICK}/Dresses", "shirtsHolder": f"@{CHICK}/Shirts",
        "skinTex": "art/chick/face.png", "lipsMask": "art/chick/mask_lips.png",
        "lipsPattern": "art/chick/lips_pattern.png", "lipGlossTex": "art/chick/lip_gloss.png",
        "eyeShadowsMask": "art/chick/mask_eyeshadow.png", "eyeShadowPatternMask": "art/chick/mask_eyeshadow_place.png",
        "eyeShadowPattern": "art/chick/eyeshadow_pattern.png", "blushesMask": "art/chick/mask_blush.png",
        "eyeLinersMask": "art/chick/mask_eyeliner.png", "facePaintMask": "art/chick/mask_facepaint.png",
        "lipstickPallete": "catalogues/lipstickPallete.json", "eyeShadowsPallete": "catalogues/eyeShadowsPallete.json",
        "blushesPallete": "catalogues/blushesPallete.json", "eyeLinersPallete": "catalogues/eyeLinersPallete.json",
        "eyeLashesPallete": "catalogues/eyeLashesPallete.json", "facePaintPallete": "catalogues/facePaintPallete.json",
        "eyeBrowsPallete": "catalogues/eyeBrowsPallete.json", "eyeColorPallete": "catalogues/eyeColorPallete.json",
        "lipstickChoiceTemplate": f"@{t}/LipstickChoice", "lipGlossChoiceTemplate": f"@{t}/LipGlossChoice",
        "eyeShadowChoiceTemplate": f"@{t}/EyeShadowChoice", "blushChoiceTemplate": f"@{t}/BlushChoice",
        "eyeLinerChoiceTemplate": f"@{t}/EyeLinerChoice", "eyeLashChoiceTemplate": f"@{t}/EyeLashChoice",
        "facePaintChoiceTemplate": f"@{t}/FacePaintChoice", "eyebrowChoiceTemplate": f"@{t}/EyebrowChoice",
        "eyeColorChoice": f"@{t}/EyeColorChoice", "makeUpRemover": f"@{t}/MakeUpRemover",
        "eyesObject": f"@{MESH}/chickEYEs01", "eyebrowsObject": f"@{MESH}/chick_eyebrows",
        "smr": f"@{MESH}/chick_body01#SkinnedMeshRenderer", "collider": f"@{MESH}/chick_body01#MeshCollider",
        "undoButton": f"@{SALON}/UndoButton#Button",
    }
    return obj("MakeUpManager", None, [fields])


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "backgroundColor": "#FFE3EE"}]}
    # The world draws before every canvas, so the salon's room is a world sprite.
    background = obj("Background", None, [{"type": "SpriteRenderer", "sortingOrder": -10,
                                           "sprite": {"path": "art/backgrounds/makeup_salon.svg",
                                                      "size": [576, 1024]}}],
                     position=[0, 0, 200], scale=[0.9766, 0.9766, 1])
    # Upper body; behind the canvas plane (z 90) so the tools' rays (+z) reach the face.
    # The eyebrows sit a hair behind the body: where both answer a ray the body wins,
    # and the eyebrow opening switches the body's collider off.
    chick = {"prefab": "prefabs/Chick.json", "position": [0, -1.5, 95], "scale": [10, 10, 1],
             "overrides": {"grp_CHICK_CTRL/grp_chickMesh/chick_eyebrows": {"position": [0, 0, 0.0005]},
                           "grp_CHICK_CTRL/Hair": {"active": False}}}
    return {"// about": "The make-up salon; written by tools/makeup/salon_scene.py (edit that, not this).",
            "objects": [camera, background, chick, manager(), canvas()]}


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", OUT)
