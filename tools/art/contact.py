"""Contact sheets: many SVG files laid out in a labelled grid, rasterised
with rsvg-convert into one small PNG for review by eye."""
import math
import os
import re
import subprocess
import sys

_ID = re.compile(r'id="([^"]+)"')


def inline_svg(text, prefix):
    """Returns (width, height, inner svg element text) with ids made unique."""
    text = re.sub(r"<\?xml[^>]*\?>", "", text).strip()
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*viewBox="([^"]+)"', text)
    if not m:
        raise ValueError("svg without width/height/viewBox")
    w, h, vb = float(m.group(1)), float(m.group(2)), m.group(3)
    ids = set(_ID.findall(text))
    for i in ids:
        text = text.replace(f'id="{i}"', f'id="{prefix}{i}"').replace(f"url(#{i})", f"url(#{prefix}{i})")
        text = text.replace(f'href="#{i}"', f'href="#{prefix}{i}"')
    inner = text[text.index(">", text.index("<svg")) + 1: text.rindex("</svg>")]
    return w, h, vb, inner


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;")


def make_sheet(items, out_png, cell=112, cols=None, title="", bg="#1d2229"):
    """items: list of (label, svg path)."""
    n = len(items)
    cols = cols or max(1, min(12, int(math.ceil(math.sqrt(n * 1.6)))))
    rows = int(math.ceil(n / cols))
    lab = 14
    W, H = cols * cell, rows * (cell + lab) + 24
    parts = [f'<rect width="{W}" height="{H}" fill="{bg}"/>',
             f'<text x="6" y="17" font-family="DejaVu Sans" font-size="14" fill="#c7f7ff">{esc(title)}</text>']
    for k, (label, p) in enumerate(items):
        cx, cy = (k % cols) * cell, 24 + (k // cols) * (cell + lab)
        parts.append(f'<rect x="{cx + 1}" y="{cy + 1}" width="{cell - 2}" height="{cell - 2}" fill="#2a313a"/>')
        try:
            w, h, vb, inner = inline_svg(open(p).read(), f"c{k}_")
            s = min((cell - 6) / w, (cell - 6) / h)
            dw, dh = w * s, h * s
            parts.append(f'<svg x="{cx + (cell - dw) / 2:.1f}" y="{cy + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                         f'height="{dh:.1f}" viewBox="{vb}" preserveAspectRatio="xMidYMid meet">{inner}</svg>')
        except Exception as e:  # keep going: a broken file shows as a red cell
            parts.append(f'<rect x="{cx + 4}" y="{cy + 4}" width="{cell - 8}" height="{cell - 8}" fill="#a00"/>')
            print("contact:", p, e, file=sys.stderr)
        parts.append(f'<text x="{cx + 3}" y="{cy + cell + 10}" font-family="DejaVu Sans" font-size="9" '
                     f'fill="#9fb3c0">{esc(label[:22])}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
           + "".join(parts) + "</svg>")
    tmp = out_png + ".svg"
    with open(tmp, "w") as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)
    os.remove(tmp)
