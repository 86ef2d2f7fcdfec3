"""HUD, menu, mission and module icons: 64 x 64 line art in the HUD cyan.

Every icon is a small function returning SVG body text in a 64-unit box.
"""
import math

from svgkit import (doc, poly, polyline, path, circle, ellipse, rect, line, star_points, reg_poly,
                    arc_path, f)

C = "#9ff4ff"      # HUD cyan
C2 = "#4fc3e8"     # darker cyan fill
A = "#ffd166"      # amber accent
R = "#ff5a5a"      # red accent
G = "#7dff9a"      # green accent
D = "#0e2a36"      # dark fill
SW = 4.0


def s(points, w=SW, col=C):
    return polyline(points, col, w)


def ship_glyph(cx=32, cy=32, k=1.0, col=C, fill=None):
    p = [(cx, cy - 20 * k), (cx + 7 * k, cy + 2 * k), (cx + 18 * k, cy + 14 * k), (cx + 6 * k, cy + 12 * k),
         (cx, cy + 18 * k), (cx - 6 * k, cy + 12 * k), (cx - 18 * k, cy + 14 * k), (cx - 7 * k, cy + 2 * k)]
    return poly(p, fill or "none", stroke=col, sw=3 * max(0.7, k))


def station_glyph(cx=32, cy=32, k=1.0, col=C):
    out = circle(cx, cy, 8 * k, "none", stroke=col, sw=3.5)
    out += circle(cx, cy, 20 * k, "none", stroke=col, sw=3)
    for a in range(4):
        ang = math.pi / 4 + a * math.pi / 2
        out += line(cx + 8 * k * math.cos(ang), cy + 8 * k * math.sin(ang), cx + 20 * k * math.cos(ang),
                    cy + 20 * k * math.sin(ang), col, 3)
    return out


def crate(cx, cy, k=1.0, col=C):
    x, y, w = cx - 14 * k, cy - 12 * k, 28 * k
    return (rect(x, y, w, 24 * k, "none", stroke=col, sw=3.5) + line(x, y, x + w, y + 24 * k, col, 2.5)
            + line(x + w, y, x, y + 24 * k, col, 2.5))


def gear(cx, cy, r, teeth=8, col=C):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.75
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, "none", stroke=col, sw=3.5) + circle(cx, cy, r * 0.32, "none", stroke=col, sw=3)


def arrow(x0, y0, x1, y1, col=C, w=SW, head=9):
    a = math.atan2(y1 - y0, x1 - x0)
    h1 = (x1 - head * math.cos(a - 0.5), y1 - head * math.sin(a - 0.5))
    h2 = (x1 - head * math.cos(a + 0.5), y1 - head * math.sin(a + 0.5))
    return line(x0, y0, x1, y1, col, w) + polyline([h1, (x1, y1), h2], col, w)


def bolt(cx, cy, k=1.0, col=A):
    p = [(cx + 4 * k, cy - 22 * k), (cx - 10 * k, cy + 3 * k), (cx - 1 * k, cy + 3 * k), (cx - 5 * k, cy + 22 * k),
         (cx + 10 * k, cy - 4 * k), (cx + 1 * k, cy - 4 * k)]
    return poly(p, col)


def person(cx, cy, k=1.0, col=C, fill="none"):
    return (circle(cx, cy - 12 * k, 7 * k, fill, stroke=col, sw=3.2)
            + path(f"M{f(cx - 14 * k)},{f(cy + 18 * k)} Q{f(cx - 14 * k)},{f(cy - 2 * k)} {f(cx)},{f(cy - 2 * k)} "
                   f"Q{f(cx + 14 * k)},{f(cy - 2 * k)} {f(cx + 14 * k)},{f(cy + 18 * k)}", fill, col, 3.2))


def skull(cx, cy, k=1.0, col=C):
    return (path(f"M{f(cx - 14 * k)},{f(cy)} A{f(14 * k)},{f(14 * k)} 0 1 1 {f(cx + 14 * k)},{f(cy)} "
                 f"L{f(cx + 9 * k)},{f(cy + 8 * k)} L{f(cx + 9 * k)},{f(cy + 14 * k)} L{f(cx - 9 * k)},{f(cy + 14 * k)} "
                 f"L{f(cx - 9 * k)},{f(cy + 8 * k)} Z", "none", col, 3.2)
            + circle(cx - 6 * k, cy - 1 * k, 3.6 * k, col) + circle(cx + 6 * k, cy - 1 * k, 3.6 * k, col)
            + line(cx - 3 * k, cy + 14 * k, cx - 3 * k, cy + 9 * k, col, 2) + line(cx + 3 * k, cy + 14 * k, cx + 3 * k, cy + 9 * k, col, 2))


def coin(cx, cy, r, col=A):
    return (circle(cx, cy, r, "none", stroke=col, sw=3.5) + circle(cx, cy, r * 0.6, "none", stroke=col, sw=2)
            + line(cx, cy - r * 0.35, cx, cy + r * 0.35, col, 3))


def planet(cx, cy, r, col=C, ring=True):
    out = circle(cx, cy, r, "none", stroke=col, sw=3.5)
    if ring:
        out += ellipse(cx, cy, r * 1.7, r * 0.45, "none", stroke=col, sw=2.5, extra=f' transform="rotate(-20 {f(cx)} {f(cy)})"')
    return out


def rock(cx, cy, r, col=C):
    p = [(cx - r, cy - r * 0.2), (cx - r * 0.5, cy - r * 0.9), (cx + r * 0.4, cy - r), (cx + r, cy - r * 0.3),
         (cx + r * 0.8, cy + r * 0.6), (cx, cy + r), (cx - r * 0.8, cy + r * 0.7)]
    return poly(p, "none", stroke=col, sw=3.5) + circle(cx + r * 0.2, cy - r * 0.1, r * 0.22, "none", stroke=col, sw=2)


def missile(cx, cy, k=1.0, col=C, ang=0):
    body = (rect(cx - 4 * k, cy - 16 * k, 8 * k, 28 * k, "none", rx=4 * k, stroke=col, sw=3)
            + poly([(cx - 4 * k, cy + 6 * k), (cx - 10 * k, cy + 16 * k), (cx - 4 * k, cy + 12 * k)], col)
            + poly([(cx + 4 * k, cy + 6 * k), (cx + 10 * k, cy + 16 * k), (cx + 4 * k, cy + 12 * k)], col))
    return f'<g transform="rotate({ang} {f(cx)} {f(cy)})">{body}</g>'


def cannon_glyph(cx=32, cy=36, col=C):
    return (circle(cx, cy + 6, 12, "none", stroke=col, sw=3.5) + rect(cx - 4, cy - 26, 8, 26, col, rx=2)
            + rect(cx - 6, cy - 28, 12, 5, col, rx=1))


def shield(cx, cy, k=1.0, col=C, fill="none"):
    return path(f"M{f(cx)},{f(cy - 22 * k)} L{f(cx + 18 * k)},{f(cy - 14 * k)} L{f(cx + 16 * k)},{f(cy + 4 * k)} "
                f"Q{f(cx + 12 * k)},{f(cy + 16 * k)} {f(cx)},{f(cy + 22 * k)} Q{f(cx - 12 * k)},{f(cy + 16 * k)} "
                f"{f(cx - 16 * k)},{f(cy + 4 * k)} L{f(cx - 18 * k)},{f(cy - 14 * k)} Z", fill, col, 3.5)


def flame(cx, cy, k=1.0, col=A):
    return path(f"M{f(cx)},{f(cy - 22 * k)} C{f(cx + 6 * k)},{f(cy - 10 * k)} {f(cx + 16 * k)},{f(cy - 2 * k)} "
                f"{f(cx + 14 * k)},{f(cy + 10 * k)} C{f(cx + 12 * k)},{f(cy + 20 * k)} {f(cx - 12 * k)},{f(cy + 20 * k)} "
                f"{f(cx - 14 * k)},{f(cy + 10 * k)} C{f(cx - 16 * k)},{f(cy)} {f(cx - 4 * k)},{f(cy - 6 * k)} {f(cx)},{f(cy - 22 * k)} Z",
                "none", col, 3.5)


def radar_glyph(col=C):
    return (circle(32, 32, 22, "none", stroke=col, sw=3) + circle(32, 32, 12, "none", stroke=col, sw=2)
            + line(32, 32, 48, 16, col, 3.5) + circle(42, 40, 3, col) + circle(22, 22, 2.5, col))


def chart_bars(levels, col):
    out = ""
    for i, h in enumerate(levels):
        out += rect(12 + i * 14, 52 - h, 10, h, col, rx=1.5)
    return out


def drone_glyph(cx=32, cy=32, k=1.0, col=C):
    out = rect(cx - 7 * k, cy - 7 * k, 14 * k, 14 * k, "none", rx=3 * k, stroke=col, sw=3)
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out += line(cx + dx * 7 * k, cy + dy * 7 * k, cx + dx * 14 * k, cy + dy * 14 * k, col, 2.5)
        out += circle(cx + dx * 16 * k, cy + dy * 16 * k, 5 * k, "none", stroke=col, sw=2.5)
    return out


def hand_fist(col=C):
    return (rect(16, 22, 30, 22, "none", rx=6, stroke=col, sw=3.5) + line(24, 22, 24, 34, col, 2.5)
            + line(32, 22, 32, 34, col, 2.5) + line(40, 22, 40, 34, col, 2.5)
            + rect(20, 44, 22, 12, "none", rx=2, stroke=col, sw=3.5) + path("M16,30 Q8,32 12,40 L20,40", "none", col, 3))


ICONS = {}


def icon(*names):
    def deco(fn):
        for n in names:
            ICONS[n] = fn
        return fn
    return deco


@icon("icon_addBookmark")
def _(n):
    return (path("M18,10 L46,10 L46,54 L32,42 L18,54 Z", "none", C, 3.5) + line(32, 18, 32, 34, A, 4)
            + line(24, 26, 40, 26, A, 4))


@icon("icon_bookmark")
def _(n):
    return path("M18,10 L46,10 L46,54 L32,42 L18,54 Z", C2, C, 3.5)


@icon("icon_addPoint")
def _(n):
    return (path("M32,56 C20,40 14,32 14,24 A18,18 0 1 1 50,24 C50,32 44,40 32,56 Z", "none", C, 3.5)
            + line(32, 16, 32, 32, A, 4) + line(24, 24, 40, 24, A, 4))


@icon("icon_alien")
def _(n):
    return (path("M32,8 C48,8 54,22 50,34 C46,46 38,56 32,56 C26,56 18,46 14,34 C10,22 16,8 32,8 Z", "none", G, 3.5)
            + poly([(18, 28), (29, 32), (27, 40), (20, 36)], G) + poly([(46, 28), (35, 32), (37, 40), (44, 36)], G))


@icon("icon_angryfist")
def _(n):
    return hand_fist(R) + polyline([(10, 10), (16, 16)], R, 3) + polyline([(54, 10), (48, 16)], R, 3)


@icon("icon_asteroid")
def _(n):
    return rock(34, 34, 20) + circle(14, 14, 4, "none", stroke=C, sw=2)


@icon("icon_attack")
def _(n):
    return (circle(32, 32, 18, "none", stroke=R, sw=3.5) + circle(32, 32, 4, R) + line(32, 4, 32, 20, R, 3.5)
            + line(32, 44, 32, 60, R, 3.5) + line(4, 32, 20, 32, R, 3.5) + line(44, 32, 60, 32, R, 3.5))


@icon("icon_autopilot1", "icon_autopilot2")
def _(n):
    out = circle(32, 32, 22, "none", stroke=C, sw=3.5) + circle(32, 32, 6, C)
    out += line(12, 32, 26, 32, C, 4) + line(38, 32, 52, 32, C, 4) + line(32, 38, 32, 52, C, 4)
    if n.endswith("2"):
        out += arrow(44, 14, 56, 4, A, 3, 7)
    return out


@icon("icon_bar")
def _(n):
    return (path("M14,10 L50,10 L32,34 Z", "none", C, 3.5) + line(32, 34, 32, 52, C, 3.5) + line(20, 54, 44, 54, C, 3.5)
            + line(22, 18, 42, 18, A, 3) + circle(44, 14, 3, A))


@icon("icon_boost")
def _(n):
    return (polyline([(12, 44), (26, 30), (12, 16)], C, 5) + polyline([(28, 44), (42, 30), (28, 16)], C, 5)
            + flame(50, 30, 0.45, A))


@icon("icon_brake")
def _(n):
    return (circle(32, 32, 22, "none", stroke=C, sw=3.5) + rect(20, 22, 8, 20, C, rx=1) + rect(36, 22, 8, 20, C, rx=1))


@icon("icon_cannons")
def _(n):
    return (rect(10, 30, 44, 14, "none", rx=3, stroke=C, sw=3.5) + rect(16, 10, 6, 22, C, rx=1)
            + rect(29, 6, 6, 26, C, rx=1) + rect(42, 10, 6, 22, C, rx=1))


@icon("icon_cannon")
def _(n):
    # one heavy barrel on its mount, with a short muzzle flash
    return (rect(14, 34, 36, 14, "none", rx=3, stroke=C, sw=3.5) + rect(27, 12, 10, 24, C, rx=1)
            + rect(25, 9, 14, 5, C, rx=1) + line(32, 2, 32, 6, A, 3) + line(24, 4, 27, 7, A, 3)
            + line(40, 4, 37, 7, A, 3) + circle(32, 41, 3, C2))


@icon("icon_cargo")
def _(n):
    return crate(32, 34, 1.2)


@icon("icon_chaffLauncher", "icon_chaffLauncher2")
def _(n):
    out = rect(12, 40, 18, 14, "none", rx=2, stroke=C, sw=3.5) + line(21, 40, 30, 26, C, 4)
    for (x, y) in ((38, 12), (48, 20), (42, 28), (54, 32), (34, 22)):
        out += poly(star_points(x, y, 4.5, 1.8, 4), A)
    if n.endswith("2"):
        out += rect(34, 42, 18, 12, "none", rx=2, stroke=C, sw=3)
    return out


@icon("icon_courier")
def _(n):
    return (rect(10, 20, 44, 30, "none", rx=3, stroke=C, sw=3.5) + polyline([(10, 22), (32, 38), (54, 22)], C, 3.5)
            + arrow(40, 10, 58, 10, A, 3, 6))


@icon("icon_crown")
def _(n):
    return poly([(10, 48), (12, 18), (24, 32), (32, 12), (40, 32), (52, 18), (54, 48)], "none", stroke=A, sw=3.5) + \
        line(10, 54, 54, 54, A, 4)


@icon("icon_deliver")
def _(n):
    return crate(24, 36, 0.9) + arrow(38, 36, 58, 36, A, 4, 8)


@icon("icon_discovery")
def _(n):
    return planet(28, 34, 12) + circle(44, 20, 9, "none", stroke=A, sw=3.5) + line(50, 26, 58, 34, A, 4.5)


@icon("icon_drones")
def _(n):
    return drone_glyph(32, 32, 1.1)


@icon("icon_external", "icon_external2")
def _(n):
    out = ship_glyph(32, 36, 0.9) + rect(6, 10, 12, 18, "none", rx=2, stroke=A, sw=3) + rect(46, 10, 12, 18, "none", rx=2, stroke=A, sw=3)
    if n.endswith("2"):
        out += line(12, 4, 12, 10, A, 3) + line(52, 4, 52, 10, A, 3)
    return out


@icon("icon_fighter")
def _(n):
    return ship_glyph(32, 30, 0.7) + ship_glyph(16, 46, 0.4) + ship_glyph(48, 46, 0.4)


@icon("icon_findGoods")
def _(n):
    return crate(24, 26, 0.8) + circle(38, 38, 11, "none", stroke=A, sw=3.5) + line(46, 46, 56, 56, A, 5)


@icon("icon_fire")
def _(n):
    return flame(32, 34, 1.1, R) + flame(32, 40, 0.5, A)


@icon("icon_fleet")
def _(n):
    return ship_glyph(32, 24, 0.6) + ship_glyph(16, 44, 0.55) + ship_glyph(48, 44, 0.55)


@icon("icon_function")
def _(n):
    return (rect(8, 8, 48, 48, "none", rx=10, stroke=C, sw=3.5) + circle(24, 24, 5, C) + circle(40, 24, 5, "none", stroke=C, sw=3)
            + circle(24, 40, 5, "none", stroke=C, sw=3) + circle(40, 40, 5, C))


@icon("icon_hangar")
def _(n):
    return (path("M8,54 L8,26 L32,10 L56,26 L56,54", "none", C, 3.5) + rect(18, 32, 28, 22, "none", stroke=C, sw=3)
            + ship_glyph(32, 44, 0.35))


@icon("icon_heatSink")
def _(n):
    out = rect(12, 40, 40, 12, "none", rx=2, stroke=C, sw=3.5)
    for x in (16, 26, 36, 46):
        out += line(x + 2, 38, x + 2, 14, C, 3.5)
    return out + path("M8,12 Q14,6 20,12 T32,12", "none", R, 3)


@icon("icon_help")
def _(n):
    return (circle(32, 32, 24, "none", stroke=C, sw=3.5) + path("M23,24 A9,9 0 1 1 35,32 L32,36 L32,40", "none", C, 4.5)
            + circle(32, 48, 3, C))


@icon("icon_jump")
def _(n):
    return (ellipse(20, 32, 8, 20, "none", stroke=C, sw=3.5) + ellipse(44, 32, 8, 20, "none", stroke=C, sw=3.5)
            + arrow(14, 32, 56, 32, A, 4, 8))


@icon("icon_landing")
def _(n):
    return path("M6,54 Q32,40 58,54", "none", C, 3.5) + ship_glyph(32, 22, 0.5) + arrow(32, 30, 32, 46, A, 4, 7)


@icon("icon_takeoff")
def _(n):
    return path("M6,54 Q32,40 58,54", "none", C, 3.5) + ship_glyph(32, 30, 0.5) + arrow(32, 22, 32, 4, A, 4, 7)


@icon("icon_left")
def _(n):
    return polyline([(40, 10), (18, 32), (40, 54)], C, 6)


@icon("icon_right")
def _(n):
    return polyline([(24, 10), (46, 32), (24, 54)], C, 6)


@icon("icon_limit")
def _(n):
    return circle(32, 32, 22, "none", stroke=R, sw=4) + line(16, 48, 48, 16, R, 4) + \
        line(24, 24, 24, 40, C, 3) + line(32, 20, 32, 44, C, 3) + line(40, 24, 40, 40, C, 3)


@icon("icon_map")
def _(n):
    return (poly([(8, 14), (24, 8), (40, 14), (56, 8), (56, 50), (40, 56), (24, 50), (8, 56)], "none", stroke=C, sw=3.5)
            + line(24, 8, 24, 50, C, 2.5) + line(40, 14, 40, 56, C, 2.5) + circle(32, 30, 3.5, A))


@icon("icon_market", "icon_shipMarket")
def _(n):
    out = path("M8,22 L14,10 L50,10 L56,22 Z", "none", C, 3.5) + rect(12, 22, 40, 30, "none", stroke=C, sw=3.5)
    if n == "icon_shipMarket":
        out += ship_glyph(32, 38, 0.45)
    else:
        out += coin(32, 38, 9)
    return out


@icon("icon_menu")
def _(n):
    return line(12, 18, 52, 18, C, 5) + line(12, 32, 52, 32, C, 5) + line(12, 46, 52, 46, C, 5)


@icon("icon_mining")
def _(n):
    return (path("M10,22 Q32,4 54,22", "none", C, 4) + line(32, 13, 32, 56, C, 4.5) + rock(48, 48, 8, A))


@icon("icon_missileDefence")
def _(n):
    return shield(32, 34, 1.0) + missile(32, 32, 0.55, A, 45)


@icon("icon_modules")
def _(n):
    return (rect(8, 8, 21, 21, "none", rx=3, stroke=C, sw=3.5) + rect(35, 8, 21, 21, C2, rx=3, stroke=C, sw=3.5)
            + rect(8, 35, 21, 21, C2, rx=3, stroke=C, sw=3.5) + rect(35, 35, 21, 21, "none", rx=3, stroke=C, sw=3.5))


@icon("icon_murdercontract")
def _(n):
    return (rect(12, 8, 34, 46, "none", rx=2, stroke=C, sw=3.5) + line(18, 18, 40, 18, C, 2.5) + line(18, 26, 34, 26, C, 2.5)
            + circle(44, 44, 12, D, stroke=R, sw=3.5) + line(44, 34, 44, 54, R, 2.5) + line(34, 44, 54, 44, R, 2.5))


@icon("icon_pirate")
def _(n):
    return skull(32, 28, 1.1, R) + line(12, 50, 52, 58, R, 3.5) + line(12, 58, 52, 50, R, 3.5)


@icon("icon_power_engines")
def _(n):
    return (rect(24, 6, 16, 12, "none", rx=2, stroke=C, sw=3.5)
            + path("M26,18 L38,18 L48,40 L16,40 Z", "none", C, 3.5) + flame(32, 52, 0.35, A) + bolt(52, 14, 0.35))


@icon("icon_power_system", "cpu_icon")
def _(n):
    out = rect(16, 16, 32, 32, "none", rx=3, stroke=C, sw=3.5) + rect(25, 25, 14, 14, C2)
    for k in range(3):
        p = 22 + k * 10
        out += line(p, 8, p, 16, C, 3) + line(p, 48, p, 56, C, 3) + line(8, p, 16, p, C, 3) + line(48, p, 56, p, C, 3)
    return out


@icon("icon_power_weapon")
def _(n):
    return cannon_glyph(32, 36) + bolt(52, 44, 0.45)


@icon("icon_quicksave")
def _(n):
    return (path("M10,8 L46,8 L56,18 L56,56 L10,56 Z", "none", C, 3.5) + rect(20, 8, 22, 16, "none", stroke=C, sw=3)
            + rect(18, 34, 30, 22, C2) + bolt(50, 14, 0.3))


@icon("icon_radar")
def _(n):
    return radar_glyph()


@icon("icon_rats")
def _(n):
    return (ellipse(30, 38, 18, 11, "none", stroke=C, sw=3.5) + circle(44, 28, 6, "none", stroke=C, sw=3)
            + circle(48, 37, 2, C) + path("M12,40 Q2,44 6,54", "none", C, 3))


@icon("icon_rescue")
def _(n):
    return (circle(32, 32, 22, "none", stroke=R, sw=7) + circle(32, 32, 10, "none", stroke=C, sw=3)
            + line(32, 10, 32, 22, "#ffffff", 6) + line(32, 42, 32, 54, "#ffffff", 6))


@icon("icon_route")
def _(n):
    return (circle(12, 50, 5, "none", stroke=C, sw=3) + circle(52, 14, 5, A) + path("M16,48 Q40,48 30,32 Q22,18 48,16", "none", C, 3.5)
            )


@icon("icon_scan")
def _(n):
    return (path("M8,20 L8,8 L20,8 M44,8 L56,8 L56,20 M56,44 L56,56 L44,56 M20,56 L8,56 L8,44", "none", C, 4)
            + line(12, 32, 52, 32, A, 3.5) + circle(32, 32, 8, "none", stroke=C, sw=3))


@icon("icon_scope")
def _(n):
    return (circle(32, 32, 20, "none", stroke=C, sw=3.5) + line(32, 6, 32, 24, C, 3) + line(32, 40, 32, 58, C, 3)
            + line(6, 32, 24, 32, C, 3) + line(40, 32, 58, 32, C, 3) + circle(32, 32, 2.5, R))


@icon("icon_service")
def _(n):
    return (path("M40,10 A12,12 0 0 0 28,26 L10,44 L18,52 L36,34 A12,12 0 0 0 52,22 L44,26 L38,20 Z", "none", C, 3.5))


@icon("icon_settings")
def _(n):
    return gear(32, 32, 22, 8)


@icon("icon_shieldcellbank")
def _(n):
    return shield(26, 32, 0.9) + rect(42, 18, 14, 32, "none", rx=2, stroke=A, sw=3) + rect(46, 12, 6, 6, A) + rect(45, 34, 8, 13, A)


@icon("icon_ship", "iconSpaceShip")
def _(n):
    return ship_glyph(32, 32, 1.2, C, C2)


@icon("icon_station", "iconSpaceStation")
def _(n):
    return station_glyph(32, 32, 1.1)


@icon("icon_signal")
def _(n):
    return (line(32, 30, 32, 58, C, 4) + poly([(24, 58), (32, 44), (40, 58)], "none", stroke=C, sw=3)
            + path(arc_path(32, 26, 10, -2.6, -0.55), "none", A, 3.5) + path(arc_path(32, 26, 18, -2.6, -0.55), "none", A, 3.5)
            + circle(32, 26, 4, C))


@icon("icon_spy")
def _(n):
    return (path("M8,32 Q32,8 56,32 Q32,56 8,32 Z", "none", C, 3.5) + circle(32, 32, 9, "none", stroke=C, sw=3.5)
            + circle(32, 32, 3.5, C) + path("M14,14 L50,14", "none", A, 3))


@icon("icon_steal")
def _(n):
    return (path("M20,26 Q20,10 32,10 Q44,10 44,26", "none", C, 4) + rect(14, 26, 36, 28, "none", rx=3, stroke=C, sw=3.5)
            + circle(32, 38, 4, A) + line(32, 40, 32, 48, A, 3) + line(6, 6, 58, 58, R, 3))


@icon("icon_stick_leftRight")
def _(n):
    return circle(32, 32, 10, C2, stroke=C, sw=3) + arrow(22, 32, 4, 32, A, 4, 7) + arrow(42, 32, 60, 32, A, 4, 7)


@icon("icon_stick_upDown")
def _(n):
    return circle(32, 32, 10, C2, stroke=C, sw=3) + arrow(32, 22, 32, 4, A, 4, 7) + arrow(32, 42, 32, 60, A, 4, 7)


@icon("icon_tasks")
def _(n):
    out = rect(12, 8, 40, 50, "none", rx=3, stroke=C, sw=3.5)
    for k in range(3):
        y = 20 + k * 12
        out += polyline([(18, y), (21, y + 3), (26, y - 3)], G, 3) + line(30, y, 46, y, C, 3)
    return out


@icon("icon_tourist")
def _(n):
    return (rect(8, 20, 48, 32, "none", rx=5, stroke=C, sw=3.5) + circle(32, 36, 9, "none", stroke=C, sw=3.5)
            + rect(20, 12, 12, 8, C) + circle(48, 27, 2.5, A))


@icon("icon_credits")
def _(n):
    return coin(32, 32, 22)


@icon("icon_materials")
def _(n):
    return (poly(reg_poly(22, 40, 12, 6), "none", stroke=C, sw=3.5) + poly(reg_poly(42, 40, 12, 6), C2, stroke=C, sw=3.5)
            + poly(reg_poly(32, 22, 12, 6), "none", stroke=A, sw=3.5))


@icon("icon_reputation")
def _(n):
    return poly(star_points(32, 28, 18, 8, 5), "none", stroke=A, sw=3.5) + path("M20,42 L14,58 L24,54 L28,62 L32,46", "none", C, 3) + \
        path("M44,42 L50,58 L40,54 L36,62 L32,46", "none", C, 3)


@icon("icon_demandHigh1", "icon_demandHigh2", "icon_demandHigh3")
def _(n):
    k = int(n[-1])
    out = ""
    for i in range(k):
        out += polyline([(14, 42 - i * 12), (32, 26 - i * 12), (50, 42 - i * 12)], G, 5)
    return out + line(14, 54, 50, 54, G, 3)


@icon("icon_demandLow1", "icon_demandLow2", "icon_demandLow3")
def _(n):
    k = int(n[-1])
    out = ""
    for i in range(k):
        out += polyline([(14, 22 + i * 12), (32, 38 + i * 12), (50, 22 + i * 12)], R, 5)
    return out + line(14, 10, 50, 10, R, 3)


@icon("icon_demandMed")
def _(n):
    return line(12, 26, 52, 26, A, 5) + line(12, 38, 52, 38, A, 5)


@icon("marketHigh")
def _(n):
    return poly([(32, 10), (52, 34), (40, 34), (40, 54), (24, 54), (24, 34), (12, 34)], G)


@icon("marketLow")
def _(n):
    return poly([(32, 54), (52, 30), (40, 30), (40, 10), (24, 10), (24, 30), (12, 30)], R)


@icon("marketNormal")
def _(n):
    return rect(12, 26, 40, 12, A, rx=3)


@icon("paintBrush")
def _(n):
    return (rect(36, 6, 12, 26, "none", rx=3, stroke=C, sw=3.5, extra=' transform="rotate(35 42 19)"')
            + path("M28,34 L40,44 Q32,58 12,58 Q20,50 18,42 Z", "#ff8a3d", C, 3))


@icon("engineerMarker")
def _(n):
    return (path("M32,60 L18,42 A20,20 0 1 1 46,42 Z", D, C, 3.5)
            + path("M38,16 A8,8 0 0 0 30,26 L20,36 L24,40 L34,30 A8,8 0 0 0 44,22 L39,24 L36,21 Z", A))


@icon("missionMarker")
def _(n):
    return (poly([(32, 4), (56, 28), (32, 52), (8, 28)], D, stroke=A, sw=4) + rect(29, 14, 6, 18, A, rx=2)
            + circle(32, 40, 3.5, A) + poly([(26, 54), (38, 54), (32, 62)], A))


@icon("shipMark")
def _(n):
    return polyline([(10, 44), (32, 20), (54, 44)], C, 6) + polyline([(18, 56), (32, 40), (46, 56)], C, 4)


@icon("targetArrow")
def _(n):
    return poly([(32, 4), (56, 52), (32, 40), (8, 52)], R, stroke="#ffffff", sw=2)


@icon("radarDot")
def _(n):
    return circle(32, 32, 14, "#ffffff") + circle(32, 32, 22, "none", stroke="#ffffff", sw=3, extra=' opacity="0.5"')


@icon("radarTri")
def _(n):
    return poly([(32, 8), (54, 52), (10, 52)], "#ffffff")


@icon("spectrumCloseBTN")
def _(n):
    return circle(32, 32, 26, D, stroke=C, sw=3.5) + line(20, 20, 44, 44, C, 5) + line(44, 20, 20, 44, C, 5)


@icon("cargoButton")
def _(n):
    return circle(32, 32, 28, D, stroke=C, sw=3) + crate(32, 33, 0.85)


# ---------------------------------------------------------------- modules (AtlasInterface)
def module_frame(inner, accent=C2):
    return (poly([(6, 14), (14, 6), (58, 6), (58, 50), (50, 58), (6, 58)], "#10303d", stroke=accent, sw=2.5) + inner)


MODULE_ART = {
    "CannonWeapon": lambda: cannon_glyph(32, 36),
    "CargoDroneController": lambda: drone_glyph(26, 30, 0.8) + crate(44, 46, 0.45),
    "CargoRack": lambda: crate(22, 22, 0.55) + crate(42, 22, 0.55) + crate(22, 44, 0.55) + crate(42, 44, 0.55),
    "CargoScanner": lambda: crate(26, 36, 0.8) + path(arc_path(40, 30, 14, -1.2, 0.6), "none", A, 3),
    "ChaffLauncher": lambda: ICONS["icon_chaffLauncher"]("icon_chaffLauncher"),
    "DeepSpaceDrive": lambda: ICONS["icon_jump"]("icon_jump"),
    "DeepSpaceDriveBooster": lambda: ICONS["icon_jump"]("icon_jump") + poly([(46, 8), (56, 8), (51, 16)], A),
    "DefenceTurret": lambda: circle(32, 38, 14, "none", stroke=C, sw=3.5) + rect(22, 12, 5, 24, C) + rect(37, 12, 5, 24, C),
    "EngineButton": lambda: ICONS["icon_power_engines"]("icon_power_engines"),
    "ExperimentalBooster": lambda: flame(32, 34, 0.9, A) + poly(star_points(48, 16, 7, 3, 4), G),
    "Experimental2Booster": lambda: flame(30, 36, 0.85, R) + poly(star_points(48, 14, 7, 3, 4), G)
    + poly(star_points(14, 16, 5, 2, 4), A),
    "FighterHangar": lambda: ICONS["icon_hangar"]("icon_hangar"),
    "FragmentCannon": lambda: cannon_glyph(32, 38) + circle(20, 12, 3, A) + circle(44, 10, 3, A) + circle(32, 6, 3, A),
    "FuelScoop": lambda: path("M10,14 L54,14 L38,40 L26,40 Z", "none", C, 3.5) + line(32, 40, 32, 56, A, 5),
    "FuelTank": lambda: rect(18, 10, 28, 44, "none", rx=12, stroke=C, sw=3.5) + rect(24, 30, 16, 18, A, rx=5),
    "GaussWeapon": lambda: rect(26, 8, 12, 48, "none", rx=2, stroke=C, sw=3.5) + "".join(
        line(20, y, 44, y, A, 3) for y in (18, 28, 38, 48)),
    "HookWeapon": lambda: line(32, 6, 32, 34, C, 4) + circle(32, 8, 4, "none", stroke=C, sw=3)
    + path("M14,30 Q14,52 32,52 Q50,52 50,30", "none", C, 4) + poly([(10, 34), (14, 24), (18, 34)], A)
    + poly([(46, 34), (50, 24), (54, 34)], A),
    "Heatsink": lambda: ICONS["icon_heatSink"]("icon_heatSink"),
    "Hull": lambda: path("M8,20 L32,8 L56,20 L56,44 L32,56 L8,44 Z", "none", C, 3.5) + line(8, 20, 56, 44, C, 2) + line(56, 20, 8, 44, C, 2),
    "HullReinforcement": lambda: path("M8,20 L32,8 L56,20 L56,44 L32,56 L8,44 Z", C2, C, 3.5) + path(
        "M20,26 L32,20 L44,26 L44,38 L32,44 L20,38 Z", "none", A, 3),
    "LaserWeapon": lambda: rect(24, 34, 16, 20, "none", rx=3, stroke=C, sw=3.5) + line(32, 34, 32, 6, R, 4) + circle(32, 6, 3, "#ffffff"),
    "LifeSupport": lambda: person(32, 34, 1.0) + circle(32, 32, 27, "none", stroke=G, sw=2.5),
    "MineWeapon": lambda: circle(32, 32, 14, "none", stroke=C, sw=3.5) + "".join(
        line(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 32 + 22 * math.cos(a), 32 + 22 * math.sin(a), C, 3.5)
        for a in [k * math.pi / 4 for k in range(8)]) + circle(32, 32, 4, R),
    "MiningWeapon": lambda: ICONS["icon_mining"]("icon_mining"),
    "MissileWeapon": lambda: missile(32, 32, 1.3),
    "PhaseAnalyzer": lambda: path("M6,32 Q14,12 22,32 T38,32 T54,32", "none", C, 3.5) + path("M6,40 Q14,20 22,40 T38,40 T54,40", "none", A, 2.5),
    "PirateScanner": lambda: skull(32, 30, 0.8, R) + path(arc_path(32, 32, 26, -2.4, -0.7), "none", C, 3),
    "PlanetScanner": lambda: planet(32, 36, 14, C, False) + path(arc_path(32, 36, 22, -2.6, -0.5), "none", A, 3) + line(32, 36, 48, 18, A, 2.5),
    "PlanetaryVehicle": lambda: rect(12, 22, 40, 18, "none", rx=4, stroke=C, sw=3.5) + circle(20, 46, 7, "none", stroke=C, sw=3.5)
    + circle(44, 46, 7, "none", stroke=C, sw=3.5) + rect(30, 14, 14, 8, C2),
    "PlasmaGunWeapon": lambda: cannon_glyph(32, 40) + circle(32, 8, 6, G),
    "PowerDistributor": lambda: circle(32, 32, 8, A) + "".join(arrow(32, 32, 32 + 24 * math.cos(a), 32 + 24 * math.sin(a), C, 3, 6)
                                                                for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6)),
    "PowerPlant": lambda: circle(32, 32, 20, "none", stroke=C, sw=3.5) + bolt(32, 32, 0.75),
    "PulseLaserWeapon": lambda: rect(24, 38, 16, 18, "none", rx=3, stroke=C, sw=3.5) + "".join(
        line(32, y, 32, y - 6, R, 4) for y in (32, 22, 12)),
    "RailgunWeapon": lambda: rect(22, 6, 6, 50, C) + rect(36, 6, 6, 50, C) + line(32, 50, 32, 4, A, 2.5),
    "RepairModule": lambda: ICONS["icon_service"]("icon_service"),
    "SeismicCharges": lambda: ICONS["seimicMineOn"]("seimicMineOn") if "seimicMineOn" in ICONS else circle(32, 32, 12, A),
    "Sensors": lambda: radar_glyph(),
    "Shields": lambda: shield(32, 32, 1.1),
    "ShieldsBooster": lambda: shield(32, 34, 1.0) + arrow(32, 40, 32, 16, A, 4, 7),
    "ShieldsCellBank": lambda: ICONS["icon_shieldcellbank"]("icon_shieldcellbank"),
    "SpectrumAnalyzer": lambda: chart_bars([14, 30, 22, 38], C),
    "Thrusters": lambda: rect(14, 12, 36, 20, "none", rx=4, stroke=C, sw=3.5) + flame(22, 46, 0.4, A) + flame(42, 46, 0.4, A),
    "TitanLanceWeapon": lambda: poly([(32, 4), (40, 20), (36, 20), (36, 56), (28, 56), (28, 20), (24, 20)], "none", stroke=C, sw=3.5)
    + line(32, 22, 32, 50, A, 3),
    "TorpedoWeapon": lambda: ellipse(32, 32, 9, 24, "none", stroke=C, sw=3.5) + poly([(23, 48), (18, 58), (46, 58), (41, 48)], C) + circle(32, 14, 4, R),
}


def seismic(n):
    on = n.endswith("On")
    out = poly(reg_poly(32, 32, 20, 6), "#2f3a44", stroke="#9aa8b4", sw=3)
    out += circle(32, 32, 8, R if on else "#4a5560")
    if on:
        out += circle(32, 32, 14, "none", stroke=R, sw=2, extra=' opacity="0.6"')
        out += circle(32, 32, 26, "none", stroke=R, sw=1.5, extra=' opacity="0.35"')
    return out


ICONS["seimicMineOn"] = seismic
ICONS["seimicMineOff"] = seismic


def icon_svg(name):
    return doc(64, 64, ICONS[name](name))


def module_svg(name):
    return doc(64, 64, module_frame(MODULE_ART[name]()))
