"""Effects, debris, buttons, panels, portraits, stations, planets, system-map
and surface art. Each entry returns a complete SVG document."""
import base64
import math
import struct
import zlib

from svgkit import (doc, poly, polyline, path, circle, ellipse, rect, line, radial, linear, star_points,
                    reg_poly, blob, rng_for, f, shade, lerp_c, arc_path)
from icons import C, C2, A, R, G, D, ship_glyph, station_glyph, planet as planet_glyph, skull

SPRITES = {}


def sprite(*names):
    def deco(fn):
        for n in names:
            SPRITES[n] = fn
        return fn
    return deco


def glow(size, inner, outer, core=None, fade_at=1.0):
    stops = [(0, core or "#ffffff", 1), (0.25, inner, 0.9), (fade_at, outer, 0)]
    return doc(size, size, circle(size / 2, size / 2, size / 2, "url(#g)"), radial("g", stops))


# ------------------------------------------------------------------ mission cards and panels
CARD = {"BG_ActiveMission": "#1f6fa8", "BG_CompleteMission": "#2f9a4f", "BG_FailedMission": "#a83232",
        "BG_NonActiveMission": "#4a5662", "BG_Purple": "#6b3fa8", "BG_storyMission": "#b8862a"}


@sprite(*CARD)
def card(n, frame=0):
    c = CARD[n]
    w, h = 320, 72
    defs = linear("g", [(0, shade(c, 1.15), 0.95), (1, shade(c, 0.55), 0.95)])
    body = poly([(10, 0), (w, 0), (w, h - 10), (w - 10, h), (0, h), (0, 10)], "url(#g)", stroke=shade(c, 1.5), sw=2)
    body += rect(6, 10, 6, h - 20, shade(c, 1.6))
    body += line(20, h - 8, w - 60, h - 8, shade(c, 1.4), 1.5, ' opacity="0.6"')
    return doc(w, h, body, defs)


# ------------------------------------------------------------------ rocks, debris
def rock_svg(n, r, seed_extra="", blur=False, tint="#8a7f74", size=None):
    rng = rng_for(n + seed_extra)
    size = size or int(r * 2 + 8)
    cx = cy = size / 2
    outline = blob(rng, cx, cy, r, n=11, jag=0.18)
    body = poly(outline, tint, stroke=shade(tint, 0.6), sw=2)
    # lit facets: a bright cap toward the top-left, craters
    cap = [(x * 0.6 + (cx - r * 0.25) * 0.4, y * 0.6 + (cy - r * 0.25) * 0.4) for x, y in outline]
    body += poly(cap, shade(tint, 1.25))
    for k in range(rng.randint(2, 4)):
        a, d = rng.uniform(0, 6.28), rng.uniform(0, r * 0.5)
        rr = rng.uniform(r * 0.08, r * 0.18)
        body += circle(cx + d * math.cos(a), cy + d * math.sin(a), rr, shade(tint, 0.75), stroke=shade(tint, 0.55), sw=1.2)
    shadow = [(x + r * 0.12, y + r * 0.12) for x, y in outline]
    body = poly(shadow, "#000000", opacity=0.25) + body
    if blur:
        defs = '<filter id="b" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4 1"/></filter>'
        return doc(size + 16, size, f'<g filter="url(#b)" transform="translate(8 0)">{body}</g>', defs)
    return doc(size, size, body)


@sprite("asteroid1", "asteroid2", "asteroid3", "asteroid1_blur", "asteroid2_blur", "asteroid3_blur")
def _(n, frame=0):
    base = n.split("_")[0]
    r = {"asteroid1": 44, "asteroid2": 34, "asteroid3": 26}[base]
    tint = {"asteroid1": "#8a7f74", "asteroid2": "#7c7d82", "asteroid3": "#94826a"}[base]
    return rock_svg(base, r, blur=n.endswith("_blur"), tint=tint)


@sprite(*[f"asterBreakPart{i}" for i in range(1, 9)])
def _(n, frame=0):
    return rock_svg(n, 8 + int(n[-1]) * 1.5, tint="#857a6f")


def wreck(n, size, tint="#9aa3ab", paint=None):
    rng = rng_for(n)
    cx = cy = size / 2
    pts = []
    k = rng.randint(6, 9)
    for i in range(k):
        a = 2 * math.pi * i / k + rng.uniform(-0.25, 0.25)
        rr = size * 0.42 * rng.uniform(0.45, 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    body = poly(pts, tint, stroke=shade(tint, 0.55), sw=2)
    half = pts[: k // 2 + 1] + [(cx, cy)]
    body += poly(half, shade(tint, 1.15))
    if paint:
        body += poly([(cx, cy)] + pts[1:3], paint, opacity=0.8)
    for j in range(2):
        a = rng.uniform(0, 6.28)
        body += line(cx, cy, cx + size * 0.3 * math.cos(a), cy + size * 0.3 * math.sin(a), shade(tint, 0.6), 1.5)
    # scorched edge
    body += polyline(pts[k // 2:] + [pts[0]], "#2b2520", 3, extra=' opacity="0.6"')
    return doc(size, size, body)


@sprite(*[f"shipWreckPartBig{i}" for i in range(1, 7)], *[f"shipWreckPartMedium{i}" for i in range(1, 3)],
        *[f"shipWreckPartSmall{i}" for i in range(1, 5)], *[f"shipBigDestroyedPart{i}" for i in range(1, 4)],
        "particalShipPart1", "particalShipPart2")
def _(n, frame=0):
    size = 90 if "Big" in n else 56 if "Medium" in n else 34 if "Small" in n else 16
    if "Destroyed" in n:
        size = 130
    return wreck(n, size, paint="#c04a3a" if n.endswith(("1", "4")) else None)


@sprite(*[f"anglerBigDestroyedPart{i}" for i in range(1, 4)])
def _(n, frame=0):
    return wreck(n, 120, tint="#6f8f3d", paint="#a7c95a")


@sprite(*[f"bioDamagePart{i}" for i in range(1, 4)])
def _(n, frame=0):
    rng = rng_for(n)
    body = poly(blob(rng, 24, 24, 16, 10, 0.45), "#9bdc3c", stroke="#5e8f1c", sw=2, opacity=0.9)
    for k in range(4):
        a = rng.uniform(0, 6.28)
        body += circle(24 + 20 * math.cos(a), 24 + 20 * math.sin(a), rng.uniform(2, 4), "#9bdc3c")
    return doc(48, 48, body)


# ------------------------------------------------------------------ effects
@sprite("ExplosionPartical")
def _(n, frame=0):
    return glow(64, "#ffb02e", "#ff3b0a", "#fff7d6")


@sprite("ExplosionParticalPart", "impactBase")
def _(n, frame=0):
    return glow(32, "#ffd36b", "#ff6a00")


@sprite("ExplosionTorpedo")
def _(n, frame=0):
    return glow(128, "#8fd8ff", "#2a5bff")


@sprite("asteroidBoomEffect")
def _(n, frame=0):
    rng = rng_for(n)
    body = ""
    for k in range(14):
        a = 2 * math.pi * k / 14
        body += circle(64 + 40 * math.cos(a), 64 + 40 * math.sin(a), rng.uniform(10, 18), "#8f8478", extra=' opacity="0.55"')
    return doc(128, 128, body)


@sprite("explosionWave")
def _(n, frame=0):
    r = 30 + frame * 12
    defs = radial("g", [(0.7, "#ffffff", 0), (0.9, "#bfe8ff", 0.9 - frame * 0.2), (1, "#6fb8ff", 0)])
    return doc(128, 128, circle(64, 64, r, "url(#g)"), defs)


@sprite("WarpEffect")
def _(n, frame=0):
    body = ""
    for k in range(4):
        r = 12 + ((k * 14 + frame * 4) % 56)
        body += circle(64, 64, r, "none", stroke="#9fdcff", sw=3 - k * 0.5, extra=f' opacity="{f(1 - r / 70)}"')
    defs = radial("g", [(0, "#ffffff", 1), (1, "#4aa8ff", 0)])
    return doc(128, 128, circle(64, 64, 16, "url(#g)") + body, defs)


@sprite("fireEffect1", "fireEffect2")
def _(n, frame=0):
    hot = "#ffe27a" if n.endswith("1") else "#ff9d3a"
    wob = [0, 3, -2, 1][frame]
    defs = linear("g", [(0, "#ff3b0a", 0), (0.5, "#ff7a1a", 0.9), (1, hot, 1)])
    body = path(f"M32,{4 + wob} C{44 + wob},24 54,40 46,54 C40,62 24,62 18,54 C10,40 {20 - wob},24 32,{4 + wob} Z", "url(#g)")
    body += ellipse(32, 50, 8, 10, "#fff3c4", extra=' opacity="0.8"')
    return doc(64, 64, body, defs)


@sprite("simpleSmoke", "rocketSmoke", "smokeTrace")
def _(n, frame=0):
    c = {"simpleSmoke": "#9a9a9a", "rocketSmoke": "#c8c8c8", "smokeTrace": "#b0b8c0"}[n]
    return glow(48, c, c, c, 1.0)


@sprite("SpaceStar", "particalSparkle")
def _(n, frame=0):
    defs = radial("g", [(0, "#ffffff", 1), (1, "#9fdcff", 0)])
    body = poly(star_points(24, 24, 22, 3, 4), "#ffffff", opacity=0.9) + circle(24, 24, 8, "url(#g)")
    return doc(48, 48, body, defs)


@sprite("star_tail1", "star_tail2", "star_tail3")
def _(n, frame=0):
    c = {"1": "#ffe08a", "2": "#9fd8ff", "3": "#ffb0a0"}[n[-1]]
    defs = linear("g", [(0, c, 0), (1, "#ffffff", 1)], 0, 0, 1, 0)
    body = poly([(0, 14), (110, 8), (128, 16), (110, 24)], "url(#g)")
    return doc(128, 32, body, defs)


@sprite("neutronStarPart")
def _(n, frame=0):
    defs = linear("g", [(0, "#9fdcff", 0), (0.5, "#ffffff", 1), (1, "#9fdcff", 0)], 0, 0, 1, 0)
    # Soft ends as well as soft sides: stretched across the screen (a warp streak,
    # a star's jet) a streak must not end in a straight cut.
    defs += (linear("e", [(0, "#ffffff", 0), (0.3, "#ffffff", 1), (0.7, "#ffffff", 1), (1, "#ffffff", 0)])
             + '<mask id="m"><rect width="32" height="256" fill="url(#e)"/></mask>')
    return doc(32, 256, rect(0, 0, 32, 256, "url(#g)", extra=' mask="url(#m)"'), defs)


@sprite("blackHolePart")
def _(n, frame=0):
    defs = radial("g", [(0, "#000000", 1), (0.55, "#1a0f2e", 1), (0.8, "#ff9d3a", 0.8), (1, "#6a3cff", 0)])
    return doc(64, 64, circle(32, 32, 32, "url(#g)"), defs)


@sprite("fuelScoopPart")
def _(n, frame=0):
    return glow(24, "#ffd06b", "#ff7a1a")


@sprite("particalShieldCellBank")
def _(n, frame=0):
    return doc(32, 32, poly(reg_poly(16, 16, 14, 6), "#7fd8ff", stroke="#ffffff", sw=1.5, opacity=0.85))


@sprite("particleShieldDamage")
def _(n, frame=0):
    return doc(64, 32, path(arc_path(32, 40, 30, -2.6, -0.55), "none", "#8fe3ff", 5, extra=' opacity="0.9"')
               + path(arc_path(32, 40, 24, -2.4, -0.75), "none", "#ffffff", 2))


@sprite("ChaffLauncherPart2")
def _(n, frame=0):
    return doc(16, 16, poly([(2, 6), (12, 2), (14, 10), (4, 14)], "#e0e6ea", stroke="#9aa8b4", sw=1))


@sprite("plasmaBullet")
def _(n, frame=0):
    return glow(32, "#7dff9a", "#1aa85a")


@sprite("pulseWeapon")
def _(n, frame=0):
    defs = radial("g", [(0, "#ffffff", 1), (0.4, "#ff6a6a", 0.9), (1, "#ff2a2a", 0)])
    return doc(16, 48, ellipse(8, 24, 8, 24, "url(#g)"), defs)


@sprite("railgunBullet")
def _(n, frame=0):
    defs = linear("g", [(0, "#9fdcff", 0), (1, "#ffffff", 1)])
    return doc(8, 64, rect(2, 0, 4, 64, "url(#g)") + rect(1, 54, 6, 10, "#ffffff", rx=2))


@sprite("antiRocketPart")
def _(n, frame=0):
    return doc(12, 32, rect(3, 2, 6, 22, "#d0d6dc", rx=3) + poly([(3, 18), (0, 28), (3, 24)], "#ff5a5a")
               + poly([(9, 18), (12, 28), (9, 24)], "#ff5a5a") + ellipse(6, 29, 2.5, 3, "#ffd06b"))


@sprite("weaponMissle")
def _(n, frame=0):
    return doc(16, 48, rect(4, 4, 8, 34, "#c9d0d6", rx=4) + rect(4, 4, 8, 8, "#ff5a5a", rx=4)
               + poly([(4, 30), (0, 42), (4, 38)], "#8a949e") + poly([(12, 30), (16, 42), (12, 38)], "#8a949e")
               + ellipse(8, 43, 3, 4, "#ffd06b"))


@sprite("weaponTorpedo")
def _(n, frame=0):
    return doc(24, 64, ellipse(12, 28, 9, 26, "#5e6a75", stroke="#2b333b", sw=1.5) + circle(12, 10, 4, "#4fc3e8")
               + poly([(3, 46), (0, 60), (24, 60), (21, 46)], "#2b333b") + ellipse(12, 61, 4, 3, "#8fe3ff"))


def turret(barrels, length, tint="#8a949e", tip=None):
    w = 40
    body = circle(20, 44, 14, tint, stroke="#2b333b", sw=2) + circle(20, 44, 6, shade(tint, 0.7))
    xs = [20] if barrels == 1 else [14, 26] if barrels == 2 else [12, 20, 28]
    for x in xs:
        body += rect(x - 2.5, 44 - length, 5, length - 6, shade(tint, 0.8), rx=1.5, stroke="#2b333b", sw=1)
        if tip:
            body += circle(x, 44 - length, 3, tip)
    return doc(w, 60, body)


@sprite("weaponCanon")
def _(n, frame=0):
    return turret(2, 30)


@sprite("weaponGauss")
def _(n, frame=0):
    return turret(1, 40, "#7b8590", "#8fe3ff")


@sprite("weaponRailgun")
def _(n, frame=0):
    return turret(2, 42, "#6c7680", "#cfe9ff")


@sprite("weaponHook")
def _(n, frame=0):
    return doc(40, 60, circle(20, 46, 10, "#8a949e", stroke="#2b333b", sw=2) + line(20, 40, 20, 16, "#5e6a75", 3)
               + path("M20,16 Q8,14 10,4 M20,16 Q32,14 30,4", "none", "#c9d0d6", 3))


def beam(col, core, w=16, h=128):
    defs = linear("g", [(0, col, 0), (0.3, col, 0.8), (0.5, core, 1), (0.7, col, 0.8), (1, col, 0)], 0, 0, 1, 0)
    return doc(w, h, rect(0, 0, w, h, "url(#g)"), defs)


@sprite("weaponLaserBeam", "weaponLaserBeamPart")
def _(n, frame=0):
    return beam("#ff3a3a", "#ffffff") if n == "weaponLaserBeam" else glow(32, "#ff6a6a", "#ff2a2a")


@sprite("weaponLaserBeamOrange", "weaponLaserBeamPartOrange")
def _(n, frame=0):
    return beam("#ff9d2a", "#fff3c4") if "Part" not in n else glow(32, "#ffb86a", "#ff7a1a")


@sprite("weaponMiningLaserBeam", "weaponMiningLaserBeamPart")
def _(n, frame=0):
    return beam("#3aff9a", "#eafff4") if "Part" not in n else glow(32, "#7dffb0", "#1aa85a")


@sprite("drone")
def _(n, frame=0):
    body = rect(12, 12, 16, 16, "#8a949e", rx=3, stroke="#2b333b", sw=1.5) + circle(20, 20, 3, "#4fc3e8")
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        body += line(20 + dx * 6, 20 + dy * 6, 20 + dx * 13, 20 + dy * 13, "#5e6a75", 2)
        body += circle(20 + dx * 14, 20 + dy * 14, 5, "#c9d0d6", stroke="#5e6a75", sw=1, extra=' opacity="0.8"')
    return doc(40, 40, body)


@sprite("part_mine_base")
def _(n, frame=0):
    body = circle(24, 24, 14, "#4a5560", stroke="#1e252b", sw=2)
    for k in range(8):
        a = k * math.pi / 4
        body += line(24 + 14 * math.cos(a), 24 + 14 * math.sin(a), 24 + 21 * math.cos(a), 24 + 21 * math.sin(a), "#6c7680", 3.5)
    return doc(48, 48, body + circle(24, 24, 6, "#1e252b"))


@sprite("part_mine_blue", "part_mine_red")
def _(n, frame=0):
    c = "#4fc3ff" if n.endswith("blue") else "#ff4a4a"
    return glow(16, c, c)


@sprite("astpnaut1", "astpnaut2", "astpnaut3")
def _(n, frame=0):
    k = int(n[-1])
    suit = ["#e8ecef", "#f0c27a", "#d8e4ef"][k - 1]
    ang = [-20, 15, 40][k - 1]
    body = (rect(12, 18, 16, 20, suit, rx=5, stroke="#5e6a75", sw=1.5) + circle(20, 13, 8, suit, stroke="#5e6a75", sw=1.5)
            + ellipse(21, 13, 5, 4, "#2b6f9e") + rect(6, 20, 6, 14, suit, rx=3) + rect(28, 20, 6, 14, suit, rx=3)
            + rect(13, 36, 6, 12, suit, rx=3) + rect(21, 36, 6, 12, suit, rx=3) + rect(14, 22, 12, 6, "#ff8a3d", rx=1))
    return doc(40, 52, f'<g transform="rotate({ang} 20 26)">{body}</g>')


@sprite("cloud1", "cloud2", "cloud3")
def _(n, frame=0):
    rng = rng_for("gascloud" + n)
    c = {"1": "#6a8fc8", "2": "#a06ac8", "3": "#6ac8b0"}[n[-1]]
    defs = radial("g", [(0, c, 0.55), (1, c, 0)])
    body = ""
    for k in range(7):
        body += circle(rng.uniform(50, 150), rng.uniform(40, 90), rng.uniform(30, 55), "url(#g)")
    return doc(200, 130, body, defs)


@sprite("shadowBot")
def _(n, frame=0):
    defs = radial("g", [(0, "#000000", 0.6), (1, "#000000", 0)])
    return doc(96, 48, ellipse(48, 24, 48, 24, "url(#g)"), defs)


@sprite("textShadow")
def _(n, frame=0):
    defs = radial("g", [(0, "#000000", 0.7), (1, "#000000", 0)])
    return doc(128, 40, ellipse(64, 20, 64, 20, "url(#g)"), defs)


@sprite("textBorders")
def _(n, frame=0):
    body = rect(2, 2, 124, 44, "none", stroke=C, sw=2, extra=' opacity="0.8"')
    for x, y, dx, dy in ((2, 2, 1, 1), (126, 2, -1, 1), (126, 46, -1, -1), (2, 46, 1, -1)):
        body += polyline([(x, y + dy * 12), (x, y), (x + dx * 12, y)], C, 4)
    return doc(128, 48, body)


@sprite("selectionPart")
def _(n, frame=0):
    return doc(24, 24, polyline([(3, 21), (3, 3), (21, 3)], "#ffffff", 4))


@sprite("selectionHullShieldBar")
def _(n, frame=0):
    return doc(128, 40, path(arc_path(64, 150, 140, -2.0, -1.14), "none", "#ffffff", 6))


@sprite("progressBarPart")
def _(n, frame=0):
    return doc(8, 24, rect(0, 0, 8, 24, "#ffffff", rx=2))


@sprite("progressBarPartGlowHor")
def _(n, frame=0):
    defs = linear("g", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.9), (1, "#ffffff", 0)], 0, 0, 1, 0)
    return doc(64, 16, rect(0, 0, 64, 16, "url(#g)", rx=8), defs)


@sprite("progressBarPartGlowVer")
def _(n, frame=0):
    defs = linear("g", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.9), (1, "#ffffff", 0)])
    return doc(16, 64, rect(0, 0, 16, 64, "url(#g)", rx=8), defs)


def button(shape, w, h):
    defs = linear("g", [(0, "#1e5a72", 0.95), (1, "#0c2530", 0.95)])
    if shape == "round":
        body = circle(w / 2, h / 2, w / 2 - 2, "url(#g)", stroke=C, sw=3) + circle(w / 2, h / 2, w / 2 - 9, "none", stroke=C2, sw=1.5)
    elif shape == "poly":
        body = poly(reg_poly(w / 2, h / 2, w / 2 - 2, 6, 0), "url(#g)", stroke=C, sw=3)
    elif shape == "skewL":
        body = poly([(26, 1), (w - 1, 1), (w - 26, h - 1), (1, h - 1)], "url(#g)", stroke=C, sw=3)
    elif shape == "skewR":
        body = poly([(1, 1), (w - 26, 1), (w - 1, h - 1), (26, h - 1)], "url(#g)", stroke=C, sw=3)
    elif shape == "side":
        body = poly([(0, 0), (w - 14, 0), (w, h / 2), (w - 14, h), (0, h)], "url(#g)", stroke=C, sw=3)
    else:
        body = poly([(8, 1), (w - 1, 1), (w - 1, h - 8), (w - 8, h - 1), (1, h - 1), (1, 8)], "url(#g)", stroke=C, sw=2.5)
    return doc(w, h, body, defs)


@sprite("roundBTN")
def _(n, frame=0):
    return button("round", 96, 96)


@sprite("polyBTN")
def _(n, frame=0):
    return button("poly", 96, 84)


@sprite("sideButton")
def _(n, frame=0):
    return button("side", 120, 56)


@sprite("skewBTN_LEFT")
def _(n, frame=0):
    return button("skewL", 120, 64)


@sprite("skewBTN_RIGHT")
def _(n, frame=0):
    return button("skewR", 120, 64)


@sprite("checkBox")
def _(n, frame=0):
    # frame 0: checked (box with a tick); frame 1: unchecked (empty box)
    body = rect(8, 8, 48, 48, D, rx=6, stroke=C, sw=4)
    if frame == 0:
        body += polyline([(18, 32), (28, 42), (46, 20)], G, 6)
    else:
        body += rect(16, 16, 32, 32, "none", rx=3, stroke=C2, sw=1.5)
    return doc(64, 64, body)


@sprite("smallBTN")
def _(n, frame=0):
    return button("small", 64, 40)


@sprite("stick_bg")
def _(n, frame=0):
    body = circle(80, 80, 76, "#0c2530", stroke=C, sw=3, extra=' opacity="0.75"') + circle(80, 80, 50, "none", stroke=C2, sw=1.5)
    for a in range(4):
        ang = a * math.pi / 2
        cx, cy = 80 + 64 * math.cos(ang), 80 + 64 * math.sin(ang)
        body += poly([(cx + 6 * math.cos(ang), cy + 6 * math.sin(ang)),
                      (cx + 6 * math.cos(ang + 2.3), cy + 6 * math.sin(ang + 2.3)),
                      (cx + 6 * math.cos(ang - 2.3), cy + 6 * math.sin(ang - 2.3))], C)
    return doc(160, 160, body)


@sprite("stick")
def _(n, frame=0):
    defs = radial("g", [(0, "#bff6ff", 1), (1, "#2a7d9a", 1)], 0.4, 0.35, 0.7)
    return doc(72, 72, circle(36, 36, 33, "url(#g)", stroke="#ffffff", sw=2), defs)


@sprite("CargoBox")
def _(n, frame=0):
    body = rect(4, 4, 32, 32, "#b87a2e", rx=3, stroke="#5a3a12", sw=2) + rect(4, 16, 32, 8, "#d9a63c")
    body += line(8, 8, 32, 32, "#5a3a12", 1.5) + line(32, 8, 8, 32, "#5a3a12", 1.5)
    return doc(40, 40, body)


@sprite("MaterialBox")
def _(n, frame=0):
    return doc(40, 40, poly(reg_poly(20, 20, 17, 6), "#5e6a75", stroke="#2b333b", sw=2) + poly(reg_poly(20, 20, 9, 6), "#4fc3e8"))


@sprite("AsteroidCargoPack")
def _(n, frame=0):
    rng = rng_for(n)
    body = poly(blob(rng, 24, 24, 18, 9, 0.2), "#857a6f", stroke="#4a423a", sw=2)
    body += line(6, 18, 42, 30, "#d9a63c", 4) + rect(18, 18, 12, 12, "#d9a63c", rx=2)
    return doc(48, 48, body)


@sprite("WarpEffect_static")
def _(n, frame=0):
    return glow(64, "#9fdcff", "#4a6aff")


# ------------------------------------------------------------------ interface backgrounds
BG = {"bg_blue": ("#1f6fa8", 240, 64), "bg_blue_small": ("#1f6fa8", 96, 40), "bg_green": ("#2f9a4f", 240, 64),
      "bg_purple": ("#6b3fa8", 240, 64), "bg_red": ("#a83232", 240, 64), "bg_white": ("#c7d3dc", 240, 64),
      "bg_yellow_small": ("#c8a02a", 96, 40), "bg_tab_bg": ("#34414c", 160, 48), "bg_tab_bg_blue": ("#1f6fa8", 160, 48),
      "bg_tab_bg_red": ("#a83232", 160, 48), "bg_tab_bg_white": ("#c7d3dc", 160, 48)}


@sprite(*BG)
def _(n, frame=0):
    c, w, h = BG[n]
    defs = linear("g", [(0, shade(c, 1.2), 0.95), (1, shade(c, 0.6), 0.95)])
    if n.startswith("bg_tab"):
        body = poly([(10, 0), (w - 10, 0), (w, h), (0, h)], "url(#g)", stroke=shade(c, 1.5), sw=2)
    else:
        body = poly([(6, 0), (w, 0), (w, h - 6), (w - 6, h), (0, h), (0, 6)], "url(#g)", stroke=shade(c, 1.5), sw=2)
        body += line(8, 4, w * 0.35, 4, "#ffffff", 1.5, ' opacity="0.35"')
    return doc(w, h, body, defs)


@sprite("msg_bar")
def _(n, frame=0):
    defs = linear("g", [(0, "#0c2530", 0), (0.15, "#0c2530", 0.85), (0.85, "#0c2530", 0.85), (1, "#0c2530", 0)], 0, 0, 1, 0)
    return doc(400, 40, rect(0, 0, 400, 40, "url(#g)") + line(20, 1, 380, 1, C, 1.5) + line(20, 39, 380, 39, C, 1.5), defs)


@sprite("redAlert")
def _(n, frame=0):
    body = poly([(32, 4), (60, 56), (4, 56)], "#3a0c0c", stroke=R, sw=4) + rect(29, 20, 6, 20, R, rx=2) + circle(32, 47, 3.5, R)
    return doc(64, 64, body)


@sprite("moduleNone")
def _(n, frame=0):
    body = poly([(6, 14), (14, 6), (58, 6), (58, 50), (50, 58), (6, 58)], "#10303d", stroke=C2, sw=2.5, opacity=0.6)
    body += rect(18, 18, 28, 28, "none", rx=3, stroke=C2, sw=2, extra=' stroke-dasharray="5 4"')
    return doc(64, 64, body)


@sprite("moduleSwap")
def _(n, frame=0):
    from icons import arrow
    body = path(arc_path(32, 32, 20, -2.8, -0.3), "none", C, 4) + path(arc_path(32, 32, 20, 0.34, 2.84), "none", C, 4)
    body += poly([(50, 30), (56, 20), (44, 22)], C) + poly([(14, 34), (8, 44), (20, 42)], C)
    return doc(64, 64, body)


# ------------------------------------------------------------------ system map
@sprite("StarCountur", "StarCounturConflict")
def _(n, frame=0):
    c = R if n.endswith("Conflict") else C
    return doc(96, 96, circle(48, 48, 40, "none", stroke=c, sw=3) + circle(48, 48, 46, "none", stroke=c, sw=1.5,
                                                                            extra=' stroke-dasharray="6 6"'))


@sprite("iconGates")
def _(n, frame=0):
    return doc(48, 48, ellipse(24, 24, 10, 20, "none", stroke="#b08aff", sw=4) + ellipse(24, 24, 4, 12, "#b08aff", extra=' opacity="0.5"'))


@sprite("iconNPCShip", "iconPirateShip", "iconPlayer", "iconPoliceShip")
def _(n, frame=0):
    c = {"iconNPCShip": "#c7d3dc", "iconPirateShip": R, "iconPlayer": G, "iconPoliceShip": "#4f8fff"}[n]
    body = poly([(16, 2), (28, 28), (16, 22), (4, 28)], c, stroke="#000000", sw=1)
    if n == "iconPoliceShip":
        body += circle(16, 16, 3, "#ffffff")
    return doc(32, 32, body)


@sprite("iconStation")
def _(n, frame=0):
    return doc(40, 40, f'<g transform="scale(0.625)">{station_glyph(32, 32, 1.0, "#ffd166")}</g>')


@sprite("infoBG")
def _(n, frame=0):
    defs = linear("g", [(0, "#0c2530", 0.92), (1, "#061318", 0.92)])
    return doc(256, 128, poly([(12, 0), (256, 0), (256, 116), (244, 128), (0, 128), (0, 12)], "url(#g)", stroke=C2, sw=2), defs)


@sprite("infoSepeartor")
def _(n, frame=0):
    defs = linear("g", [(0, C, 0), (0.5, C, 1), (1, C, 0)], 0, 0, 1, 0)
    return doc(256, 4, rect(0, 1, 256, 2, "url(#g)"), defs)


@sprite("selection")
def _(n, frame=0):
    body = ""
    for x, y, dx, dy in ((4, 4, 1, 1), (60, 4, -1, 1), (60, 60, -1, -1), (4, 60, 1, -1)):
        body += polyline([(x, y + dy * 14), (x, y), (x + dx * 14, y)], C, 4)
    return doc(64, 64, body)


@sprite("starHalo")
def _(n, frame=0):
    return glow(128, "#fff1c4", "#ffb84a", "#ffffff", 1.0)


@sprite("starMapBG", "starMapBGBlur")
def _(n, frame=0):
    rng = rng_for("starMapBG")
    defs = radial("g", [(0, "#1a2a44", 1), (1, "#03060c", 1)])
    body = rect(0, 0, 512, 512, "url(#g)")
    for k in range(160):
        r = rng.uniform(0.4, 1.6)
        body += circle(rng.uniform(0, 512), rng.uniform(0, 512), r, "#ffffff", extra=f' opacity="{f(rng.uniform(0.3, 1))}"')
    if n.endswith("Blur"):
        defs += '<filter id="b"><feGaussianBlur stdDeviation="3"/></filter>'
        body = f'<g filter="url(#b)">{body}</g>'
    return doc(512, 512, body, defs)


@sprite("systemEventIcon")
def _(n, frame=0):
    return doc(48, 48, poly([(24, 2), (46, 24), (24, 46), (2, 24)], "#3a2a0c", stroke=A, sw=3) + rect(22, 12, 4, 16, A, rx=1.5) + circle(24, 34, 2.5, A))


@sprite("systemMapCenterPointer")
def _(n, frame=0):
    return doc(48, 48, circle(24, 24, 6, "none", stroke=C, sw=2.5) + line(24, 2, 24, 14, C, 2.5) + line(24, 34, 24, 46, C, 2.5)
               + line(2, 24, 14, 24, C, 2.5) + line(34, 24, 46, 24, C, 2.5))


@sprite("systemMapPlanet", "unknowPlanet", "systemMapPlanetWithRings")
def _(n, frame=0):
    defs = radial("g", [(0, "#9fc8e8", 1), (1, "#2a4a6a", 1)], 0.35, 0.35, 0.8)
    if n == "unknowPlanet":
        defs = radial("g", [(0, "#5a6672", 1), (1, "#1e252b", 1)], 0.35, 0.35, 0.8)
    body = circle(32, 32, 20, "url(#g)")
    if n == "unknowPlanet":
        body += circle(32, 32, 26, "none", stroke="#9aa8b4", sw=2, extra=' stroke-dasharray="4 4"')
    if n.endswith("Rings"):
        body += ellipse(32, 32, 31, 9, "none", stroke="#d8c89a", sw=3, extra=' transform="rotate(-18 32 32)"')
    return doc(64, 64, body, defs)


@sprite("systemMapStar")
def _(n, frame=0):
    defs = radial("g", [(0, "#ffffff", 1), (0.4, "#fff1c4", 1), (0.7, "#ffb84a", 0.6), (1, "#ff8a3d", 0)])
    return doc(96, 96, circle(48, 48, 48, "url(#g)"), defs)


# ------------------------------------------------------------------ planets sheet
def shadow_disc(n, stops, size=256):
    # The shading is lit from the right (+x): a body turns it by the angle towards its star.
    defs = radial("g", stops, *({"PlanetShadowFromCenter": (0.5, 0.5, 0.5), "PlanetLightCenter": (0.35, 0.35, 0.6)}
                                .get(n, (0.783, 0.5, 0.75))))
    return doc(size, size, circle(size / 2, size / 2, size / 2, "url(#g)"), defs)


@sprite("PlanetLightCenter")
def _(n, frame=0):
    return shadow_disc(n, [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])


def _png(width, height, rows):
    """A straight-alpha RGBA PNG of the rows (bytes of R, G, B, A per pixel)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def lit_sphere(n, darkness, size=256, toward_viewer=30):
    """The night of a ball lit from the right (+x), the light turned a little
    towards the viewer: black, as opaque as the surface is dark by Lambert's
    law. Its terminator is the half ellipse a lit sphere shows, bowed into the
    dark side, soft over a few degrees; the night side keeps a glimmer."""
    t = math.radians(toward_viewer)
    lx, lz = math.cos(t), math.sin(t)
    half = size / 2
    rows = []
    for j in range(size):
        v = (j + 0.5) / half - 1
        row = bytearray()
        for i in range(size):
            u = (i + 0.5) / half - 1
            d = math.hypot(u, v)
            # The limb is covered a pixel beyond the disc, so the body shows no lit rim.
            if d > 1 + 1.5 / half:
                row += b"\0\0\0\0"
                continue
            z = math.sqrt(max(0.0, 1 - min(d, 1) ** 2))
            lit = (u / max(d, 1)) * lx + z * lz
            b = min(1.0, max(0.0, (lit + 0.07) / 1.07)) ** 0.75
            row += bytes((0, 0, 0, int(round(255 * darkness * (1 - b)))))
        rows.append(row)
    data = base64.b64encode(_png(size, size, rows)).decode("ascii")
    return doc(size, size, f'<image x="0" y="0" width="{size}" height="{size}" href="data:image/png;base64,{data}"/>')


@sprite("PlanetShadow", "PlanetShadowDark", "PlanetShadowCenter", "PlanetOuterShadowDark", "PlanetShadowFromCenter")
def _(n, frame=0):
    k = 0.95 if "Dark" in n else 0.8
    if n in ("PlanetShadow", "PlanetShadowDark"):
        return lit_sphere(n, k)
    if n == "PlanetShadowFromCenter":
        return shadow_disc(n, [(0, "#000000", 0), (0.7, "#000000", 0.3), (1, "#000000", k)])
    if n == "PlanetOuterShadowDark":
        return shadow_disc(n, [(0, "#000000", 0), (0.85, "#000000", 0.2), (1, "#000000", k)])
    if n == "PlanetShadowCenter":
        return shadow_disc(n, [(0, "#000000", 0), (0.5, "#000000", 0.4), (1, "#000000", k)])
    return shadow_disc(n, [(0, "#000000", 0), (0.45, "#000000", 0.05), (1, "#000000", k)])


@sprite("Sputnic")
def _(n, frame=0):
    body = rect(24, 24, 16, 16, "#c9d0d6", rx=2, stroke="#5e6a75", sw=1.5)
    body += rect(2, 28, 20, 8, "#2b5f9e", stroke="#9fc8e8", sw=1) + rect(42, 28, 20, 8, "#2b5f9e", stroke="#9fc8e8", sw=1)
    body += line(32, 24, 32, 12, "#8a949e", 2) + circle(32, 10, 3, "#ff5a5a")
    return doc(64, 64, body)


@sprite("rings1", "rings2", "rings3")
def _(n, frame=0):
    cols = {"1": ["#d8c89a", "#b8a070", "#e8dcc0"], "2": ["#9ab0c8", "#7088a8", "#c8d8e8"], "3": ["#c89a7a", "#a87050", "#e0c0a0"]}[n[-1]]
    body = ""
    for k, c in enumerate(cols * 2):
        body += ellipse(256, 64, 250 - k * 14, 60 - k * 3.4, "none", stroke=c, sw=6 - k * 0.5, extra=' opacity="0.75"')
    return doc(512, 128, body)


# ------------------------------------------------------------------ stations
def station_svg(n, rng, hue):
    size = 300
    cx = cy = size / 2
    body = ""
    style = {"OrbitalDark": "ring", "OrbitalWhite": "ring", "AsteroidStation": "rock", "FarmStation": "farm",
             "NovaStation": "cross", "StationHighTech": "tech"}[n]
    hull = hue
    dark = shade(hull, 0.55)
    if style == "ring":
        body += circle(cx, cy, 130, "none", stroke=dark, sw=26) + circle(cx, cy, 130, "none", stroke=hull, sw=18)
        for k in range(12):
            a = k * math.pi / 6
            body += rect(cx + 130 * math.cos(a) - 9, cy + 130 * math.sin(a) - 9, 18, 18, shade(hull, 1.15), rx=3,
                         extra=f' transform="rotate({f(math.degrees(a))} {f(cx + 130 * math.cos(a))} {f(cy + 130 * math.sin(a))})"')
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            body += line(cx, cy, cx + 118 * math.cos(a), cy + 118 * math.sin(a), dark, 10)
        body += circle(cx, cy, 40, hull, stroke=dark, sw=4) + circle(cx, cy, 18, "#4fc3e8")
    elif style == "rock":
        body += poly(blob(rng, cx, cy, 110, 13, 0.15), "#7c7268", stroke="#4a423a", sw=3)
        body += poly(blob(rng, cx - 20, cy - 20, 60, 9, 0.2), "#968a7e")
        for k in range(5):
            a = rng.uniform(0, 6.28)
            x, y = cx + 70 * math.cos(a), cy + 70 * math.sin(a)
            body += rect(x - 14, y - 10, 28, 20, hull, rx=3, stroke=dark, sw=2) + circle(x, y, 4, "#ffd166")
        body += line(cx, cy - 110, cx, cy - 145, dark, 6) + circle(cx, cy - 145, 6, "#ff5a5a")
    elif style == "farm":
        body += rect(cx - 12, 10, 24, size - 20, dark, rx=6)
        for k in range(4):
            y = 40 + k * 62
            for sx in (-1, 1):
                body += ellipse(cx + sx * 70, y + 20, 52, 26, "#3f7a3a", stroke=hull, sw=5)
                body += ellipse(cx + sx * 70, y + 20, 36, 14, "#6fbf4a")
        body += circle(cx, cy, 26, hull, stroke=dark, sw=4)
    elif style == "cross":
        for a in range(4):
            ang = a * math.pi / 2
            body += f'<g transform="rotate({a * 90} {cx} {cy})">' + rect(cx - 20, 10, 40, 120, hull, rx=6, stroke=dark, sw=3) \
                + rect(cx - 34, 10, 68, 22, shade(hull, 1.15), rx=4) + "</g>"
        body += circle(cx, cy, 50, shade(hull, 1.1), stroke=dark, sw=4) + circle(cx, cy, 24, "#ffb84a")
    elif style == "tech":
        body += poly(reg_poly(cx, cy, 130, 6), dark) + poly(reg_poly(cx, cy, 118, 6), hull)
        body += poly(reg_poly(cx, cy, 70, 6, 0), shade(hull, 0.8), stroke="#4fc3e8", sw=4)
        for p in reg_poly(cx, cy, 118, 6):
            body += circle(p[0], p[1], 12, "#4fc3e8", stroke=dark, sw=3)
        body += circle(cx, cy, 26, "#bff6ff")
    return doc(size, size, body)


@sprite("AsteroidStation", "FarmStation", "NovaStation", "OrbitalDark", "OrbitalWhite", "StationHighTech")
def _(n, frame=0):
    hue = {"OrbitalDark": "#5e6a75", "OrbitalWhite": "#d8dee3", "AsteroidStation": "#a8b0b8", "FarmStation": "#c9d0d6",
           "NovaStation": "#b8c0c8", "StationHighTech": "#8a9ab0"}[n]
    return station_svg(n, rng_for(n), hue)


@sprite("WarpGatesBuild", "WarpGatesReady")
def _(n, frame=0):
    ready = n.endswith("Ready")
    body = ""
    for k in range(8):
        a = k * math.pi / 4
        x, y = 160 + 130 * math.cos(a), 160 + 130 * math.sin(a)
        if ready or k % 3 != 2:
            body += rect(x - 14, y - 22, 28, 44, "#8a949e", rx=4, stroke="#3b434c", sw=3,
                         extra=f' transform="rotate({f(math.degrees(a) + 90)} {f(x)} {f(y)})"')
    body = circle(160, 160, 130, "none", stroke="#5e6a75", sw=10, extra='' if ready else ' stroke-dasharray="60 40"') + body
    if ready:
        defs = radial("g", [(0, "#ffffff", 0.9), (0.5, "#b08aff", 0.6), (1, "#4a2aff", 0.1)])
        return doc(320, 320, circle(160, 160, 110, "url(#g)") + body, defs)
    return doc(320, 320, body)


@sprite("GatesParticle")
def _(n, frame=0):
    return glow(32, "#d0b8ff", "#6a3cff") if frame == 0 else glow(24, "#ffffff", "#b08aff")


# ------------------------------------------------------------------ anomalies
@sprite("blackHole")
def _(n, frame=0):
    defs = radial("g", [(0, "#000000", 1), (0.42, "#000000", 1), (0.5, "#ffd27a", 1), (0.62, "#ff7a3a", 0.7),
                        (0.8, "#6a3cff", 0.35), (1, "#2a1a6a", 0)])
    body = circle(160, 160, 160, "url(#g)")
    body += ellipse(160, 160, 150, 26, "none", stroke="#ffb84a", sw=6, extra=' opacity="0.7" transform="rotate(-15 160 160)"')
    body += circle(160, 160, 64, "#000000")
    return doc(320, 320, body, defs)


@sprite("lighting_bolt")
def _(n, frame=0):
    rng = rng_for(n + str(frame))
    pts = [(32, 0)]
    for k in range(1, 9):
        pts.append((32 + rng.uniform(-18, 18), k * 32))
    return doc(64, 256, polyline(pts, "#b08aff", 8, extra=' opacity="0.5"') + polyline(pts, "#ffffff", 3))


# ------------------------------------------------------------------ landing
@sprite("CarBody", "CarColorBody")
def _(n, frame=0):
    # The rover's hull drawn on its physics outline (picture pixels; shown at a quarter),
    # with the three suspension wells reaching down to the axles.
    colour = n == "CarColorBody"
    outline = [(4, 22), (17, 15), (154, 0), (290, 15), (322, 36), (326, 71), (200, 104), (9, 71), (0, 45)]
    if colour:
        body = poly([(20, 30), (150, 12), (288, 26), (300, 44), (150, 40), (24, 52)], "#ffffff")
        body += poly([(40, 70), (196, 70), (196, 84), (40, 78)], "#ffffff")
        return doc(326, 120, body)
    body = ""
    for x in (35, 120, 286):
        body += rect(x - 12, 60, 24, 60, "#5e6a75", rx=4, stroke="#2b333b", sw=3)
        body += rect(x - 4, 84, 8, 36, "#8a949e")
    body += poly(outline, "#c9d0d6", stroke="#3b434c", sw=4)
    body += poly([(150, 8), (250, 16), (282, 36), (156, 36)], "#2b6f9e", stroke="#3b434c", sw=3)
    body += rect(30, 50, 90, 10, "#8a949e", rx=3) + rect(190, 56, 100, 9, "#8a949e", rx=3)
    body += rect(290, 40, 24, 14, "#fff6d0", rx=4, stroke="#3b434c", sw=2)
    return doc(326, 120, body)


@sprite("CarWheel")
def _(n, frame=0):
    body = circle(35, 35, 33, "#2b2f34") + circle(35, 35, 18, "#8a949e", stroke="#3b434c", sw=3)
    for k in range(6):
        a = k * math.pi / 3
        body += line(35, 35, 35 + 16 * math.cos(a), 35 + 16 * math.sin(a), "#3b434c", 4)
    for k in range(12):
        a = k * math.pi / 6
        body += rect(35 + 30 * math.cos(a) - 4, 35 + 30 * math.sin(a) - 4, 8, 8, "#1a1d21")
    return doc(70, 70, body)


@sprite("CarEngineOff", "CarEngineOn")
def _(n, frame=0):
    on = n.endswith("On")
    body = rect(0, 8, 24, 16, "#5e6a75", rx=3, stroke="#2b333b", sw=2)
    if on:
        defs = linear("g", [(0, "#ffffff", 1), (0.3, "#8fe3ff", 0.9), (1, "#2a7bff", 0)], 0, 0, 1, 0)
        return doc(80, 32, body + poly([(24, 10), (80, 16), (24, 22)], "url(#g)"), defs)
    return doc(80, 32, body + rect(24, 11, 6, 10, "#2b333b"))


@sprite("carLight")
def _(n, frame=0):
    defs = linear("g", [(0, "#fff6d0", 0.8), (1, "#fff6d0", 0)], 0, 0, 1, 0)
    return doc(160, 64, poly([(0, 28), (160, 0), (160, 64), (0, 36)], "url(#g)"), defs)


@sprite("PlanetScannerPart")
def _(n, frame=0):
    return glow(32, "#7dffb0", "#1aa85a")


@sprite("planetScannerArrow")
def _(n, frame=0):
    return doc(48, 48, poly([(24, 2), (44, 40), (24, 30), (4, 40)], G, stroke="#ffffff", sw=2))


@sprite("blackHole1", "blackHole2")
def _(n, frame=0):
    defs = radial("g", [(0, "#000000", 1), (0.5, "#000000", 1), (0.62, "#ffb84a", 0.9), (1, "#6a3cff", 0)])
    return doc(256, 256, circle(128, 128, 128, "url(#g)"), defs)


@sprite("clouds_bg", "clouds_front")
def _(n, frame=0):
    rng = rng_for(n)
    a = 0.35 if n == "clouds_bg" else 0.6
    defs = radial("g", [(0, "#ffffff", a), (1, "#ffffff", 0)])
    body = ""
    # The surface lays the haze end to end as the rover drives: a cloud cut by
    # one edge goes on from the other, so the band has no seam.
    for k in range(12):
        x, y, rx, ry = rng.uniform(0, 512), rng.uniform(30, 100), rng.uniform(40, 90), rng.uniform(16, 30)
        for shift in (-512, 0, 512):
            if x + shift + rx > 0 and x + shift - rx < 512:
                body += ellipse(x + shift, y, rx, ry, "url(#g)")
    return doc(512, 128, body, defs)


@sprite("dustPart1", "lavaPart0", "snowPart0")
def _(n, frame=0):
    c = {"dustPart1": ("#c8a878", "#8a6a48"), "lavaPart0": ("#ffd06b", "#ff3b0a"), "snowPart0": ("#ffffff", "#c8e0ff")}[n]
    return glow(24, c[0], c[1], c[0])


@sprite("groundBackground")
def _(n, frame=0):
    # A light, even ground that tiles without seams; the surface tints it with the body's colour.
    rng = rng_for(n)
    body = rect(0, 0, 512, 256, "#b4aa9c")
    for k in range(26):
        x, y = rng.uniform(40, 472), rng.uniform(20, 236)
        rx, ry = rng.uniform(8, 34), rng.uniform(3, 9)
        body += ellipse(x, y, rx, ry, "#8e8376", extra=' opacity="0.7"')
        body += ellipse(x, y - ry * 0.4, rx * 0.8, ry * 0.5, "#cfc6ba", extra=' opacity="0.5"')
    for k in range(160):
        body += circle(rng.uniform(4, 508), rng.uniform(4, 252), rng.uniform(0.8, 2.2), "#776c60", extra=' opacity="0.6"')
    return doc(512, 256, body)


@sprite("planetAtmos")
def _(n, frame=0):
    defs = linear("g", [(0, "#6fb8ff", 0), (1, "#bfe8ff", 0.7)])
    return doc(256, 128, rect(0, 0, 256, 128, "url(#g)"), defs)


@sprite("planetBG_desert", "planetBG_icePlanet", "planetBG_lava", "planetBG_rock")
def _(n, frame=0):
    rng = rng_for(n)
    top, mid, far = {"planetBG_desert": ("#e8b070", "#c08040", "#f0d0a0"),
                     "planetBG_icePlanet": ("#d8ecff", "#90b8e0", "#f0f8ff"),
                     "planetBG_lava": ("#5a2a20", "#2b1410", "#ff7a3a"),
                     "planetBG_rock": ("#8a8078", "#5a524a", "#b0a89e")}[n]
    w, h = 1024, 256
    body = ""
    for layer, (c, amp, base) in enumerate(((far, 60, 120), (top, 70, 160), (mid, 50, 200))):
        pts = [(0, h)]
        x = 0
        while x <= w:
            pts.append((x, base - rng.uniform(0, amp)))
            x += rng.uniform(40, 110)
        pts += [(w, base - rng.uniform(0, amp)), (w, h)]
        body += poly(pts, c)
    if n == "planetBG_lava":
        for k in range(6):
            x = rng.uniform(0, w)
            body += path(f"M{f(x)},{h} Q{f(x + 20)},{h - 30} {f(x + 10)},{h - 60}", "none", "#ff7a3a", 4)
    return doc(w, h, body)


@sprite("planetDrill")
def _(n, frame=0):
    body = rect(14, 0, 20, 30, "#8a949e", rx=3, stroke="#3b434c", sw=2)
    body += poly([(10, 30), (38, 30), (24, 70)], "#c9d0d6", stroke="#3b434c", sw=2)
    for y in (38, 48, 58):
        body += line(14 + (y - 30) * 0.25, y, 34 - (y - 30) * 0.25, y + 5, "#5e6a75", 2)
    return doc(48, 72, body)


@sprite("planetRock_1", "planetRock_2", "planetRock_3")
def _(n, frame=0):
    return rock_svg(n, 18 + int(n[-1]) * 6, tint="#7c7268")


@sprite("planet_star")
def _(n, frame=0):
    return glow(128, "#fff1c4", "#ffb84a", "#ffffff")


# ------------------------------------------------------------------ portraits
PORTRAITS = {
    # name: (skin, hair, hair style, suit, extra)
    "char_Eva": ("#f1c7a6", "#c0392b", "long", "#2b6f9e", None),
    "char_Kaito": ("#e8c39e", "#1a1a1a", "short", "#3b434c", "visor"),
    "char_Police": ("#e0b090", "#2a2a2a", "helmet", "#1f3f8a", None),
    "char_Ruby": ("#f5d0b0", "#a01830", "bob", "#6b3fa8", None),
    "char_Victor": ("#e0b090", "#6a6a6a", "short", "#2b333b", "beard"),
    "char_dina": ("#f5d0b0", "#3a2a1a", "long", "#2f9a4f", None),
    "char_dragDealer": ("#c89a7a", "#1a1a1a", "hood", "#2a2a2a", "glasses"),
    "char_policeHead": ("#d8a880", "#c8c8c8", "short", "#1f3f8a", "beard"),
    "char_walker": ("#e8c39e", "#5a3a1a", "hood", "#6a5a4a", None),
    "char_BralenVostrik": ("#e0b090", "#8a8a8a", "bald", "#5e6a75", "beard"),
    "char_drQuillam": ("#f1c7a6", "#e8e8e8", "short", "#e8ecef", "glasses"),
    "char_Tamsk": ("#8a5a3a", "#1a1a1a", "bob", "#a83232", None),
    "char_Yorel": ("#d8a880", "#3a2a1a", "short", "#2b6f9e", "visor"),
    "char_Mireth": ("#f5d0b0", "#5a2a8a", "long", "#3b434c", None),
}


def portrait_ground(suit):
    """The background and the shoulders every portrait stands on: (defs, body)."""
    defs = linear("bg", [(0, "#163848", 1), (1, "#08161c", 1)])
    body = rect(0, 0, 160, 160, "url(#bg)", rx=10)
    body += path("M20,160 Q24,112 80,108 Q136,112 140,160 Z", suit, stroke=shade(suit, 0.6), sw=2)
    return defs, body


def portrait_extra(extra):
    """A scar, an eye patch, glasses or a visor drawn over a face."""
    if extra == "scar":
        return line(90, 56, 100, 80, "#a84a4a", 2.5)
    if extra == "eyepatch":
        return ellipse(92, 68, 8, 7, "#1a1a1a") + line(52, 58, 108, 66, "#1a1a1a", 2)
    if extra == "glasses":
        return circle(68, 68, 8, "none", stroke="#2b333b", sw=2.5) + circle(92, 68, 8, "none", stroke="#2b333b", sw=2.5) \
            + line(76, 68, 84, 68, "#2b333b", 2)
    if extra == "visor":
        return rect(54, 62, 52, 12, "#4fc3e8", rx=6, extra=' opacity="0.85"')
    return ""


def portrait(n):
    skin, hair, style, suit, extra = PORTRAITS[n]
    w = h = 160
    defs, body = portrait_ground(suit)
    body += rect(68, 92, 24, 22, shade(skin, 0.9))
    if style in ("long", "hood"):
        body += path("M40,70 Q40,22 80,22 Q120,22 120,70 L124,120 L36,120 Z", hair if style == "long" else suit)
    body += ellipse(80, 68, 30, 38, skin, stroke=shade(skin, 0.75), sw=1.5)
    if style == "short":
        body += path("M50,62 Q50,28 80,28 Q110,28 110,62 Q100,42 80,44 Q60,42 50,62 Z", hair)
    elif style == "mohawk":
        body += path("M74,30 Q80,12 86,30 L86,52 L74,52 Z", hair)
    elif style == "bob":
        body += path("M48,80 Q44,26 80,26 Q116,26 112,80 Q106,46 80,44 Q54,46 48,80 Z", hair)
    elif style == "long":
        body += path("M50,60 Q52,30 80,30 Q108,30 110,60 Q96,42 80,42 Q64,42 50,60 Z", hair)
    elif style == "helmet":
        body += path("M46,62 Q46,22 80,22 Q114,22 114,62 L114,52 L46,52 Z", suit) + rect(46, 50, 68, 6, "#ffd166")
    elif style == "hood":
        body += path("M44,70 Q44,24 80,24 Q116,24 116,70 Q110,40 80,40 Q50,40 44,70 Z", shade(suit, 1.3))
    # eyes, brows, mouth
    body += ellipse(68, 68, 4, 3, "#1a1a1a") + ellipse(92, 68, 4, 3, "#1a1a1a")
    body += line(62, 60, 74, 59, shade(hair, 0.9), 2.5) + line(86, 59, 98, 60, shade(hair, 0.9), 2.5)
    body += path("M72,88 Q80,92 88,88", "none", shade(skin, 0.55), 2.5)
    if extra == "beard":
        body += path("M52,76 Q54,106 80,108 Q106,106 108,76 Q100,96 80,96 Q60,96 52,76 Z", hair)
    else:
        body += portrait_extra(extra)
    body += rect(1, 1, w - 2, h - 2, "none", rx=10, stroke=C2, sw=2)
    return doc(w, h, body, defs)


for _n in PORTRAITS:
    SPRITES[_n] = lambda n, frame=0: portrait(n)


# The pilots met by chance (pirates, stranded pilots, escorts for hire) get a
# name drawn apart from their picture, so these pictures show nothing that
# tells a man from a woman: helmets, hoods and masks hide the hair and the
# jaw, and the faces that show are drawn alike.
PILOTS = {
    # name: (skin, gear, headgear, suit, extra)
    "char_Pirate1": ("#c89a7a", "#2e3238", "crest", "#5a2a20", "scar"),
    "char_Pirate2": ("#8a5a3a", "#3a3a2a", "respirator", "#3a3a2a", "eyepatch"),
    "char_Pirate3": ("#e0b090", "#4a1a1a", "visor", "#4a1a1a", None),
    "char_Pirate4": ("#f1c7a6", "#7a1c24", "bandana", "#2a2a3a", "goggles"),
    "char_Tourist1": ("#f1c7a6", "#e07a3a", "flight", "#e07a3a", None),
    "char_Tourist2": ("#8a5a3a", "#3aa87a", "bubble", "#3aa87a", None),
    "char_Tourist3": ("#e8c39e", "#c8a02a", "headset", "#c8a02a", None),
    "char_Tourist4": ("#d8a880", "#4a7ab8", "thermal", "#4a7ab8", "glasses"),
}


def pilot_portrait(n):
    skin, gear, style, suit, extra = PILOTS[n]
    w = h = 160
    defs, body = portrait_ground(suit)
    # a high collar of the flight suit instead of a bare neck
    body += path("M60,118 Q60,96 80,96 Q100,96 100,118 Z", shade(suit, 0.8), stroke=shade(suit, 0.55), sw=1.5)
    if style in ("respirator", "thermal"):
        # a hood behind the head
        body += path("M40,80 Q38,20 80,20 Q122,20 120,80 L124,112 L36,112 Z", shade(gear, 1.15),
                     stroke=shade(gear, 0.6), sw=1.5)
    if style == "visor":
        # a closed helmet: no face shows
        body += ellipse(80, 64, 38, 44, gear, stroke=shade(gear, 0.55), sw=2)
        body += path("M48,58 Q80,44 112,58 L108,84 Q80,94 52,84 Z", "#1a0c10", stroke=shade(gear, 0.4), sw=2)
        body += path("M56,60 Q70,53 86,53", "none", "#c85a5a", 3, extra=' opacity="0.7"')
        body += rect(62, 96, 36, 6, shade(gear, 0.7), rx=3)
        body += circle(46, 70, 4, "#ffd166") + circle(114, 70, 4, "#ffd166")
        body += rect(1, 1, w - 2, h - 2, "none", rx=10, stroke=C2, sw=2)
        return doc(w, h, body, defs)
    body += ellipse(80, 68, 30, 38, skin, stroke=shade(skin, 0.75), sw=1.5)
    # eyes and level brows, the same on every face
    body += ellipse(68, 68, 4, 3, "#1a1a1a") + ellipse(92, 68, 4, 3, "#1a1a1a")
    body += line(62, 60, 74, 60, shade(skin, 0.5), 2.5) + line(86, 60, 98, 60, shade(skin, 0.5), 2.5)
    covered = style in ("respirator", "bandana")
    if not covered:
        body += path("M72,88 Q80,92 88,88", "none", shade(skin, 0.55), 2.5)
    if style == "crest":
        body += path("M44,74 Q42,20 80,20 Q118,20 116,74 L108,74 Q108,46 80,46 Q52,46 52,74 Z", gear,
                     stroke=shade(gear, 0.55), sw=1.5)
        body += path("M72,22 Q80,4 88,22 L86,44 L74,44 Z", "#c0392b", stroke=shade("#c0392b", 0.6), sw=1.5)
        body += path("M52,74 Q54,100 66,104", "none", shade(gear, 0.8), 3)
        body += path("M108,74 Q106,100 94,104", "none", shade(gear, 0.8), 3)
    elif style == "respirator":
        body += path("M48,62 Q48,30 80,30 Q112,30 112,62 Q100,46 80,46 Q60,46 48,62 Z", shade(gear, 0.9))
        body += path("M54,80 Q56,106 80,108 Q104,106 106,80 Q94,84 80,84 Q66,84 54,80 Z", "#5e6a75",
                     stroke="#2b333b", sw=2)
        body += circle(64, 94, 6, "#2b333b") + circle(96, 94, 6, "#2b333b") + rect(76, 88, 8, 14, "#2b333b", rx=3)
    elif style == "bandana":
        body += path("M48,60 Q48,28 80,28 Q112,28 112,60 Q96,50 80,50 Q64,50 48,60 Z", "#2a2a2a")
        body += rect(52, 44, 56, 12, "#3b434c", rx=6) + circle(68, 50, 6, "#9fd8ef", stroke="#2b333b", sw=2) \
            + circle(92, 50, 6, "#9fd8ef", stroke="#2b333b", sw=2)
        body += path("M50,76 L110,76 Q108,104 80,110 Q52,104 50,76 Z", gear, stroke=shade(gear, 0.6), sw=1.5)
        body += circle(70, 90, 2, shade(gear, 1.6)) + circle(90, 96, 2, shade(gear, 1.6)) + circle(80, 84, 2, shade(gear, 1.6))
    elif style == "flight":
        body += path("M44,76 Q42,18 80,18 Q118,18 116,76 L108,76 Q108,44 80,44 Q52,44 52,76 Z", gear,
                     stroke=shade(gear, 0.6), sw=1.5)
        body += path("M50,40 Q80,22 110,40 L106,48 Q80,34 54,48 Z", "#4fc3e8", stroke="#2b6f9e", sw=1.5,
                     extra=' opacity="0.9"')
        body += path("M52,76 Q56,102 72,106", "none", shade(gear, 0.7), 3)
        body += path("M108,76 Q104,102 88,106", "none", shade(gear, 0.7), 3)
    elif style == "bubble":
        body += path("M50,66 Q50,32 80,32 Q110,32 110,66 Q100,48 80,48 Q60,48 50,66 Z", shade(gear, 0.8))
        body += circle(80, 66, 48, "#9fd8ef", stroke="#dff4fb", sw=2.5, extra=' fill-opacity="0.18"')
        body += path("M48,48 Q58,26 82,22", "none", "#ffffff", 4, extra=' opacity="0.55"')
        body += rect(50, 108, 60, 8, shade(gear, 0.7), rx=4)
    elif style == "headset":
        body += path("M48,62 Q48,30 80,30 Q112,30 112,62 Q100,46 80,46 Q60,46 48,62 Z", gear)
        body += path("M80,46 Q106,44 126,54 Q110,58 96,56 Z", shade(gear, 0.75))
        body += path("M48,64 Q44,30 80,26 Q116,30 112,64", "none", "#2b333b", 4)
        body += rect(42, 58, 10, 20, "#2b333b", rx=4) + rect(108, 58, 10, 20, "#2b333b", rx=4)
        body += path("M46,76 Q50,94 70,94", "none", "#2b333b", 2.5) + circle(71, 94, 3, "#2b333b")
    elif style == "thermal":
        body += path("M44,70 Q44,26 80,26 Q116,26 116,70 Q112,40 80,40 Q48,40 44,70 Z", shade(gear, 0.85))
        body += path("M46,72 Q46,112 80,112 Q114,112 114,72", "none", shade(gear, 0.75), 6)
    if extra != "goggles":   # the goggles are drawn with the bandana
        body += portrait_extra(extra)
    body += rect(1, 1, w - 2, h - 2, "none", rx=10, stroke=C2, sw=2)
    return doc(w, h, body, defs)


for _n in PILOTS:
    SPRITES[_n] = lambda n, frame=0: pilot_portrait(n)


def robot_portrait(n, eye, body_c, evil=False):
    defs = linear("bg", [(0, "#163848", 1), (1, "#08161c", 1)])
    body = rect(0, 0, 160, 160, "url(#bg)", rx=10)
    body += path("M24,160 Q28,116 80,112 Q132,116 136,160 Z", shade(body_c, 0.7))
    body += rect(44, 30, 72, 76, body_c, rx=14, stroke=shade(body_c, 0.5), sw=3)
    body += rect(52, 52, 56, 20, "#0a1014", rx=8)
    if evil:
        body += poly([(56, 56), (76, 62), (56, 66)], eye) + poly([(104, 56), (84, 62), (104, 66)], eye)
    else:
        body += circle(68, 62, 6, eye) + circle(92, 62, 6, eye)
    body += line(80, 30, 80, 14, shade(body_c, 0.6), 3) + circle(80, 12, 4, eye)
    for x in range(58, 104, 8):
        body += rect(x, 84, 5, 10, "#0a1014", rx=1)
    body += rect(1, 1, 158, 158, "none", rx=10, stroke=C2, sw=2)
    return doc(160, 160, body, defs)


SPRITES["char_automaton"] = lambda n, frame=0: robot_portrait(n, "#ffb84a", "#9aa3ab")
SPRITES["char_evilRobo"] = lambda n, frame=0: robot_portrait(n, "#ff3a3a", "#5e6a75", True)


@sprite("char_hologramAI")
def _(n, frame=0):
    defs = linear("bg", [(0, "#0a2a38", 1), (1, "#04121a", 1)])
    body = rect(0, 0, 160, 160, "url(#bg)", rx=10)
    face = ellipse(80, 70, 32, 40, "none", stroke="#7fe8ff", sw=3) + ellipse(68, 66, 5, 3, "#7fe8ff") + ellipse(92, 66, 5, 3, "#7fe8ff")
    face += path("M70,90 Q80,96 90,90", "none", "#7fe8ff", 2.5)
    body += f'<g opacity="0.85">{face}</g>'
    for y in range(30, 130, 8):
        body += line(40, y, 120, y, "#7fe8ff", 1, ' opacity="0.18"')
    body += path("M30,160 Q34,118 80,114 Q126,118 130,160", "none", "#7fe8ff", 2.5)
    body += rect(1, 1, 158, 158, "none", rx=10, stroke=C2, sw=2)
    return doc(160, 160, body, defs)


@sprite("char_none")
def _(n, frame=0):
    defs = linear("bg", [(0, "#163848", 1), (1, "#08161c", 1)])
    body = rect(0, 0, 160, 160, "url(#bg)", rx=10)
    body += f'<g opacity="0.55">' + path("M24,160 Q28,112 80,108 Q132,112 136,160 Z", "#3b4a54") + ellipse(80, 66, 30, 38, "#3b4a54") + "</g>"
    body += rect(1, 1, 158, 158, "none", rx=10, stroke=C2, sw=2)
    return doc(160, 160, body, defs)


@sprite("char_dailyExploration", "char_dailyTask")
def _(n, frame=0):
    defs = linear("bg", [(0, "#163848", 1), (1, "#08161c", 1)])
    body = rect(0, 0, 160, 160, "url(#bg)", rx=10)
    if n.endswith("Exploration"):
        body += circle(72, 84, 40, "none", stroke=C, sw=5) + ellipse(72, 84, 66, 16, "none", stroke=A, sw=4,
                                                                      extra=' transform="rotate(-20 72 84)"')
        body += poly(star_points(122, 36, 14, 6, 4), "#ffffff")
    else:
        body += rect(40, 26, 80, 110, "none", rx=6, stroke=C, sw=5)
        for k in range(3):
            y = 56 + k * 26
            body += polyline([(54, y), (62, y + 8), (74, y - 6)], G, 5) + line(84, y, 108, y, C, 4)
    body += rect(1, 1, 158, 158, "none", rx=10, stroke=C2, sw=2)
    return doc(160, 160, body, defs)


@sprite("gameLogo")
def _(n, frame=0):
    from logo import title_logo
    return title_logo(600, 140)


SOCIAL = {"icon_discord": "#5865f2", "icon_facebook": "#1877f2", "icon_reddit": "#ff4500", "icon_twitter": "#1da1f2"}


@sprite(*SOCIAL)
def _(n, frame=0):
    c = SOCIAL[n]
    body = circle(32, 32, 30, c)
    if n == "icon_discord":   # a game-pad face
        body += path("M16,22 Q32,14 48,22 L52,42 Q46,48 40,44 L24,44 Q18,48 12,42 Z", "#ffffff")
        body += circle(25, 33, 4, c) + circle(39, 33, 4, c)
    elif n == "icon_facebook":   # a speech page
        body += rect(18, 16, 28, 32, "#ffffff", rx=4) + line(24, 26, 40, 26, c, 3) + line(24, 34, 36, 34, c, 3)
    elif n == "icon_reddit":   # a friendly alien head
        body += ellipse(32, 36, 18, 12, "#ffffff") + circle(26, 35, 3, c) + circle(38, 35, 3, c)
        body += line(32, 24, 38, 12, "#ffffff", 2.5) + circle(40, 11, 3.5, "#ffffff")
    else:   # a bird in flight
        body += path("M14,38 Q26,40 32,30 Q36,20 48,20 L52,16 L50,24 Q48,40 30,46 Q20,48 14,38 Z", "#ffffff")
    return doc(64, 64, body)
