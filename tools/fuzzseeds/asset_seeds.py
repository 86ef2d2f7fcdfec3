#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets that read asset files, from the
game's own assets: language files, the galaxy databases (first byte: the table),
small pictures and atlas descriptions (pointed at the sheet the target provides).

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


def main():
    corpus = sys.argv[1] if len(sys.argv) > 1 else "fuzz/corpus"
    language_seeds(corpus)
    database_seeds(corpus)
    picture_seeds(corpus)
    atlas_seeds(corpus)


if __name__ == "__main__":
    main()
