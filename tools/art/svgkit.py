"""Small helpers for writing SVG drawings by hand in Python."""
import math
import zlib
import random


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def rng_for(name):
    return random.Random(seed_of(name))


def f(v):
    """Compact number formatting."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, stroke=None, sw=0, opacity=None, extra=""):
    s = f'<polygon points="{pts(points)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"'
    if opacity is not None:
        s += f' opacity="{f(opacity)}"'
    return s + extra + "/>"


def polyline(points, stroke, sw, fill="none", cap="round", extra=""):
    return (f'<polyline points="{pts(points)}" fill="{fill}" stroke="{stroke}" stroke-width="{f(sw)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{extra}/>')


def path(d, fill="none", stroke=None, sw=0, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    s = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    return s + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, extra=""):
    s = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"'
    if rx:
        s += f' rx="{f(rx)}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    return s + extra + "/>"


def line(x1, y1, x2, y2, stroke, sw, extra=""):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round"{extra}/>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    """stops: list of (offset, colour, opacity)."""
    fxs = f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else ""
    s = f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxs}>'
    for o, c, a in stops:
        s += f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>'
    return s + "</radialGradient>"


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
    for o, c, a in stops:
        s += f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>'
    return s + "</linearGradient>"


def doc(w, h, body, defs=""):
    w, h = int(math.ceil(w)), int(math.ceil(h))
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def hexc(rgb):
    r, g, b = (max(0, min(255, int(round(c)))) for c in rgb)
    return f"#{r:02x}{g:02x}{b:02x}"


def parse(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def shade(c, k):
    r, g, b = parse(c)
    return hexc((r * k, g * k, b * k))


def lerp_c(a, b, t):
    a, b = parse(a), parse(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def star_points(cx, cy, r1, r2, n, rot=-math.pi / 2):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + math.pi * i / n
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def reg_poly(cx, cy, r, n, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (a1 - a0) % (2 * math.pi) > math.pi else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"


def blob(rng, cx, cy, r, n=9, jag=0.3):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.2, 0.2)
        rr = r * (1 - jag + 2 * jag * rng.random())
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out
