#!/usr/bin/env python3
"""Writes the rewards' and the ads service's scene data.

- The home scene's gift pop-up "PopUps/PopUpGift" and calendar panel
  "PopUps/PopUpSignIn" (put into PopUps before PopUpEnterYourName, so that the
  first-run name prompt stays on top), the DailyCoinsReward on "Canvas", the
  calendar button's Show, and the settings panel's channel buttons (ADEvent on
  the settings button, AdShowIcon on the advert icon).
- The loader's AdsManager and the two advert canvases.

Only these objects and fields are written; everything else in the scenes is
left exactly as it is. Run from the repository root:

    python3 tools/rewards/scenes.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

INK = "#5B3A4B"
INK_SOFT = "#8A6275"
WHITE = "#FFFFFF"
PINK_DARK = "#E2558B"
MINT_DARK = "#36B38F"
GOLD_DARK = "#D98E12"
DIM = "#5B3A4B8C"

MENU = "@Canvas#MenuManager"
CLICK = {"target": MENU, "method": "Play_ButtonClick"}


# ---- building blocks -----------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=None):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor is not None:
        r = {"anchorMin": list(anchor), "anchorMax": list(anchor), **r}
    return r


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = r
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=INK, bold=False, outline=None, align="MiddleCenter", fit=True):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    if outline:
        c.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    if fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(10, size // 2), "resizeTextMaxSize": size})
    return c


def button(calls, transition="Scale"):
    return {"type": "Button", "transition": transition, "onClick": list(calls)}


def label(name, value, size, pos, box, **kw):
    return obj(name, rect(pos, box), [text(value, size, **kw)])


def ribbon(title, sprite, outline, pos, size=(380, 112)):
    # Text box of the ribbon art: 228 x 60 around (210, 54) of 420 x 124.
    k = size[0] / 420.0
    return obj("Header", rect(pos, size), [image(sprite)],
               [label("Text", title, 34, (0, round(8 * k, 1)), (round(228 * k), round(60 * k)),
                      color=WHITE, bold=True, outline=outline)])


def popup_root(name, body_size, body_children, extra_components=()):
    """A scene pop-up in the shell's style: dim, then AnimationHolder/Body."""
    return obj(name, STRETCH,
               [{"type": "CanvasGroup"}, {"type": "Animator", "controller": "animations/popup.json"},
                {"type": "Menu"}, *extra_components],
               [obj("Dim", STRETCH, [image(color=DIM, raycast=True)]),
                obj("AnimationHolder", rect((0, 0), body_size),
                    children=[obj("Body", STRETCH, [image("art/ui/panel_medium.svg")], body_children)])],
               active=False)


# ---- the gift pop-up -------------------------------------------------------

GIFT_BOX = (160, 204)
GIFTS = [("GiftPink", "pink", (-96, 46)), ("GiftMint", "mint", (96, 46)), ("GiftLilac", "lilac", (0, -154))]


def gift_box(name, colour, pos):
    base = f"@Canvas/PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder/{name}"
    sparkles = {
        "type": "ParticleSystem", "playOnAwake": True, "count": 22, "lifetime": 0.8, "speed": 360,
        "startSize": 34, "startRadius": 30, "gravity": [0, -380], "startColor": "#FFE98A", "endColor": "#FF7BAC00",
    }
    return obj(name, rect(pos, GIFT_BOX),
               # The box takes the tap over its whole picture; the pictures show it shut or open.
               [image(color="#FFFFFF00", raycast=True),
                button([CLICK,
                        {"target": base + "/Closed", "method": "SetActive", "arg": False},
                        {"target": base + "/Open", "method": "SetActive", "arg": True}])],
               [obj("Closed", STRETCH, [image(f"art/ui/gift_{colour}_closed.svg")]),
                obj("Open", STRETCH, [image(f"art/ui/gift_{colour}_open.svg")],
                    [obj("Sparkles", rect((0, 30), (10, 10)), [sparkles])], active=False)])


def gift_popup():
    body = [
        ribbon("每日礼物", "art/ui/title_ribbon_pink.svg", PINK_DARK, (0, 292), (360, 106)),
        obj("Content", rect((0, 196), (420, 64)),
            children=[obj("Text", STRETCH, [text("选一个礼物盒吧!", 32, bold=True)])]),
        obj("GiftsHolder", STRETCH, children=[gift_box(*g) for g in GIFTS]),
    ]
    return popup_root("PopUpGift", (500, 640), body)


# ---- the sign-in calendar ------------------------------------------------

TILE = (132, 156)
TILE7 = (432, 156)
PANEL = (528, 820)
PANEL_PATH = "@Canvas/PopUps/PopUpSignIn"


def day_tile(name, size, art, icon, icon_size):
    """A day tile template; `art` is "day" or "day7" (the file prefix).
    The middle row shows the day's coins: the coin picture and "+n"."""
    w, h = size
    base = f"{PANEL_PATH}/GroupView/Templates/{name}"
    top = h / 2
    item = {
        "type": "SignInItem",
        "ItemBg": base + "/Bg#Image",
        "ItemNowBg": base + "/NowBg",
        "ItemIcon": base + "/Icon#Image",
        "ItemTigGroup": base + "/Tig",
        "ItemTigText": base + "/Tig/Text#Text",
        "ItemTextGroup": base + "/TextGroup",
        "ItemText": base + "/TextGroup/Text#Text",
        "ItemComGroup": base + "/Com",
        "ItemComIcon": base + "/Com#Image",
        "ItemNumText": base + "/Num#Text",
        "ItemRewardText": base + "/Reward#Text",
    }
    iw, ih = icon_size
    row_y = top - 83  # on the art's soft band, between the day band (y 8..40 from the top) and the hint (y 108..148)
    reward_w = 64 if w < 200 else 120
    gap = 4
    span = iw + gap + reward_w
    return obj(name, rect((0, 0), size),
               [image(color="#FFFFFF00", raycast=True), button([CLICK]), item],
               [obj("Bg", STRETCH, [image(f"art/ui/{art}_tile_normal.svg")]),
                obj("NowBg", STRETCH, [image(f"art/ui/{art}_tile_today.svg")], active=False),
                obj("TextGroup", rect((0, top - 24), (w - 16, 32)),
                    children=[label("Text", "第1天", 22, (0, 0), (w - 24, 30), color=WHITE, bold=True,
                                    outline=INK_SOFT)]),
                obj("Icon", rect((-span / 2 + iw / 2, row_y), (iw, ih)), [image(icon)]),
                obj("Reward", rect((span / 2 - reward_w / 2, row_y), (reward_w, 40)),
                    [text("+0", 30 if w < 200 else 38, color=GOLD_DARK, bold=True, outline=WHITE,
                          align="MiddleLeft")]),
                obj("Tig", rect((0, top - 128), (116, 40)), [image("art/ui/day_hint_plate.svg")],
                    [label("Text", "点击签到", 20, (0, 2), (104, 30), color=WHITE, bold=True, outline=PINK_DARK)],
                    active=False),
                obj("Num", rect((w / 2 - 18, top - 18), (28, 28)), [text("", 18, color=INK, bold=True)]),
                obj("Com", STRETCH, [image(f"art/ui/{art}_signed_overlay.svg")], active=False)])


# Coins for signing each day: growing through the week, the seventh the most.
DAY_COINS = [20, 30, 40, 50, 60, 80, 200]


def calendar_panel():
    w, h = PANEL
    top = h / 2
    hide = {"target": PANEL_PATH + "#SignViewInfo", "method": "Hide"}
    grid_six = {"type": "LayoutGroup", "kind": "Grid", "cellSize": list(TILE), "spacing": [18, 18],
                "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}
    grid_final = {"type": "LayoutGroup", "kind": "Grid", "cellSize": list(TILE7), "constraint": "FixedColumnCount",
                  "constraintCount": 1, "childAlignment": "MiddleCenter"}
    group_view = obj("GroupView", rect((0, -12), PANEL), [{"type": "CanvasGroup"}, image("art/ui/panel_large.svg")], [
        ribbon("七日签到", "art/ui/title_ribbon_pink.svg", PINK_DARK, (0, top + 2)),
        obj("ButtonClose", rect((w / 2 - 30, top - 30), (72, 76)), [image("art/ui/btn_close.svg", raycast=True), button([CLICK, hide])]),
        label("Hint", "每天签到一次, 错过的日子可以补签哦!", 24, (0, top - 108), (440, 40), color=INK_SOFT),
        obj("TopSixGroup", rect((0, top - 140 - 165), (432, 330)), [grid_six]),
        obj("FinalGroup", rect((0, top - 140 - 330 - 18 - 78), TILE7), [grid_final]),
        # The balance inside the panel, so that a day's coins are seen counting in.
        obj("CoinPlate", rect((-118, -top + 90), (220, 68)),
            [image("art/ui/coin_plate.svg"), {"type": "CurrencyHolder", "text": PANEL_PATH + "/GroupView/CoinPlate/Text#Text"}],
            [obj("Text", rect((25, 3), (136, 50)), [text("0", 32, bold=True)])]),
        obj("ButtonOk", rect((122, -top + 86), (210, 95)), [image("art/ui/btn_pill_yellow.svg", raycast=True), button([CLICK, hide])],
            [label("Text", "好的", 34, (0, 5.7), (168, 53), color=WHITE, bold=True, outline=GOLD_DARK)]),
        obj("Templates", rect((0, 0), (0, 0)), children=[
            day_tile("DayTile", TILE, "day", "art/ui/coin.svg", (40, 43)),
            day_tile("Day7Tile", TILE7, "day7", "art/ui/coins_pile.svg", (84, 70)),
        ], active=False),
    ], active=False)
    view = {
        "type": "SignViewInfo",
        "GroupView": PANEL_PATH + "/GroupView",
        "MaskBg": PANEL_PATH + "/MaskBg#Image",
        "TopSixGroup": PANEL_PATH + "/GroupView/TopSixGroup",
        "FinalGroup": PANEL_PATH + "/GroupView/FinalGroup",
        "TopSixItem": PANEL_PATH + "/GroupView/Templates/DayTile#SignInItem",
        "FinalItem": PANEL_PATH + "/GroupView/Templates/Day7Tile#SignInItem",
        "dayCoins": DAY_COINS,
        "m_Action": {"listeners": [PANEL_PATH + "#SetSignIn"]},
    }
    return obj("PopUpSignIn", STRETCH, [view, {"type": "SetSignIn"}],
               [obj("MaskBg", STRETCH, [image(color="#00000000", raycast=True)], active=False), group_view])


# ---- the advert canvases -------------------------------------------------

def ad_canvas():
    p = "@ADCanvasInfo/Panel"
    card = obj("Card", rect((0, 0), (480, 460)), [image("art/ui/panel_dialog.svg")], [
        ribbon("", "art/ui/title_ribbon.svg", GOLD_DARK, (0, 214)),
        obj("Picture", rect((0, 104), (96, 96)), [image("art/ui/ad_icon.svg")]),
        label("Desc", "", 26, (0, 8), (400, 76)),
        label("Source", "广告", 20, (0, -52), (400, 30), color=INK_SOFT),
        obj("ClickButton", rect((0, -142), (300, 105)),
            [image("art/ui/btn_pill_wide_mint.svg", raycast=True), button([{"target": "@ADCanvasInfo#ADCanvasInfo", "method": "AdClicked"}])],
            [label("Text", "查看详情", 32, (0, 6), (244, 60), color=WHITE, bold=True, outline=MINT_DARK)]),
        obj("CloseButton", rect((212, 200), (72, 76)),
            [image("art/ui/btn_close.svg", raycast=True), button([{"target": "@ADCanvasInfo#ADCanvasInfo", "method": "closeNative"}])]),
    ])
    return {
        "// about": "Native advert canvas (persistent): the host's advert texts on a card; pictures are not downloaded. Written by tools/rewards/scenes.py.",
        "name": "ADCanvasInfo",
        "rect": {"sizeDelta": [576, 1024]},
        "components": [
            {"type": "Canvas", "sortingOrder": 20000},
            {"type": "ADCanvasInfo", "panel": p, "titleText": p + "/Card/Header/Text#Text",
             "descText": p + "/Card/Desc#Text", "sourceText": p + "/Card/Source#Text",
             "clickText": p + "/Card/ClickButton/Text#Text", "closeButton": p + "/Card/CloseButton"},
        ],
        "children": [obj("Panel", STRETCH, [], [
            obj("Dim", STRETCH, [image(color=DIM, raycast=True),
                                 button([{"target": "@ADCanvasInfo#ADCanvasInfo", "method": "BackgroundClicked"}], "None")]),
            card], active=False)],
    }


def ad_icon_canvas():
    return {
        "// about": "Icon advert canvas (persistent): a small advert icon the host places, shows and hides. Written by tools/rewards/scenes.py.",
        "name": "ADCanvasIconInfo",
        "rect": {"sizeDelta": [576, 1024]},
        "components": [
            {"type": "Canvas", "sortingOrder": 19000},
            {"type": "ADCanvasIconInfo", "icon": "@ADCanvasIconInfo/Icon", "titleText": "@ADCanvasIconInfo/Icon/Title#Text"},
        ],
        "children": [obj("Icon", {"anchorMin": [1, 0.62], "anchorMax": [1, 0.62], "pivot": [1, 0.5],
                                  "anchoredPosition": [-24, 0], "sizeDelta": [112, 140]},
                         [button([{"target": "@ADCanvasIconInfo#ADCanvasIconInfo", "method": "IconClicked"}])],
                         [obj("Picture", rect((0, 20), (96, 96)), [image("art/ui/ad_icon.svg", raycast=True)]),
                          label("Title", "", 18, (0, -50), (112, 32), color=WHITE, bold=True, outline=INK_SOFT)],
                         active=False)],
    }


# ---- writing -------------------------------------------------------------

def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def child(node, name):
    for c in node.get("children", []):
        if c.get("name") == name:
            return c
    raise SystemExit(f"no child {name!r} under {node.get('name')!r}")


def put_before(children, new, before):
    """Replaces the object named like `new`, or inserts it before `before`."""
    names = [c.get("name") for c in children]
    if new["name"] in names:
        children[names.index(new["name"])] = new
    else:
        children.insert(names.index(before), new)


def ensure_component(node, component):
    comps = node.setdefault("components", [])
    for i, c in enumerate(comps):
        if c["type"] == component["type"]:
            comps[i] = component
            return
    comps.append(component)


def ensure_call(button_component, call):
    calls = button_component.setdefault("onClick", [])
    if call not in calls:
        calls.append(call)


def button_of(node):
    return next(c for c in node["components"] if c["type"] == "Button")


def home_scene():
    path = os.path.join(ASSETS, "scenes", "HomeScene.json")
    scene = load(path)
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    ensure_component(canvas, {"type": "DailyCoinsReward", "firstStartReward": 500,
                              "possibleRewards": [50, 100, 150, 200, 250, 300]})
    popups = child(canvas, "PopUps")["children"]
    put_before(popups, gift_popup(), "PopUpEnterYourName")
    put_before(popups, calendar_panel(), "PopUpEnterYourName")

    home = child(canvas, "HomeScene")
    ensure_call(button_of(child(home, "CalendarButton")), {"target": PANEL_PATH + "#SignViewInfo", "method": "Show"})

    settings_button = child(home, "SettingsButton")
    body = "@Canvas/PopUps/PopUpSettings/AnimationHolder/Body"
    # Asked when the home scene starts, so that the answer is in before the panel first opens.
    ensure_component(settings_button, {"type": "ADEvent", "Email": body + "/Email", "MoreGame": body + "/MoreGame",
                                       "YsclBtn": body + "/YsclBtn"})
    settings_body = child(child(child(child(canvas, "PopUps"), "PopUpSettings"), "AnimationHolder"), "Body")
    ad_event = "@Canvas/HomeScene/SettingsButton#ADEvent"
    for name, method in (("MoreGame", "More"), ("YsclBtn", "yinsi")):
        b = button_of(child(settings_body, name))
        ensure_call(b, CLICK)
        ensure_call(b, {"target": ad_event, "method": method})
    # The mail address is one long word: shrink it onto one line rather than
    # wrap it below the line's box.
    mail_label = next(c for c in child(child(settings_body, "Email"), "Text")["components"] if c["type"] == "Text")
    mail_label["horizontalOverflow"] = "Overflow"
    icon = child(settings_body, "AdIcon")
    # Shown in the data: AdShowIcon hides it when the panel first opens unless the channel allows icons.
    icon["active"] = True
    ensure_component(icon, {"type": "AdShowIcon"})
    save(path, scene)


def loader_scene():
    path = os.path.join(ASSETS, "scenes", "Loader.json")
    scene = load(path)
    roots = scene["objects"]
    # Written into the scene itself rather than as prefabs: test builds link
    # the loader scene into folders with prefab sets of their own.
    wanted = [{"name": "AdsManager", "components": [{"type": "AdsManager"}]}, ad_canvas(), ad_icon_canvas()]
    names = [r.get("name") for r in roots]
    for w in wanted:
        if w["name"] in names:
            roots[names.index(w["name"])] = w
        else:
            roots.append(w)
    save(path, scene)


def main():
    home_scene()
    loader_scene()


if __name__ == "__main__":
    main()
