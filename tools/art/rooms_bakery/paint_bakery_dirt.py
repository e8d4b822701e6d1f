#!/usr/bin/python3
"""Paints the bakery's dirt pictures into the folder given as first argument: icing smears,
a sticky syrup spill and coffee drips. Extra arguments name the pictures to rebuild.

The painting helpers (canvas, periodic noise, soft blobs, specks) are the rooms' own, from
tools/art/rooms/paint_dirt.py, so every dirt picture shares one look.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402

SPRINKLES = ["#F2C14E", "#6FB3AC", "#E06C6C", "#A9D4EE", "#86C59A", "#FFFDF8"]


def icing(rng):
    """A smear of pink buttercream where a cake was set down and slid, with sprinkles."""
    c = Canvas(256, False)
    wob = noise(256, 16, rng) * 2 - 1
    body = blob(c, 118, 132, 86, 58, -0.25, wob, soft=5)
    # the slide: a tail of thinner cream dragged out to the right
    tail = blob(c, 176, 112, 62, 26, -0.35, wob, soft=6)
    cream = np.maximum(body, 0.8 * tail)
    tone = noise(256, 20, rng)
    c.over(hexrgb("#F0B3AA") * (0.95 + 0.08 * tone[..., None]), 0.9 * cream)
    # swirl ridges where the piping nozzle left its mark
    dx, dy = c.offsets(112, 136)
    r = np.sqrt(dx * dx + dy * dy)
    th = np.arctan2(dy, dx)
    ridge = smooth(1 - np.abs(np.sin(r / 7 - th)) / 0.35, 0, 1) * body * smooth(1 - r / 60, 0, 0.4)
    c.over(hexrgb("#E8A9A2"), 0.6 * ridge)
    c.over(hexrgb("#FFF4F0"), 0.7 * blob(c, 88, 108, 26, 9, -0.5, soft=5) * body)
    # finger streaks through the tail
    for k in range(3):
        y0 = 104 + 9 * k
        streak = blob(c, 196, y0, 44, 2.6, -0.33, soft=1.5) * tail
        c.over(hexrgb("#D99A92"), 0.5 * streak)
    for _ in range(46):  # sprinkles
        x, y = 118 + rng.normal(0, 46), 128 + rng.normal(0, 30)
        col = hexrgb(SPRINKLES[rng.integers(len(SPRINKLES))])
        c.over(col, 0.95 * blob(c, x, y, 4.2, 1.6, rng.uniform(0, 3.14), soft=1.0))
    for _ in range(10):  # little dabs flicked around it
        x, y = 128 + rng.normal(0, 80), 128 + rng.normal(0, 60)
        s = rng.uniform(3, 7)
        c.over(hexrgb("#F3C2BA"), 0.8 * blob(c, x, y, s, s * 0.8, soft=1.5))
    grain(c, rng, 0.05)
    c.a *= smooth(np.minimum(np.minimum(c.x, 256 - c.x), np.minimum(c.y, 256 - c.y)), 0, 6)
    return c


def syrup(rng):
    """A sticky puddle of caramel syrup: amber body, darker set edge, glossy highlights."""
    c = Canvas(384, False)
    wob = noise(384, 26, rng) * 2 - 1
    body = blob(c, 180, 196, 140, 112, 0.15, wob, soft=6)
    lobe = blob(c, 286, 150, 62, 48, 0.5, wob, soft=6)
    pool = np.maximum(body, lobe)
    tone = noise(384, 36, rng)
    c.over(hexrgb("#E0A54E") * (0.92 + 0.14 * tone[..., None]), 0.62 * pool + 0.12 * pool * tone)
    edge = pool * (1 - np.maximum(blob(c, 180, 196, 126, 98, 0.15, wob, soft=12),
                                  blob(c, 286, 150, 50, 36, 0.5, wob, soft=10)))
    c.over(hexrgb("#B87A2E"), 0.6 * edge)
    gloss = pool * smooth(noise(384, 18, rng), 0.8, 0.86) * smooth(tone, 0.4, 0.6)
    c.over(hexrgb("#FFF3D6"), 0.75 * gloss)
    c.over(hexrgb("#FFF8E8"), 0.8 * blob(c, 130, 150, 34, 10, -0.4, soft=5) * body)
    for _ in range(14):  # drops that splashed around it
        a = rng.uniform(0, 6.28)
        rr = rng.uniform(150, 180)
        x, y = 190 + rr * np.cos(a), 196 + 0.75 * rr * np.sin(a)
        s = rng.uniform(5, 13)
        c.over(hexrgb("#D9973E"), 0.8 * blob(c, x, y, s, s * 0.85, a, soft=2))
        c.over(hexrgb("#FFF3D6"), 0.8 * blob(c, x - 0.3 * s, y - 0.3 * s, 0.3 * s, 0.2 * s, soft=1))
    c.a *= smooth(np.minimum(np.minimum(c.x, 384 - c.x), np.minimum(c.y, 384 - c.y)), 0, 6)
    return c


def coffee_drips(rng):
    """Coffee that dripped and splashed: rings, drops and short runs, with a brown film."""
    c = Canvas(256, True)
    film = noise(256, 34, rng)
    c.over(hexrgb("#B07A48"), 0.3 * smooth(film, 0.35, 0.6))
    for _ in range(8):  # rings from cups set down wet
        x, y = rng.uniform(0, 256, 2)
        rad = rng.uniform(14, 24)
        dx, dy = c.offsets(x, y)
        d = np.sqrt(dx * dx + dy * dy)
        ring = smooth(1 - np.abs(d - rad) / 3.5, 0, 1) * (0.6 + 0.4 * noise(256, 6, rng))
        c.over(hexrgb("#8A5A32"), 0.65 * ring)
        c.over(hexrgb("#B07A48"), 0.3 * smooth(1 - d / rad, 0, 0.2))
    for _ in range(9):  # splashes: a drop with its satellites
        x, y = rng.uniform(0, 256, 2)
        s = rng.uniform(5, 9)
        wob = noise(256, 3, rng, 1) * 2 - 1
        c.over(hexrgb("#9A6638"), 0.7 * blob(c, x, y, s, s * 0.85, rng.uniform(0, 3), wob, soft=1.2))
        c.over(hexrgb("#7A4C2A"), 0.5 * blob(c, x + 0.25 * s, y + 0.3 * s, 0.5 * s, 0.45 * s, soft=1.2))
        c.over(hexrgb("#F3DCC2"), 0.6 * blob(c, x - 0.3 * s, y - 0.35 * s, 0.3 * s, 0.22 * s, soft=0.6))
        for _ in range(5):
            a, rr = rng.uniform(0, 6.28), rng.uniform(1.6, 3.2) * s
            d = rng.uniform(1, 2.4)
            c.over(hexrgb("#8A5A32"), 0.75 * blob(c, x + rr * np.cos(a), y + rr * np.sin(a), d, d, soft=0.8))
    specks(c, rng, 70, 0.8, 2.2, "#7A4C2A", 0.75)
    grain(c, rng, 0.08)
    return c


PICTURES = {"dirt_icing": icing, "dirt_syrup": syrup, "dirt_coffee_drips": coffee_drips}


if __name__ == "__main__":
    paint_all(PICTURES)
