"""Seeded hull generator.

A hull is built from a few symmetric parts (fuselage, wings, engine pods,
cargo pods, towers). Every part is cut into flat facets with a normal, so one
facet list gives three pictures that always agree:
  - the hull picture: facets lit from a fixed light (flat, faceted shading),
  - the "_light" normal map: facet normals as RGB (R = x right, G = y up, B = z),
  - the "_color" paint layer: white panels where the owner's paint goes.
The "_eng" layer is the left half of the engine glow (the game mirrors it).

Ships point up (the nose at the top, engines at the bottom).
"""
import math

from svgkit import (rng_for, doc, poly, ellipse, rect, circle, radial, linear, hexc, parse, shade,
                    f, line, polyline, path)

LIGHT = (-0.45, -0.6, 0.66)
_ll = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _ll for c in LIGHT)

# role, size class (1 fighter-sized .. 5 capital), palette, engine flame colour
HULLS = {
    # AtlasShips
    "atom": ("multi", 1, "light", "blue"), "avant": ("multi", 2, "light", "fire"),
    "cardinal": ("multi", 2.4, "light", "blue"), "chaser": ("combat", 1, "light", "blue"),
    "falcon": ("explorer", 2, "light", "blue"), "goliath": ("combat", 2.4, "dark", "blue"),
    "hawk": ("explorer", 1.4, "light", "blue"), "ion": ("multi", 0.9, "light", "blue"),
    "kla6": ("multi", 1.3, "light", "fire"), "kla8m": ("multi", 2, "light", "fire"),
    "mantis": ("combat", 2.2, "dark", "blue"), "overseer": ("multi", 2, "light", "blue"),
    "pangolinMK2": ("multi", 1.3, "light", "fire"), "porter": ("freighter", 2.6, "light", "blue"),
    "rogue": ("fighter", 0.55, "light", "blue"), "scorpion": ("combat", 2, "light", "blue"),
    "scout": ("explorer", 1.2, "light", "blue"), "specter": ("explorer", 2, "light", "blue"),
    "thorn": ("fighter", 0.6, "light", "blue"), "vertex": ("combat", 1.1, "light", "blue"),
    "viking": ("combat", 2.2, "dark", "fire"), "wasp": ("combat", 1.3, "light", "blue"),
    "zeus": ("combat", 2, "light", "blue"),
    # AtlasShips2 (capital ships)
    "discordia": ("capital", 5, "dark", "blue"), "hyperion": ("capital", 5.2, "dark", "blue"),
    "titan": ("capital", 5.4, "dark", "blue"),
    "shipGuardian": ("guardian", 4, "guardian", "red"),
    "shipSwarmMother": ("swarm", 4, "swarm", "green"),
    # AtlasShips3
    "Nemesis": ("explorer", 3.8, "light", "blue"), "buran": ("freighter", 2, "light", "blue"),
    "delver": ("freighter", 2.2, "light", "blue"), "grinder": ("freighter", 4, "light", "blue"),
    "kraken": ("combat", 3, "dark", "blue"), "phasis": ("explorer", 2.2, "light", "blue"),
    "sarffScout": ("alien", 1.3, "alien", "violet"), "valkiria": ("combat", 2.1, "light", "blue"),
    "shipSwarmBaby": ("swarm", 0.7, "swarm", "green"),
    # AtlasShips4
    "anaconda": ("multi", 3, "light", "blue"), "corvete": ("combat", 3, "dark", "blue"),
    "cutter": ("freighter", 3.1, "light", "blue"), "keeper": ("freighter", 2.3, "light", "fire"),
    "kla9": ("freighter", 3, "light", "fire"),
}

PALETTES = {
    "light": {"hull": "#c3cad1", "trim": "#8a949e", "dark": "#3b434c", "glass": "#2b6f9e"},
    "dark": {"hull": "#7b858f", "trim": "#5a626b", "dark": "#272c32", "glass": "#c0392b"},
    "guardian": {"hull": "#9aa3ab", "trim": "#d9a63c", "dark": "#30343a", "glass": "#e0412f"},
    "swarm": {"hull": "#6f8f3d", "trim": "#4a6328", "dark": "#263414", "glass": "#d8f05a"},
    "alien": {"hull": "#8d7fb3", "trim": "#5e4f8a", "dark": "#2c2440", "glass": "#7ff0e0"},
}

FLAMES = {
    "blue": ("#ffffff", "#8fe3ff", "#2a7bff"),
    "fire": ("#fff6d0", "#ffc24a", "#ff5a1a"),
    "green": ("#f4ffd0", "#b6f04a", "#3f8f10"),
    "red": ("#fff0e0", "#ff7a50", "#c01e10"),
    "violet": ("#ffffff", "#d7a6ff", "#7a3cff"),
}


# ------------------------------------------------------------------ geometry
def normal_of(a, b, c):
    ux, uy, uz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    vx, vy, vz = c[0] - a[0], c[1] - a[1], c[2] - a[2]
    nx, ny, nz = uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx
    if nz < 0:
        nx, ny, nz = -nx, -ny, -nz
    ln = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
    return nx / ln, ny / ln, nz / ln


class Facet:
    __slots__ = ("pts", "n", "tone", "paint")

    def __init__(self, pts, n, tone, paint=False):
        self.pts, self.n, self.tone, self.paint = pts, n, tone, paint


def pyramid(outline, apex, height, tone, paint=False):
    """Facets from each outline edge up to a raised apex point (x, y)."""
    out = []
    ax, ay = apex
    m = len(outline)
    for i in range(m):
        p, q = outline[i], outline[(i + 1) % m]
        n = normal_of((p[0], p[1], 0.0), (q[0], q[1], 0.0), (ax, ay, height))
        out.append(Facet([p, q, (ax, ay)], n, tone, paint))
    return out


def ridge(half, height, tone, paint_band=None):
    """Fuselage: right half-profile [(x, y)...] from nose to tail; a ridge runs
    along x = 0. Returns facets for both sides."""
    out = []
    for i in range(len(half) - 1):
        p, q = half[i], half[i + 1]
        sp, sq = (0.0, p[1]), (0.0, q[1])
        if abs(p[1] - q[1]) < 1e-6 and p[0] < 1e-6 and q[0] < 1e-6:
            continue
        hp = height * min(1.0, p[0] / max(1e-6, half_max(half)) + 0.3)
        hq = height * min(1.0, q[0] / max(1e-6, half_max(half)) + 0.3)
        n = normal_of((sp[0], sp[1], hp), (sq[0], sq[1], hq), (q[0], q[1], 0.0))
        if abs(n[2]) < 1e-3:
            n = (0.0, 0.0, 1.0)
        pb = paint_band is not None and paint_band[0] <= (p[1] + q[1]) / 2 <= paint_band[1]
        quad = [sp, sq, q, p]
        out.append(Facet(quad, n, tone, pb))
        out.append(Facet([(-x, y) for x, y in quad], (-n[0], n[1], n[2]), tone, pb))
    return out


def half_max(half):
    return max(x for x, _ in half)


def mirror(points):
    return [(-x, y) for x, y in points]


def sym_pyramid(outline_right, apex_right, height, tone, paint=False):
    a = pyramid(outline_right, apex_right, height, tone, paint)
    b = pyramid(mirror(outline_right), (-apex_right[0], apex_right[1]), height, tone, paint)
    return a + b


def dome(cx, cy, rx, ry, height, tone, rings=3, segs=12, paint=False):
    """Low-poly ellipsoid cap."""
    out = []
    for r in range(rings):
        t0, t1 = r / rings, (r + 1) / rings
        z0, z1 = height * math.sqrt(max(0.0, 1 - t0 * t0)), height * math.sqrt(max(0.0, 1 - t1 * t1))
        for s in range(segs):
            a0, a1 = 2 * math.pi * s / segs, 2 * math.pi * (s + 1) / segs
            p = [(cx + rx * t * math.cos(a), cy + ry * t * math.sin(a), z)
                 for t, a, z in ((t0, a0, z0), (t0, a1, z0), (t1, a1, z1), (t1, a0, z1))]
            if r == 0:
                n = normal_of((cx, cy, height), p[2], p[3])
                out.append(Facet([(cx, cy), p[2][:2], p[3][:2]], n, tone, paint))
            else:
                n = normal_of(p[0], p[1], p[2])
                out.append(Facet([q[:2] for q in p], n, tone, paint))
    return out


# ------------------------------------------------------------------ hull design
class Hull:
    def __init__(self, stem):
        self.stem = stem
        self.role, self.size, self.palette_name, self.flame = HULLS[stem]
        self.pal = PALETTES[self.palette_name]
        self.rng = rng_for("hull:" + stem)
        self.facets = []      # list of Facet, in paint order
        self.details = []     # (kind, data) drawn over the facets
        self.last_wing = None
        self.nozzles = []     # (x, y, w) right-side nozzles; mirrored
        self.centre_nozzles = []
        self.bands = []       # (fuselage half-profile, (y0, y1)) painted stripes
        self.L = 50 + 110 * self.size ** 1.15
        self.design()
        self.bounds()

    # parts -------------------------------------------------------------
    def add(self, facets):
        self.facets.extend(facets)

    def fuselage(self, half, height=None, tone=1.0, band=None):
        self.add(ridge(half, height or self.L * 0.12, tone, band))
        if band is not None:
            self.bands.append((half, band))

    def wing(self, root_front, tip_front, tip_back, root_back, tone=0.95, paint=True, height=None):
        outline = [root_front, tip_front, tip_back, root_back]
        self.last_wing = outline
        cx = (root_front[0] * 2 + tip_front[0] + tip_back[0]) / 4
        cy = (root_front[1] + root_back[1] + tip_front[1] + tip_back[1]) / 4
        h = height if height is not None else self.L * 0.03
        self.add(sym_pyramid(outline, (cx, cy), h, tone, paint))
        self.details.append(("light", (tip_front[0] * 0.5 + tip_back[0] * 0.5, (tip_front[1] + tip_back[1]) / 2)))

    def pod(self, x, y0, y1, w, tone=0.9, paint=False, nozzle=True):
        outline = [(x - w, y0 + w * 0.8), (x, y0), (x + w, y0 + w * 0.8), (x + w, y1), (x - w, y1)]
        a = pyramid(outline, (x, (y0 + y1) / 2), w * 0.8, tone, paint)
        b = pyramid(mirror(outline), (-x, (y0 + y1) / 2), w * 0.8, tone, paint)
        self.add(a + b)
        if nozzle:
            self.nozzles.append((x, y1, w * 0.75))

    def box(self, x, y0, y1, w, tone=0.85, paint=False):
        outline = [(x - w, y0), (x + w, y0), (x + w, y1), (x - w, y1)]
        self.add(sym_pyramid(outline, (x, (y0 + y1) / 2), w * 0.35, tone, paint) if x > 0 else
                 pyramid(outline, (x, (y0 + y1) / 2), w * 0.35, tone, paint))

    def cockpit(self, y, w, h):
        self.details.append(("glass", (0.0, y, w, h)))

    def wing_gun(self, t, length):
        """A cannon on the last wing: its base sits inside the wing, halfway
        between the leading and the trailing edge, at fraction t of the span."""
        rf, tf, tb, rb = self.last_wing
        fx, fy = rf[0] + (tf[0] - rf[0]) * t, rf[1] + (tf[1] - rf[1]) * t
        bx, by = rb[0] + (tb[0] - rb[0]) * t, rb[1] + (tb[1] - rb[1]) * t
        self.gun((fx + bx) / 2, (fy + by) / 2, length + abs(by - fy) / 2)

    def gun(self, x, y, length):
        self.details.append(("gun", (x, y, length)))

    def panel_line(self, x0, y0, x1, y1):
        self.details.append(("line", (x0, y0, x1, y1)))

    # designs -------------------------------------------------------------
    def design(self):
        getattr(self, "design_" + self.role)()

    def j(self, v, k=0.12):
        return v * (1 + self.rng.uniform(-k, k))

    def design_fighter(self):
        L, r = self.L, self.rng
        w = L * self.j(0.14)
        self.wing((w * 0.5, L * 0.45), (L * self.j(0.42), L * self.j(0.7)), (L * 0.42, L * 0.86), (w * 0.6, L * 0.8))
        half = [(0, 0), (w * 0.35, L * 0.15), (w * 0.8, L * 0.4), (w, L * 0.7), (w * 0.8, L), (0, L)]
        self.fuselage(half, band=(L * 0.55, L * 0.7))
        self.cockpit(L * 0.32, w * 0.55, L * 0.12)
        self.wing_gun(0.7, L * 0.2)
        self.centre_nozzles.append((0, L, w * 0.6))

    def design_combat(self):
        self.design_generic(body=(0.09, 0.13), wings=["swept", "delta", "forward", "swept", "double"],
                            pods=(1, 2), canard=0.5, guns=True)

    def design_explorer(self):
        self.design_generic(body=(0.07, 0.1), wings=["fins", "swept", "straight"], pods=(0, 1),
                            canard=0.2, guns=False, ring=0.6, long=True)

    def design_multi(self):
        self.design_generic(body=(0.11, 0.17), wings=["straight", "swept", "delta", "stub"], pods=(0, 2),
                            canard=0.3, guns=True)

    def design_generic(self, body, wings, pods, canard, guns, ring=0.0, long=False):
        L, r = self.L, self.rng
        w = L * r.uniform(*body)
        # body profile: nose, shoulders, waist, engine block
        nose = r.choice(["pointed", "pointed", "blunt", "needle"])
        half = [(0, 0)]
        if nose == "blunt":
            half += [(w * 0.55, L * 0.01), (w * 0.85, L * 0.08)]
        elif nose == "needle":
            half += [(w * 0.15, L * 0.12), (w * 0.55, L * 0.25)]
        else:
            half += [(w * 0.35, L * 0.07), (w * 0.75, L * 0.2)]
        stations = sorted(r.uniform(0.3, 0.85) for _ in range(r.randint(2, 3)))
        for yy in stations:
            half.append((w * r.uniform(0.8, 1.25), L * yy))
        tail_w = w * r.uniform(0.85, 1.3)
        half += [(tail_w, L * 0.94), (tail_w * 0.8, L), (0, L)]
        band_y = L * r.uniform(0.3, 0.55)
        self.fuselage(half, band=(band_y, band_y + L * 0.1))
        # wings
        style = r.choice(wings)
        wy = L * r.uniform(0.35, 0.55)
        span = L * r.uniform(0.3, 0.46) * (0.75 if long else 1.0)
        chord = L * r.uniform(0.22, 0.35)
        root = w * 0.85
        if style == "swept":
            sw = r.uniform(0.25, 0.45)
            self.wing((root, wy), (span, wy + L * sw), (span, wy + L * sw + chord * 0.35), (root, wy + chord))
        elif style == "delta":
            self.wing((root, wy - chord * 0.3), (span, wy + chord * 1.1), (span * 0.9, wy + chord * 1.25), (root, wy + chord * 1.2))
        elif style == "forward":
            self.wing((root, wy + chord * 0.6), (span, wy - chord * 0.2), (span * 0.95, wy + chord * 0.2), (root, wy + chord * 1.2))
        elif style == "straight":
            self.wing((root, wy), (span, wy + chord * 0.15), (span, wy + chord * 0.75), (root, wy + chord))
        elif style == "stub":
            self.wing((root, wy), (span * 0.65, wy + chord * 0.4), (span * 0.65, wy + chord * 0.9), (root, wy + chord))
        elif style == "fins":
            self.wing((root, L * 0.6), (span, L * 0.85), (span, L * 0.97), (root, L * 0.92))
        elif style == "double":
            self.wing((root, wy - chord * 0.6), (span * 0.75, wy - chord * 0.1), (span * 0.75, wy + chord * 0.15), (root, wy))
            self.wing((root, wy + chord * 0.4), (span, wy + chord * 1.1), (span * 0.95, wy + chord * 1.4), (root, wy + chord * 1.3))
        main_wing = self.last_wing
        if r.random() < canard:
            cy = L * r.uniform(0.15, 0.25)
            self.wing((w * 0.6, cy), (w * 1.9, cy + L * 0.08), (w * 1.8, cy + L * 0.13), (w * 0.7, cy + L * 0.12),
                      tone=0.9, paint=False)
        if ring and r.random() < ring:
            self.add(dome(0, L * r.uniform(0.35, 0.5), w * 2.0, L * 0.045, L * 0.03, 0.85))
        npods = r.randint(*pods)
        if npods >= 1:
            px = r.choice([tail_w * 1.15, span * 0.9 if style not in ("fins",) else tail_w * 1.2])
            pw = L * r.uniform(0.04, 0.065)
            py0 = L * r.uniform(0.45, 0.65)
            self.pod(px, py0, min(L * 1.0, py0 + L * r.uniform(0.25, 0.4)), pw, paint=r.random() < 0.5)
        if npods >= 2:
            self.pod(tail_w * 0.55, L * 0.8, L * 1.02, L * 0.045)
        if npods == 0 or r.random() < 0.5:
            self.centre_nozzles.append((0, L, tail_w * 0.5))
        gw = min(w * 0.5, 6 + L * 0.035)
        self.cockpit(L * r.uniform(0.14, 0.26), gw, gw * r.uniform(1.2, 1.8))
        if guns and main_wing:
            self.last_wing = main_wing
            self.wing_gun(0.5, L * 0.18)
        self.panel_line(0, L * 0.4, 0, L * 0.9)

    def design_freighter(self):
        L, r = self.L, self.rng
        layout = r.choice(["side", "spine", "twin", "barge"])
        w = L * r.uniform(0.08, 0.14)
        nose_w = r.uniform(0.5, 0.9)
        half = [(0, 0), (w * nose_w, L * 0.02), (w, L * r.uniform(0.08, 0.16)), (w * r.uniform(0.8, 1.0), L * 0.88),
                (w * 0.8, L), (0, L)]
        if layout == "barge":
            w2 = L * r.uniform(0.2, 0.26)
            half = [(0, 0), (w2 * 0.5, L * 0.02), (w2, L * 0.18), (w2, L * 0.9), (w2 * 0.8, L), (0, L)]
            self.fuselage(half, height=L * 0.05, band=(L * 0.02, L * 0.14))
            cols = 2
            rows = r.randint(3, 4)
            for i in range(rows):
                for c in range(cols):
                    y0 = L * 0.25 + i * L * 0.6 / rows
                    self.box(w2 * (0.3 + 0.45 * c), y0, y0 + L * 0.6 / rows - L * 0.03, w2 * 0.2,
                             tone=0.75 + 0.1 * ((i + c) % 2), paint=((i + c) % 2 == 0))
            for k in range(2):
                self.pod(w2 * (0.3 + 0.45 * k), L * 0.88, L * 1.02, L * 0.045)
            self.cockpit(L * 0.08, w2 * 0.4, L * 0.035)
            return
        self.fuselage(half, height=L * 0.06, band=(L * 0.02, L * 0.12))
        rows = r.randint(3, 6)
        cw = L * r.uniform(0.06, 0.1)
        if layout == "side":
            for i in range(rows):
                y0 = L * 0.2 + i * (L * 0.62 / rows)
                y1 = y0 + L * 0.62 / rows - L * 0.02
                self.box(w + cw, y0, y1, cw, tone=0.8 + 0.1 * (i % 2), paint=(i % 2 == 0))
        elif layout == "spine":
            for i in range(rows):
                y0 = L * 0.22 + i * (L * 0.6 / rows)
                ring = [(-w * 2.2, y0), (w * 2.2, y0), (w * 2.2, y0 + L * 0.045), (-w * 2.2, y0 + L * 0.045)]
                self.add(pyramid(ring, (0, y0 + L * 0.02), L * 0.05, 0.85, paint=(i % 2 == 1)))
        else:   # twin hulls joined by a cargo deck
            off = w * 2.4
            deck = [(-off, L * 0.35), (off, L * 0.35), (off, L * 0.7), (-off, L * 0.7)]
            self.add(pyramid(deck, (0, L * 0.52), L * 0.04, 0.8, paint=True))
            self.pod(off, L * 0.15, L * 0.98, w * 0.8, tone=0.95)
        self.pod(w * 0.6, L * 0.85, L * 1.0, w * 0.35)
        gw = min(w * 0.6, 6 + L * 0.03)
        self.cockpit(L * 0.06, gw, gw * 0.7)
        self.details.append(("light", (w + 2 * cw, L * 0.2)))

    def design_capital(self):
        L, r = self.L, self.rng
        w = L * r.uniform(0.1, 0.15)
        prow = r.choice(["dagger", "hammer", "arrow"])
        prow = {"titan": "dagger", "discordia": "hammer", "hyperion": "arrow"}.get(self.stem, prow)
        if prow == "hammer":
            half = [(0, 0), (w * 1.1, L * 0.01), (w * 1.2, L * 0.08), (w * 0.6, L * 0.14), (w * 0.8, L * 0.3),
                    (w, L * 0.5), (w * 1.15, L * 0.72), (w * 1.2, L * 0.92), (w * 0.9, L), (0, L)]
        elif prow == "arrow":
            half = [(0, 0), (w * 0.5, L * 0.1), (w * 1.3, L * 0.3), (w * 0.8, L * 0.33), (w * 0.9, L * 0.5),
                    (w * 1.2, L * 0.72), (w * 1.25, L * 0.92), (w * 0.9, L), (0, L)]
        else:
            half = [(0, 0), (w * 0.35, L * 0.04), (w * 0.6, L * 0.18), (w * 0.8, L * 0.3), (w, L * 0.5),
                    (w * 1.15, L * 0.72), (w * 1.2, L * 0.92), (w * 0.9, L), (0, L)]
        if r.random() < 0.7:
            span = L * r.uniform(0.24, 0.34)
            wy = L * r.uniform(0.45, 0.6)
            self.wing((w * 1.0, wy), (span, wy + L * 0.18), (span * 0.95, wy + L * 0.3), (w * 1.1, wy + L * 0.34),
                      height=L * 0.02)
        else:
            # side hangar sponsons
            self.pod(w * 1.5, L * 0.35, L * 0.95, w * 0.4, tone=0.85, paint=True)
        self.fuselage(half, height=L * 0.08, band=(L * 0.3, L * 0.36))
        steps = r.randint(2, 4)
        for i in range(steps):
            y0 = L * (0.36 + i * 0.11)
            tw = w * (0.5 - 0.05 * i)
            tower = [(-tw, y0 + L * 0.02), (0, y0), (tw, y0 + L * 0.02), (tw, y0 + L * 0.09), (-tw, y0 + L * 0.1)]
            self.add(pyramid(tower, (0, y0 + L * 0.05), L * 0.04, 0.85))
        n = r.randint(2, 3)
        for k in range(n):
            self.pod(w * (0.3 + 0.7 * k / max(1, n - 1) * 0.8), L * 0.84, L * 1.0, w * 0.17, paint=(k == 1))
        for i in range(r.randint(3, 5)):
            self.details.append(("turret", (w * 0.62, L * (0.16 + 0.13 * i), L * 0.024)))
        self.cockpit(L * 0.36 + steps * L * 0.11, w * 0.3, L * 0.025)

    def design_swarm(self):
        L = self.L
        w = L * 0.2
        # segmented alien body: head, thorax, abdomen; mandibles; legs
        segs = ((0.14, 0.16, 0.12), (0.4, 0.24, 0.16), (0.72, 0.3, 0.24))
        if self.size > 2:
            segs = ((0.1, 0.12, 0.09), (0.3, 0.2, 0.13), (0.55, 0.3, 0.18), (0.82, 0.22, 0.15))
            for k in range(6):
                a = math.pi * (0.15 + 0.7 * k / 5)
                self.add(dome(L * 0.3 * math.cos(a) * 1.1, L * 0.55 + L * 0.16 * math.sin(a) * 0.6,
                              L * 0.06, L * 0.06, L * 0.05, 1.1))
        for (cy, rx, ry) in segs:
            self.add(dome(0, L * cy, L * rx, L * ry, L * 0.12, 1.0 if cy > 0.3 else 0.9,
                          rings=3, segs=14, paint=False))
        for side in (-1, 1):
            for k in range(3):
                y = L * (0.34 + 0.09 * k)
                self.details.append(("leg", (side * L * 0.2, y, side * L * (0.45 + 0.03 * k), y + L * (0.1 + 0.05 * k))))
            self.details.append(("mandible", (side * L * 0.07, L * 0.04, side * L * 0.16, -L * 0.05)))
        self.details.append(("eyes", (L * 0.06, L * 0.12, L * 0.025)))
        self.centre_nozzles.append((0, L * 0.96, L * 0.08))

    def design_guardian(self):
        L = self.L
        # an automaton: a hexagonal core with four armoured arms
        hexagon = [(0, L * 0.12), (L * 0.22, L * 0.3), (L * 0.22, L * 0.68), (0, L * 0.86), (-L * 0.22, L * 0.68), (-L * 0.22, L * 0.3)]
        for side in (-1, 1):
            arm = [(side * L * 0.18, L * 0.28), (side * L * 0.46, L * 0.08), (side * L * 0.52, L * 0.16),
                   (side * L * 0.28, L * 0.44)]
            self.add(pyramid(arm, (side * L * 0.36, L * 0.24), L * 0.04, 0.85))
            arm2 = [(side * L * 0.2, L * 0.56), (side * L * 0.5, L * 0.8), (side * L * 0.44, L * 0.9),
                    (side * L * 0.16, L * 0.72)]
            self.add(pyramid(arm2, (side * L * 0.34, L * 0.74), L * 0.04, 0.85))
            self.gun(side * L * 0.5, L * 0.1, L * 0.16)
        self.add(pyramid(hexagon, (0, L * 0.49), L * 0.14, 1.0))
        self.add(dome(0, L * 0.49, L * 0.09, L * 0.09, L * 0.05, 0.7))
        self.details.append(("eye", (0, L * 0.49, L * 0.05)))
        self.nozzles.append((L * 0.44, L * 0.92, L * 0.04))

    def design_alien(self):
        L = self.L
        # crescent hull
        right = [(0, L * 0.18), (L * 0.2, L * 0.1), (L * 0.42, L * 0.25), (L * 0.5, L * 0.62),
                 (L * 0.36, L * 0.52), (L * 0.18, L * 0.55), (0, L * 0.7)]
        self.add(pyramid(right, (L * 0.15, L * 0.38), L * 0.07, 1.0))
        self.add(pyramid(mirror(right), (-L * 0.15, L * 0.38), L * 0.07, 1.0))
        self.add(dome(0, L * 0.44, L * 0.13, L * 0.22, L * 0.1, 0.9))
        self.details.append(("eye", (0, L * 0.36, L * 0.04)))
        self.centre_nozzles.append((0, L * 0.8, L * 0.06))

    # ------------------------------------------------------------------ output
    def bounds(self):
        xs, ys = [0.0], [0.0]
        for fc in self.facets:
            for x, y in fc.pts:
                xs.append(x)
                ys.append(y)
        for kind, d in self.details:
            if kind in ("leg", "mandible"):
                xs += [d[0], d[2]]
                ys += [d[1], d[3]]
            if kind == "gun":
                xs.append(abs(d[0]) + 3)
                ys.append(d[1] - d[2])
        m = 4.0
        half_w = max(abs(x) for x in xs) + m
        self.y0 = min(ys) - m
        self.W = 2 * half_w
        self.H = max(ys) - self.y0 + m + 6
        self.ox = half_w

    def tx(self, x, y):
        return x + self.ox, y - self.y0

    def facet_polys(self, colour_of, only=None):
        out = []
        for fc in self.facets:
            if only is not None and not only(fc):
                continue
            c = colour_of(fc)
            p = [self.tx(x, y) for x, y in fc.pts]
            out.append(poly(p, c, stroke=c, sw=0.6))
        return out

    def lit(self, fc):
        n = fc.n
        lam = max(0.0, n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2])
        k = (0.5 + 0.62 * lam) * fc.tone
        return shade(self.pal["hull"], k)

    def nozzle_shapes(self, colour, dark):
        out = []
        allz = [(x, y, w) for x, y, w in self.nozzles] + [(-x, y, w) for x, y, w in self.nozzles] + list(self.centre_nozzles)
        for x, y, w in allz:
            X, Y = self.tx(x, y)
            out.append(rect(X - w, Y - w * 0.5, 2 * w, w * 0.9, dark, rx=w * 0.2))
            out.append(rect(X - w * 0.7, Y - w * 0.2, 1.4 * w, w * 0.6, colour, rx=w * 0.2))
        return out

    def detail_shapes(self):
        out = []
        pal = self.pal
        for kind, d in self.details:
            if kind == "glass":
                x, y, w, h = d
                X, Y = self.tx(x, y)
                out.append(ellipse(X, Y, w, h, pal["glass"], stroke=pal["dark"], sw=1.2))
                out.append(ellipse(X - w * 0.3, Y - h * 0.35, w * 0.35, h * 0.25, "#ffffff", extra=' opacity="0.45"'))
            elif kind == "gun":
                x, y, ln = d
                for sx in (x, -x):
                    X, Y = self.tx(sx, y)
                    out.append(rect(X - 1.6, Y - ln, 3.2, ln, pal["dark"], rx=1))
            elif kind == "line":
                x0, y0, x1, y1 = d
                a, b = self.tx(x0, y0), self.tx(x1, y1)
                out.append(line(a[0], a[1], b[0], b[1], pal["trim"], 1.0, ' opacity="0.7"'))
            elif kind == "light":
                x, y = d
                a, b = self.tx(x, y), self.tx(-x, y)
                out.append(circle(a[0], a[1], 2.2, "#4dff7a"))
                if x != 0:
                    out.append(circle(b[0], b[1], 2.2, "#ff4d4d"))
            elif kind == "turret":
                x, y, r = d
                for sx in (x, -x):
                    X, Y = self.tx(sx, y)
                    out.append(circle(X, Y, r, pal["trim"], stroke=pal["dark"], sw=1))
                    out.append(rect(X - 1.2, Y - r * 2.2, 2.4, r * 2.2, pal["dark"]))
            elif kind == "leg":
                x0, y0, x1, y1 = d
                a, b = self.tx(x0, y0), self.tx(x1, y1)
                mx, my = (a[0] + b[0]) / 2 + (b[0] - a[0]) * 0.1, a[1] - (b[1] - a[1]) * 0.4
                out.append(polyline([a, (mx, my), b], pal["trim"], max(2.0, self.L * 0.025)))
            elif kind == "mandible":
                x0, y0, x1, y1 = d
                a, b = self.tx(x0, y0), self.tx(x1, y1)
                c = self.tx(x0 * 1.4, y1)
                out.append(polyline([a, (b[0], (a[1] + b[1]) / 2), c], pal["dark"], max(2.0, self.L * 0.03)))
            elif kind == "eyes":
                dx, y, r = d
                for sx in (dx, -dx):
                    X, Y = self.tx(sx, y)
                    out.append(circle(X, Y, r, pal["glass"]))
            elif kind == "eye":
                x, y, r = d
                X, Y = self.tx(x, y)
                out.append(circle(X, Y, r * 1.4, pal["dark"]))
                out.append(circle(X, Y, r, pal["glass"]))
                out.append(circle(X - r * 0.3, Y - r * 0.3, r * 0.3, "#ffffff", extra=' opacity="0.7"'))
        return out

    def svg_hull(self):
        body = self.facet_polys(self.lit)
        body += self.nozzle_shapes(self.pal["trim"], self.pal["dark"])
        body += self.detail_shapes()
        return doc(self.W, self.H, "".join(body))

    def svg_color(self):
        body = self.facet_polys(lambda fc: "#ffffff", only=lambda fc: fc.paint)
        defs = ""
        for k, (half, (y0, y1)) in enumerate(self.bands):
            outline = [self.tx(x, y) for x, y in half] + [self.tx(-x, y) for x, y in reversed(half)]
            defs += f'<clipPath id="b{k}">{poly(outline, "#ffffff")}</clipPath>'
            body.append(rect(0, y1 - self.y0 - (y1 - y0), self.W, y1 - y0, "#ffffff", extra=f' clip-path="url(#b{k})"'))
        if not body:   # keep a visible mask even on hulls with few panels
            body = self.facet_polys(lambda fc: "#ffffff", only=lambda fc: fc.tone >= 1.0)
        return doc(self.W, self.H, "".join(body), defs)

    def svg_light(self):
        def enc(fc):
            nx, ny, nz = fc.n
            return hexc(((nx + 1) * 127.5, (-ny + 1) * 127.5, (nz + 1) * 127.5))
        body = self.facet_polys(enc)
        # details read as flat, facing the viewer
        flat = hexc((128, 128, 255))
        for x, y, w in ([(x, y, w) for x, y, w in self.nozzles] + [(-x, y, w) for x, y, w in self.nozzles]
                        + list(self.centre_nozzles)):
            X, Y = self.tx(x, y)
            body.append(rect(X - w, Y - w * 0.5, 2 * w, w * 0.9, flat, rx=w * 0.2))
        return doc(self.W, self.H, "".join(body))

    def svg_eng(self):
        """Left half of the rear glow; the game draws it mirrored on the right."""
        hw = self.W / 2
        flame_len = max(18.0, self.L * 0.28)
        H = self.H + flame_len
        core, mid, outer = FLAMES[self.flame]
        defs = radial("g", [(0, core, 1), (0.35, mid, 0.9), (1, outer, 0)], cy=0.2, r=0.8)
        body = []
        allz = [(-x, y, w) for x, y, w in self.nozzles] + [(x, y, w) for x, y, w in self.centre_nozzles]
        for x, y, w in allz:
            X, Y = self.tx(x, y)
            if X > hw + 0.5:
                continue
            ww = w * (0.5 if x == 0 else 1.0)
            body.append(ellipse(X, Y + flame_len * 0.42, ww * 1.3, flame_len * 0.5, "url(#g)"))
        # corner marks keep the image's bounds equal to the hull's half
        body.append(rect(0, 0, 1, 1, "#000000", extra=' opacity="0.01"'))
        body.append(rect(hw - 1, H - 1, 1, 1, "#000000", extra=' opacity="0.01"'))
        return doc(hw, H, "".join(body), defs)


def front_flame(kind):
    """Shared front-thruster flame: base at the bottom centre, jet pointing up."""
    core, mid, outer = FLAMES["blue" if kind == "blue" else "fire"]
    w, h = 34, 96
    defs = linear("fl", [(0, outer, 0), (0.55, mid, 0.85), (1, core, 1)]) + \
        radial("fc", [(0, core, 1), (1, mid, 0)], cy=0.85, r=0.5)
    body = path(f"M{w / 2},2 C{w * 0.8},{h * 0.45} {w - 2},{h * 0.75} {w / 2},{h} C2,{h * 0.75} {w * 0.2},{h * 0.45} {w / 2},2 Z",
                fill="url(#fl)")
    body += ellipse(w / 2, h * 0.86, w * 0.28, h * 0.12, "url(#fc)")
    return doc(w, h, body, defs)


def all_stems():
    return list(HULLS.keys())
