#!/usr/bin/python3
"""Paints the restaurant's dirt pictures into the folder given as first argument: splashes of
chilli sauce, spilled rice and the soot of the wok burners. Extra arguments name the pictures
to rebuild.

The painting helpers (canvas, periodic noise, soft blobs, specks) are the rooms' own, from
tools/art/rooms/paint_dirt.py, so every dirt picture shares one look.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def sauce(rng):
    """Drips and a smear of chilli sauce: glossy red-orange, darker where it has set."""
    c = Canvas(320, False)
    wob = noise(320, 18, rng) * 2 - 1
    body = np.maximum(blob(c, 150, 170, 92, 62, 0.35, wob, soft=5), blob(c, 220, 120, 40, 30, 0.2, wob, soft=4))
    # the smear a spoon dragged out of it
    body = np.maximum(body, 0.85 * blob(c, 92, 214, 64, 18, 0.55, wob, soft=5))
    tone = noise(320, 24, rng)
    c.over(hexrgb("#D8663E") * (0.92 + 0.12 * tone[..., None]), 0.82 * body)
    rim = body * (1 - blob(c, 150, 168, 80, 52, 0.35, wob, soft=12))
    c.over(hexrgb("#A8452A"), 0.45 * rim)
    # chilli seeds and flakes
    for _ in range(40):
        x, y = 150 + rng.normal(0, 46), 166 + rng.normal(0, 30)
        c.over(hexrgb("#F2C14E"), 0.9 * blob(c, x, y, 2.6, 1.8, rng.uniform(0, 3.14), soft=0.8) * body)
    for _ in range(26):
        x, y = 150 + rng.normal(0, 50), 166 + rng.normal(0, 34)
        c.over(hexrgb("#9A3A24"), 0.8 * blob(c, x, y, 3.4, 1.6, rng.uniform(0, 3.14), soft=0.8) * body)
    c.over(hexrgb("#FFE6D6"), 0.6 * blob(c, 120, 140, 30, 9, -0.4, soft=5) * body)
    for _ in range(12):  # drops flicked around it
        a = rng.uniform(0, 6.28)
        rr = rng.uniform(100, 140)
        x, y = 160 + rr * np.cos(a), 160 + 0.8 * rr * np.sin(a)
        s = rng.uniform(4, 9)
        c.over(hexrgb("#D0603A"), 0.85 * blob(c, x, y, s, s * 0.85, a, soft=1.5))
        c.over(hexrgb("#FFE6D6"), 0.6 * blob(c, x - 0.3 * s, y - 0.3 * s, 0.3 * s, 0.2 * s, soft=0.8))
    grain(c, rng, 0.05)
    c.a *= smooth(np.minimum(np.minimum(c.x, 320 - c.x), np.minimum(c.y, 320 - c.y)), 0, 8)
    return c


def rice(rng):
    """Spilled cooked rice grains, a few noodles' worth of crumbs and a faint starchy haze."""
    c = Canvas(256, True)
    c.over(hexrgb("#DCCFB6"), 0.21 + 0.12 * smooth(noise(256, 30, rng), 0.3, 0.9))
    for _ in range(80):
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(0, 3.14)
        ln = rng.uniform(7, 10)
        # the grain's shadow, its body and its light upper side
        c.over(hexrgb("#9C8F7E"), 0.55 * blob(c, x + 1.6, y + 2.2, ln, ln * 0.45, ang, soft=1.5))
        c.over(hexrgb("#FBF6EC") * rng.uniform(0.95, 1.0), 0.97 * blob(c, x, y, ln, ln * 0.42, ang, soft=1.0))
        c.over(hexrgb("#E4D8C2"), 0.6 * blob(c, x + 0.8, y + 1.0, ln * 0.7, ln * 0.22, ang, soft=1.0))
        c.over(hexrgb("#FFFFFF"), 0.8 * blob(c, x - 1.0, y - 1.0, ln * 0.45, ln * 0.14, ang, soft=0.8))
    specks(c, rng, 60, 0.8, 1.8, "#C9B99E", 0.7)
    return c


def soot(rng):
    """Sooty, greasy smoke stains of a wok range: warm grey clouds with darker flecks."""
    c = Canvas(256, True)
    body = noise(256, 36, rng)
    fine = noise(256, 8, rng, 2)
    c.over(hexrgb("#7E7166") * (0.9 + 0.2 * fine[..., None]), 0.32 + 0.46 * smooth(body, 0.25, 0.8))
    c.over(hexrgb("#5E5248"), 0.35 * smooth(body, 0.6, 0.9) * fine)
    specks(c, rng, 140, 0.6, 1.8, "#4A3A2E", 0.75)
    specks(c, rng, 30, 2.0, 4.0, "#9A8A78", 0.5)
    grain(c, rng, 0.12)
    return c


PICTURES = {"dirt_sauce": sauce, "dirt_rice": rice, "dirt_soot": soot}


if __name__ == "__main__":
    paint_all(PICTURES)
