"""The game's title mark "ORVANDEL" and the maker's mark "ZORVEK", drawn as
strokes (no font needed when the drawings are rasterised)."""
from svgkit import doc, polyline, path, poly, linear, reg_poly, f, circle

# Geometric letters in a 40 x 60 box: lists of strokes (polylines).
LETTERS = {
    "O": [[(8, 0), (32, 0), (40, 8), (40, 52), (32, 60), (8, 60), (0, 52), (0, 8), (8, 0)]],
    "R": [[(0, 60), (0, 0), (32, 0), (40, 8), (40, 24), (32, 32), (0, 32)], [(20, 32), (40, 60)]],
    "V": [[(0, 0), (20, 60), (40, 0)]],
    "A": [[(0, 60), (16, 0), (24, 0), (40, 60)], [(8, 38), (32, 38)]],
    "N": [[(0, 60), (0, 0), (40, 60), (40, 0)]],
    "D": [[(0, 0), (28, 0), (40, 12), (40, 48), (28, 60), (0, 60), (0, 0)]],
    "E": [[(40, 0), (0, 0), (0, 60), (40, 60)], [(0, 30), (30, 30)]],
    "L": [[(0, 0), (0, 60), (40, 60)]],
    "Z": [[(0, 0), (40, 0), (0, 60), (40, 60)]],
    "K": [[(0, 0), (0, 60)], [(40, 0), (4, 32), (40, 60)]],
}


def word(text, x, y, scale, colour, width, gap=14):
    out = ""
    for ch in text:
        for stroke in LETTERS[ch]:
            pts = [(x + px * scale, y + py * scale) for px, py in stroke]
            out += polyline(pts, colour, width, cap="square")
        x += (40 + gap) * scale
    return out


def word_width(text, scale, gap=14):
    return (len(text) * (40 + gap) - gap) * scale


def title_logo(w=600, h=140):
    scale = (h * 0.55) / 60
    tw = word_width("ORVANDEL", scale)
    x0 = (w - tw) / 2
    y0 = h * 0.18
    defs = linear("t", [(0, "#e8fbff", 1), (0.5, "#9ff4ff", 1), (1, "#3fa8d8", 1)])
    body = word("ORVANDEL", x0 + 3, y0 + 3, scale, "#04121a", 12 * scale)
    body += word("ORVANDEL", x0, y0, scale, "url(#t)", 10 * scale)
    # orbit swoosh under the title
    body += path(f"M{f(x0 - 10)},{f(h * 0.88)} Q{f(w / 2)},{f(h * 0.72)} {f(x0 + tw + 10)},{f(h * 0.88)}", "none", "#ffd166", 3)
    body += circle(x0 + tw + 10, h * 0.88, 5, "#ffd166")
    return doc(w, h, body, defs)


def maker_mark(w=512, h=256, with_name=True):
    """The maker's mark: a hexagonal badge holding a folded Z, and the name."""
    cx, cy, r = (h * 0.5 if with_name else w / 2), h / 2, h * 0.4
    defs = linear("m", [(0, "#ffd166", 1), (1, "#ff7a3a", 1)])
    body = poly(reg_poly(cx, cy, r, 6, 0), "#10202a", stroke="url(#m)", sw=h * 0.04)
    z = [(cx - r * 0.45, cy - r * 0.45), (cx + r * 0.45, cy - r * 0.45), (cx - r * 0.45, cy + r * 0.45), (cx + r * 0.45, cy + r * 0.45)]
    body += polyline(z, "url(#m)", h * 0.09, cap="square")
    body += circle(cx + r * 0.45, cy - r * 0.45, h * 0.035, "#ffffff")
    if with_name:
        scale = h * 0.3 / 60
        x0 = cx + r + h * 0.12
        body += word("ZORVEK", x0, cy - 30 * scale, scale, "#e8ecef", 9 * scale)
        w = max(w, x0 + word_width("ZORVEK", scale) + h * 0.1)
    return doc(w, h, body, defs)
