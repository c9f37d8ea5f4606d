#!/usr/bin/env python3
"""Writes the skeleton data assets of data/Skeleton (the doll, the city banner and the find-opponent screen)
and the drawings of the items' preview pictures in data/Render/PictureLooks.json.

Every wearable item is a skin named by folder and item ("Top/Top01") whose one attachment, in the folder's
slot, carries the same name. Each doll slot has a shape built from simple forms and each attachment a paint
(colours and pattern), so the drawn doll shows what it wears. Run from the repository root.
"""
import colorsys
import json
import os

ITEMS_PER_FOLDER = 24

# Slots back to front, each with its share of the doll's frame: x, y, width, height.
DOLL_SLOTS = [
    ("body", [0.30, 0.12, 0.40, 0.86]),
    ("head", [0.37, 0.02, 0.26, 0.18]),
    ("eyes", [0.41, 0.08, 0.18, 0.04]),
    ("socks", [0.36, 0.80, 0.28, 0.10]),
    ("shoes", [0.34, 0.90, 0.32, 0.10]),
    ("underwear_bot", [0.36, 0.46, 0.28, 0.10]),
    ("underwear_top", [0.36, 0.26, 0.28, 0.10]),
    ("pant", [0.34, 0.46, 0.32, 0.38]),
    ("skirt", [0.30, 0.46, 0.40, 0.22]),
    ("top", [0.30, 0.22, 0.40, 0.26]),
    ("dress", [0.28, 0.22, 0.44, 0.48]),
    ("necklace", [0.41, 0.20, 0.18, 0.05]),
    ("bag", [0.68, 0.40, 0.22, 0.20]),
    ("hair", [0.33, 0.00, 0.34, 0.28]),
    ("glass", [0.39, 0.07, 0.22, 0.06]),
    ("hat", [0.32, 0.00, 0.36, 0.09]),
]

FOLDER_SLOTS = {
    "Top": "top", "Pant": "pant", "Skirt": "skirt", "Dress": "dress", "Hair": "hair", "Hat": "hat",
    "Glass": "glass", "Shoes": "shoes", "Socks": "socks", "Bag": "bag", "Necklace": "necklace",
}

UNDERWEAR = {"Underware/TopUnder01": "underwear_top", "Underware/BotUnder01": "underwear_bot"}

HIT_EVENT = "hit"

# The doll's forms in shares of its whole frame (x of the width, y of the height; the frame is twice as high
# as wide). Each slot's parts are turned into shares of the slot's own area when written.
def mirrored(points):
    return [[round(1.0 - x, 4), y] for x, y in points]


def poly(points, ink="base"):
    return {"form": "polygon", "points": points, "ink": ink}


def form(kind, x0, y0, x1, y1, ink="base", roundness=None):
    part = {"form": kind, "frame": [x0, y0, x1, y1], "ink": ink}
    if roundness is not None:
        part["roundness"] = roundness
    return part


def pair(points, ink="base"):
    return [poly(points, ink), poly(mirrored(points), ink)]


def pair_form(kind, x0, y0, x1, y1, ink="base"):
    return [form(kind, x0, y0, x1, y1, ink), form(kind, round(1.0 - x1, 4), y0, round(1.0 - x0, 4), y1, ink)]


ARM = [[0.365, 0.235], [0.395, 0.25], [0.372, 0.36], [0.357, 0.47], [0.334, 0.47], [0.337, 0.36]]
LEG = [[0.385, 0.48], [0.497, 0.48], [0.49, 0.66], [0.476, 0.91], [0.444, 0.91], [0.42, 0.66]]
TORSO = [[0.385, 0.225], [0.615, 0.225], [0.635, 0.245], [0.60, 0.34], [0.585, 0.40], [0.62, 0.49], [0.38, 0.49],
         [0.415, 0.40], [0.40, 0.34], [0.365, 0.245]]

DOLL_SHAPES = {
    "body": [form("box", 0.47, 0.17, 0.53, 0.235)] + pair(ARM) + pair_form("ellipse", 0.325, 0.463, 0.367, 0.505)
            + pair(LEG) + pair_form("ellipse", 0.425, 0.895, 0.49, 0.93) + [poly(TORSO)],
    "head": [form("ellipse", 0.40, 0.045, 0.60, 0.185), form("ellipse", 0.478, 0.152, 0.522, 0.164, "accent")],
    "eyes": pair_form("ellipse", 0.442, 0.103, 0.474, 0.123),
    "socks": pair([[0.428, 0.80], [0.488, 0.80], [0.481, 0.915], [0.44, 0.915]]),
    "shoes": pair([[0.436, 0.896], [0.486, 0.896], [0.492, 0.936], [0.486, 0.957], [0.41, 0.957], [0.404, 0.94]]),
    "underwear_bot": [poly([[0.38, 0.465], [0.62, 0.465], [0.626, 0.50], [0.53, 0.547], [0.47, 0.547],
                            [0.374, 0.50]])],
    "underwear_top": pair_form("ellipse", 0.41, 0.268, 0.502, 0.322) + [form("box", 0.405, 0.30, 0.595, 0.324)],
    "pant": [poly([[0.374, 0.458], [0.626, 0.458], [0.632, 0.52], [0.605, 0.842], [0.515, 0.842], [0.50, 0.56],
                   [0.485, 0.842], [0.395, 0.842], [0.368, 0.52]]), form("box", 0.374, 0.458, 0.626, 0.478, "shade")],
    "skirt": [poly([[0.384, 0.455], [0.616, 0.455], [0.69, 0.665], [0.31, 0.665]]),
              form("box", 0.384, 0.455, 0.616, 0.476, "shade")],
    "top": [poly([[0.38, 0.222], [0.45, 0.222], [0.50, 0.255], [0.55, 0.222], [0.62, 0.222], [0.645, 0.245],
                  [0.672, 0.33], [0.632, 0.345], [0.612, 0.30], [0.60, 0.36], [0.626, 0.476], [0.374, 0.476],
                  [0.40, 0.36], [0.388, 0.30], [0.368, 0.345], [0.328, 0.33], [0.355, 0.245]])],
    "dress": [poly([[0.39, 0.222], [0.45, 0.222], [0.50, 0.262], [0.55, 0.222], [0.61, 0.222], [0.627, 0.25],
                    [0.60, 0.34], [0.586, 0.40], [0.72, 0.70], [0.28, 0.70], [0.414, 0.40], [0.40, 0.34],
                    [0.373, 0.25]]),
              poly([[0.414, 0.392], [0.586, 0.392], [0.589, 0.412], [0.411, 0.412]], "shade")],
    "necklace": [poly([[0.43, 0.212], [0.447, 0.212], [0.50, 0.238], [0.553, 0.212], [0.57, 0.212], [0.50, 0.25]]),
                 form("ellipse", 0.487, 0.236, 0.513, 0.252, "accent")],
    "bag": [poly([[0.70, 0.495], [0.72, 0.44], [0.85, 0.44], [0.87, 0.495], [0.845, 0.495], [0.83, 0.458],
                  [0.74, 0.458], [0.725, 0.495]], "shade"),
            form("roundBox", 0.69, 0.49, 0.88, 0.585, roundness=0.2),
            poly([[0.69, 0.49], [0.88, 0.49], [0.785, 0.535]], "accent")],
    "hair": [form("ellipse", 0.378, 0.01, 0.622, 0.092)]
            + pair([[0.381, 0.055], [0.418, 0.066], [0.405, 0.16], [0.40, 0.255], [0.352, 0.262], [0.366, 0.15]])
            + [poly([[0.40, 0.05], [0.60, 0.05], [0.59, 0.084], [0.50, 0.074], [0.418, 0.088]])],
    "glass": pair_form("ellipse", 0.428, 0.094, 0.492, 0.132)
             + [form("box", 0.49, 0.104, 0.51, 0.11, "shade")],
    "hat": [form("roundBox", 0.41, 0.0, 0.59, 0.062, roundness=0.3), form("ellipse", 0.34, 0.05, 0.66, 0.086),
            form("box", 0.41, 0.043, 0.59, 0.057, "accent")],
}


def local(part, area):
    """The part in shares of the slot's area."""
    ax, ay, aw, ah = area
    out = {"form": part["form"], "ink": part["ink"]}
    if "roundness" in part:
        out["roundness"] = part["roundness"]
    if part["form"] == "polygon":
        out["points"] = [[round((x - ax) / aw, 4), round((y - ay) / ah, 4)] for x, y in part["points"]]
    else:
        x0, y0, x1, y1 = part["frame"]
        out["box"] = [round((x0 - ax) / aw, 4), round((y0 - ay) / ah, 4), round((x1 - x0) / aw, 4),
                      round((y1 - y0) / ah, 4)]
    return out


def hex_color(r, g, b, a=None):
    text = "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))
    return text if a is None else text + "%02X" % round(a * 255)


def hsv(h, s, v, a=None):
    return hex_color(*colorsys.hsv_to_rgb(h % 1.0, s, v), a)


PATTERNS = ["solid", "stripes", "dots", "check", "bands", "gradient"]
HAIR_COLOURS = [(0.08, 0.55, 0.25), (0.07, 0.65, 0.45), (0.11, 0.55, 0.85), (0.03, 0.75, 0.6), (0.92, 0.45, 0.9),
                (0.6, 0.5, 0.75), (0.0, 0.0, 0.15), (0.1, 0.3, 0.7), (0.78, 0.4, 0.8), (0.05, 0.6, 0.35)]


def item_paint(folder, index):
    """A look of its own for every item: hues walk the circle by a step that does not repeat soon."""
    folder_no = list(FOLDER_SLOTS).index(folder)
    hue = (index * 0.382 + folder_no * 0.13) % 1.0
    if folder == "Hair":
        h, s, v = HAIR_COLOURS[(index - 1) % len(HAIR_COLOURS)]
        return {"base": hsv(h, s, v), "accent": hsv(h, s * 0.8, min(1.0, v + 0.15)),
                "pattern": "gradient" if index % 3 == 0 else "solid"}
    if folder == "Glass":
        return {"base": hsv(hue, 0.6, 0.35, 0.85), "accent": hsv(hue, 0.3, 0.9)}
    if folder in ("Shoes", "Hat", "Necklace", "Socks"):
        pattern = "stripes" if folder == "Socks" and index % 2 == 0 else "solid"
        return {"base": hsv(hue, 0.65, 0.7 + (index % 3) * 0.1), "accent": hsv(hue + 0.5, 0.45, 0.95),
                "pattern": pattern}
    pattern = PATTERNS[(index + folder_no) % len(PATTERNS)]
    return {"base": hsv(hue, 0.55 + (index % 4) * 0.1, 0.75 + (index % 3) * 0.1),
            "accent": hsv(hue + 0.45, 0.35, 0.97), "pattern": pattern}


BODY_PAINTS = {
    "Body/Body": {"base": "#F1C7A5", "accent": "#D88C7A"},
    "Body/Head": {"base": "#F1C7A5", "accent": "#C8505E"},
    "Eyes/Open": {"base": "#3A2630"},
    "Underware/TopUnder01": {"base": "#F7EEF0", "accent": "#E7B9C9", "pattern": "dots"},
    "Underware/BotUnder01": {"base": "#F7EEF0", "accent": "#E7B9C9", "pattern": "dots"},
}


def animation(duration, events=()):
    return {"duration": duration, "events": [{"name": name, "time": time} for name, time in events]}


def doll_animations():
    anims = {}
    for i, n in enumerate([1, 2, 3, 4, 6, 7, 9, 10, 11, 12]):
        length = 4.0 + (i % 4) * 0.5
        anims[f"Dance/Dance{n}"] = animation(length, [("beat", t / 2) for t in range(1, int(length * 2))])
    for name in ["Kick", "Punch"]:
        anims[f"Action/{name}"] = animation(1.2, [(HIT_EVENT, 0.5)])
    for name in ["Walk_Handhip", "Walk_Handup", "Walk_Normal", "Walk_Offshoulder2"]:
        anims[f"Fashion_Catwalk/{name}"] = animation(1.2, [("footstep", 0.3), ("footstep", 0.9)])
    poses = ["Gym_WeightLift", "pose_confident", "pose_confuse", "pose_cry", "pose_handclap", "pose_handheart",
             "pose_happy", "pose_hi", "pose_selfie", "pose_shy", "pose_waving", "pose_worry", "Room_Asleep"]
    for i, name in enumerate(poses):
        anims[f"Main_Menu_Wait_Anim/{name}"] = animation(2.0 + (i % 3) * 0.5)
    for name in ["Park_Run", "Park_Run2"]:
        anims[f"Main_Menu_Wait_Anim/{name}"] = animation(0.8, [("footstep", 0.2), ("footstep", 0.6)])
    anims["Gameplay/Idle"] = animation(2.0)
    anims["Gameplay/Lose"] = animation(2.5)
    anims["Gameplay/Switch_Outfit"] = animation(1.0)
    anims["Gameplay/Hit"] = animation(1.0)
    anims["Gameplay/Cry"] = animation(2.0, [("tears", 0.3)])
    for i, name in enumerate(["Kick", "Punch", "Slap", "Push", "HairPull"]):
        for side in "LR":
            anims[f"Attack/{name}_{side}"] = animation(1.4 + (i % 2) * 0.2, [(HIT_EVENT, 0.6)])
    anims["Eyes/Blink"] = animation(0.2)
    return anims


def frame_points(part):
    if part["form"] == "polygon":
        return part["points"]
    x0, y0, x1, y1 = part["frame"]
    return [[x0, y0], [x1, y1]]


def preview_look(slot, paint):
    """An item's preview picture: its slot's forms alone, in their own box, in the item's paint."""
    parts = DOLL_SHAPES[slot]
    points = [p for part in parts for p in frame_points(part)]
    x0, y0 = min(p[0] for p in points), min(p[1] for p in points)
    x1, y1 = max(p[0] for p in points), max(p[1] for p in points)
    box = [x0, y0, x1 - x0, y1 - y0]
    # The frame is twice as high as wide.
    return {"shape": {"parts": [local(p, box) for p in parts]}, "aspect": round((x1 - x0) / (2 * (y1 - y0)), 4),
            "paint": paint}


def picture_looks():
    looks = {}
    for folder, slot in FOLDER_SLOTS.items():
        for i in range(1, ITEMS_PER_FOLDER + 1):
            looks[f"Icons/{folder}/{folder}{i:02d}"] = preview_look(slot, item_paint(folder, i))
    return {"pictures": looks}


def doll():
    skins = {"default": {"body": "Body/Body", "head": "Body/Head", "eyes": "Eyes/Open"}}
    paints = dict(BODY_PAINTS)
    for folder, slot in FOLDER_SLOTS.items():
        for i in range(1, ITEMS_PER_FOLDER + 1):
            name = f"{folder}/{folder}{i:02d}"
            skins[name] = {slot: name}
            paints[name] = item_paint(folder, i)
    for name, slot in UNDERWEAR.items():
        skins[name] = {slot: name}
    slots = [{"name": n, "area": a, "shape": {"parts": [local(p, a) for p in DOLL_SHAPES[n]]}} for n, a in DOLL_SLOTS]
    return {"name": "DollSkeleton", "slots": slots, "skins": skins, "animations": doll_animations(),
            "paints": paints}


CITIES = ["USA", "Paris", "Netherlands", "Milan", "Mexico", "Japan", "Italia", "Chine"]


def city_banner():
    skins = {"default": {"frame": "Banner/Frame"}, "Banner/Ribbon": {"ribbon": "Banner/Ribbon"}}
    for city in CITIES:
        skins[city] = {"city": f"City/{city}"}
    return {"name": "CityBanner",
            "slots": [{"name": "frame", "area": [0.0, 0.0, 1.0, 1.0]},
                      {"name": "city", "area": [0.1, 0.1, 0.8, 0.65]},
                      {"name": "ribbon", "area": [0.0, 0.75, 1.0, 0.25]}],
            "skins": skins,
            "animations": {"Appear": animation(0.8), "Idle": animation(2.0)}}


def loading_pk():
    return {"name": "LoadingPK",
            "slots": [{"name": "versus", "area": [0.3, 0.3, 0.4, 0.4]}],
            "skins": {"default": {"versus": "LoadingPK/Versus"}},
            "animations": {"Start": animation(1.0), "Loop": animation(1.0), "End": animation(0.6)}}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, sort_keys=True)
        out.write("\n")


def main():
    write(os.path.join("data", "Skeleton", "DollSkeleton.json"), doll())
    write(os.path.join("data", "Skeleton", "CityBanner.json"), city_banner())
    write(os.path.join("data", "Skeleton", "LoadingPK.json"), loading_pk())
    write(os.path.join("data", "Render", "PictureLooks.json"), picture_looks())


if __name__ == "__main__":
    main()
