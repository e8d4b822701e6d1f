#!/usr/bin/python3
"""Builds the game's pictures into content/assets/img/.

Every SVG under tools/art/ is rendered with rsvg-convert at the size its root <svg> gives
(width/height attributes), to content/assets/img/<file name>.png. Every painter script
tools/art/**/paint_*.py is then run; a painter writes its own PNGs into the folder given as
its first argument. Pass names to rebuild only those pictures: build.py coin star
"""
import pathlib
import subprocess
import sys

ART = pathlib.Path(__file__).resolve().parent
OUT = ART.parent.parent / "content" / "assets" / "img"


def main(only):
    OUT.mkdir(parents=True, exist_ok=True)
    for svg in sorted(ART.rglob("*.svg")):
        if only and svg.stem not in only:
            continue
        subprocess.run(["rsvg-convert", "-o", str(OUT / (svg.stem + ".png")), str(svg)], check=True)
    for painter in sorted(ART.rglob("paint_*.py")):
        subprocess.run([sys.executable, str(painter), str(OUT)] + only, check=True)


if __name__ == "__main__":
    main(sys.argv[1:])
