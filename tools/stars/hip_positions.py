#!/usr/bin/env python3
"""Prints what the installed star catalogues know of Hipparcos stars, for the
hand input of make_stars.py ("append" in hand_stars.json): the HD and HR
numbers (stellarium-data's cross-identifications), the Hipparcos parallax and
its error, the magnitude and spectral type, and the J2000 position.

The position comes from kstars-data's record of the same HD number where it
has one; otherwise it is read from stellarium-data's record of the star, whose
place is stored inside a zone of the sky: it is interpolated from the stars of
the same zone whose places kstars-data gives (good to a few arcminutes).

    apt-get install kstars-data stellarium-data
    python3 tools/stars/hip_positions.py 14111 17694
"""
import math
import os
import struct
import sys

STEL = "/usr/share/stellarium/stars/default/"
KSTARS = "/usr/share/kstars/"


def stellarium_records(path, spectral):
    with open(path, "rb") as f:
        b = f.read()
    _, _, _, _, level, mag_min, mag_range, mag_steps = struct.unpack_from("<8i", b, 0)
    zones = 20 * 4 ** level
    counts = struct.unpack_from("<%dI" % zones, b, 32)
    off = 32 + 4 * zones
    for zone, count in enumerate(counts):
        for _ in range(count):
            h, x0, x1, _bv, mag, sp, _dx0, _dx1, plx = struct.unpack_from("<IiiBBHiii", b, off)
            off += 28
            yield {"zone": (level, zone), "hip": h & 0xFFFFFF, "x0": x0, "x1": x1,
                   "mag": (mag_min + mag * mag_range / mag_steps) / 1000.0,
                   "sp": spectral[sp] if sp < len(spectral) else "", "plx": plx / 100.0}


def kstars_by_hd():
    """HD number -> (ra, dec) in degrees, from kstars-data's binary star files."""
    out = {}
    for name in ("namedstars.dat", "unnamedstars.dat"):
        with open(KSTARS + name, "rb") as f:
            b = f.read()
        off = 124 + 5 + 11 * 16  # text header, byte order, version, field count, 11 field descriptions
        trixels = struct.unpack_from("<I", b, off)[0]
        off += 4
        for i in range(trixels):
            _, start, count = struct.unpack_from("<III", b, off + 12 * i)
            for k in range(count):
                ra, dec, _dra, _ddec, _plx, hd = struct.unpack_from("<iiiiii", b, start + 32 * k)
                if hd > 0:
                    out[hd] = (ra / 1e6 * 15.0, dec / 1e5)
    return out


def unit(ra, dec):
    ra, dec = math.radians(ra), math.radians(dec)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def solve3(a, b):
    m = [a[i][:] + [b[i]] for i in range(3)]
    for c in range(3):
        p = max(range(c, 3), key=lambda i: abs(m[i][c]))
        m[c], m[p] = m[p], m[c]
        for i in range(3):
            if i != c:
                f = m[i][c] / m[c][c]
                for j in range(c, 4):
                    m[i][j] -= f * m[c][j]
    return [m[i][3] / m[i][i] for i in range(3)]


def interpolate(target, neighbours):
    """The direction at the target's zone place, fitted linearly over its nearest neighbours."""
    near = sorted(neighbours, key=lambda n: (n[0] - target["x0"]) ** 2 + (n[1] - target["x1"]) ** 2)[:12]
    s = 1e9
    v = []
    for comp in range(3):
        a = [[0.0] * 3 for _ in range(3)]
        b = [0.0] * 3
        for x0, x1, u in near:
            row = (1.0, x0 / s, x1 / s)
            for i in range(3):
                b[i] += row[i] * u[comp]
                for j in range(3):
                    a[i][j] += row[i] * row[j]
        c = solve3(a, b)
        v.append(c[0] + c[1] * target["x0"] / s + c[2] * target["x1"] / s)
    n = math.sqrt(sum(x * x for x in v))
    v = [x / n for x in v]
    return math.degrees(math.atan2(v[1], v[0])) % 360.0, math.degrees(math.asin(v[2]))


def main():
    wanted = {int(a) for a in sys.argv[1:]}
    if not wanted:
        sys.exit(__doc__)
    for d in (STEL, KSTARS):
        if not os.path.isdir(d):
            sys.exit("hip_positions: %s not found (apt-get install kstars-data stellarium-data)" % d)
    cross = {}
    with open(STEL + "cross-id.dat") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 4 and fields[0].strip().isdigit():
                hd = int(fields[3]) if fields[3].strip().isdigit() else None
                hr = int(fields[4]) if len(fields) > 4 and fields[4].strip().isdigit() else None
                cross.setdefault(int(fields[0]), (hd, hr))
    errors = {}
    with open(STEL + "hip_plx_err.dat") as f:
        for line in f:
            p = line.split()
            if len(p) == 2 and p[0].isdigit():
                errors[int(p[0])] = float(p[1])
    with open(STEL + "stars_hip_sp_0v0_4.cat", encoding="latin-1") as f:
        spectral = [line.rstrip("\n") for line in f]
    places = kstars_by_hd()
    zones, found = {}, {}
    for name in ("stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat"):
        for r in stellarium_records(STEL + name, spectral):
            if r["hip"] in wanted and r["hip"] not in found:
                found[r["hip"]] = r
            hd = cross.get(r["hip"], (None, None))[0]
            if hd in places and r["hip"] not in wanted:
                zones.setdefault(r["zone"], []).append((r["x0"], r["x1"], unit(*places[hd])))
    for hip in sorted(wanted):
        r = found.get(hip)
        if not r:
            print("HIP %d: not in the catalogue" % hip)
            continue
        hd, hr = cross.get(hip, (None, None))
        if hd in places:
            (ra, dec), how = places[hd], "kstars-data HD record"
        else:
            (ra, dec), how = interpolate(r, zones.get(r["zone"], [])), "stellarium-data zone place"
        plx = r["plx"]
        print("HIP %d  HD %s  HR %s  mag %.2f  %s  plx %.2f +- %s mas (%.1f ly)  ra %.3f dec %.3f (%s)" % (
            hip, hd or "-", hr or "-", r["mag"], r["sp"], plx, errors.get(hip, "?"),
            3261.563777 / plx if plx > 0 else float("nan"), ra, dec, how))


if __name__ == "__main__":
    main()
