#!/usr/bin/python3
"""Paints the studio's floor finishes "home_floor_<id>", 1080 × 1005, from the wall line down.

Each floor is a pattern on the floor plane (floor_math.plane_coords), sampled 3 × 3 per pixel,
then lit like the room: a soft band of shade where the floor meets the wall, warm light from the
upper left, a little shade toward the lower right. Seeded, so a rebuild gives the same bytes.

Usage: paint_floors.py OUT_DIR [picture names...]
"""
import multiprocessing
import os
import pathlib
import sys

import numpy as np

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "ui"))
from floor_math import H, W, fbm, hash2, mix, plane_coords, rgb, smooth_edge  # noqa: E402
from pngio import write_png  # noqa: E402

SS = 3  # samples per pixel along each axis
STRIP = 48  # output rows painted at a time


def _streaks(fv, pu, pick, seed):
    """Soft long streaks along a plank, as a picture book draws grain: a few, gently wavy."""
    k = np.zeros_like(fv)
    for n in range(3):
        centre = 0.15 + 0.7 * hash2(np.floor(pick * 997), n, seed)
        wave = 0.04 * np.sin(pu / (260 + 90 * n) + pick * 20 + n)
        k = k + np.exp(-((fv - centre - wave) / (0.035 + 0.02 * n)) ** 2)
    return k


def planks(u, v, row_h, length, tones, seam, grain=0.06, seed=1):
    row = np.floor(v / row_h)
    fv = v / row_h - row
    pu = u + hash2(row, 0, seed) * length + 5000
    col = np.floor(pu / length)
    fu = pu / length - col
    pick = hash2(row, col, seed + 1)
    colour = mix(rgb(tones[0]), rgb(tones[1]), pick)
    along = 1 + 0.035 * np.cos(fu * np.pi * 2 + pick * 6)
    colour = colour * (along - grain * _streaks(fv, pu, pick, seed + 3))[..., None]
    d = np.minimum(np.minimum(fv, 1 - fv) * row_h, np.minimum(fu, 1 - fu) * length)
    colour = mix(rgb(seam), colour, smooth_edge(d, 3.2))
    bevel = np.exp(-((fv * row_h - 5.5) / 2.2) ** 2) * 0.07
    return colour + bevel[..., None]


def checker(u, v, size, a, b, grout):
    i, j = np.floor(u / size), np.floor(v / size)
    fu, fv = u / size - i, v / size - j
    colour = np.where(((i + j) % 2 == 0)[..., None], rgb(a), rgb(b))
    d = np.minimum(np.minimum(fu, 1 - fu), np.minimum(fv, 1 - fv)) * size
    colour = mix(rgb(grout), colour, smooth_edge(d, 3.5))
    sheen = 0.05 * np.exp(-((fu - fv) * 3) ** 2)
    return colour * (0.985 + 0.03 * fbm(u / 90, v / 90, 3, 5)[..., None]) + sheen[..., None]


def carpet(u, v, base, seed=2):
    """Deep pile: fine fibres, soft mottling, and wide swirls where the pile was brushed."""
    fibres = fbm(u / 2.6, v / 2.6, 2, seed)
    mottle = fbm(u / 70, v / 70, 3, seed + 9)
    brushed = np.sin(u / 55 + v / 160 + fbm(u / 260, v / 260, 3, seed + 4) * 9)
    k = 0.92 + 0.06 * fibres + 0.07 * mottle + 0.025 * brushed
    return rgb(base) * k[..., None]


def herringbone(u, v, width, blocks, seam, seed=4):
    """Blocks n:1 laid at 45° to the wall, each pair meeting at a right angle."""
    n = 4
    a = (u + v) / (np.sqrt(2) * width) + 300
    b = (v - u) / (np.sqrt(2) * width) + 300
    X, Y = np.floor(a), np.floor(b)
    m = (X - Y) % (2 * n)
    horiz = m < n
    band = np.floor((X - Y) / (2 * n))
    block = np.where(horiz, Y, X) * 7 + band * 131
    along = np.where(horiz, (m + (a - X)) / n, (m - n + (b - Y)) / n)
    across = np.where(horiz, b - Y, a - X)
    pick = hash2(block, band, seed)
    colour = mix(rgb(blocks[0]), rgb(blocks[1]), pick)
    colour = colour * (1 - 0.05 * _streaks(across, along * 400, pick, seed + 2))[..., None]
    d = np.minimum(np.minimum(along, 1 - along) * n, np.minimum(across, 1 - across)) * width
    return mix(rgb(seam), colour, smooth_edge(d, 3.0))


def hexes(u, v, r, tones, grout, seed=6):
    q = (2 / 3 * u) / r
    s = (-1 / 3 * u + np.sqrt(3) / 3 * v) / r
    x, z = q, s
    y = -x - z
    rx, ry, rz = np.round(x), np.round(y), np.round(z)
    dx, dy, dz = np.abs(rx - x), np.abs(ry - y), np.abs(rz - z)
    fix_x = (dx > dy) & (dx > dz)
    fix_y = ~fix_x & (dy > dz)
    rx = np.where(fix_x, -ry - rz, rx)
    ry = np.where(fix_y, -rx - rz, ry)
    rz = np.where(~fix_x & ~fix_y, -rx - ry, rz)
    cu = r * 1.5 * rx
    cv = r * np.sqrt(3) * (rz + rx / 2)
    pu, pv = u - cu, v - cv
    inner = r * np.sqrt(3) / 2
    reach = np.maximum.reduce([np.abs(pv), np.abs(pu * np.sqrt(3) / 2 + pv / 2), np.abs(pu * np.sqrt(3) / 2 - pv / 2)])
    pick = hash2(rx, rz, seed)
    colour = mix(rgb(tones[0]), rgb(tones[1]), pick)
    colour = colour * (0.95 + 0.07 * fbm(u / 40, v / 40, 3, seed + 1)[..., None])
    colour = colour + 0.05 * np.clip(1 - (pu + pv + r) / (2 * r), 0, 1)[..., None]
    return mix(rgb(grout), colour, smooth_edge(inner - reach, 4.5))


def cement_tiles(u, v, size, grout):
    """Patterned cement tiles: quarter rings in the corners join into circles across four tiles,
    a four-petal flower sits in a diamond at the centre."""
    i, j = np.floor(u / size), np.floor(v / size)
    s, t = u / size - i - 0.5, v / size - j - 0.5
    colour = np.broadcast_to(rgb("#F1E6CF"), s.shape + (3,)).copy()

    def put(mask, hex_colour):
        colour[mask] = rgb(hex_colour)

    rc = np.hypot(0.5 - np.abs(s), 0.5 - np.abs(t))
    teal, red, gold = "#6A9A92", "#C97A68", "#DDBA6A"
    put(rc < 0.31, teal)
    put(rc < 0.25, "#F1E6CF")
    put(rc < 0.21, red)
    put(rc < 0.09, gold)
    diamond = np.abs(s) + np.abs(t)
    put((diamond > 0.33) & (diamond < 0.37), teal)
    r, th = np.hypot(s, t), np.arctan2(t, s)
    put(r < 0.27 * (0.5 + 0.5 * np.abs(np.cos(2 * th))), red)
    put(r < 0.17 * (0.5 + 0.5 * np.abs(np.cos(2 * th + np.pi / 2))) + 0.02, gold)
    put(r < 0.045, teal)
    aged = 0.96 + 0.05 * fbm(u / 30, v / 30, 3, 12)
    colour = colour * aged[..., None]
    d = np.minimum(0.5 - np.abs(s), 0.5 - np.abs(t)) * size
    return mix(rgb(grout), colour, smooth_edge(d, 3.0))


def starlit_planks(u, v):
    colour = planks(u, v, 120, 620, ("#3A3970", "#4A4786"), "#23224A", grain=0.1, seed=21)
    cell = 26
    i, j = np.floor(u / cell), np.floor(v / cell)
    h = hash2(i, j, 33)
    cu, cv = (i + 0.2 + 0.6 * hash2(i, j, 34)) * cell, (j + 0.2 + 0.6 * hash2(i, j, 35)) * cell
    d = np.hypot(u - cu, v - cv)
    bright = np.where(h > 0.93, np.exp(-(d / np.where(h > 0.99, 3.2, 1.6)) ** 2), 0)
    cross = np.where(h > 0.99, np.exp(-(np.minimum(np.abs(u - cu), np.abs(v - cv)) / 0.9) ** 2)
                     * np.exp(-(d / 11) ** 2), 0)
    glow = np.clip(bright + cross * 0.8, 0, 1)
    return mix(colour, rgb("#FFF3C4"), glow)


def marble(u, v, size, seed=40):
    i, j = np.floor(u / size), np.floor(v / size)
    fu, fv = u / size - i, v / size - j
    warp = fbm(u / 160, v / 160, 5, seed)
    vein = np.abs(np.sin((u * 0.006 + v * 0.011 + warp * 5 + hash2(i, j, seed) * 3) * np.pi))
    fine = np.abs(np.sin((u * 0.014 - v * 0.006 + fbm(u / 60, v / 60, 4, seed + 5) * 6) * np.pi))
    colour = mix(rgb("#F6F0E6"), rgb("#EDE4D6"), fbm(u / 220, v / 220, 3, seed + 2))
    colour = mix(colour, rgb("#B8AC9E"), np.clip(1 - vein / 0.05, 0, 1) * 0.6)
    colour = mix(colour, rgb("#CDB487"), np.clip(1 - fine / 0.035, 0, 1) * 0.45)
    d = np.minimum(np.minimum(fu, 1 - fu), np.minimum(fv, 1 - fv)) * size
    inlay = np.clip(1 - (d - 3.5) / 1.6, 0, 1)
    gold = mix(rgb("#C98F1E"), rgb("#F6D77A"), np.clip(1 - d / 4.0, 0, 1))
    colour = mix(colour, gold, inlay)
    # a small crimson diamond where four tiles meet
    cu, cv = np.minimum(fu, 1 - fu) * size, np.minimum(fv, 1 - fv) * size
    dia = cu + cv
    colour = mix(colour, rgb("#E9B949"), np.clip((17 - dia) / 1.5, 0, 1))
    colour = mix(colour, rgb("#B83A4B"), np.clip((13 - dia) / 1.5, 0, 1))
    return colour + 0.03 * np.exp(-((fu - fv) * 2.5) ** 2)[..., None]


FLOORS = {
    "base": lambda u, v: planks(u, v, 118, 640, ("#D49C5E", "#E2B072"), "#9A6A3E", seed=1),
    "nordic": lambda u, v: planks(u, v, 132, 720, ("#E8D8BE", "#F1E6D2"), "#BBA585", grain=0.04, seed=2),
    "candy": lambda u, v: checker(u, v, 160, "#F6BFCD", "#FFF2EE", "#F9DCE3"),
    "carpet": lambda u, v: carpet(u, v, "#A6D9C6"),
    "herringbone": lambda u, v: herringbone(u, v, 60, ("#C48E58", "#D9A86E"), "#8C5E36"),
    "cottage": lambda u, v: hexes(u, v, 92, ("#CF7D55", "#DE9668"), "#E9DCC6"),
    "seaside": lambda u, v: planks(u, v, 150, 820, ("#C9BBA2", "#DCD2C0"), "#8E8270", grain=0.12, seed=7),
    "bamboo": lambda u, v: cement_tiles(u, v, 240, "#E6DAC2"),
    "galaxy": starlit_planks,
    "royal": lambda u, v: marble(u, v, 270),
}


def _light(colour, x, y):
    """Shade under the wall, warm light from the upper left, a little shade to the lower right."""
    wall = 1 - 0.3 * np.exp(-y / 26) - 0.1 * np.exp(-y / 120)
    warm = 1 + 0.06 * np.clip(1 - (x / W) * 0.8 - (y / H) * 0.6, 0, 1)
    corner = 1 - 0.07 * np.clip((x / W) * 0.6 + (y / H) * 0.6 - 0.5, 0, 1)
    lit = colour * (wall * warm * corner)[..., None]
    tint = np.array([1.0, 0.985, 0.955])
    return lit * tint


def floor_picture(fid):
    shader = FLOORS[fid]
    out = np.zeros((H, W, 3))
    offs = (np.arange(SS) + 0.5) / SS
    for y0 in range(0, H, STRIP):
        rows = np.arange(y0, min(H, y0 + STRIP))
        ys = (rows[:, None] + offs[None, :]).reshape(-1)
        xs = (np.arange(W)[:, None] + offs[None, :]).reshape(-1)
        X, Y = np.meshgrid(xs, ys)
        u, v = plane_coords(X, Y)
        c = _light(shader(u, v), X, Y)
        out[rows] = c.reshape(len(rows), SS, W, SS, 3).mean(axis=(1, 3))
    return np.clip(out, 0, 1)


def _paint(job):
    fid, out = job
    write_png(pathlib.Path(out) / ("home_floor_%s.png" % fid), floor_picture(fid))


def main(out, only):
    jobs = [(fid, out) for fid in FLOORS if not only or "home_floor_" + fid in only]
    with multiprocessing.Pool(min(len(jobs), os.cpu_count() or 1) or 1) as pool:
        pool.map(_paint, jobs)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
