#!/usr/bin/python3
"""Paints the twelve pieces of the home studio and their looks in every theme.

"studio_<piece>" is the piece's own look and "studio_<piece>_<theme>" its look in a theme: one
drawing per piece, parameterised by the theme's palette, print and details (themes.py). Each
picture is as many pixels high as the piece is drawn in the 1080 × 1920 studio room at scale 1.

Usage: paint_furniture.py OUT_DIR [picture names...]
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from pieces import PIECES  # noqa: E402
from svgkit import Doc  # noqa: E402
from themes import THEMES  # noqa: E402


def picture_name(piece, theme):
    return piece if theme.id == "base" else "%s_%s" % (piece, theme.id)


def piece_svg(piece, theme):
    w, h, draw = PIECES[piece]
    doc = Doc(w, h)
    draw(doc, theme)
    return doc.svg(w, h)


def main(out, only):
    for piece in PIECES:
        for theme in THEMES:
            name = picture_name(piece, theme)
            if only and name not in only:
                continue
            subprocess.run(["rsvg-convert", "-o", str(pathlib.Path(out) / (name + ".png"))],
                           input=piece_svg(piece, theme).encode(), check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
