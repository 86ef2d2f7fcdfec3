#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets that read asset files, from the
game's own assets: language files, the galaxy databases (first byte: the table),
small pictures and atlas descriptions (pointed at the sheet the target provides),
quest files and stars-and-stations files.

Usage: asset_seeds.py CORPUS_FOLDER (run from the repository root)."""
import json
import os
import re
import sys

SEP = b"\n@@\n"
# The table order of the databases target.
TABLES = ["starsDBv2", "StationsDB", "PlanetsDB", "NebulaDB", "MapPointsDB", "AnomaliesDB", "Sectors", "StarTypes"]


def write(corpus, target, name, data):
    folder = os.path.join(corpus, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def language_seeds(corpus):
    for code, source, count in [("de", "lang_en", 25), ("ru", "lang_ru", 25), ("en", "lang_en", 8)]:
        with open(f"assets/lang/{source}.json", encoding="utf-8") as f:
            rows = json.load(f)[:count]
        text = json.dumps(rows, ensure_ascii=False, indent=0).encode("utf-8")
        write(corpus, "language_file", f"{code}_from_{source}.json.bin", code.encode() + SEP + text)


def database_seeds(corpus):
    for index, table in enumerate(TABLES):
        with open(f"assets/data/{table}.json", encoding="utf-8") as f:
            doc = json.load(f)
        if isinstance(doc, list):
            doc = doc[:15]  # the star table is large: its first rows
        text = json.dumps(doc, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        write(corpus, "databases", f"{index}_{table}.bin", bytes([index]) + text)


def picture_seeds(corpus):
    pictures = []
    for root, _, files in os.walk("assets"):
        for name in files:
            if name.endswith(".png"):
                path = os.path.join(root, name)
                pictures.append((os.path.getsize(path), path))
    for size, path in sorted(pictures)[:3]:
        with open(path, "rb") as f:
            write(corpus, "mod_picture", os.path.basename(path) + ".bin", f.read())


def atlas_seeds(corpus):
    for name in ["secondLogo.xml", "keyboard.xml", "Stars.xml"]:
        with open(os.path.join("assets/atlases", name), encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r'imagePath="[^"]*"', 'imagePath="modSheet.png"', text)
        lines = text.splitlines()
        head = [l for l in lines if "<SubTexture" not in l and "</TextureAtlas>" not in l]
        subs = [l for l in lines if "<SubTexture" in l][:12]
        write(corpus, "atlas_description", name + ".bin", "\n".join(head + subs + ["</TextureAtlas>"]).encode("utf-8"))


def quest_seeds(corpus):
    """Quest files: the built-in quests (as they are, which a mod may not
    replace, and under a new ID), the loader tests' small quest, and a quest
    with a station card, ships and their orders."""
    for name in ["Quest100009", "Quest100039"]:
        with open(f"assets/questsen/{name}.json", encoding="utf-8") as f:
            doc = json.load(f)
        write(corpus, "quest_file", f"{name}.json.bin", json.dumps(doc, ensure_ascii=False).encode("utf-8"))
        doc["settings"]["ID"] = doc["settings"]["ID"] + 800000
        write(corpus, "quest_file", f"{name}_as_mod.json.bin", json.dumps(doc, ensure_ascii=False).encode("utf-8"))
    with open("tests/system/quests/fixtures/QuestSmall.json", encoding="utf-8") as f:
        write(corpus, "quest_file", "QuestSmall.json.bin", f.read().encode("utf-8"))
    hunt = {
        "settings": {"QuestName": "Raider Hunt", "ID": 900100, "StationName": "Cooper City", "Lang": "en",
                     "CharName": "Ada", "CharImage": "Tourist2", "Faction": "TradeFederation", "FactionMinRep": 5,
                     "MinKarma": -20, "MaxKarma": 80, "RequestedQuestIDCompleted": "100009;",
                     "isRandomSpaceQuest": True, "RandomSpaceQuestChance": 0.3, "RandomSpaceQuestTrigger": "warp"},
        "BarRumors": [{"text": "A raider hides near the station.", "type": "local"}],
        "questParts": [
            {"questID": 0, "TODO": "Take the job", "completeAction": "CLICK_ACCEPT_STORY_MISSION",
             "task_on_station": {"Type": "PirateHunt", "Level": "Neutral", "HomeStation": "Cooper City",
                                 "TargetSystem": "Sirius", "TargetShipType": "WASP", "TargetShipName": "Raider",
                                 "TargetShipHull": 0.5, "Reward": 900, "Reputation": 1},
             "dialogText": [{"Name": "Ada", "character": "Tourist2", "showTimeSec": 4, "text": "Find him.",
                             "options": "1=Yes;2=No;"}]},
            {"questID": 1, "TODO": "Warp", "completeAction": "ACTION_WARP_END", "repeatTextTimeSec": 30,
             "shipSpawn": [{"Name": "Raider", "shipModel": "Wasp", "shipLevel": "Level2", "shipBehavior": "Pirate",
                            "color": "0xFF0000", "distanceFromPlayer": 300, "autoLVL": False}],
             "shipControl": [{"ShipName": "Raider", "SetTarget": "player", "Attack": True}],
             "failureActions": "BUTTON_ACTION_PLAYER_DEATH;", "isCheckPoint": True},
        ],
    }
    write(corpus, "quest_file", "raider_hunt.json.bin", json.dumps(hunt).encode("utf-8"))


def stars_mod_seeds(corpus):
    """Stars-and-stations files: a new star with a planet and a station, and a
    change to a star of the target's small galaxy."""
    mod = {
        "Stars": [{"Name": "New Star", "X": 20, "Y": 5, "Z": 1, "security": "Anarchy", "type": "M-RedDwarf"},
                  {"Name": "Old Star", "X": 11, "Y": 2, "Z": 0, "security": "Low"}],
        "Planets": [{"Name": "N1", "system": "New Star", "type": "EarthLikePlanet", "dist": 1234, "mater1": "Water"}],
        "Stations": [{"Name": "Free Port", "StarSystem": "New Star", "PlanetID": 1, "type": "OrbitalWhite",
                      "Faction": "Independent"},
                     {"Name": "Second Port", "StarSystem": "Old Star", "PlanetID": 1, "type": "FarmStation",
                      "Faction": "USA"}],
    }
    write(corpus, "stars_stations_mod", "new_star.json.bin", json.dumps(mod).encode("utf-8"))
    write(corpus, "stars_stations_mod", "stars_only.json.bin",
          json.dumps({"Stars": [{"Name": "Calm Star", "X": 30, "Y": 5}]}).encode("utf-8"))


def main():
    corpus = sys.argv[1] if len(sys.argv) > 1 else "fuzz/corpus"
    language_seeds(corpus)
    database_seeds(corpus)
    picture_seeds(corpus)
    atlas_seeds(corpus)
    quest_seeds(corpus)
    stars_mod_seeds(corpus)


if __name__ == "__main__":
    main()
