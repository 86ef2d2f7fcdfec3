"""Bitmap atlases (PNG + texture-atlas XML), the particle set-up of the star
images and the UI theme atlas.

Each region is drawn as an SVG, the regions are packed on shelves into one
SVG page, and rsvg-convert turns the page into the atlas PNG.
"""
import math
import os
import subprocess
from xml.sax.saxutils import quoteattr

import names
from svgkit import (doc, poly, polyline, path, circle, ellipse, rect, line, radial, linear, star_points,
                    reg_poly, blob, rng_for, f, shade, lerp_c, arc_path, seed_of)
from contact import inline_svg, make_sheet
from icons import C, C2, A, R, G, D, ship_glyph, station_glyph, crate, skull, planet, coin, person
import logo

# ------------------------------------------------------------------ helpers


def turbulence(w, h, freq, octaves, seed, channels="rg", extra=""):
    """A noise picture from feTurbulence, tinted to the given channels."""
    mat = {"rg": "1 0 0 0 0  0 1 0 0 0  0 0 0 0 0.5  0 0 0 0 1",
           "grey": "0.33 0.33 0.33 0 0  0.33 0.33 0.33 0 0  0.33 0.33 0.33 0 0  0 0 0 0 1"}[channels]
    defs = (f'<filter id="t" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed % 1000}" '
            f'stitchTiles="stitch"/><feColorMatrix type="matrix" values="{mat}"/></filter>')
    return doc(w, h, rect(0, 0, w, h, "#808080", extra=' filter="url(#t)"') + extra, defs)


def lens(size):
    """Displacement lens: red = x offset, green = y offset, neutral grey at rest."""
    defs = (linear("x", [(0, "#ff8000", 1), (1, "#008000", 1)], 0, 0, 1, 0)
            + linear("y", [(0, "#00ff00", 1), (1, "#000000", 1)])
            + radial("m", [(0, "#ffffff", 1), (0.7, "#ffffff", 0.6), (1, "#ffffff", 0)])
            + '<mask id="k"><rect width="100%" height="100%" fill="url(#m)"/></mask>')
    body = rect(0, 0, size, size, "#808080")
    body += f'<g mask="url(#k)">' + rect(0, 0, size, size, "url(#x)") + rect(0, 0, size, size, "url(#y)",
                                                                               extra=' style="mix-blend-mode:screen" opacity="0.5"') + "</g>"
    return doc(size, size, body, defs)


def soft_star(size, col):
    defs = radial("g", [(0, "#ffffff", 1), (0.2, col, 0.9), (1, col, 0)])
    return doc(size, size, circle(size / 2, size / 2, size / 2, "url(#g)")
               + poly(star_points(size / 2, size / 2, size / 2, size * 0.04, 4), "#ffffff", opacity=0.6), defs)


def nebula(w, h, seed, cols):
    rng = rng_for(str(seed))
    defs = (f'<filter id="n" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence type="fractalNoise" '
            f'baseFrequency="0.012" numOctaves="4" seed="{seed % 997}"/>'
            f'<feDisplacementMap in="SourceGraphic" scale="{int(w * 0.12)}" xChannelSelector="R" yChannelSelector="G"/>'
            f'<feGaussianBlur stdDeviation="{f(w * 0.02)}"/></filter>')
    body = ""
    for k, c in enumerate(cols):
        defs += radial(f"c{k}", [(0, c, 0.8), (1, c, 0)])
    inner = ""
    for k in range(9):
        c = k % len(cols)
        inner += ellipse(rng.uniform(w * 0.3, w * 0.7), rng.uniform(h * 0.3, h * 0.7), rng.uniform(w * 0.12, w * 0.25),
                         rng.uniform(h * 0.1, h * 0.22), f"url(#c{c})")
    body += f'<g filter="url(#n)">{inner}</g>'
    for k in range(30):
        body += circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.5, 1.4), "#ffffff", extra=f' opacity="{f(rng.uniform(0.4, 1))}"')
    return doc(w, h, body, defs)


def scene(w, h, title_seed, draw):
    defs = linear("sky", [(0, "#0c2a3a", 1), (1, "#04101a", 1)])
    body = rect(0, 0, w, h, "url(#sky)")
    rng = rng_for(title_seed)
    for k in range(40):
        body += circle(rng.uniform(0, w), rng.uniform(0, h * 0.6), rng.uniform(0.4, 1.3), "#ffffff", extra=' opacity="0.6"')
    body += draw(w, h, rng)
    return doc(w, h, body, defs)


def bar(colour, w=4, h=16):
    defs = linear("g", [(0, shade(colour, 1.3), 1), (1, shade(colour, 0.7), 1)])
    return doc(w, h, rect(0, 0, w, h, "url(#g)"), defs)


def ice_cap(rng, w, h, top):
    """A polar cap along the top or bottom edge: a ragged rim that meets itself
    where the surface picture wraps round, with a few floes beyond it."""
    rim = [rng.uniform(2.5, 8) for _ in range(w // 8)]
    rim.append(rim[0])
    step = w / (len(rim) - 1)
    edge = [(i * step, d) for i, d in enumerate(rim)]
    ice = [(0, 0)] + edge + [(w, 0)]
    floes = [blob(rng, rng.uniform(0, w), rng.uniform(8, 12), rng.uniform(1.5, 3.5), 7, 0.3) for _ in range(5)]
    if not top:
        ice = [(x, h - y) for x, y in ice]
        floes = [[(x, h - y) for x, y in fl] for fl in floes]
    return poly(ice, "#eef4f8") + "".join(poly(fl, "#dfe9f0") for fl in floes)


def planet_map(name, w=256, h=128):
    """Equirectangular surface picture for a named body of the home system."""
    rng = rng_for("map_" + name)
    base = {"Mercury": ("#8a8078", "#5e564e"), "Venus": ("#e0c080", "#b89050"), "Earth": ("#2a5a9e", "#3f8a3a"),
            "Mars": ("#c0603a", "#8a3a20"), "Ceres": ("#7a7672", "#5a5652"), "Jupiter": ("#d8b890", "#a87850"),
            "Saturn": ("#e8d8a8", "#c0a070"), "Uranus": ("#9ad8e0", "#7ab8c8"), "Neptune": ("#3a6ad8", "#2a4aa8"),
            "Pluto": ("#c8b098", "#8a7060"), "Haumea": ("#d8d8d8", "#a8a8a8"), "Makemake": ("#c89a7a", "#a87a5a"),
            "Eris": ("#e0e0e8", "#b0b0c0")}[name]
    body = rect(0, 0, w, h, base[0])
    if name in ("Jupiter", "Saturn", "Uranus", "Neptune"):
        y = 0
        while y < h:
            bh = rng.uniform(4, 14)
            body += rect(0, y, w, bh, lerp_c(base[0], base[1], rng.random()))
            y += bh
        if name == "Jupiter":
            body += ellipse(w * 0.6, h * 0.62, 16, 8, "#c0603a")
    else:
        for k in range(rng.randint(8, 16)):
            body += poly(blob(rng, rng.uniform(0, w), rng.uniform(h * 0.1, h * 0.9), rng.uniform(8, 30), 9, 0.4), base[1])
        if name == "Earth":
            body += ice_cap(rng, w, h, top=True) + ice_cap(rng, w, h, top=False)
        for k in range(rng.randint(4, 12)):
            body += circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1.5, 6), shade(base[0], 0.8))
    return doc(w, h, body)


# ------------------------------------------------------------------ region drawings
def main_regions():
    out = {}
    out["menu_bg"] = nebula(512, 288, seed_of("menu_bg"), ["#1f4a8a", "#5a2a8a", "#0a6a7a"])
    out["map_warp"] = turbulence(256, 256, 0.02, 2, seed_of("warp"))
    out["map_atmosphere"] = turbulence(256, 128, 0.03, 3, seed_of("atmos"))
    out["map_lens"] = lens(256)
    panel_defs = linear("p", [(0, "#0c2530", 0.95), (1, "#061318", 0.95)])
    out["blackPanel"] = doc(48, 48, poly([(8, 1), (47, 1), (47, 40), (40, 47), (1, 47), (1, 8)], "url(#p)", stroke=C2, sw=2), panel_defs)
    out["panelBG"] = doc(256, 96, poly([(12, 1), (255, 1), (255, 84), (244, 95), (1, 95), (1, 12)], "url(#p)", stroke=C2, sw=2)
                         + line(16, 6, 120, 6, C, 2, ' opacity="0.6"'), panel_defs)
    out["barBG"] = bar("#1a2a33")
    out["barGreen"] = bar("#3fcf5a")
    out["barOrange"] = bar("#ff9d2a")
    out["barBlue"] = bar("#3f8fff")
    out["barWhite"] = bar("#e8f4ff")
    for nm, size in (("bg_starSmall", 8), ("bg_starMedR", 16), ("bg_starMed", 14), ("bg_starBigR", 24), ("bg_starBig", 22),
                     ("bg_starLarge", 32)):
        out[nm] = soft_star(size, "#ffffff")
    for b in names.SOLAR_BODIES:
        out["map_" + b] = planet_map(b)
    return out


def menu_images():
    out = {}

    def market(w, h, rng):
        b = rect(0, h * 0.55, w, h * 0.45, "#12303c")
        for k in range(6):
            x = 30 + k * 78
            b += crate(x + 20, h * 0.72, 1.2, A if k % 2 else C)
        b += path(f"M0,{f(h * 0.55)} L{f(w)},{f(h * 0.55)}", "none", C, 2)
        return b + ship_glyph(w * 0.75, h * 0.25, 1.6, C, C2)

    def bar_scene(w, h, rng):
        b = rect(0, h * 0.6, w, h * 0.4, "#2a1a12") + rect(0, h * 0.58, w, 10, "#8a5a2a")
        for k in range(7):
            x = 40 + k * 64
            b += path(f"M{x},{f(h * 0.35)} L{x + 24},{f(h * 0.35)} L{x + 12},{f(h * 0.5)} Z", "none", A, 3)
            b += line(x + 12, h * 0.5, x + 12, h * 0.57, A, 3)
        b += person(w * 0.3, h * 0.75, 1.6, C) + person(w * 0.7, h * 0.75, 1.6, C2)
        return b

    def spaceport(w, h, rng):
        b = station_glyph(w * 0.5, h * 0.45, 4.0, C)
        b += ship_glyph(w * 0.18, h * 0.7, 1.2, C2) + ship_glyph(w * 0.85, h * 0.3, 0.9, C2)
        return b

    def service(w, h, rng):
        b = ship_glyph(w * 0.5, h * 0.5, 3.0, C, "#12303c")
        b += path(f"M{f(w * 0.15)},0 L{f(w * 0.15)},{f(h * 0.45)} L{f(w * 0.3)},{f(h * 0.5)}", "none", A, 5)
        b += path(f"M{f(w * 0.85)},0 L{f(w * 0.85)},{f(h * 0.45)} L{f(w * 0.7)},{f(h * 0.5)}", "none", A, 5)
        for k in range(8):
            b += circle(w * 0.3 + rng.uniform(-8, 8), h * 0.5 + rng.uniform(-8, 8), 2, "#ffffff")
        return b

    def missions(w, h, rng):
        b = ""
        for k in range(3):
            x = 60 + k * 150
            b += rect(x, 50, 110, 150, "#12303c", rx=6, stroke=C, sw=3)
            b += line(x + 14, 80, x + 96, 80, C, 3) + line(x + 14, 100, x + 80, 100, C2, 3) + line(x + 14, 120, x + 90, 120, C2, 3)
            b += poly([(x + 55, 140), (x + 75, 160), (x + 55, 180), (x + 35, 160)], "none", stroke=A, sw=3)
        return b

    def discoveries(w, h, rng):
        b = planet(w * 0.35, h * 0.55, 60, C, True)
        b += circle(w * 0.72, h * 0.4, 36, "none", stroke=A, sw=6) + line(w * 0.72 + 26, h * 0.4 + 26, w * 0.72 + 70, h * 0.4 + 70, A, 10)
        return b

    for nm, fn in (("market", market), ("bar", bar_scene), ("spaceport", spaceport), ("service", service),
                   ("menumissions", missions), ("discoveries", discoveries)):
        out[nm] = scene(512, 256, nm, fn)
    return out


def stars_regions():
    out = {}
    # galaxy backdrop: a barred spiral seen from above
    rng = rng_for("staticBG")
    defs = radial("core", [(0, "#fff4d8", 1), (0.3, "#d8b890", 0.6), (1, "#1a2a44", 0)])
    body = rect(0, 0, 1024, 512, "#02050a")
    arms = ""
    dots = ""
    for arm in range(2):
        pts = []
        for k in range(120):
            t = k / 120 * 3.4
            a = t + arm * math.pi
            rr = 30 + t * 70
            pts.append((512 + rr * math.cos(a), 256 + rr * 0.55 * math.sin(a)))
        arms += polyline(pts, "#3a5a98", 60, extra=' opacity="0.18"') + polyline(pts, "#6a88c8", 24, extra=' opacity="0.2"')
        for k in range(700):
            t = rng.random() * 3.4
            a = t + arm * math.pi + rng.gauss(0, 0.12)
            rr = 30 + t * 70 + rng.gauss(0, 10)
            dots += circle(512 + rr * math.cos(a), 256 + rr * 0.55 * math.sin(a), rng.uniform(0.4, 1.3),
                           rng.choice(["#ffffff", "#cfe0ff", "#ffe8c8"]), extra=f' opacity="{f(rng.uniform(0.3, 0.9))}"')
    defs += '<filter id="wide"><feGaussianBlur stdDeviation="14"/></filter>'
    body += f'<g filter="url(#wide)">{arms}</g>' + dots
    body += ellipse(512, 256, 160, 90, "url(#core)")
    for k in range(500):
        body += circle(rng.uniform(0, 1024), rng.uniform(0, 512), rng.uniform(0.3, 1.2), "#ffffff", extra=f' opacity="{f(rng.uniform(0.2, 0.9))}"')
    out["staticBG"] = doc(1024, 512, body, defs)
    neb = {"NebulaHorsehead": ["#a83a3a", "#3a1a2a"], "NebulaPencil": ["#3a8aa8", "#8ad8e0"],
           "NebulaBarnards_Loop": ["#c04a6a", "#5a2a8a"], "NebulaCrA": ["#3a6ab8", "#c8a06a"],
           "NebulaCalifornia": ["#d84a4a", "#8a2a5a"], "NebulaDefault": ["#5a4ab8", "#2a8ab8"],
           "NebulaDefaultPlanetary": ["#3ab8a0", "#b8e06a"]}
    for nm, cols in neb.items():
        out[nm] = nebula(256, 256, seed_of(nm), cols)
    for nm, c in (("starRed", "#ff6a4a"), ("starYellow", "#ffe08a"), ("starViolet", "#b08aff"), ("starBlue", "#6aa8ff"),
                  ("starBlueWhite", "#cfe6ff"), ("starWhite", "#ffffff"), ("starOrange", "#ffb05a")):
        out[nm] = soft_star(32, c)
    out["starJet"] = doc(32, 32, soft_star(32, "#8fe3ff").split(">", 1)[1].rsplit("</svg>", 1)[0]
                         + line(16, 0, 16, 32, "#ffffff", 2, ' opacity="0.7"'))
    defs = radial("g", [(0, "#000000", 1), (0.45, "#000000", 1), (0.6, "#ffb84a", 0.9), (1, "#6a3cff", 0)])
    out["starBH"] = doc(32, 32, circle(16, 16, 16, "url(#g)"), defs)
    return out


def help_regions():
    out = {}
    pics = {
        "combat": lambda w, h, r: ship_glyph(w * 0.3, h * 0.5, 2.0, C) + ship_glyph(w * 0.75, h * 0.45, 1.6, R)
        + line(w * 0.36, h * 0.4, w * 0.68, h * 0.42, R, 3) + circle(w * 0.75, h * 0.45, 40, "none", stroke=R, sw=2),
        "missions": lambda w, h, r: rect(w * 0.3, h * 0.15, w * 0.4, h * 0.7, "#12303c", rx=6, stroke=C, sw=3)
        + line(w * 0.36, h * 0.3, w * 0.62, h * 0.3, C, 3) + line(w * 0.36, h * 0.45, w * 0.58, h * 0.45, C2, 3)
        + poly([(w * 0.5, h * 0.58), (w * 0.56, h * 0.68), (w * 0.5, h * 0.78), (w * 0.44, h * 0.68)], A),
        "threeSystems": lambda w, h, r: "".join(circle(x, h * 0.5, 22, "#ffe08a") + circle(x, h * 0.5, 40, "none", stroke=C2, sw=2)
                                                for x in (w * 0.2, w * 0.5, w * 0.8))
        + line(w * 0.2 + 40, h * 0.5, w * 0.5 - 40, h * 0.5, A, 3) + line(w * 0.5 + 40, h * 0.5, w * 0.8 - 40, h * 0.5, A, 3),
        "cargoSystem": lambda w, h, r: ship_glyph(w * 0.3, h * 0.5, 1.8, C) + crate(w * 0.6, h * 0.4, 1.4) + crate(w * 0.75, h * 0.62, 1.4),
        "bounty": lambda w, h, r: skull(w * 0.4, h * 0.45, 2.2, R) + coin(w * 0.7, h * 0.5, 34),
        "blackHole": lambda w, h, r: circle(w * 0.5, h * 0.5, 50, "#000000", stroke="#ffb84a", sw=6)
        + ellipse(w * 0.5, h * 0.5, 110, 18, "none", stroke="#b08aff", sw=4) + ship_glyph(w * 0.85, h * 0.3, 0.9, C),
        "collecting": lambda w, h, r: ship_glyph(w * 0.3, h * 0.5, 1.6, C) + "".join(
            crate(w * (0.55 + 0.12 * k), h * (0.35 + 0.15 * (k % 2)), 0.7, A) for k in range(3)),
        "ranks": lambda w, h, r: "".join(polyline([(w * 0.5 - 50, h * (0.3 + 0.15 * k) + 20), (w * 0.5, h * (0.3 + 0.15 * k)),
                                                   (w * 0.5 + 50, h * (0.3 + 0.15 * k) + 20)], A, 8) for k in range(3)),
        "repair": lambda w, h, r: ship_glyph(w * 0.4, h * 0.5, 2.0, C) + path(
            f"M{f(w * 0.7)},{f(h * 0.2)} A20,20 0 0 0 {f(w * 0.66)},{f(h * 0.45)} L{f(w * 0.56)},{f(h * 0.62)} L{f(w * 0.6)},{f(h * 0.66)} "
            f"L{f(w * 0.7)},{f(h * 0.5)} A20,20 0 0 0 {f(w * 0.8)},{f(h * 0.3)}", "none", A, 5),
        "fleet": lambda w, h, r: ship_glyph(w * 0.5, h * 0.35, 1.4, C) + ship_glyph(w * 0.3, h * 0.65, 1.1, C2) + ship_glyph(w * 0.7, h * 0.65, 1.1, C2),
        "dialogs": lambda w, h, r: person(w * 0.25, h * 0.55, 2.0, C) + rect(w * 0.42, h * 0.2, w * 0.45, h * 0.4, "#12303c", rx=12, stroke=C, sw=3)
        + poly([(w * 0.45, h * 0.58), (w * 0.4, h * 0.72), (w * 0.52, h * 0.6)], C)
        + line(w * 0.47, h * 0.32, w * 0.8, h * 0.32, C2, 4) + line(w * 0.47, h * 0.45, w * 0.72, h * 0.45, C2, 4),
    }
    for nm in names.BITMAP_ATLASES["help"]:
        out[nm] = scene(384, 192, "help" + nm, pics[nm])
    return out


def displacement_regions():
    out = {}
    for nm in names.BITMAP_ATLASES["displacmentTextures"]:
        if nm == "map_lens":
            out[nm] = lens(256)
            continue
        high = nm.endswith("High")
        if nm.startswith("map_gasGiant"):
            k = int(nm[len("map_gasGiant")])
            freq = f"{0.004 * k} {0.05 + 0.02 * k}"
            out[nm] = turbulence(512 if high else 256, 256 if high else 128, freq, 4 if high else 2, seed_of(nm))
        elif nm.startswith("map_star"):
            out[nm] = turbulence(256 if high else 128, 128 if high else 64, "0.05", 4 if high else 2, seed_of(nm))
        else:
            freq = "0.03" if "rocky" in nm else "0.015"
            out[nm] = turbulence(256, 128, freq, 5, seed_of(nm))
    return out


def keyboard_regions():
    out = {}
    defs = linear("g", [(0, "#0c2530", 0.95), (1, "#04121a", 0.95)])
    out["SoftKeyboardGlobalBackground"] = doc(64, 64, rect(0, 0, 64, 64, "url(#g)") + line(0, 1, 64, 1, C2, 2), defs)
    fills = {"Regular": ("#1e4a5c", "#2a6a82", "#4fc3e8"), "Special": ("#2b333b", "#3b4652", "#7b8a98"),
             "HasVariants": ("#1e4a5c", "#2a6a82", "#4fc3e8")}
    for kind, (up, hover, down) in fills.items():
        for state, col in (("Up", up), ("Hover", hover), ("Down", down)):
            body = rect(2, 2, 46, 46, col, rx=6, stroke=C2 if state != "Down" else "#ffffff", sw=2)
            body += line(8, 6, 42, 6, "#ffffff", 1.5, ' opacity="0.25"')
            if kind == "HasVariants":
                body += poly([(40, 40), (46, 40), (46, 46)], A)
            out[f"SoftKeyboardKeySkin{kind}{state}"] = doc(50, 50, body)
    return out


def logo_regions():
    return {"zorvek": {"zorvekLogo": logo.maker_mark(512, 256)},
            "secondLogo": {"logoZorvekOrvandel": logo_pair()}}


def logo_pair():
    """The logo screen's picture: the maker's badge above the game's title."""
    mark = inline_svg(logo.maker_mark(256, 256, False), "m")
    title = inline_svg(logo.title_logo(600, 140), "t")
    body = (f'<svg x="172" y="10" width="256" height="256" viewBox="{mark[2]}">{mark[3]}</svg>'
            f'<svg x="0" y="276" width="600" height="140" viewBox="{title[2]}">{title[3]}</svg>')
    return doc(600, 420, body)


def particle_png():
    defs = radial("g", [(0, "#ffffff", 1), (0.3, "#ffffff", 0.7), (1, "#ffffff", 0)])
    return doc(32, 32, circle(16, 16, 16, "url(#g)"), defs)


STAR_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Particle set-up of a star's image: a glowing corona: a radial emitter whose particles drift from just inside the disc's edge to just outside it. -->
<particleEmitterConfig>
  <texture name="Particle.png"/>
  <sourcePosition x="0.00" y="0.00"/>
  <sourcePositionVariance x="0.00" y="0.00"/>
  <speed value="18.00"/>
  <speedVariance value="8.00"/>
  <particleLifeSpan value="2.40"/>
  <particleLifespanVariance value="0.80"/>
  <angle value="0.00"/>
  <angleVariance value="360.00"/>
  <gravity x="0.00" y="0.00"/>
  <radialAcceleration value="4.00"/>
  <tangentialAcceleration value="6.00"/>
  <radialAccelVariance value="2.00"/>
  <tangentialAccelVariance value="3.00"/>
  <startColor red="1.00" green="0.92" blue="0.70" alpha="0.70"/>
  <startColorVariance red="0.00" green="0.05" blue="0.10" alpha="0.10"/>
  <finishColor red="1.00" green="0.55" blue="0.20" alpha="0.00"/>
  <finishColorVariance red="0.00" green="0.00" blue="0.00" alpha="0.00"/>
  <maxParticles value="90"/>
  <startParticleSize value="48.00"/>
  <startParticleSizeVariance value="16.00"/>
  <finishParticleSize value="96.00"/>
  <FinishParticleSizeVariance value="24.00"/>
  <duration value="-1.00"/>
  <emitterType value="1"/>
  <maxRadius value="100.00"/>
  <maxRadiusVariance value="6.00"/>
  <minRadius value="110.00"/>
  <rotatePerSecond value="0.00"/>
  <rotatePerSecondVariance value="0.00"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
  <rotationStart value="0.00"/>
  <rotationStartVariance value="180.00"/>
  <rotationEnd value="0.00"/>
  <rotationEndVariance value="90.00"/>
</particleEmitterConfig>
"""


# ------------------------------------------------------------------ UI theme (texture scale 2)
def theme_regions():
    """Returns name -> (svg, frame) with sizes in atlas pixels (2 per unit)."""
    out = {}
    S = 2

    def box(w, h, fill, stroke, sw=2, rx=0, extra="", defs=""):
        return doc(w * S, h * S, rect(sw / 2, sw / 2, w * S - sw, h * S - sw, fill, rx=rx * S, stroke=stroke, sw=sw) + extra, defs)

    # plain backgrounds: 9 x 9 units, nine-slice 4,4,1,1
    for nm, fill, stroke in (("background-skin", "#1a2a33", "#2f4a58"), ("background-disabled-skin", "#14191d", "#242c32"),
                             ("background-inset-skin", "#0c161b", "#2f4a58"), ("background-inset-disabled-skin", "#0e1114", "#202629"),
                             ("background-focused-skin", "#0c161b", "#00f6ff"), ("background-inset-danger-skin", "#1b0c0c", "#d83a3a"),
                             ("background-light-border-skin", "#1a2a33", "#c7f7ff"), ("background-dark-border-skin", "#1a2a33", "#0a1014"),
                             ("background-danger-border-skin", "#1a2a33", "#d83a3a")):
        out[nm] = box(9, 9, fill, stroke, 2, 2)
    out["focus-indicator-skin"] = box(11, 11, "none", "#00f6ff", 2, 3)
    # progress bars start at 12 x 8 units with the nine-slice 4.5,3.5,3,1.5: the art is that size
    out["progressBarBackground"] = box(12, 8, "#0c161b", "#2f4a58", 1.5, 1)
    out["progressBarForeground"] = box(12, 8, "#3fb8e0", "#9ff4ff", 1.5, 1)
    out["seek-slider-progress-skin"] = box(5, 5, "#3fb8e0", "#9ff4ff", 1.5, 1)

    def button(nm, top, bottom, stroke):
        defs = linear("g", [(0, top, 1), (1, bottom, 1)])
        out[nm] = doc(36, 59, poly([(7, 1), (35, 1), (35, 52), (29, 58), (1, 58), (1, 7)], "url(#g)", stroke=stroke, sw=2)
                      + line(9, 5, 27, 5, "#ffffff", 1.5, ' opacity="0.25"'), defs)

    button("button-up-skin", "#25566a", "#11303c", "#4fc3e8")
    button("button-down-skin", "#0e2a36", "#1e4a5c", "#9ff4ff")
    button("button-disabled-skin", "#1e2428", "#15191c", "#33404a")
    button("toggle-button-selected-up-skin", "#2f7a96", "#175066", "#00f6ff")
    button("toggle-button-selected-disabled-skin", "#22343c", "#1a262c", "#3a5560")
    button("call-to-action-button-up-skin", "#2f9a4f", "#17602c", "#7dff9a")
    button("call-to-action-button-down-skin", "#17602c", "#2f9a4f", "#c0ffd0")
    button("danger-button-up-skin", "#a83232", "#601818", "#ff7a7a")
    button("danger-button-down-skin", "#601818", "#a83232", "#ffb0b0")

    def arrow_button(nm, left, fill, stroke):
        w, h = 17, 28
        if left:
            p = [(1, h), (13 * S, 1), (w * S - 1, 1), (w * S - 1, h * S - 1), (13 * S, h * S - 1)]
        else:
            p = [(1, 1), (4 * S, 1), (w * S - 1, h), (4 * S, h * S - 1), (1, h * S - 1)]
        out[nm] = doc(w * S, h * S, poly(p, fill, stroke=stroke, sw=2))

    for st, fill, stroke in (("up", "#25566a", "#4fc3e8"), ("down", "#0e2a36", "#9ff4ff"), ("disabled", "#1e2428", "#33404a")):
        arrow_button(f"back-button-{st}-skin", True, fill, stroke)
        arrow_button(f"forward-button-{st}-skin", False, fill, stroke)

    for st, fill, stroke in (("up", "#1a2a33", "#2f4a58"), ("down", "#0e2a36", "#4fc3e8"), ("disabled", "#14191d", "#242c32"),
                             ("selected-up", "#25566a", "#00f6ff"), ("selected-disabled", "#1e2a30", "#3a5560")):
        out[f"tab-{st}-skin"] = doc(24 * S, 44 * S, poly([(2, 88), (2, 6), (8, 1), (46, 1), (46, 88)], fill, stroke=stroke, sw=2))

    def icon(nm, w, h, body):
        out[nm] = doc(w * S, h * S, body)

    # picker list arrow and selected tick
    icon("picker-list-button-icon", 12, 8, poly([(2, 2), (22, 2), (12, 14)], "#c7f7ff"))
    icon("picker-list-button-selected-icon", 12, 8, poly([(2, 2), (22, 2), (12, 14)], "#00f6ff"))
    icon("picker-list-button-disabled-icon", 12, 8, poly([(2, 2), (22, 2), (12, 14)], "#8a8a8a"))
    icon("picker-list-item-renderer-selected-icon", 14, 12, polyline([(3, 12), (11, 20), (25, 4)], "#00f6ff", 3.5))
    out["spinner-list-selection-overlay-skin"] = doc(5 * S, 44 * S, rect(1, 1, 8, 86, "none", stroke="#00f6ff", sw=2) )
    # checks (also used as the unselected radios)
    for st, stroke, tick in (("up", "#4fc3e8", None), ("down", "#9ff4ff", None), ("disabled", "#33404a", None),
                             ("selected-up", "#4fc3e8", "#00f6ff"), ("selected-down", "#9ff4ff", "#ffffff"),
                             ("selected-disabled", "#33404a", "#5a6a72")):
        body = rect(2, 2, 36, 36, "#0c161b", rx=5, stroke=stroke, sw=2.5)
        if tick:
            body += polyline([(10, 20), (17, 28), (30, 11)], tick, 4)
        out[f"check-{st}-icon"] = doc(40, 40, body)
    for st, stroke, dot in (("up", "#4fc3e8", "#00f6ff"), ("down", "#9ff4ff", "#ffffff"), ("disabled", "#33404a", "#5a6a72")):
        out[f"radio-selected-{st}-icon"] = doc(40, 40, circle(20, 20, 17, "#0c161b", stroke=stroke, sw=2.5) + circle(20, 20, 8, dot))
    out["page-indicator-selected-symbol"] = doc(12, 12, circle(6, 6, 5, "#00f6ff"))
    out["page-indicator-symbol"] = doc(12, 12, circle(6, 6, 4.5, "#4a5a62"))
    for nm, col in (("search-icon", "#c7f7ff"), ("search-disabled-icon", "#8a8a8a")):
        out[nm] = doc(32, 32, circle(13, 13, 9, "none", stroke=col, sw=3) + line(20, 20, 29, 29, col, 4))
    # list item renderers: 3 x 44 units, nine-slice 1,1,1,42
    out["item-renderer-up-skin"] = doc(6, 88, rect(0, 0, 6, 88, "#1a2228") + rect(0, 86, 6, 2, "#2a363e"))
    out["item-renderer-selected-up-skin"] = doc(6, 88, rect(0, 0, 6, 88, "#1f5a70") + rect(0, 86, 6, 2, "#4fc3e8"))
    for pre, top, bot in (("", 2, 2), ("first-", 7, 2), ("last-", 2, 7), ("single-", 7, 7)):
        w = 5 if pre == "" else 15
        for st, fill, stroke in (("up", "#1a2228", "#2a363e"), ("selected-up", "#1f5a70", "#4fc3e8")):
            rx = 6 if pre else 0
            body = rect(1, 1, w * S - 2, 88 - 2, fill, rx=rx, stroke=stroke, sw=2)
            out[f"{pre}inset-item-renderer-{st}-skin"] = doc(w * S, 88, body)
    out["drag-handle-icon"] = doc(24, 24, "".join(line(4, y, 20, y, "#c7f7ff", 2.5) for y in (6, 12, 18)))
    hdefs = linear("g", [(0, "#1e3a48", 1), (1, "#0c1e26", 1)])
    out["header-background-skin"] = doc(260, 132, rect(0, 0, 260, 132, "url(#g)") + rect(0, 128, 260, 4, "#4fc3e8"), hdefs)
    out["header-popup-background-skin"] = doc(260, 132, rect(0, 0, 260, 132, "url(#g)") + rect(0, 128, 260, 4, "#00f6ff")
                                              + rect(0, 0, 260, 3, "#4fc3e8"), hdefs)
    for pre, fill, stroke in (("", "#1a2a33", "#4fc3e8"), ("danger-", "#2a1414", "#d83a3a")):
        out[f"{pre}callout-arrow-top-skin"] = doc(24, 14, poly([(1, 14), (12, 1), (23, 14)], fill, stroke=stroke, sw=2))
        out[f"{pre}callout-arrow-bottom-skin"] = doc(24, 14, poly([(1, 0), (12, 13), (23, 0)], fill, stroke=stroke, sw=2))
        out[f"{pre}callout-arrow-left-skin"] = doc(14, 24, poly([(14, 1), (1, 12), (14, 23)], fill, stroke=stroke, sw=2))
        out[f"{pre}callout-arrow-right-skin"] = doc(14, 24, poly([(0, 1), (13, 12), (0, 23)], fill, stroke=stroke, sw=2))
    out["horizontal-simple-scroll-bar-thumb-skin"] = doc(24, 10, rect(0, 0, 24, 10, "#4fc3e8", rx=5, extra=' opacity="0.8"'))
    out["vertical-simple-scroll-bar-thumb-skin"] = doc(10, 24, rect(0, 0, 10, 24, "#4fc3e8", rx=5, extra=' opacity="0.8"'))
    for nm, col in (("item-renderer-drill-down-accessory-icon", "#c7f7ff"), ("item-renderer-drill-down-accessory-selected-icon", "#00f6ff")):
        out[nm] = doc(16, 24, polyline([(4, 3), (13, 12), (4, 21)], col, 3))
    for st, col in (("", "#c7f7ff"), ("selected-", "#00f6ff")):
        out[f"tree-disclosure-open-{st}icon"] = doc(24, 24, poly([(3, 7), (21, 7), (12, 19)], col))
        out[f"tree-disclosure-closed-{st}icon"] = doc(24, 24, poly([(7, 3), (19, 12), (7, 21)], col))
    out["data-grid-header-sort-ascending-icon"] = doc(20, 12, poly([(1, 11), (10, 1), (19, 11)], "#c7f7ff"))
    out["data-grid-header-sort-descending-icon"] = doc(20, 12, poly([(1, 1), (10, 11), (19, 1)], "#c7f7ff"))
    out["data-grid-header-divider-skin"] = doc(4, 12, rect(1, 0, 2, 12, "#2f4a58"))
    out["data-grid-vertical-divider-skin"] = doc(2, 12, rect(0, 0, 2, 12, "#2a363e"))
    out["data-grid-column-resize-skin"] = doc(6, 60, rect(0, 0, 6, 60, "#00f6ff"))
    out["data-grid-column-drop-indicator-skin"] = doc(6, 60, rect(0, 0, 6, 60, "#ffd166"))
    # media controls
    for st, col in (("up", "#c7f7ff"), ("down", "#00f6ff")):
        out[f"play-pause-toggle-button-play-{st}-icon"] = doc(48, 48, poly([(12, 8), (40, 24), (12, 40)], col))
        out[f"play-pause-toggle-button-pause-{st}-icon"] = doc(48, 48, rect(11, 8, 9, 32, col) + rect(28, 8, 9, 32, col))
        out[f"overlay-play-pause-toggle-button-play-{st}-icon"] = doc(96, 96, circle(48, 48, 44, "#000000", extra=' opacity="0.4"')
                                                                     + poly([(34, 24), (74, 48), (34, 72)], col))
        out[f"full-screen-toggle-button-enter-{st}-icon"] = doc(48, 48, "".join(
            polyline(p, col, 4) for p in ([(6, 18), (6, 6), (18, 6)], [(30, 6), (42, 6), (42, 18)], [(42, 30), (42, 42), (30, 42)], [(18, 42), (6, 42), (6, 30)])))
        out[f"full-screen-toggle-button-exit-{st}-icon"] = doc(48, 48, "".join(
            polyline(p, col, 4) for p in ([(6, 18), (18, 18), (18, 6)], [(30, 6), (30, 18), (42, 18)], [(42, 30), (30, 30), (30, 42)], [(18, 42), (18, 30), (6, 30)])))
        spk = poly([(6, 18), (16, 18), (28, 8), (28, 40), (16, 30), (6, 30)], col)
        out[f"mute-toggle-button-muted-{st}-icon"] = doc(48, 48, spk + line(33, 17, 45, 31, col, 3.5) + line(45, 17, 33, 31, col, 3.5))
        out[f"mute-toggle-button-loud-{st}-icon"] = doc(48, 48, spk + path(arc_path(28, 24, 9, -0.9, 0.9), "none", col, 3)
                                                       + path(arc_path(28, 24, 16, -0.9, 0.9), "none", col, 3))
    out["volume-slider-minimum-track-skin"] = doc(48, 32, poly([(0, 30), (48, 2), (48, 30)], "#00f6ff"))
    out["volume-slider-maximum-track-skin"] = doc(48, 32, poly([(0, 30), (48, 2), (48, 30)], "#3a4a52"))
    return {k + "0000": v for k, v in out.items()}


# ------------------------------------------------------------------ packing
def svg_size(svg):
    import re
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', svg)
    return int(math.ceil(float(m.group(1)))), int(math.ceil(float(m.group(2))))


def pack(items, max_w=2048, pad=2):
    """Shelf packer: tallest first. Returns (positions, width, height)."""
    order = sorted(items, key=lambda k: (-k[2], -k[1], k[0]))
    x = y = shelf = 0
    pos = {}
    used_w = 0
    for name, w, h in order:
        if x + w + pad > max_w:
            x, y, shelf = 0, y + shelf + pad, 0
        pos[name] = (x + pad, y + pad)
        x += w + pad
        shelf = max(shelf, h)
        used_w = max(used_w, x + pad)
    total_h = y + shelf + 2 * pad
    return pos, used_w, total_h


def write_atlas(out_dir, atlas, regions, max_w=2048):
    """regions: name -> svg text. Writes <atlas>.png and <atlas>.xml."""
    sizes = [(n, *svg_size(s)) for n, s in regions.items()]
    pos, W, H = pack(sizes, max_w)
    parts = []
    for k, (n, w, h) in enumerate(sizes):
        x, y = pos[n]
        iw, ih, vb, inner = inline_svg(regions[n], f"r{k}_")
        parts.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{vb}" preserveAspectRatio="none" overflow="hidden">{inner}</svg>')
    page = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + "".join(parts) + "</svg>")
    tmp = os.path.join(out_dir, atlas + ".page.svg")
    with open(tmp, "w") as fh:
        fh.write(page)
    png = os.path.join(out_dir, atlas + ".png")
    subprocess.run(["rsvg-convert", "-o", png, tmp], check=True)
    os.remove(tmp)
    xml = [f'<?xml version="1.0" encoding="UTF-8"?>', f'<TextureAtlas imagePath="{atlas}.png">']
    for n, w, h in sizes:
        x, y = pos[n]
        xml.append(f'  <SubTexture name={quoteattr(n)} x="{x}" y="{y}" width="{w}" height="{h}"/>')
    xml.append("</TextureAtlas>")
    with open(os.path.join(out_dir, atlas + ".xml"), "w") as fh:
        fh.write("\n".join(xml) + "\n")
    print(f"atlas {atlas}: {len(sizes)} regions, {W}x{H}, {os.path.getsize(png) // 1024} KiB")


def all_bitmap_regions():
    out = {k: list(v) for k, v in names.BITMAP_ATLASES.items()}
    out["theme"] = list(names.THEME)
    out["Particle"] = ["Particle"]
    return out


def region_drawings():
    d = {"main": main_regions(), "menuImages": menu_images(), "Stars": stars_regions(), "help": help_regions(),
         "displacmentTextures": displacement_regions(), "keyboard": keyboard_regions()}
    d.update(logo_regions())
    d["theme"] = theme_regions()
    return d


def build_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    drawings = region_drawings()
    for atlas, want in list(names.BITMAP_ATLASES.items()) + [("theme", names.THEME)]:
        regs = drawings[atlas]
        missing = [r for r in want if r not in regs]
        extra = [r for r in regs if r not in want]
        if missing or extra:
            raise SystemExit(f"atlas {atlas}: missing {missing} extra {extra}")
        write_atlas(out_dir, atlas, {r: regs[r] for r in want}, 2048)
    # the star images' particle set-up and its particle bitmap
    tmp = os.path.join(out_dir, "Particle.svg")
    with open(tmp, "w") as fh:
        fh.write(particle_png())
    subprocess.run(["rsvg-convert", "-o", os.path.join(out_dir, "Particle.png"), tmp], check=True)
    os.remove(tmp)
    with open(os.path.join(out_dir, "starConfig.pex"), "w") as fh:
        fh.write(STAR_CONFIG)


def contact_sheets(contact_dir):
    """Small previews of every bitmap atlas."""
    atl = os.path.join(os.path.dirname(contact_dir), "atlases")
    for fn in sorted(os.listdir(atl)):
        if fn.endswith(".png"):
            src = os.path.join(atl, fn)
            dst = os.path.join(contact_dir, "bitmap_" + fn)
            subprocess.run(["rsvg-convert", "--version"], check=True, capture_output=True)
            # scale down with a wrapper SVG so that no image tool is needed
            import base64
            data = base64.b64encode(open(src, "rb").read()).decode()
            w, h = png_size(src)
            k = min(1.0, 768 / max(w, h))
            W, H = max(1, int(w * k)), max(1, int(h * k))
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
                   f'<rect width="{W}" height="{H}" fill="#1d2229"/>'
                   f'<image width="{W}" height="{H}" xlink:href="data:image/png;base64,{data}"/></svg>')
            tmp = dst + ".svg"
            with open(tmp, "w") as fh:
                fh.write(svg)
            subprocess.run(["rsvg-convert", "-o", dst, tmp], check=True)
            os.remove(tmp)


def png_size(p):
    import struct
    with open(p, "rb") as fh:
        head = fh.read(24)
    return struct.unpack(">II", head[16:24])
