#!/usr/bin/python3
"""Tiles pictures on a checkerboard into one PNG for review (default /tmp/sheet.png).

Usage: contact_sheet.py [--cell N] [--cols N] [--out PATH] picture.png ...
Each picture is scaled to fit a cell (default 160 px, about the size a phone shows an icon),
aspect kept, centred. The checkerboard shows where a picture is transparent; a strip of warm
cream and one of dark ink under each cell show how it reads on light and on dark panels.
The sheet is an SVG of embedded pictures rendered by rsvg-convert, like the pictures themselves.
"""
import argparse
import base64
import math
import pathlib
import subprocess
import tempfile

PAD = 12
STRIP = 0.28  # share of a cell's height given to the light and dark swatches below it


def _png_size(data):
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def _cell(i, path, cols, cell):
    data = pathlib.Path(path).read_bytes()
    w, h = _png_size(data)
    k = min(cell / w, cell / h)
    x0 = PAD + (i % cols) * (cell + PAD)
    y0 = PAD + (i // cols) * (cell * (1 + STRIP) + PAD)
    dw, dh = w * k, h * k
    href = "data:image/png;base64," + base64.b64encode(data).decode()
    small = cell * STRIP
    sk = min(small / w, small / h)
    sw, sh = w * sk, h * sk
    return (
        f'<rect x="{x0}" y="{y0}" width="{cell}" height="{cell}" fill="url(#check)"/>'
        f'<image x="{x0 + (cell - dw) / 2}" y="{y0 + (cell - dh) / 2}" width="{dw}" height="{dh}" href="{href}"/>'
        f'<rect x="{x0}" y="{y0 + cell}" width="{cell / 2}" height="{small}" fill="#FBF6EC"/>'
        f'<rect x="{x0 + cell / 2}" y="{y0 + cell}" width="{cell / 2}" height="{small}" fill="#4A3F37"/>'
        f'<image x="{x0 + (cell / 2 - sw) / 2}" y="{y0 + cell + (small - sh) / 2}" width="{sw}" height="{sh}" href="{href}"/>'
        f'<image x="{x0 + cell / 2 + (cell / 2 - sw) / 2}" y="{y0 + cell + (small - sh) / 2}" width="{sw}" height="{sh}" href="{href}"/>'
    )


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("pictures", nargs="+")
    ap.add_argument("--cell", type=int, default=160)
    ap.add_argument("--cols", type=int, default=0, help="columns (default: about square)")
    ap.add_argument("--out", default="/tmp/sheet.png")
    args = ap.parse_args()
    n = len(args.pictures)
    cols = args.cols or max(1, math.ceil(math.sqrt(n)))
    rows = math.ceil(n / cols)
    width = PAD + cols * (args.cell + PAD)
    height = PAD + rows * (args.cell * (1 + STRIP) + PAD)
    cells = "".join(_cell(i, p, cols, args.cell) for i, p in enumerate(args.pictures))
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height:.0f}">'
        '<defs><pattern id="check" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<rect width="16" height="16" fill="#d8d8d8"/><rect width="8" height="8" fill="#f4f4f4"/>'
        '<rect x="8" y="8" width="8" height="8" fill="#f4f4f4"/></pattern></defs>'
        f'<rect width="100%" height="100%" fill="#9a9a9a"/>{cells}</svg>'
    )
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", args.out, f.name], check=True)
    pathlib.Path(f.name).unlink()
    print(args.out)


if __name__ == "__main__":
    main()
