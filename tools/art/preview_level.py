#!/usr/bin/python3
"""Composes a level's room as the level screen would open it, for review: /tmp/<level>.png.

Usage: preview_level.py level01 [--zone ID] [--zones] [--decor] [--uv] [--scale 0.5] [--out PATH]

The room picture, the props (mirrored where flipped), the dirt layers at their rectangles and
the items are drawn in the game's order. Dirt is approximated: the dirt picture, tiled and
offset as the layer says, is masked by the layer's shape (ellipse, outline), by the opacity of
its prop where it is clipped, by a ragged border of "edge_px" and by noise patches where its
"coverage" is below 1. Residues start empty and are not drawn; hidden germs are drawn only
with --uv (otherwise their rectangle is outlined in violet). --zones adds the zone markers,
their labels and views, and the finds; --decor outlines where decorations stand. --zone frames one
zone's view 1080 pixels wide, about as focus mode shows it.
The picture is an SVG of embedded pictures rendered by rsvg-convert, like the pictures themselves.
"""
import argparse
import base64
import json
import pathlib
import subprocess
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
IMG = ROOT / "content" / "assets" / "img"

# Where decorations and event decorations stand: (picture, level, centre, height).
DECOR = [
    ("decor_vase", "level01", (262, 1172), 150), ("decor_frame", "level01", (820, 250), 190),
    ("decor_lamp", "level01", (985, 1500), 430), ("decor_fruitbowl", "level02", (795, 345), 110),
    ("decor_bath_plant", "level03", (990, 1080), 260), ("decor_xmas_tree", "level01", (1000, 1210), 380),
    ("decor_tet_apricot", "level01", (1000, 1210), 380), ("decor_val_roses", "level01", (1000, 1250), 300),
    ("decor_moon_carp", "level01", (960, 1270), 190), ("decor_hw_pumpkin", "level01", (1000, 1290), 200),
    ("decor_xmas_wreath", "level01", (300, 230), 150), ("decor_tet_lanterns", "level01", (540, 140), 260),
    ("decor_val_hearts", "level01", (300, 262), 130), ("decor_moon_star", "level01", (300, 230), 170),
    ("decor_hw_ghost", "level01", (262, 1235), 150),
]


class Pictures:
    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def get(self, name):
        """(data URI, width, height) of a picture, or None when it is missing."""
        if name not in self.cache:
            path = self.folder / (name + ".png")
            if not path.exists():
                self.cache[name] = None
            else:
                data = path.read_bytes()
                w, h = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
                self.cache[name] = ("data:image/png;base64," + base64.b64encode(data).decode(), w, h)
        return self.cache[name]


class Composer:
    def __init__(self, level, pics, args):
        self.level, self.pics, self.args = level, pics, args
        self.defs, self.body = [], []
        self.n = 0
        self.props = {}  # id -> (rect, picture, flip)

    def uid(self, kind):
        self.n += 1
        return f"{kind}{self.n}"

    def image(self, name, x, y, w, h, flip=False, extra=""):
        pic = self.pics.get(name)
        if not pic:
            return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="red" stroke-width="4"/>'
        tf = f' transform="translate({2 * x + w} 0) scale(-1 1)"' if flip else ""
        return (f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" '
                f'href="{pic[0]}"{tf}{extra}/>')

    def prop(self, p):
        pic = self.pics.get(p["tex"])
        if not pic:
            return None
        scale = p["width"] / pic[1] if "width" in p else p["height"] / pic[2]
        w, h = pic[1] * scale, pic[2] * scale
        rect = (p["center"][0] - w / 2, p["center"][1] - h / 2, w, h)
        self.props[p["id"]] = (rect, p["tex"], p.get("flip", False))
        self.body.append(self.image(p["tex"], *rect, p.get("flip", False)))
        return rect

    def layer_rect(self, layer):
        if "world_rect" in layer:
            return tuple(layer["world_rect"])
        prop = self.props.get(layer.get("on", "bg"))
        if not prop or "rect" not in layer:
            return None
        (px, py, pw, ph), l, t, r, b = prop[0], *layer["rect"]
        return (px + l * pw, py + t * ph, (r - l) * pw, (b - t) * ph)

    def layer(self, layer):
        rect = self.layer_rect(layer)
        pic = self.pics.get(layer["tex"])
        if not rect or not pic or layer.get("empty"):
            return
        x, y, w, h = rect
        if layer.get("hidden") and not self.args.uv:
            self.body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="#9C7BD1" '
                             'fill-opacity="0.12" stroke="#7A5BB0" stroke-width="3" stroke-dasharray="10 8"/>')
            return
        tile_px = layer.get("tile_px")
        tx, ty = (w / tile_px, h / tile_px) if tile_px else tuple(layer.get("tile", [1, 1]))
        tw, th = w / tx, h / ty
        ou, ov = layer.get("uv_offset", [0, 0])
        pat = self.uid("pat")
        self.defs.append(f'<pattern id="{pat}" patternUnits="userSpaceOnUse" x="{x - ou * tw}" y="{y - ov * th}" '
                         f'width="{tw}" height="{th}"><image width="{tw}" height="{th}" preserveAspectRatio="none" '
                         f'href="{pic[0]}"/></pattern>')
        draw = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{pat})"/>'
        for mask in self.masks(layer, rect):
            draw = f'<g mask="url(#{mask})">{draw}</g>'
        self.body.append(draw)

    def masks(self, layer, rect):
        x, y, w, h = rect
        picture_layer = "tile_px" not in layer and layer.get("edge_fade", 0.06) == 0
        edge = layer.get("edge_px", 0 if picture_layer else min(70, 0.3 * min(w, h)))
        tiled = "tile_px" in layer
        coverage = layer.get("coverage", 0.88 if tiled and not layer.get("hidden") else 1.0)
        seed = zlib.crc32(layer["id"].encode()) % 1000
        if layer.get("shape") == "ellipse":
            shape = f'<ellipse cx="{x + w / 2}" cy="{y + h / 2}" rx="{w / 2}" ry="{h / 2}" fill="white"/>'
        elif len(layer.get("poly", [])) >= 3:
            pts = " ".join(f"{px},{py}" for px, py in layer["poly"])
            shape = f'<polygon points="{pts}" fill="white"/>'
        else:
            shape = None
        if shape:
            yield self.mask(shape)
        if edge > 0:
            blur = self.uid("blur")
            self.defs.append(f'<filter id="{blur}" x="-10%" y="-10%" width="120%" height="120%">'
                             f'<feTurbulence type="fractalNoise" baseFrequency="{1 / 90:.4f}" numOctaves="2" seed="{seed}"/>'
                             f'<feDisplacementMap in="SourceGraphic" scale="{edge * 0.9}" xChannelSelector="R" yChannelSelector="G"/>'
                             f'<feGaussianBlur stdDeviation="{edge / 5}"/></filter>')
            yield self.mask(f'<rect x="{x + edge / 2}" y="{y + edge / 2}" width="{max(1, w - edge)}" '
                            f'height="{max(1, h - edge)}" fill="white" filter="url(#{blur})"/>')
        if coverage < 0.999:
            noise = self.uid("cov")
            cut = 1 - coverage
            self.defs.append(f'<filter id="{noise}" x="0" y="0" width="100%" height="100%">'
                             f'<feTurbulence type="fractalNoise" baseFrequency="{1 / 380:.5f}" numOctaves="2" seed="{seed + 7}"/>'
                             '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  1.6 0 0 0 -0.3"/>'
                             f'<feComponentTransfer><feFuncA type="linear" slope="8" intercept="{-8 * cut}"/></feComponentTransfer>'
                             '</filter>')
            yield self.mask(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="white" filter="url(#{noise})"/>')
        on = layer.get("on", "bg")
        if on in self.props and ("rect" in layer and "world_rect" not in layer or layer.get("clip")):
            (px, py, pw, ph), tex, flip = self.props[on]
            alpha = self.uid("alpha")
            self.defs.append(f'<filter id="{alpha}"><feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  '
                             '0 0 0 0 1  0 0 0 2.857 -1.571"/></filter>')
            yield self.mask(self.image(tex, px, py, pw, ph, flip, f' filter="url(#{alpha})"'))

    def mask(self, content):
        m = self.uid("mask")
        self.defs.append(f'<mask id="{m}" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000">'
                         f'{content}</mask>')
        return m

    def item(self, it):
        pic = self.pics.get(it["tex"])
        if not pic:
            return
        w = it["width"]
        h = pic[2] * w / pic[1]
        cx, cy = it["pos"]
        rot = it.get("rot", 0)
        self.body.append(f'<g transform="rotate({rot} {cx} {cy})">{self.image(it["tex"], cx - w / 2, cy - h / 2, w, h)}</g>')

    def zones(self):
        for z in self.level["zones"]:
            vx, vy, vw, vh = z["view"]
            mx, my = z["marker"]
            self.body.append(
                f'<rect x="{vx}" y="{vy}" width="{vw}" height="{vh}" fill="none" stroke="#4E938C" stroke-width="4" '
                f'stroke-dasharray="18 10"/>'
                f'<circle cx="{mx}" cy="{my}" r="66" fill="none" stroke="#FFFDF8" stroke-width="10" opacity="0.9"/>'
                f'<circle cx="{mx}" cy="{my}" r="66" fill="none" stroke="#6FB3AC" stroke-width="5"/>'
                f'<circle cx="{mx}" cy="{my}" r="140" fill="none" stroke="#6FB3AC" stroke-width="2" stroke-dasharray="6 8"/>'
                f'<text x="{mx}" y="{my + 136}" font-family="Quicksand, sans-serif" font-weight="bold" font-size="40" '
                f'text-anchor="middle" fill="white" stroke="#40352E" stroke-width="8" paint-order="stroke">{z["name"]}</text>')
        for c in self.level.get("collectibles", []):
            host = next((i for i in self.level["items"] if i["id"] == c.get("under")), None)
            if host:
                x, y = host["pos"]
                self.body.append(f'<circle cx="{x}" cy="{y + 6}" r="14" fill="#F2C14E" stroke="#C98F1E" stroke-width="4"/>')

    def decor(self, level_id):
        for name, lvl, (x, y), h in DECOR:
            if lvl != level_id:
                continue
            pic = self.pics.get(name)
            if pic:
                w = pic[1] * h / pic[2]
                self.body.append(self.image(name, x - w / 2, y - h / 2, w, h))
            else:
                w = 0.6 * h
                self.body.append(f'<rect x="{x - w / 2}" y="{y - h / 2}" width="{w}" height="{h}" rx="16" fill="none" '
                                 f'stroke="#E06C6C" stroke-width="3" stroke-dasharray="8 6"/>'
                                 f'<text x="{x}" y="{y}" font-size="20" text-anchor="middle" fill="#E06C6C">{name[6:]}</text>')

    def compose(self, level_id):
        ww, wh = self.level["world"]
        self.body.append(self.image(self.level["background"], 0, 0, ww, wh))
        layers = self.level["layers"]
        for layer in layers:
            if layer.get("on", "bg") == "bg":
                self.layer(layer)
        for p in self.level["props"]:
            if self.prop(p):
                for layer in layers:
                    if layer.get("on") == p["id"]:
                        self.layer(layer)
        if self.args.decor:
            self.decor(level_id)
        for it in self.level["items"]:
            self.item(it)
        if self.args.zones:
            self.zones()
        s = self.args.scale
        x, y, w, h = 0, 0, ww, wh
        if self.args.zone:
            x, y, w, h = next(z["view"] for z in self.level["zones"] if z["id"] == self.args.zone)
            s *= 1080 / w
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * s:.0f}" height="{h * s:.0f}" '
                f'viewBox="{x} {y} {w} {h}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("level")
    ap.add_argument("--zone", help="frame this zone's view")
    ap.add_argument("--zones", action="store_true")
    ap.add_argument("--decor", action="store_true")
    ap.add_argument("--uv", action="store_true")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--out")
    args = ap.parse_args()
    level = json.loads((ROOT / "content" / "levels" / (args.level + ".json")).read_text(encoding="utf-8"))
    svg = Composer(level, Pictures(IMG), args).compose(args.level)
    out = args.out or f"/tmp/{args.level}{'_' + args.zone if args.zone else ''}.png"
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    pathlib.Path(f.name).unlink()
    print(out)


if __name__ == "__main__":
    main()
