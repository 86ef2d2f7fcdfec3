#!/usr/bin/env python3
"""Writes the galaxy databases other than the star list into assets/data/:
StationsDB, PlanetsDB, NebulaDB, AnomaliesDB, MapPointsDB, Sectors and StarTypes
(all JSON). The tables below are the source; the output is deterministic.

    python3 tools/data/make_data.py [--out DIR]
"""
import argparse
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# ---------------------------------------------------------------------------
# Stations: (Name, system, type, faction, planetID). planetID indexes the
# system's body list (stars first, then the PlanetsDB rows in order), so every
# station system below has planet rows.
STATIONS = [
    ("Cooper City", "Sol", "OrbitalWhite", "USA", 3),
    ("Thunder Station", "Sol", "OrbitalDark", "Independent", 4),
    ("Gagarin Yard", "Sol", "NovaStation", "Russian", 6),
    ("Dorvane Hub", "Alpha Centauri", "StationHighTech", "USA", 3),
    ("Proxima Relay", "Alpha Centauri", "FarmStation", "Independent", 5),
    ("Dogstar Exchange", "Sirius", "OrbitalWhite", "USA", 2),
    ("Manson Orbital", "Wolf 359", "OrbitalDark", "Independent", 1),
    ("Barnard Depot", "Barnard's Star", "FarmStation", "USA", 1),
    ("Meridian City", "Ross 720", "OrbitalWhite", "China", 2),
    ("Tsar Station", "Eta Serpentis", "NovaStation", "Russian", 2),
    ("Shahta Outpost", "Eta Serpentis", "AsteroidStation", "Russian", 3),
    ("GIF Orbital", "Stein 2051", "StationHighTech", "USA", 2),
    ("Mark-01 Outpost", "LP 104-2", "AsteroidStation", "Independent", 2),
    ("Kuaku Station", "LHS 3595", "OrbitalWhite", "China", 1),
    ("Frontier Lab", "93 Ceti", "StationHighTech", "Independent", 2),
    ("New Horizon", "Wolf 851", "NovaStation", "Independent", 1),
    ("Watchtower Zeta", "Zeta Aquilae", "OrbitalDark", "Independent", 1),
    ("Altair Gate", "Altair", "OrbitalWhite", "China", 2),
    ("Lyra Terrace", "Vega", "FarmStation", "USA", 2),
    ("Kowald Station", "Tau Ceti", "OrbitalDark", "Independent", 2),
    ("Eridani Port", "Epsilon Eridani", "OrbitalWhite", "Russian", 1),
    ("Tetra Survey Post", "LHS 2447", "FarmStation", "China", 1),
    ("Sable Dock", "LTT 6774", "AsteroidStation", "Pirates", 1),
    ("Corona Watch", "R CrA", "StationHighTech", "Independent", 3),
    ("Ziyou Base", "Z-635", "AsteroidStation", "China", 1),
    ("Element Orbital", "Octanur", "StationHighTech", "Independent", 2),
    ("Galar Orbital", "Galar", "OrbitalWhite", "Independent", 2),
    ("Huaisi Starport", "Hauron", "NovaStation", "China", 1),
    ("Avanpost Hub", "Vega 6", "OrbitalDark", "Russian", 2),
    ("Abyss Station", "Abyssal Reach", "OrbitalDark", "Pirates", 1),
    ("Terminus Starport", "Terminus", "NovaStation", "Independent", 2),
    ("Quessar Hub", "Quessar", "StationHighTech", "Independent", 2),
    ("Laickoms Station", "Laickoms", "FarmStation", "Independent", 1),
    ("Astro City", "Astra Nova", "OrbitalWhite", "USA", 2),
    ("Haven Deep Colony", "Haven Deep", "FarmStation", "Independent", 2),
    ("Krait's Den", "Krait's Nest", "AsteroidStation", "Pirates", 1),
    ("Noose Station", "Gallows Drift", "OrbitalDark", "Pirates", 1),
    ("Rust Bazaar", "Rusthollow", "AsteroidStation", "Pirates", 1),
    ("Wake Point", "Blackwake", "OrbitalDark", "Pirates", 1),
    ("Ember Yard", "Cinder Reach", "AsteroidStation", "Independent", 1),
    ("Marrow Pit", "Marrow", "OrbitalDark", "Pirates", 1),
]

# ---------------------------------------------------------------------------
# Planets: system -> rows (Name, type name, dist, sput, size, rings[, materials]).
# dist and size are in light seconds. Star rows before the first planet join
# the primary; a star row after planets opens a new group at 2 x dist.
PLANETS = {
    "Sol": [
        ("Mercury", "MetalRichPlanet", 193, 0, 0, 0),
        ("Venus", "RockPlanet", 360, 0, 0, 0),
        ("Earth", "EarthLikePlanet", 499, 1, 0, 0),
        ("Mars", "RockPlanet", 760, 2, 0, 0),
        ("Main Belt", "Asteroids", 1100, 0, 600, 0),
        ("Jupiter", "GasGiantClassI", 2595, 4, 0, 0),
        ("Saturn", "GasGiantClassI", 4750, 3, 0, 1),
        ("Uranus", "GasGiantClassII", 9580, 2, 0, 2),
        ("Neptune", "WaterGiant", 15000, 1, 0, 0),
    ],
    "Alpha Centauri": [
        ("Alpha Centauri B", "K-YellowOrange", 0, 0, 0, 0),
        ("Alpha Centauri Ab", "RockPlanet", 420, 0, 0, 0),
        ("Alpha Centauri Ac", "GasGiantClassII", 1400, 2, 0, 0),
        ("Proxima Centauri", "M-RedDwarf", 6000, 0, 0, 0),
        ("Proxima b", "RockPlanet", 90, 0, 0, 0),
    ],
    "Sirius": [
        ("Sirius B", "DA-WhiteDwarf", 0, 0, 0, 0),
        ("Sirius Belt", "Asteroids", 900, 0, 400, 0),
        ("Sirius c", "HighMetalPlanet", 1800, 1, 0, 0),
    ],
    "Wolf 359": [("Wolf 359 b", "IcePlanet", 140, 0, 0, 0), ("Wolf 359 c", "RockPlanet", 300, 0, 0, 0)],
    "Barnard's Star": [("Barnard b", "IcePlanet", 180, 0, 0, 0)],
    "Ross 720": [("Ross 720 b", "RockPlanet", 160, 1, 0, 0), ("Ross 720 c", "GasGiantClassI", 900, 3, 0, 1)],
    "Eta Serpentis": [
        ("Eta Serpentis b", "GasGiantClassIII", 700, 2, 0, 0),
        ("Eta Serpentis c", "RockPlanet", 1500, 1, 0, 0),
        ("Eta Serpentis Belt", "Asteroids", 2200, 0, 500, 0),
    ],
    "Stein 2051": [
        ("Stein 2051 B", "DC-WhiteDwarf", 0, 0, 0, 0),
        ("Stein 2051 b", "MetalRichPlanet", 220, 0, 0, 0),
    ],
    "LP 104-2": [("LP 104-2 b", "RockPlanet", 150, 0, 0, 0), ("LP 104-2 Belt", "Asteroids", 400, 0, 250, 0)],
    "LHS 3595": [("LHS 3595 b", "HighMetalPlanet", 170, 1, 0, 0)],
    "93 Ceti": [("93 Ceti b", "GasGiantClassIV", 1200, 3, 0, 1), ("93 Ceti c", "IcePlanet", 4200, 0, 0, 0)],
    "Wolf 851": [("Wolf 851 b", "RockPlanet", 130, 0, 0, 0)],
    "Zeta Aquilae": [("Zeta Aquilae b", "GasGiantClassIII", 1600, 2, 0, 0)],
    "Altair": [("Altair b", "GasGiantClassIV", 800, 2, 0, 0), ("Altair c", "RockPlanet", 2600, 0, 0, 0)],
    "Vega": [("Vega b", "GasGiantClassV", 600, 1, 0, 0), ("Vega Debris Ring", "Asteroids", 3000, 0, 1500, 0)],
    "Tau Ceti": [
        ("Tau Ceti e", "RockPlanet", 270, 0, 0, 0),
        ("Tau Ceti f", "WaterWorld", 650, 1, 0, 0),
        ("Tau Ceti Belt", "Asteroids", 1500, 0, 900, 0),
    ],
    "Epsilon Eridani": [("Epsilon Eridani b", "GasGiantClassI", 1700, 3, 0, 0)],
    "LHS 2447": [("Tetra", "EarthLikePlanet", 210, 1, 0, 0), ("LHS 2447 c", "IcePlanet", 600, 0, 0, 0)],
    "LTT 6774": [("LTT 6774 b", "RockPlanet", 120, 0, 0, 0)],
    "R CrA": [
        ("R CrA B", "HerbigAeStar", 0, 0, 0, 0),
        ("R CrA A2", "GasGiantwithAmmoniaLife", 1900, 2, 0, 1),
        ("R CrA Dust Belt", "Asteroids", 3200, 0, 1200, 0),
    ],
    "Sagittarius A*": [("S2", "B-BlueWhite", 6000, 0, 0, 0)],
    "Z-635": [("Z-635 b", "IcePlanet", 200, 0, 0, 0)],
    "Octanur": [("Octanur I", "RockPlanet", 300, 0, 0, 0), ("Octanur II", "GasGiantClassII", 1100, 2, 0, 0)],
    "Galar": [("Galar I", "HighMetalPlanet", 260, 0, 0, 0), ("Galar II", "WaterWorld", 520, 1, 0, 0)],
    "Hauron": [("Hauron I", "AmmoniaPlanet", 350, 0, 0, 0)],
    "Vega 6": [("Vega 6 a", "GasGiantClassIII", 700, 2, 0, 0), ("Vega 6 b", "IcePlanet", 2500, 0, 0, 0)],
    "Haven Deep": [("Haven", "EarthLikePlanet", 480, 1, 0, 0), ("Deep", "GasGiantClassI", 2700, 4, 0, 1)],
    "Abyssal Reach": [("Abyssal Reach I", "RockPlanet", 230, 0, 0, 0)],
    "Terminus": [("Terminus I", "RockPlanet", 320, 0, 0, 0), ("Terminus II", "GasGiantClassI", 2400, 2, 0, 0)],
    "Quessar": [("Quessar I", "MetalRichPlanet", 400, 0, 0, 0), ("Quessar II", "GasGiantClassIV", 1300, 1, 0, 0)],
    "Laickoms": [("Laickoms I", "WaterWorld", 300, 1, 0, 0)],
    "Astra Nova": [("Astra Nova I", "RockPlanet", 350, 0, 0, 0), ("Astra Nova II", "EarthLikePlanet", 700, 1, 0, 0)],
    "Krait's Nest": [("Krait's Nest b", "RockPlanet", 110, 0, 0, 0)],
    "Gallows Drift": [("Gallows Drift b", "IcePlanet", 160, 0, 0, 0)],
    "Rusthollow": [("Rusthollow b", "HighMetalPlanet", 240, 0, 0, 0)],
    "Blackwake": [("Blackwake b", "RockPlanet", 130, 0, 0, 0)],
    "Cinder Reach": [("Cinder Reach b", "MetalRichPlanet", 90, 0, 0, 0)],
    "Marrow": [("Marrow b", "GasGiantClassII", 800, 2, 0, 0)],
}

# ---------------------------------------------------------------------------
# Nebulae: (Name, type, l deg, b deg, distance ly, diameter ly, colours, steps, noise).
# "n" marks a diffuse nebula, "p" a planetary one. The picture name of a nebula
# is "Nebula" + Name with its first space turned into "_".
NEBULAE = [
    ("Horsehead", "n", 206.9, -16.6, 1375, 12, "0xB03A2E,0x3A1A40", 6, 40),
    ("Pencil", "n", 263.8, -7.7, 815, 6, "0x3FA7D6,0x9B5DE5", 5, 30),
    ("Barnards Loop", "n", 203.0, -17.0, 1440, 300, "0xD7263D,0x6B2D5C", 7, 60),
    ("CrA", "n", 0.0, -17.8, 420, 20, "0x2E86AB,0xA23B72", 5, 35),
    ("California", "n", 160.6, -12.1, 1000, 100, "0xE4572E,0x76B041", 6, 50),
    ("Orion", "n", 209.0, -19.4, 1344, 24, "0xF25F5C,0x247BA0", 7, 45),
    ("Eagle", "n", 17.0, 0.8, 5700, 70, "0x70C1B3,0xB2DBBF", 6, 50),
    ("Lagoon", "n", 6.0, -1.2, 4100, 110, "0xFF6B6B,0x4ECDC4", 6, 55),
    ("Trifid", "n", 7.0, -0.3, 4100, 42, "0xE63946,0x457B9D", 6, 40),
    ("Carina", "n", 287.6, -0.6, 8500, 230, "0xF4A261,0xE76F51", 7, 65),
    ("Rosette", "n", 206.3, -2.1, 5200, 130, "0xD62828,0xF77F00", 6, 50),
    ("North America", "n", 85.6, -0.7, 2200, 90, "0xC1121F,0x669BBC", 6, 45),
    ("Crab", "p", 184.6, -5.8, 6500, 11, "0x8ECAE6,0xFB8500", 5, 30),
    ("Helix", "p", 36.2, -57.1, 650, 3, "0x219EBC,0xFFB703", 4, 20),
    ("Ring", "p", 63.2, 13.97, 2300, 2, "0x06D6A0,0xEF476F", 4, 20),
    ("Cat's Eye", "p", 96.5, 29.95, 3300, 1, "0x118AB2,0x073B4C", 4, 20),
    ("Veil", "n", 74.0, -8.5, 2400, 110, "0x00B4D8,0x90E0EF", 6, 55),
    ("Heart", "n", 134.7, 0.9, 7500, 200, "0xE5383B,0xBA181B", 7, 60),
]

# ---------------------------------------------------------------------------
ANOMALIES = [
    ("Sirius", "Sirius Storm Front", "Storm", 5.5, 300, -200),
    ("Vega", "Vega Ion Storm", "Storm", 4.0, -250, 400),
    ("Zeta Aquilae", "Aquila Tempest", "Storm", 7.5, 150, 150),
    ("R CrA", "Corona Squall", "Storm", 6.0, -300, -100),
    ("Sagittarius A*", "Event Horizon Storm", "Storm", 8.0, 0, 0),
]

# Map points: (Name, l deg or None, distance ly, description) or fixed map light years.
MAP_POINTS = [
    ("Beagle Point", (-2100, 65500), "The far rim of the galaxy. Named after the first pilot who reached it and came back."),
    ("Distant Colony", (-2209, -4002), "A settled pocket of stars in the great void, a long haul from the core worlds."),
    ("Galactic Core", (0, 26000), "The heart of the galaxy. Radiation here is fierce and few ships return."),
    ("Eagle Nebula", (-1669, 5451), "Pillars of gas where new stars are born."),
    ("Perseus Arm", (3500, -6500), "The next spiral arm outward from Sol."),
    ("Scutum-Centaurus Arm", (-2500, 9000), "A bright inner arm dense with young stars."),
]

# Zone slices are 30 degrees wide, counted from the right of Sol toward the
# bottom of the map; slice k looks toward galactic longitude 255 - 30k, and is
# named after the constellation that lies that way.
SECTOR_SLICES = ["Vela", "Monoceros", "Orion", "Auriga", "Perseus", "Cepheus", "Cygnus",
                 "Aquila", "Scutum", "Sagittarius", "Centaurus", "Carina"]
SECTOR_RINGS = ["Cradle", "Reach", "Expanse", "Drift", "Verge", "Marches", "Rim", "Abyss"]


def star_types():
    """One or more spectral records for each of the 58 star types:
    (code, temperature K, luminosity in suns, absolute magnitude)."""
    rows = []
    main = {
        "O": [(3, 44900, 790000, -6.0), (5, 41400, 420000, -5.7), (7, 36500, 170000, -5.2), (9, 31900, 55000, -4.5)],
        "B": [(0, 31400, 26000, -4.1), (2, 22000, 2500, -2.5), (5, 15700, 540, -1.2), (8, 12500, 90, -0.2)],
        "A": [(0, 9700, 40, 0.6), (2, 9300, 28, 1.0), (5, 8100, 14, 1.8), (7, 7650, 10, 2.2)],
        "F": [(0, 7220, 6.5, 2.5), (2, 6810, 4.2, 3.0), (5, 6510, 3.0, 3.5), (8, 6170, 2.0, 4.0)],
        "G": [(0, 5920, 1.4, 4.4), (2, 5780, 1.0, 4.8), (5, 5660, 0.84, 5.1), (8, 5490, 0.66, 5.4)],
        "K": [(0, 5280, 0.46, 5.9), (2, 4990, 0.35, 6.2), (5, 4410, 0.17, 7.0), (7, 4070, 0.11, 7.5)],
        "M": [(0, 3850, 0.072, 8.9), (2, 3560, 0.035, 9.8), (4, 3210, 0.0072, 11.5), (6, 2850, 0.0013, 14.0), (8, 2650, 0.0005, 17.0)],
    }
    for cls in "OBAFGKM":
        for sub, t, lum, mag in main[cls]:
            rows.append((cls + str(sub), t, lum, mag))
    rows += [
        ("W", 70000, 250000, -5.0), ("WN", 60000, 300000, -5.5), ("WNC", 65000, 280000, -5.3),
        ("WC", 80000, 200000, -5.0), ("WO", 150000, 320000, -5.5),
        ("DA", 14000, 0.01, 11.0), ("DAV", 11800, 0.004, 11.9), ("DZ", 7000, 0.0006, 14.2),
        ("DB", 18000, 0.02, 10.6), ("DBV", 25000, 0.05, 10.0), ("DC", 6500, 0.0004, 14.5),
        ("DCV", 9000, 0.001, 13.2), ("DO", 60000, 0.8, 7.0), ("DOV", 100000, 2.0, 6.0),
        ("DQ", 9500, 0.002, 12.8), ("DX", 8000, 0.001, 13.5),
        ("HA", 9000, 30, 1.0), ("HB", 20000, 900, -2.0),
        ("L2", 2000, 0.0003, 13.5), ("L7", 1500, 0.00008, 15.0),
        ("T2", 1200, 0.00002, 16.0), ("T7", 900, 0.000006, 17.5),
        ("Y0", 450, 0.000001, 20.0),
        ("T0t", 6500, 3.0, 3.0), ("T1t", 5700, 2.0, 3.8), ("T2t", 4500, 1.2, 4.5), ("T3t", 3500, 0.6, 6.0),
        ("N", 600000, 0.15, 10.0), ("N0s", 1000000, 0.3, 9.0), ("N0m", 800000, 0.2, 9.5),
        ("N0b", 2000000, 2.5, 7.0), ("N0x", 1500000, 0.9, 8.0),
        ("Qk", 3000000, 0.5, 9.0), ("Pr", 5000000, 0.8, 8.5), ("X", 0, 0.0000001, 25.0),
        ("K0g", 4750, 60, 0.7), ("K5g", 3950, 250, -0.4), ("M0g", 3800, 400, -0.6), ("M5g", 3400, 1200, -1.2),
        ("G5g", 5000, 50, 0.9), ("F5g", 6500, 35, 1.2),
        ("M2s", 3600, 120000, -7.0), ("F5s", 6800, 60000, -7.5), ("A2s", 9000, 200000, -8.4),
        ("B5s", 14000, 250000, -7.0), ("O9s", 30000, 500000, -7.8), ("O5h", 40000, 3000000, -9.5),
        ("C0r", 4500, 400, -0.5), ("C0d", 5000, 500, -1.0), ("C0h", 4600, 800, -1.5),
        ("C0j", 3000, 3000, -2.0), ("C0n", 2800, 6000, -2.5), ("C0s", 3100, 4000, -2.2),
        ("C0m", 3400, 3000, -1.8), ("C", 3000, 5000, -2.0),
    ]
    return [{"type": code, "magnitude": mag, "luminosity": lum, "temp": t} for code, t, lum, mag in rows]


def galactic_to_map(l_deg, b_deg, dist):
    l, b = math.radians(l_deg), math.radians(b_deg)
    gx = dist * math.cos(b) * math.cos(l)
    gy = dist * math.cos(b) * math.sin(l)
    gz = dist * math.sin(b)
    return -gy, gx, gz  # map x (right), map up (toward the centre), height


def r1(v):
    return float("%.1f" % v)


def build():
    out = {}
    out["StationsDB"] = {"stations": [
        {"Name": n, "system": s, "type": t, "fraction": f, "planetID": p} for n, s, t, f, p in STATIONS]}
    planets = []
    for system, rows in PLANETS.items():
        for row in rows:
            rec = {"Name": row[0], "system": system, "type": row[1], "dist": row[2],
                   "sput": row[3], "size": row[4], "rings": row[5]}
            for i, m in enumerate(row[6] if len(row) > 6 else []):
                rec["mater%d" % (i + 1)] = m
            planets.append(rec)
    out["PlanetsDB"] = {"planets": planets}
    nebulas = []
    for name, kind, l, b, d, size, cols, steps, noise in NEBULAE:
        x, up, h = galactic_to_map(l, b, d)
        nebulas.append({"Name": name, "type": kind, "x": r1(x), "y": r1(up), "z": r1(h),
                        "colors": "%s:%d:%d" % (cols, steps, noise), "size": size})
    out["NebulaDB"] = {"nebulas": nebulas}
    out["AnomaliesDB"] = {"anomalies": [
        {"system": s, "name": n, "type": t, "param": p, "x": x, "y": y} for s, n, t, p, x, y in ANOMALIES]}
    out["MapPointsDB"] = {"points": [
        {"Name": n, "x": xy[0], "y": xy[1], "description": d} for n, xy, d in MAP_POINTS]}
    out["Sectors"] = {"sec": [{"Name": s + " " + r} for s in SECTOR_SLICES for r in SECTOR_RINGS]}
    out["StarTypes"] = {"starTypes": star_types()}
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "data"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, obj in build().items():
        path = os.path.join(args.out, name + ".json")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump(obj, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("make_data: wrote", path)


if __name__ == "__main__":
    main()
