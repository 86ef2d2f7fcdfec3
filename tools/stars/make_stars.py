#!/usr/bin/env python3
"""Builds assets/data/starsDBv2.json from the Hipparcos/Tycho-based star list that
Debian's kstars-data package ships (/usr/share/kstars/stars.dat), plus the hand
input in hand_stars.json (systems the catalogue lacks, invented systems, and
per-star overrides).

Output is deterministic: same inputs, same bytes.

    python3 tools/stars/make_stars.py [--catalogue PATH] [--out PATH]
"""
import argparse
import json
import math
import os
import re
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

MAS_TO_LY = 3261.563777  # light years per (1 / parallax in arcsec) ... 1000 mas -> 3.2616 ly
NEAR_PARALLAX_MAS = 40.0   # every catalogue star closer than ~81.5 ly
NAMED_PARALLAX_MAS = 0.9   # named stars out to ~3600 ly (Deneb)
FLAT_LIMIT = 6.0           # |height| kept by 'flat' stars near Sol

GREEK = {
    "alp": "Alpha", "bet": "Beta", "gam": "Gamma", "del": "Delta", "eps": "Epsilon",
    "zet": "Zeta", "eta": "Eta", "the": "Theta", "iot": "Iota", "kap": "Kappa",
    "lam": "Lambda", "mu": "Mu", "nu": "Nu", "xi": "Xi", "omi": "Omicron", "pi": "Pi",
    "rho": "Rho", "sig": "Sigma", "tau": "Tau", "ups": "Upsilon", "phi": "Phi",
    "chi": "Chi", "psi": "Psi", "ome": "Omega",
}

GENITIVE = {
    "And": "Andromedae", "Ant": "Antliae", "Aps": "Apodis", "Aqr": "Aquarii", "Aql": "Aquilae",
    "Ara": "Arae", "Ari": "Arietis", "Aur": "Aurigae", "Boo": "Bootis", "Cae": "Caeli",
    "Cam": "Camelopardalis", "Cnc": "Cancri", "CVn": "Canum Venaticorum", "CMa": "Canis Majoris",
    "CMi": "Canis Minoris", "Cap": "Capricorni", "Car": "Carinae", "Cas": "Cassiopeiae",
    "Cen": "Centauri", "Cep": "Cephei", "Cet": "Ceti", "Cha": "Chamaeleontis", "Cir": "Circini",
    "Col": "Columbae", "Com": "Comae Berenices", "CrA": "Coronae Australis",
    "CrB": "Coronae Borealis", "Crv": "Corvi", "Crt": "Crateris", "Cru": "Crucis", "Cyg": "Cygni",
    "Del": "Delphini", "Dor": "Doradus", "Dra": "Draconis", "Equ": "Equulei", "Eri": "Eridani",
    "For": "Fornacis", "Gem": "Geminorum", "Gru": "Gruis", "Her": "Herculis", "Hor": "Horologii",
    "Hya": "Hydrae", "Hyi": "Hydri", "Ind": "Indi", "Lac": "Lacertae", "Leo": "Leonis",
    "LMi": "Leonis Minoris", "Lep": "Leporis", "Lib": "Librae", "Lup": "Lupi", "Lyn": "Lyncis",
    "Lyr": "Lyrae", "Men": "Mensae", "Mic": "Microscopii", "Mon": "Monocerotis", "Mus": "Muscae",
    "Nor": "Normae", "Oct": "Octantis", "Oph": "Ophiuchi", "Ori": "Orionis", "Pav": "Pavonis",
    "Peg": "Pegasi", "Per": "Persei", "Phe": "Phoenicis", "Pic": "Pictoris", "Psc": "Piscium",
    "PsA": "Piscis Austrini", "Pup": "Puppis", "Pyx": "Pyxidis", "Ret": "Reticuli",
    "Sge": "Sagittae", "Sgr": "Sagittarii", "Sco": "Scorpii", "Scl": "Sculptoris", "Sct": "Scuti",
    "Ser": "Serpentis", "Sex": "Sextantis", "Tau": "Tauri", "Tel": "Telescopii",
    "Tri": "Trianguli", "TrA": "Trianguli Australis", "Tuc": "Tucanae", "UMa": "Ursae Majoris",
    "UMi": "Ursae Minoris", "Vel": "Velorum", "Vir": "Virginis", "Vol": "Volantis",
    "Vul": "Vulpeculae",
}

# Equatorial (J2000) to galactic rotation.
EQ_TO_GAL = (
    (-0.0548755604, -0.8734370902, -0.4838350155),
    (0.4941094279, -0.4448296300, 0.7469822445),
    (-0.8676661490, -0.1980763734, 0.4559837762),
)


def galactic_xyz(ra_deg, dec_deg, dist_ly):
    """Heliocentric galactic x (toward the centre), y (toward l = 90), z (north pole)."""
    ra, dec = math.radians(ra_deg), math.radians(dec_deg)
    e = (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))
    g = [sum(EQ_TO_GAL[i][j] * e[j] for j in range(3)) for i in range(3)]
    return g[0] * dist_ly, g[1] * dist_ly, g[2] * dist_ly


def map_coords(gx, gy, gz):
    """Galactic to the database axes: map x to the right, map up toward the galactic
    centre (the database key "z"), height above the plane (the database key "y").
    Seen from the north galactic pole with the centre up, l = 90 lies to the left."""
    return -gy, gx, gz


def catalogue_name(genitive, longname):
    if longname:
        return longname
    m = re.match(r"^([a-z]{2,3})(\d?)\s*([A-Z][A-Za-z]{1,2})$", genitive)
    if m and m.group(1) in GREEK and m.group(3) in GENITIVE:
        letter = GREEK[m.group(1)]
        if m.group(2):
            letter += "-" + m.group(2)
        return letter + " " + GENITIVE[m.group(3)]
    m = re.match(r"^(\d+)\s+([A-Z][A-Za-z]{1,2})$", genitive)
    if m and m.group(2) in GENITIVE:
        return m.group(1) + " " + GENITIVE[m.group(2)]
    return ""


def parse_catalogue(path):
    stars = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#") or len(line) < 58:
                continue
            try:
                ra_s, dec_s = line[0:9], line[10:19]
                plx = float(line[38:45])
                mag = float(line[45:51])
                spt = line[56:58].strip()
            except ValueError:
                continue
            ra = (int(ra_s[0:2]) + int(ra_s[2:4]) / 60.0 + float(ra_s[4:]) / 3600.0) * 15.0
            sign = -1.0 if dec_s[0] == "-" else 1.0
            d = dec_s[1:]
            dec = sign * (int(d[0:2]) + int(d[2:4]) / 60.0 + float(d[4:]) / 3600.0)
            names = line.rstrip("\n").split(",")
            genitive = names[1].strip() if len(names) > 1 else ""
            longname = names[2].strip() if len(names) > 2 else ""
            stars.append({"ra": ra, "dec": dec, "plx": plx, "mag": mag, "spt": spt,
                          "name": catalogue_name(genitive, longname), "key": ra_s + dec_s})
    return stars


def classify(spt, absmag):
    """Catalogue codes for one star: (SpectralType letter, typeMain, typeAll).
    Dwarfs never get the plain "*" main code for K and M: that code marks giants."""
    letter = spt[:1].upper() if spt else ""
    if letter == "D":
        return "D", "WD*", "*,WD*"
    if letter in ("C", "R", "N"):
        return "C", "C*", "*,C*"
    if letter == "S":
        return "S", "S*", "*"
    if letter == "W":
        return "W", "WR*", "*"
    if letter not in "OBAFGKM" or not letter:
        return "F", "*", "*"
    type_all = "*," + letter + "*"
    if absmag < -4.5:
        if letter == "M":
            return letter, "s*r", type_all
        if letter == "B":
            return letter, "s*b", type_all
        return letter, "sg*", type_all
    if letter in ("K", "M"):
        giant = absmag < (3.0 if letter == "K" else 2.5)
        return letter, ("*" if giant else "PM*"), type_all
    return letter, "*", type_all


def default_security(name_key, plane_dist):
    h = zlib.crc32(name_key.encode("utf-8")) % 100
    if plane_dist < 60:
        table = (("High", 50), ("Medium", 35), ("Low", 15))
    elif plane_dist < 160:
        table = (("High", 20), ("Medium", 35), ("Low", 30), ("Anarchy", 15))
    else:
        table = (("Medium", 15), ("Low", 35), ("Anarchy", 50))
    acc = 0
    for level, share in table:
        acc += share
        if h < acc:
            return level
    return table[-1][0]


def round_ly(v):
    return float("%.3f" % v)


def make_record(name, x, up, h, spectral, type_main, type_all, security, satellites):
    simbad = {"typeMain": type_main, "SpectralType": spectral, "typeAll": type_all}
    if satellites:
        simbad["Satellites"] = satellites
    return {"name": name, "security": security,
            "coords": {"x": round_ly(x), "y": round_ly(h), "z": round_ly(up)},
            "references": {"simbad": simbad}}


def flatten(h):
    return max(-FLAT_LIMIT, min(FLAT_LIMIT, h))


def build(catalogue_path, hand_path):
    with open(hand_path, encoding="utf-8") as f:
        hand = json.load(f)
    overrides = {o["catalogue"]: o for o in hand["override"]}
    records = []
    taken = set()

    for a in hand["add"]:
        if "map" in a:
            x, up, h = a["map"]
        else:
            x, up, h = map_coords(*galactic_xyz(a["ra"], a["dec"], a["dist"]))
        if a.get("flat"):
            h = flatten(h)
        spectral = a.get("spectral", "M")
        type_main = a.get("typeMain", "PM*")
        type_all = a.get("typeAll", "*," + spectral + "*" if spectral else "*")
        records.append(make_record(a["name"], x, up, h, spectral, type_main, type_all,
                                   a.get("security", "Medium"), a.get("satellites")))
        taken.add(a["name"])

    cat = parse_catalogue(catalogue_path)
    near, named = [], []
    for s in cat:
        if s["plx"] <= 0:
            continue
        if s["plx"] >= NEAR_PARALLAX_MAS:
            near.append(s)
        elif s["name"] and s["plx"] >= NAMED_PARALLAX_MAS:
            named.append(s)
    # Nearest first; ties broken by the catalogue position text.
    near.sort(key=lambda s: (-s["plx"], s["key"]))
    named.sort(key=lambda s: (-s["plx"], s["key"]))

    for s in near + named:
        name = s["name"]
        o = overrides.get(name)
        if o and o.get("drop"):
            continue
        if o and "name" in o:
            name = o["name"]
        if name and name in taken:
            continue
        dist = MAS_TO_LY / s["plx"]
        absmag = s["mag"] + 5.0 + 5.0 * math.log10(s["plx"] / 1000.0)
        x, up, h = map_coords(*galactic_xyz(s["ra"], s["dec"], dist))
        if o and o.get("flat"):
            h = flatten(h)
        spectral, type_main, type_all = classify(s["spt"], absmag)
        security = (o or {}).get("security") or default_security(name or s["key"], math.hypot(x, up))
        records.append(make_record(name, x, up, h, spectral, type_main, type_all, security,
                                   (o or {}).get("satellites")))
        if name:
            taken.add(name)

    missing = [o["catalogue"] for o in hand["override"]
               if not o.get("drop") and o.get("name", o["catalogue"]) not in taken]
    if missing:
        sys.exit("make_stars: catalogue has no star named " + ", ".join(missing))

    # Systems added after the table was first shipped come last, in list order,
    # so every star before them keeps its place (and so its sector's naming and
    # the ids of its systems).
    by_key = {s["key"]: s for s in cat}
    for a in hand.get("append", []):
        name = a["name"]
        if name in taken:
            sys.exit("make_stars: appended system %s is already in the table" % name)
        rec = by_key.get(a["record"]) if "record" in a else None
        if "record" in a and rec is None:
            sys.exit("make_stars: catalogue has no record at %s (%s)" % (a["record"], name))
        if "map" in a:
            x, up, h = a["map"]
            dist = math.sqrt(x * x + up * up + h * h)
        else:
            dist = a["dist"] if "dist" in a else MAS_TO_LY / a["plx"]
            ra, dec = (rec["ra"], rec["dec"]) if rec else (a["ra"], a["dec"])
            x, up, h = map_coords(*galactic_xyz(ra, dec, dist))
        if a.get("flat"):
            h = flatten(h)
        if rec and "spectral" not in a:
            absmag = rec["mag"] - 5.0 * math.log10(max(dist, 1e-9) / (MAS_TO_LY / 100.0))
            spectral, type_main, type_all = classify(rec["spt"], absmag)
        else:
            spectral = a.get("spectral", "M")
            type_main = "PM*"
            type_all = "*," + spectral + "*" if spectral else "*"
        type_main = a.get("typeMain", type_main)
        type_all = a.get("typeAll", type_all)
        security = a.get("security") or default_security(name, math.hypot(x, up))
        records.append(make_record(name, x, up, h, spectral, type_main, type_all, security, a.get("satellites")))
        taken.add(name)
    return records


def write(records, out_path):
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":"), sort_keys=False) for r in records]
    text = "[\n" + ",\n".join(lines) + "\n]\n"
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--catalogue", default="/usr/share/kstars/stars.dat")
    ap.add_argument("--hand", default=os.path.join(HERE, "hand_stars.json"))
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "data", "starsDBv2.json"))
    args = ap.parse_args()
    if not os.path.exists(args.catalogue):
        sys.exit("make_stars: %s not found (apt-get install kstars-data)" % args.catalogue)
    records = build(args.catalogue, args.hand)
    write(records, args.out)
    print("make_stars: %d stars -> %s" % (len(records), args.out))


if __name__ == "__main__":
    main()
