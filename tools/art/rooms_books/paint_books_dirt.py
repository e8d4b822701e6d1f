#!/usr/bin/python3
"""Paints the bookshop's dirt picture into the folder given as first argument: an ink spill from
a knocked-over bottle. Extra arguments name the pictures to rebuild.

The painting helpers (canvas, periodic noise, soft blobs, specks) are the rooms' own, from
tools/art/rooms/paint_dirt.py, so every dirt picture shares one look.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def ink(rng):
    """A blot of blue-violet fountain-pen ink: a deep pool, a paler dried rim, flicked drops."""
    c = Canvas(320, False)
    wob = noise(320, 20, rng) * 2 - 1
    pool = np.maximum(blob(c, 150, 170, 100, 70, -0.2, wob, soft=5), blob(c, 230, 130, 44, 34, 0.3, wob, soft=4))
    tone = noise(320, 26, rng)
    c.over(hexrgb("#5E6AA8") * (0.9 + 0.15 * tone[..., None]), 0.85 * pool)
    rim = pool * (1 - blob(c, 150, 168, 86, 58, -0.2, wob, soft=12))
    c.over(hexrgb("#8C96C8"), 0.55 * rim)
    c.over(hexrgb("#4A4E7E"), 0.4 * blob(c, 160, 180, 50, 30, -0.2, wob, soft=10) * pool)
    c.over(hexrgb("#E6E8F6"), 0.55 * blob(c, 120, 142, 30, 8, -0.5, soft=5) * pool)
    for _ in range(16):  # drops flicked off the bottle
        a = rng.uniform(-1.2, 1.2)
        rr = rng.uniform(110, 150)
        x, y = 160 + rr * np.cos(a), 160 + 0.8 * rr * np.sin(a)
        s = rng.uniform(3.5, 9)
        c.over(hexrgb("#5E6AA8"), 0.85 * blob(c, x, y, s, s * 0.8, a, soft=1.5))
    specks(c, rng, 30, 0.8, 1.8, "#4A4E7E", 0.5)
    grain(c, rng, 0.05)
    c.a *= smooth(np.minimum(np.minimum(c.x, 320 - c.x), np.minimum(c.y, 320 - c.y)), 0, 8)
    return c


PICTURES = {"dirt_ink": ink}


if __name__ == "__main__":
    paint_all(PICTURES)
