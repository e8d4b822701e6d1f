#!/usr/bin/python3
"""Paints the studio's wall finishes "home_wall_<id>", 1080 × 917: the room's full width from the
top down to the wall line (915) and 2 pixels past it, where the floor picture starts.

Every wall is an SVG: its surface (a pattern filling the rectangle, so it never shows a seam),
an optional lower panel with its rail, the skirting board along the bottom, and the room's light
(warm from the upper left, a little shade to the lower right). Rendered with rsvg-convert.

Usage: paint_walls.py OUT_DIR [picture names...]
"""
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from wall_surfaces import WALLS  # noqa: E402

W, H = 1080, 917
SKIRT = 50  # height of the skirting board above the picture's bottom edge

_LIGHT = (
    '<radialGradient id="sun" cx="0.12" cy="0.08" r="1.05"><stop offset="0" stop-color="#FFF8E8" '
    'stop-opacity="0.26"/><stop offset="0.55" stop-color="#FFF8E8" stop-opacity="0.05"/>'
    '<stop offset="1" stop-color="#FFF8E8" stop-opacity="0"/></radialGradient>'
    '<linearGradient id="dusk" x1="0" y1="0" x2="1" y2="1"><stop offset="0.45" stop-color="#593F26" '
    'stop-opacity="0"/><stop offset="1" stop-color="#593F26" stop-opacity="0.12"/></linearGradient>'
    '<linearGradient id="skirtshade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#593F26" '
    'stop-opacity="0"/><stop offset="1" stop-color="#593F26" stop-opacity="0.16"/></linearGradient>'
)


def _skirting(colour, line):
    top = H - SKIRT
    return ('<rect x="0" y="%d" width="%d" height="%d" fill="url(#skirtshade)"/>' % (top - 26, W, 26)
            + '<rect x="-10" y="%d" width="%d" height="%d" fill="%s"/>' % (top, W + 20, SKIRT + 4, colour)
            + '<rect x="-10" y="%d" width="%d" height="9" fill="#FFF8E8" opacity="0.35"/>' % (top + 4, W + 20)
            + '<path d="M -10 %d H %d" stroke="%s" stroke-width="4"/>' % (top, W + 10, line)
            + '<path d="M -10 %d H %d" stroke="%s" stroke-width="2" opacity="0.5"/>' % (top + 18, W + 10, line))


def wall_svg(wid):
    wall = WALLS[wid]
    defs, body = wall["draw"](W, H - SKIRT)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s%s</defs>%s<rect width="%d" height="%d" fill="url(#sun)"/>'
            '<rect width="%d" height="%d" fill="url(#dusk)"/>%s</svg>'
            % (W, H, W, H, _LIGHT, defs, body, W, H, W, H, _skirting(*wall["skirting"])))


def main(out, only):
    for wid in WALLS:
        name = "home_wall_" + wid
        if only and name not in only:
            continue
        subprocess.run(["rsvg-convert", "-o", str(pathlib.Path(out) / (name + ".png"))],
                       input=wall_svg(wid).encode(), check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
