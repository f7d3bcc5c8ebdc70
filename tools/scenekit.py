"""Building blocks for the scene-writing tools (tools/<subsystem>/scenes.py):
rectangles, objects and the common components in the scene data's JSON form.

Import it from a tool with

    sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
    from scenekit import rect, stretch, obj, image, call, button, text, label

The contest's writer and the newer tools use this module; the older salon,
photo and rewards writers keep variants of their own (other defaults and
fields), so their scenes stay as they are.
"""

INK = "#5B3A4B"


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"anchoredPosition": [round(v, 2) for v in pos], "sizeDelta": [round(v, 2) for v in size]}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), anchor=((0, 0), (1, 1)))


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls):
    return {"type": "Button", "transition": "Scale", "onClick": list(calls)}


def text(value, size, color=INK, outline=None, bold=True, min_size=None, align="MiddleCenter"):
    """A label that shrinks to fit rather than being cut off."""
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "resizeTextForBestFit": True, "verticalOverflow": "Overflow",
         "resizeTextMinSize": min_size or max(10, size // 2), "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = "Bold"
    if outline:
        t.update({"outline": True, "outlineColor": outline, "effectDistance": [2, -2]})
    return t


def label(name, value, size, pos, box, **kw):
    return obj(name, rect(pos, box), [text(value, size, **kw)])
