#!/usr/bin/env python3
"""Writes the shipped content data set (data/) and the small test set (tests/fixtures/content/).

The data is authored here as rules so that the wardrobe, suits and name lists stay consistent;
run it again after a change and commit the JSON it writes.
    python3 tools/content/generate_content.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

THEMES = ["Sleep", "Street", "Party", "Coffee", "Farm", "Wedding", "Dynamic", "Office", "Police",
          "School", "Event", "Sexy"]
DEFAULT_THEMES = ["Street", "Party", "Coffee"]
# Wardrobe slots: enum name, skin folder, topic.
SLOTS = [("Top", "Top", "Top"), ("Pant", "Pant", "Bottom"), ("Bag", "Bag", "Accessory"), ("Hat", "Hat", "Hat"),
         ("Hair", "Hair", "Hair"), ("Glass", "Glass", "Accessory"), ("Shoes", "Shoes", "Shoe"),
         ("Socks", "Socks", "Shoe"), ("Dress", "Dress", "Top"), ("Necklace", "Necklace", "Accessory"),
         ("Skirt", "Skirt", "Bottom")]
RANKS = [("Beginner", 0, 0, "None"), ("Trainee", 100, 50, "Sleep"), ("Contestant", 150, 80, "Office"),
         ("Stylist", 200, 100, "School"), ("Master", 260, 150, "Farm"), ("Icon", 330, 200, "Police"),
         ("Idol", 410, 250, "Wedding"), ("Star", 500, 300, "Dynamic"), ("Queen", 600, 400, "Event"),
         ("LastRank", 1000, 0, "None")]
CITIES = [("USA", 0), ("Paris", 6), ("Netherlands", 8), ("Milan", 10), ("Mexico", 12), ("Japan", 14),
          ("Italia", 16), ("Chine", 18)]
SERIES = [  # name, stars to unlock, may be tried for a video, VIP list, themes
    ("Daily", 0, False, False, ["Street", "Party", "Coffee"]),
    ("Job", 20, True, False, ["Office", "Police", "Coffee"]),
    ("Sport", 30, True, False, ["Dynamic", "Street", "School"]),
    ("National", 40, False, False, ["Event", "Wedding", "Party"]),
    ("InLove", 50, True, False, ["Party", "Wedding", "Coffee"]),
    ("Art", 60, False, False, ["Event", "Street", "Office"]),
    ("FairyTale", 70, True, False, ["Wedding", "Sleep", "Event"]),
    ("Movie", 80, False, False, ["Party", "Event", "Dynamic"]),
    ("Cosplay", 90, True, False, ["School", "Police", "Farm"]),
    ("Christmas", 120, True, True, ["Party", "Sleep", "Coffee"]),
    ("Halloween", 120, True, True, ["Party", "Event", "Sexy"]),
    ("MissSport", 150, False, True, ["Dynamic", "School", "Street"]),
    ("FabulousFashionStar", 200, False, True, ["Event", "Party", "Sexy"]),
    ("MissBeach", 200, True, True, ["Sexy", "Street", "Farm"]),
]
POSES = [("pose_confident", "Pose_sfx"), ("pose_handclap", "Cheer_sfx"), ("pose_handheart", "Pose_sfx"),
         ("pose_happy", "Laugh_sfx"), ("pose_hi", "Pose_sfx"), ("pose_selfie", "Takephoto_sfx"),
         ("pose_shy", "Pose_sfx"), ("pose_waving", "Cheer_sfx")]
ATTACKS = [("Kick", "Kick_sfx"), ("Punch", "Punch_sfx"), ("Slap", "Slap_sfx"), ("Push", "Punch_sfx"),
           ("HairPull", "Slap_sfx")]
BOT_NAMES = ["Emma", "Olivia", "Ava", "Sophia", "Mia", "Amelia", "Harper", "Evelyn", "Abigail", "Ella",
             "Chloe", "Lily", "Grace", "Zoe", "Nora", "Hazel", "Aria", "Luna", "Stella", "Violet", "Aurora",
             "Ruby", "Alice", "Clara", "Ivy", "Lucy", "Maya", "Naomi", "Sadie", "Julia", "Elena", "Bella",
             "Camila", "Daisy", "Hannah", "Jade", "Rosa"]
COMMENTS = ["So pretty!", "Love this look", "Queen!", "That outfit though", "Slay!", "Wow", "Gorgeous",
            "Best style today", "I want that dress", "Hair goals", "Perfect match", "So cute",
            "Fashion icon", "Stunning", "Go girl!", "Amazing colours", "10/10", "Fire!", "Iconic",
            "Who made this?", "Obsessed", "Love the shoes", "Elegant", "Chic!", "Yasss", "Such a vibe",
            "Runway ready", "Beautiful", "Wish I had that bag", "Winner for sure"]
USERNAMES = ["lily_rose", "fashion4ever", "styleguru", "mia.moda", "catwalkqueen", "dress_up_dana",
             "glamgirl", "vogue_vicky", "trendy_tess", "chic_chloe"]
# Each sound group: name and its variants; the game plays all of these by name.
SOUNDS = {"Click_sfx": 2, "ClothsUp_sfx": 2, "Equip": 1, "Point_sfx": 1, "Punch_sfx": 3, "Kick_sfx": 2,
          "Slap_sfx": 2, "Crying_sfx": 1, "Win_sfx": 1, "Heart_sfx": 1, "LevelUp_sfx": 1, "Newbanner_sfx": 1,
          "Themeup_sfx": 1, "notificationSfx": 1, "Takecoin_sfx": 1, "Sellcoin_sfx": 1, "Takestar_sfx": 1,
          "Usestar_sfx": 1, "Takephoto_sfx": 1, "Bodyup_sfx": 1, "Faceup_sfx": 1, "Pose_sfx": 3,
          "Cheer_sfx": 2, "Laugh_sfx": 2}
MUSIC = ["Bg_home", "Pk_mode1", "Pk_mode2", "Pk_mode3", "Pk_mode4"]
AMBIENT = ["Ambient_stage"]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2, ensure_ascii=False)
        out.write("\n")


def wardrobe(themes, per_theme):
    skins = []
    for slot, folder, topic in SLOTS:
        for t, theme in enumerate(themes):
            for k in range(per_theme):
                number = t * per_theme + k + 1
                name = f"{folder}{number:02d}"
                price = 0 if number % 5 == 0 else 100 + 50 * ((number - 1) % 4)
                skins.append({
                    "id": len(skins) + 1, "themeId": number, "groupId": THEMES.index(theme) + 1,
                    "themeItemType": theme, "equipmentType": slot, "topic": topic, "skinName": name,
                    "preview": f"Icons/{folder}/{name}", "skeletonData": "DollSkeleton",
                    "armor": f"{folder}/{name}", "isAds": price == 0, "isPremium": theme in ("Event", "Sexy"),
                    "isHiddenAll": theme == "Sexy" and k == per_theme - 1 and per_theme > 1,
                    "isHiddenRank": theme == "Sexy", "price": price})
    return skins


def armors(skins, theme, slot):
    return [s["armor"] for s in skins if s["themeItemType"] == theme and s["equipmentType"] == slot]


def suit_position(armor, topic):
    if armor is None:
        return {"isNull": True, "position": topic, "preview": "", "armor": ""}
    return {"isNull": False, "position": topic, "preview": "Icons/" + armor, "armor": armor}


def suits_for(skins, theme, count):
    tops, dresses = armors(skins, theme, "Top"), armors(skins, theme, "Dress")
    pants, skirts = armors(skins, theme, "Pant"), armors(skins, theme, "Skirt")
    hairs, hats, shoes = armors(skins, theme, "Hair"), armors(skins, theme, "Hat"), armors(skins, theme, "Shoes")
    specials = [("Glass", armors(skins, theme, "Glass")), ("Bag", armors(skins, theme, "Bag")),
                ("Necklace", armors(skins, theme, "Necklace"))]
    suits = []
    for i in range(count):
        dress = i % 4 == 2
        top = dresses[i % len(dresses)] if dress else tops[i % len(tops)]
        bottom = None if dress else (skirts if i % 2 else pants)[i % len(pants)]
        special_slot, special_items = specials[i % len(specials)]
        has_special = i % 3 != 1
        suits.append({
            "theme": theme, "id": i + 1, "top": suit_position(top, "Top"), "bot": suit_position(bottom, "Bottom"),
            "hair": {"position": "Hair", "preview": "Icons/" + hairs[i % len(hairs)],
                     "hairArmor": hairs[i % len(hairs)], "hatArmor": hats[i % len(hats)] if i % 2 else "default"},
            "shoe": suit_position(shoes[i % len(shoes)], "Shoe"),
            "special": {"isNull": not has_special, "position": special_slot if has_special else "None",
                        "preview": "Icons/" + special_items[0] if has_special else "",
                        "armor": special_items[0] if has_special else ""}})
    return suits


def combinations(themes):
    unlock_order = DEFAULT_THEMES + [r[3] for r in RANKS if r[3] not in ("None",) + tuple(DEFAULT_THEMES)]
    unlock_order += [t for t in themes if t not in unlock_order]
    unlock_order = [t for t in unlock_order if t in themes]
    combos = [unlock_order[:3], [unlock_order[1], unlock_order[2], unlock_order[0]]]
    for k in range(3, len(unlock_order)):
        new = unlock_order[k]
        combos.append([unlock_order[k - 1], new, unlock_order[k - 2]])
        combos.append([new, unlock_order[(k * 2) % k], unlock_order[(k * 2 + 1) % k]])
        if k % 3 == 0:
            combos.append([unlock_order[0], unlock_order[k - 1], new, unlock_order[1]])
    unique = []
    for combo in combos:
        if combo not in unique and len(set(combo)) == len(combo):
            unique.append(combo)
    return [{"data": c} for c in unique]


def skeleton_names(skins, suits):
    names = {"Underware/TopUnder01", "Underware/BotUnder01"}

    def add(name):
        if name and "default" not in name:
            names.add(name)
    for s in skins:
        add(s["armor"])
    for lst in suits:
        for suit in lst["listSuitData"]:
            for key in ("top", "bot", "shoe", "special"):
                if not suit[key]["isNull"]:
                    add(suit[key]["armor"])
            add(suit["hair"]["hairArmor"])
            add(suit["hair"]["hatArmor"])
    return sorted(names)


def generate(out, themes, per_theme, suits_per_theme, cities, series, bots, comments):
    content = os.path.join(out, "Content")
    skins = wardrobe(themes, per_theme)
    write(os.path.join(content, "DollSkins.json"), {"dollSkins": skins})
    suit_lists = [{"theme": t, "listSuitData": suits_for(skins, t, suits_per_theme)} for t in themes]
    for lst in suit_lists:
        write(os.path.join(content, "Suits", lst["theme"] + ".json"), lst)
    ranks = [{"rankType": r, "expRequired": exp, "coinReward": coins,
              "themesReward": theme if theme in themes or theme == "None" else "None",
              "rankIcon": f"Ranks/{r}", "rankIconOff": f"Ranks/{r}_off", "crownIcon": f"Ranks/Crown_{r}",
              "crownRankIconOff": f"Ranks/Crown_{r}_off"} for r, exp, coins, theme in RANKS]
    write(os.path.join(content, "RanksData.json"), {"ranksData": ranks})
    write(os.path.join(content, "CitiesData.json"), {"cities": [
        {"cityType": c, "icon": f"Cities/Icon_{c}", "cover": f"Cities/Cover_{c}", "skeleton": "CityBanner",
         "skin": c, "heartUnlock": h, "milestone1": {"milestone": h // 3, "rewards": 50},
         "milestone2": {"milestone": 2 * h // 3, "rewards": 100}, "milestone3": {"milestone": h, "rewards": 200},
         "rewards": 100 + 20 * h} for c, h in cities]})
    write(os.path.join(content, "ThemesData.json"), {"themes": [{"theme": t, "cover": f"Themes/{t}"} for t in themes]})
    write(os.path.join(content, "CombinationData.json"), {"combination": combinations(themes)})
    for name, stars, try_on, vip, series_themes in series:
        write(os.path.join(content, "Series", name + ".json"), {
            "series": name, "thumbnail": f"Series/{name}", "starUnlock": stars, "isTryOn": try_on, "isVip": vip,
            "themes": [t for t in series_themes if t in themes]})
    write(os.path.join(content, "PosesData.json"), {"poses": [
        {"skeletonAnimation": "DollSkeleton", "animationName": f"Main_Menu_Wait_Anim/{p}",
         "sprite": f"Poses/{p}", "sfxName": sfx} for p, sfx in POSES]})
    write(os.path.join(content, "AttacksData.json"), {"attacks": [
        {"skeletonAnimation": "DollSkeleton", "animationNameL": f"Attack/{a}_L", "animationNameR": f"Attack/{a}_R",
         "sprite": f"Attacks/{a}", "sfxName": sfx} for a, sfx in ATTACKS]})
    write(os.path.join(content, "CoefficientScoreData.json"), {"coefficientScores": [
        {"checkRange": {"min": lo, "max": hi}, "randomRange": {"min": rlo, "max": rhi}, "expReward": exp}
        for lo, hi, rlo, rhi, exp in [(0, 9, 1, 4, 5), (10, 19, 4, 6, 10), (20, 29, 6, 8, 15),
                                      (30, 39, 7, 9, 20), (40, 1000, 8, 10, 25)]]})
    write(os.path.join(content, "CommentsData.json"), {"comments": [
        {"avatar": f"Avatars/Avatar{i % 10 + 1:02d}", "username": USERNAMES[i % len(USERNAMES)], "comment": c}
        for i, c in enumerate(comments)]})
    effects = {"Formal": ["Perfect", "Excellent", "Amazing"], "Casual": ["Good", "Nice", "Cool"],
               "Inappropriate": ["Oops", "Bad", "Weird"]}
    for appropriateness, words in effects.items():
        write(os.path.join(content, "TextEffects", appropriateness + ".json"), {
            "appropriateness": appropriateness, "textsEffect": [f"TextEffects/{w}" for w in words]})
    write(os.path.join(content, "TextUpgradeEffectData.json"), {
        "bodyTexts": ["Fit!", "Strong!", "Gorgeous body!", "Healthy!"],
        "faceTexts": ["Glowing!", "Fresh skin!", "Radiant!", "Flawless!"]})
    write(os.path.join(content, "UpgradeBodyData.json"),
          {"basePrice": 100, "increaseCoin": 1.12, "basePercent": 5, "increasePercent": 1.05})
    write(os.path.join(content, "SkincareData.json"),
          {"basePrice": 150, "increaseCoin": 1.12, "basePercent": 5, "increasePercent": 1.05})
    write(os.path.join(content, "BotNames.json"), bots)
    write(os.path.join(content, "AssetsManager.json"), {
        "dollSkins": "Content/DollSkins", "coefficientScoreData": "Content/CoefficientScoreData",
        "posesData": "Content/PosesData", "attacksData": "Content/AttacksData", "ranksData": "Content/RanksData",
        "upgradeBodyData": "Content/UpgradeBodyData", "skincareData": "Content/SkincareData",
        "citiesData": "Content/CitiesData", "combinationData": "Content/CombinationData",
        "themesData": "Content/ThemesData", "suits": [f"Content/Suits/{t}" for t in themes],
        "seriesData": [f"Content/Series/{s[0]}" for s in series], "defaultThemes": DEFAULT_THEMES,
        "textEffects": [f"Content/TextEffects/{a}" for a in effects], "commentsData": "Content/CommentsData",
        "textUpgradeEffectData": "Content/TextUpgradeEffectData", "botsName": "Content/BotNames"})
    poses_anims = sorted({f"Main_Menu_Wait_Anim/{p}" for p, _ in POSES} |
                         {f"Attack/{a}_{side}" for a, _ in ATTACKS for side in "LR"})
    write(os.path.join(content, "SkeletonNames.json"),
          {"skins": skeleton_names(skins, suit_lists), "animations": poses_anims})


def audio(out):
    write(os.path.join(out, "Audio", "SoundLibrary.json"), {"soundGroups": [
        {"name": n, "clip": [f"{n}_{i + 1}" for i in range(v)]} for n, v in SOUNDS.items()]})
    write(os.path.join(out, "Audio", "MusicLibrary.json"), {"musicGroups": [{"name": n, "clip": n} for n in MUSIC]})
    write(os.path.join(out, "Audio", "AmbientLibrary.json"), {"ambientGroups": [{"name": n, "clip": n} for n in AMBIENT]})


def main():
    generate(os.path.join(ROOT, "data"), THEMES, 2, 4, CITIES, SERIES, BOT_NAMES, COMMENTS)
    audio(os.path.join(ROOT, "data"))
    generate(os.path.join(ROOT, "tests", "fixtures", "content"), DEFAULT_THEMES + ["Sleep"], 1, 2,
             CITIES[:3], SERIES[:2], BOT_NAMES, COMMENTS[:3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
