#!/usr/bin/env python3
"""Builds all of Orvandel's art from the generators in this folder.

    python3 tools/art/build.py            # everything
    python3 tools/art/build.py vector     # only the SVG sheets (assets/art/)
    python3 tools/art/build.py bitmap     # only the bitmap atlases (assets/atlases/)
    python3 tools/art/build.py contact    # only the contact sheets (assets/contact/)

Needs python3 and rsvg-convert (librsvg2-bin) for the bitmap atlases and the
contact sheets. Output is deterministic: every drawing is seeded by its name.
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
ATLASES = os.path.join(ROOT, "assets", "atlases")
CONTACT = os.path.join(ROOT, "assets", "contact")

import names  # noqa: E402
import ships  # noqa: E402
import icons  # noqa: E402
import sprites  # noqa: E402


def frame_files(name):
    n = names.FRAMES.get(name, 0)
    if n:
        return [(f"{name}_{k + 1:04d}", k) for k in range(n)]
    return [(name, 0)]


def drawing_for(sheet, name, frame):
    """Returns the SVG text of one child (one frame)."""
    if sheet.startswith("AtlasShips"):
        if name in ("ship_blue_eng", "ship_fire_eng"):
            return ships.front_flame("blue" if "blue" in name else "fire")
        stem = name
        for suf in ("_light", "_color", "_eng"):
            if stem.endswith(suf):
                stem = stem[: -len(suf)]
                break
        key = stem[5:] if stem.startswith("ship_") else stem
        h = hull_cache(key)
        if name.endswith("_light"):
            return h.svg_light()
        if name.endswith("_color"):
            return h.svg_color()
        if name.endswith("_eng"):
            return h.svg_eng()
        return h.svg_hull()
    if sheet == "AtlasInterface" and name in icons.MODULE_ART:
        return icons.module_svg(name)
    if name in sprites.SPRITES:
        return sprites.SPRITES[name](name, frame)
    if name in icons.ICONS:
        return icons.icon_svg(name)
    raise KeyError(f"no drawing for {sheet}/{name}")


_hulls = {}


def hull_cache(key):
    if key not in _hulls:
        _hulls[key] = ships.Hull(key)
    return _hulls[key]


def build_vector():
    bad = names.check_counts()
    if bad:
        sys.exit(f"name lists do not match the catalogue counts: {bad}")
    lines = []
    missing = []
    for sheet, children in names.VECTOR_SHEETS.items():
        folder = os.path.join(ART, sheet)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
        for name in children:
            for fname, frame in frame_files(name):
                try:
                    svg = drawing_for(sheet, name, frame)
                except KeyError as e:
                    missing.append(str(e))
                    continue
                with open(os.path.join(folder, fname + ".svg"), "w") as fh:
                    fh.write(svg)
            lines.append(f"{sheet}\t{name}\t{len(frame_files(name))}")
    if missing:
        sys.exit("missing drawings:\n  " + "\n  ".join(missing))
    import bitmaps
    for atlas, regions in bitmaps.all_bitmap_regions().items():
        for r in regions:
            lines.append(f"{atlas}\t{r}\t1")
    with open(os.path.join(ART, "regions.txt"), "w") as fh:
        fh.write("# sheet-or-atlas<TAB>region<TAB>frames\n")
        fh.write("\n".join(lines) + "\n")
    print(f"vector sheets: {sum(len(v) for v in names.VECTOR_SHEETS.values())} children written")


def build_contact():
    import contact
    os.makedirs(CONTACT, exist_ok=True)
    for sheet in names.VECTOR_SHEETS:
        folder = os.path.join(ART, sheet)
        files = sorted(os.listdir(folder), key=str.lower)
        items = [(fn[:-4], os.path.join(folder, fn)) for fn in files if fn.endswith(".svg")]
        cell = 110 if sheet.startswith("AtlasShips") else 80
        contact.make_sheet(items, os.path.join(CONTACT, sheet + ".png"), cell=cell, title=sheet)
    import bitmaps
    bitmaps.contact_sheets(CONTACT)
    print("contact sheets written to", CONTACT)


def build_bitmap():
    import bitmaps
    bitmaps.build_all(ATLASES)


def main():
    what = sys.argv[1:] or ["vector", "bitmap", "contact"]
    if "vector" in what:
        build_vector()
    if "bitmap" in what:
        build_bitmap()
    if "contact" in what:
        build_contact()


if __name__ == "__main__":
    main()
