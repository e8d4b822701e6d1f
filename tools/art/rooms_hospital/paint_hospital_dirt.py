#!/usr/bin/python3
"""Paints the hospital's dirt pictures into the folder given as first argument: a spill of
antiseptic, crayon scribbles on a wall and trodden-in chewing gum. Extra arguments name the
pictures to rebuild.

The painting helpers are the rooms' own, from tools/art/rooms/paint_dirt.py.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def fade_border(c, px):
    c.a *= smooth(np.minimum(np.minimum(c.x, c.n - c.x), np.minimum(c.y, c.n - c.y)), 0, px)


def iodine(rng):
    """Spilled antiseptic: an orange-brown puddle with a darker dried rim and flicked drops."""
    c = Canvas(320, False)
    wob = noise(320, 20, rng) * 2 - 1
    body = blob(c, 150, 168, 108, 84, -0.2, wob, soft=5)
    run = blob(c, 232, 118, 52, 26, -0.6, wob, soft=5)
    pool = np.maximum(body, run)
    tone = noise(320, 24, rng)
    c.over(hexrgb("#D07A3E") * (0.92 + 0.14 * tone[..., None]), 0.6 * pool + 0.12 * pool * tone)
    inner = np.maximum(blob(c, 150, 168, 94, 70, -0.2, wob, soft=10), blob(c, 232, 118, 42, 18, -0.6, wob, soft=8))
    c.over(hexrgb("#A24E24"), 0.6 * pool * (1 - inner))
    c.over(hexrgb("#FFF1DC"), 0.6 * blob(c, 118, 140, 30, 10, -0.4, soft=5) * body)
    for _ in range(18):
        a = rng.uniform(0, 6.28)
        rr = rng.uniform(112, 146)
        x, y = 160 + rr * np.cos(a), 160 + 0.8 * rr * np.sin(a)
        s = rng.uniform(3, 9)
        c.over(hexrgb("#B05A2C"), 0.85 * blob(c, x, y, s, s * 0.8, a, soft=1.5))
    grain(c, rng, 0.06)
    fade_border(c, 6)
    return c


CRAYONS = ["#E06C6C", "#6FB3AC", "#F2C14E", "#9C7BD1", "#EE9B7A"]


def crayon(rng):
    """Crayon scribbles on a wall: loops, a zigzag, a sun and a wobbly house, waxy and broken."""
    c = Canvas(384, False)
    wax = smooth(noise(384, 2.2, rng, 1), 0.25, 0.55)  # crayon skips on the wall's grain

    def stroke(points, color, width):
        pts = np.array(points, dtype=float)
        seg = np.linalg.norm(np.diff(pts, axis=0), axis=1)
        for (x0, y0), (x1, y1), ln in zip(pts[:-1], pts[1:], seg):
            for t in np.linspace(0, 1, max(2, int(ln / 3))):
                c.over(hexrgb(color), 0.88 * wax * blob(c, x0 + t * (x1 - x0), y0 + t * (y1 - y0), width, width, soft=1.6))

    t = np.linspace(0, 1, 90)
    loops = [(70 + 200 * s + 26 * np.cos(14 * np.pi * s), 250 + 30 * np.sin(14 * np.pi * s)) for s in t]
    stroke(loops, CRAYONS[1], 6.5)
    zig = [(60 + 36 * k, 330 + (18 if k % 2 else -18)) for k in range(8)]
    stroke(zig, CRAYONS[0], 6.5)
    sun = [(300 + 40 * np.cos(a), 96 + 40 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 40)]
    stroke(sun, CRAYONS[2], 7)
    for a in np.linspace(0, 2 * np.pi, 9)[:-1]:
        stroke([(300 + 54 * np.cos(a), 96 + 54 * np.sin(a)), (300 + 78 * np.cos(a), 96 + 78 * np.sin(a))], CRAYONS[2], 6)
    house = [(70, 190), (70, 120), (120, 74), (170, 120), (170, 190), (70, 190)]
    stroke(house, CRAYONS[3], 6.5)
    stroke([(104, 190), (104, 150), (134, 150), (134, 190)], CRAYONS[4], 6)
    scrib = [(220 + 60 * s + 12 * np.sin(40 * s), 180 + 30 * np.sin(9 * s)) for s in t]
    stroke(scrib, CRAYONS[4], 6)
    fade_border(c, 4)
    return c


def gum(rng):
    """Chewing gum trodden flat onto a floor or a seat: pink and faded discs, a greyish film."""
    c = Canvas(256, True)
    c.over(hexrgb("#B8A89E"), 0.24 * smooth(noise(256, 30, rng), 0.45, 0.7))
    for k in range(7):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(16, 25)
        wob = noise(256, 4, rng, 1) * 2 - 1
        col = hexrgb("#E8A9A2" if k % 3 else "#D9C3BE") * rng.uniform(0.92, 1.04)
        disc = blob(c, x, y, r, r * rng.uniform(0.7, 0.95), rng.uniform(0, 3), wob, soft=1.5)
        c.over(col, 0.92 * disc)
        rim = disc * (1 - blob(c, x, y, r * 0.8, r * 0.65, 0, wob, soft=3))
        c.over(col * 0.75, 0.55 * rim)
        c.over(hexrgb("#FFF4F0"), 0.7 * blob(c, x - 0.35 * r, y - 0.35 * r, 0.3 * r, 0.18 * r, 0.7, soft=1))
        c.over(hexrgb("#B8A89E"), 0.45 * disc * smooth(np.sin((c.x + c.y) / 2.2), 0.6, 1))  # a shoe's tread
    specks(c, rng, 50, 0.8, 1.8, "#8C7B6B", 0.6)
    grain(c, rng, 0.06)
    return c


PICTURES = {"dirt_iodine": iodine, "dirt_crayon": crayon, "dirt_gum": gum}


if __name__ == "__main__":
    paint_all(PICTURES)
