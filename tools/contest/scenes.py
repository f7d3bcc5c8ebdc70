#!/usr/bin/env python3
"""Writes the contest scene and the leaderboard pop-up.

    python3 tools/contest/scenes.py [--no-home]

assets/scenes/Contest.json, assets/prefabs/PopUpLeaderboard.json and (unless --no-home)
the same leaderboard and the button that opens it in assets/scenes/HomeScene.json, so
that the two copies stay alike. Layout in
canvas pixels (576 x 1024, anchored positions from the centre of the parent,
y up). Sizes of the art are those of docs/art.md, scaled where noted.
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from scenekit import rect, stretch, obj, image, call, button  # noqa: E402

INK = "#5B3A4B"
INK2 = "#8A6275"
PINK_DARK = "#E2558B"
GOLD_DARK = "#D98E12"
WHITE = "#FFFFFF"
MENU = "@Canvas#MenuManager"


# ---- building blocks ----------------------------------------------------------


def sized(path, w, h):
    return {"path": path, "size": [w, h]}


def text(value, size, color=INK, outline=None, align="MiddleCenter", bold=True, min_size=None):
    # Not truncated: the best fit then shrinks a label onto one line instead of
    # cutting its second line off.
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "resizeTextForBestFit": True, "verticalOverflow": "Overflow",
         "resizeTextMinSize": min_size or max(10, size // 2), "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = "Bold"
    if outline:
        t.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    return t


def write(relative, data):
    path = os.path.join(ROOT, "assets", relative)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


# ---- the leaderboard pop-up -------------------------------------------------------

ROW_W, ROW_H = 456, 80


def row(name, sprite, place_color, name_color, points_color, extra=()):
    """A row of art/ui row_*.svg: the place in the left disc (centre 42, 38), the
    name at x 84..300 and the points at x 346..436 (beside the star at 330)."""
    def at(x, y):  # art pixels (top left origin) to the row's centre origin
        return x - ROW_W / 2, ROW_H / 2 - y
    return obj(name, rect((0, 0), (ROW_W, ROW_H)), [image("art/ui/" + sprite)], [
        obj("Medal", rect(at(42, 30), (52, 62)), [image(sized("art/ui/medal_1.svg", 52, 62), raycast=False)],
            active=False),
        obj("Place", rect(at(42, 38), (48, 44)), [text("1", 26, place_color, min_size=14)]),
        # One line: a long name (sixteen wide characters) shrinks to the box's
        # width instead of wrapping into two small lines.
        obj("Name", rect(at(192, 38), (216, 48)),
            [dict(text("", 28, name_color, align="MiddleLeft", min_size=12), horizontalOverflow="Overflow")]),
        obj("Points", rect(at(393, 38), (86, 44)), [text("0", 26, points_color, min_size=13)]),
        *extra,
    ])


def scroll_arrow(board, name, sprite, x, down_method, up_method):
    return obj(name, rect((x, -338), (68, 72)), [
        image("art/ui/" + sprite),
        {"type": "Button", "transition": "Scale"},
        {"type": "EventTrigger",
         "onPointerDown": [call(board + "#PopUpLeaderboard", down_method)],
         "onPointerUp": [call(board + "#PopUpLeaderboard", up_method)]},
    ])


def leaderboard_object(board):
    """The pop-up; `board` is the reference to its own root ("@PopUpLeaderboard" in
    the prefab, its scene path when written into a scene)."""
    close = call(board + "#PopUpCloser", "Close")
    heads = [("名次", -186), ("玩家", -70), ("积分", 170)]
    body = obj("Body", stretch(), [image("art/ui/panel_large.svg")], [
        obj("Header", rect((0, 392), (420, 124)), [image("art/ui/title_ribbon.svg", raycast=False)],
            [obj("Text", rect((0, 8), (228, 60)), [text("排行榜", 36, WHITE, outline=GOLD_DARK, min_size=18)])]),
        obj("Heads", rect((0, 300), (ROW_W, 36)), children=[
            obj(label, rect((x, 0), (110, 36)), [text(label, 22, INK2, min_size=12)]) for label, x in heads]),
        obj("CloseButton", rect((236, 376), (80, 84)), [image("art/ui/btn_close.svg"), button(close)]),
    ])
    scroll = obj("Scroll", rect((0, 6), (ROW_W + 16, 560)), [
        image(color="#FFFFFF00"),
        {"type": "ScrollRect", "content": board + "/AnimationHolder/Scroll/Content#RectTransform",
         "horizontal": False, "vertical": True, "movementType": "Elastic"},
    ], [
        obj("Content", rect((0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)),
            [{"type": "LayoutGroup", "kind": "Vertical", "spacing": [0, 8], "childAlignment": "UpperCenter",
              "paddingTop": 6, "paddingBottom": 6, "fitContent": True}]),
    ])
    ok = obj("ButtonOk", rect((0, -334), (210, 96)), [image("art/ui/btn_pill_yellow.svg"), button(close)],
             [obj("Text", rect((0, 6), (160, 54)), [text("好的", 34, WHITE, outline=GOLD_DARK, min_size=17)])])
    templates = obj("Templates", stretch(), active=False, children=[
        row("RowEven", "row_even.svg", PINK_DARK, INK, INK),
        row("RowOdd", "row_odd.svg", PINK_DARK, INK, INK),
        row("RowPlayer", "row_player.svg", "#B86A00", "#C2185B", "#B86A00"),
    ])
    holder = obj("AnimationHolder", rect((0, -10), (528, 820)), children=[
        body, scroll, ok,
        scroll_arrow(board, "ScrollUpButton", "btn_scroll_up.svg", -176, "ScrollUpPointerDown", "ScrollUpPointerUp"),
        scroll_arrow(board, "ScrollDownButton", "btn_scroll_down.svg", 176, "ScrollDownPointerDown",
                     "ScrollDownPointerUp"),
        templates,
    ])
    medals = [sized("art/ui/medal_%d.svg" % k, 52, 62) for k in (1, 2, 3)]
    pop = obj("PopUpLeaderboard", stretch(), [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "Animator", "controller": "animations/popup_slide.json"},
        {"type": "Menu"},
        {"type": "PopUpCloser"},
        {"type": "PopUpLeaderboard",
         "variant1": board + "/AnimationHolder/Templates/RowEven",
         "variant2": board + "/AnimationHolder/Templates/RowOdd",
         "playerVariant": board + "/AnimationHolder/Templates/RowPlayer",
         "medals": medals},
    ], [obj("Dim", stretch(), [image(color="#5B3A4B8C")]), holder], active=False)
    pop["// about"] = ("The leaderboard: rows built from the three templates under AnimationHolder/Templates, the held "
                       "arrows scroll the list. Starts hidden at alpha 0 (the opening animation fades it in). "
                       "Written by tools/contest/scenes.py.")
    return pop


def leaderboard():
    write("prefabs/PopUpLeaderboard.json", leaderboard_object("@PopUpLeaderboard"))


# ---- the contest scene ------------------------------------------------------------

FRAME_W, FRAME_H = 164, 324          # contest_frame.svg (180 x 356) at 0.911
PIC_X, PIC_Y = 184, -130             # the three pictures stand on the stage edge


def picture(n, x):
    s = FRAME_W / 180.0
    # Photo window x 10..170, y 10..294 and the lip's plate at y 323 (art pixels).
    photo_y = FRAME_H / 2 - (10 + 294) / 2 * s
    plate_y = FRAME_H / 2 - 323 * s
    path = "@Canvas/Contest/Pic%d" % n
    return obj("Pic%d" % n, rect((x, PIC_Y), (FRAME_W, FRAME_H)), children=[
        obj("Photo", rect((0, photo_y), (160 * s, 284 * s)), [{"type": "RawImage", "raycastTarget": False}]),
        obj("Frame", stretch(), [image("art/ui/contest_frame.svg", raycast=False)]),
        obj("LikesHolder", rect((0, plate_y), (150 * s, 50 * s)), [image("art/ui/likes_plate.svg", raycast=False)],
            [obj("Text", rect((18 * s, 3 * s), (92 * s, 42 * s)), [text("0", 26, INK, min_size=14)])]),
        obj("PlaceBadge", rect((0, 205), (150, 176)), [image(sized("art/ui/place_badge_1.svg", 150, 176),
                                                             raycast=False)], active=False),
        obj("PlaceText", rect((0, 214), (66, 40)), [text("", 22, WHITE, outline=INK, min_size=12)], active=False),
        obj("Sparkles", rect((0, 40), (10, 10)), [{
            "type": "ParticleSystem", "count": 28, "lifetime": 1.2, "lifetimeRandom": 0.4, "speed": 260,
            "speedRandom": 0.5, "spreadAngle": 360, "startRadius": 70, "startSize": 28, "startSizeRandom": 0.4,
            "endSize": 0.15, "growTime": 0.12, "startColor": "#FFE98A", "endColor": "#FFFFFF00",
            "gravity": [0, -160], "drag": 1.2, "spin": 180, "twinkle": 0.5}]),
    ]), path


def contest():
    pics = [picture(n, x) for n, x in ((1, -PIC_X), (2, 0), (3, PIC_X))]
    top = [
        obj("HomeButton", rect((-234, -60), (88, 92), anchor=((0.5, 1), (0.5, 1))),
            [image("art/ui/btn_home.svg"), button(call(MENU, "Play_ButtonClick"), call(MENU, "EscapeButton"))]),
        obj("CoinPlate", rect((160, -58), (220, 68), anchor=((0.5, 1), (0.5, 1))),
            [image("art/ui/coin_plate.svg", raycast=False),
             {"type": "CurrencyHolder", "text": "@Canvas/TopBar/CoinPlate/Text#Text"}],
            [obj("Text", rect((25, 3), (136, 50)), [text("0", 32, INK, min_size=16)])]),
    ]
    title = obj("Title", rect((0, 350), (400, 118)), [image("art/ui/title_ribbon_pink.svg", raycast=False)],
                [obj("Text", rect((0, 8), (228, 58)), [text("时尚大赛", 40, WHITE, outline=PINK_DARK, min_size=20)])])
    canvas = obj("Canvas", {"sizeDelta": [576, 1024]}, [
        {"type": "Canvas"},
        {"type": "MenuManager"},
        {"type": "ContestManager",
         "otherGirls": [sized("art/contestants/contestant_%02d.svg" % k, 195, 260) for k in range(6)],
         "pic1": pics[0][1] + "/Photo#RawImage",
         "pic2": pics[1][1] + "/Photo#RawImage",
         "pic3": pics[2][1] + "/Photo#RawImage",
         "animator": "@Canvas/Contest#Animator",
         "placeholderPicture": sized("art/contest/player_placeholder.svg", 146, 260),
         "placeBadges": [sized("art/ui/place_badge_%d.svg" % k, 150, 176) for k in (1, 2, 3)],
         "winnerFrame": sized("art/ui/contest_frame_winner.svg", FRAME_W, FRAME_H),
         "winnerSound": "@Canvas/Contest/Cheer#AudioSource"},
        # The leaderboard starts shown so that its rows are built from the ranking as it
        # stands before the vote; hidden again on the first frame, it climbs to the new
        # place after the contest.
        {"type": "SceneStartCalls",
         "onStart": [call("@Canvas/PopUps/PopUpLeaderboard", "SetActive", False)]},
    ], [
        obj("Background", stretch(), [image("art/backgrounds/contest_stage.svg", raycast=False)]),
        obj("TopBar", stretch(), children=top),
        title,
        obj("Contest", stretch(), [{"type": "Animator", "controller": "animations/contest.json"}],
            [p for p, _ in pics] + [obj("Cheer", rect((0, 0), (10, 10)), [
                {"type": "AudioSource", "clip": "audio/sfx/applause.wav", "playOnAwake": False, "volume": 0.9}])]),
        {"prefab": "prefabs/PopUps.json",
         # The result title ("你赢得了 2.名次") is one word too long for the ribbon at full
         # size; without truncation the best fit shrinks it onto one line.
         "overrides": {"PopUpMessage/AnimationHolder/Body/Header/Text#Text": {"verticalOverflow": "Overflow"}},
         "children": [{"prefab": "prefabs/PopUpLeaderboard.json", "active": True}]},
        {"prefab": "prefabs/LoadingMenu.json"},
        {"prefab": "prefabs/Transition.json"},
    ])
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "backgroundColor": "#6E4A7E"}]}
    write("scenes/Contest.json", {
        "// about": ("The contest: the player's photo (Pic2) between two drawn contestants, the vote counters, "
                     "the place rosettes, the coins and the leaderboard. Written by tools/contest/scenes.py."),
        "objects": [camera, canvas]})


# ---- the home scene's way to the leaderboard ----------------------------------------

def child(parent, name):
    for c in parent.get("children", []):
        if c.get("name") == name:
            return c
    raise SystemExit("HomeScene.json: no object %r under %r" % (name, parent.get("name")))


def put(parent, node, before=None):
    """Replaces the child of the same name, or inserts it (before `before` when given)."""
    children = parent.setdefault("children", [])
    for i, c in enumerate(children):
        if c.get("name") == node["name"]:
            children[i] = node
            return
    names = [c.get("name") for c in children]
    children.insert(names.index(before) if before in names else len(children), node)


def home(path=os.path.join(ROOT, "assets", "scenes", "HomeScene.json")):
    """Adds the leaderboard pop-up (written out, not as a prefab instance: the shell's
    scenario fixture shares this scene with its own prefab folder) and a button on the
    rug that opens it. Everything else in the scene is left as it is."""
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    board = "@Canvas/PopUps/PopUpLeaderboard"
    put(child(canvas, "PopUps"), leaderboard_object(board), before="PopUpEnterYourName")
    put(child(canvas, "HomeScene"), obj("LeaderboardButton", rect((0, -392), (300, 105)), [
        image("art/ui/btn_pill_wide_lilac.svg"),
        button(call(MENU, "Play_ButtonClick"), call(MENU, "ShowPopUpMenu", board)),
    ], [
        obj("Medal", rect((-96, 8), (52, 62)), [image(sized("art/ui/medal_1.svg", 52, 62), raycast=False)]),
        obj("Text", rect((24, 6), (170, 60)), [text("排行榜", 36, WHITE, outline="#8B6CE6", min_size=18)]),
    ]))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    import sys
    leaderboard()
    contest()
    if "--no-home" not in sys.argv:
        home()
