#!/usr/bin/python3
"""Composes the home studio as its first full visit shows it, for review: every piece at its
default place and height over a wall and a floor, in the studio's depth order.

Usage: preview_studio.py [--theme royal] [--wall royal] [--floor royal] [--scale 0.5] [--out PATH]
Pieces are drawn in the theme's look ("base": their own look); the wall and floor default to the
finish of the theme's name when there is one, else "base".
"""
import argparse
import base64
import pathlib
import subprocess
import tempfile

IMG = pathlib.Path(__file__).resolve().parent.parent.parent.parent / "content" / "assets" / "img"
ROOM_W, ROOM_H, HOME_LINE = 1080, 1920, 915

# The studio's pieces in table order: default centre (fractions of the room), drawn height,
# and whether the piece lies on the floor (drawn behind every standing piece).
LAYOUT = [
    ("studio_sofa", (0.36, 0.72), 330, False), ("studio_plant", (0.86, 0.66), 520, False),
    ("studio_rug", (0.5, 0.84), 250, True), ("studio_cushions", (0.62, 0.86), 150, False),
    ("studio_poster", (0.22, 0.4), 250, False), ("studio_clock", (0.78, 0.36), 150, False),
    ("studio_garland", (0.5, 0.2), 190, False), ("studio_lamp", (0.07, 0.64), 600, False),
    ("studio_shelf", (0.8, 0.56), 400, False), ("studio_catbed", (0.22, 0.88), 170, False),
    ("studio_desk", (0.66, 0.64), 380, False), ("studio_bookcase", (0.24, 0.52), 450, False),
]


def _picture(name):
    path = IMG / (name + ".png")
    if not path.exists():
        return None
    data = path.read_bytes()
    w, h = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    return "data:image/png;base64," + base64.b64encode(data).decode(), w, h


def _image(pic, x, y, w, h):
    return '<image x="%g" y="%g" width="%g" height="%g" preserveAspectRatio="none" href="%s"/>' % (
        x, y, w, h, pic[0])


def compose(theme, wall, floor):
    out = []
    for name, top, height in (("home_floor_" + floor, HOME_LINE, ROOM_H - HOME_LINE),
                              ("home_wall_" + wall, 0, HOME_LINE + 2)):
        pic = _picture(name)
        if pic:
            out.append(_image(pic, 0, top, ROOM_W, height))
    placed = []
    for name, (fx, fy), h, on_floor in LAYOUT:
        pic = (theme != "base" and _picture("%s_%s" % (name, theme))) or _picture(name)
        if not pic:
            continue
        w = h * pic[1] / pic[2]
        x, y = fx * ROOM_W - w / 2, fy * ROOM_H - h / 2
        placed.append((0 if on_floor else 1, y + h, _image(pic, x, y, w, h)))
    out.extend(svg for _, _, svg in sorted(placed, key=lambda p: (p[0], p[1])))
    return "".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--theme", default="base")
    ap.add_argument("--wall")
    ap.add_argument("--floor")
    ap.add_argument("--scale", type=float, default=0.5)
    ap.add_argument("--out", default="/tmp/studio.png")
    args = ap.parse_args()
    wall = args.wall or (args.theme if (IMG / ("home_wall_%s.png" % args.theme)).exists() else "base")
    floor = args.floor or (args.theme if (IMG / ("home_floor_%s.png" % args.theme)).exists() else "base")
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
           % (ROOM_W * args.scale, ROOM_H * args.scale, ROOM_W, ROOM_H, compose(args.theme, wall, floor)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", args.out, f.name], check=True)
    pathlib.Path(f.name).unlink()
    print(args.out)


if __name__ == "__main__":
    main()
