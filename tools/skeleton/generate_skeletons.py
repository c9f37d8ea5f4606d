#!/usr/bin/env python3
"""Writes the skeleton data assets of data/Skeleton: the doll, the city banner and the find-opponent screen.

Every wearable item is a skin named by folder and item ("Top/Top01") whose one attachment, in the folder's
slot, carries the same name, so the drawn doll reads what it wears. Run from the repository root.
"""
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


def doll():
    skins = {"default": {"body": "Body/Body", "head": "Body/Head", "eyes": "Eyes/Open"}}
    for folder, slot in FOLDER_SLOTS.items():
        for i in range(1, ITEMS_PER_FOLDER + 1):
            name = f"{folder}/{folder}{i:02d}"
            skins[name] = {slot: name}
    for name, slot in UNDERWEAR.items():
        skins[name] = {slot: name}
    return {"name": "DollSkeleton", "slots": [{"name": n, "area": a} for n, a in DOLL_SLOTS], "skins": skins,
            "animations": doll_animations()}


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


if __name__ == "__main__":
    main()
