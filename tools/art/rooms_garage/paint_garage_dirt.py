#!/usr/bin/python3
"""Paints the garage's dirt pictures into the folder given as first argument: road mud thrown
up by the wheels and bird droppings on the roof. Extra arguments name the pictures to rebuild.

The painting helpers (canvas, periodic noise, soft blobs, specks) are the rooms' own, from
tools/art/rooms/paint_dirt.py, so every dirt picture shares one look.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def splash(rng):
    """Road mud flung back by the wheels: a dusty film, spatter drops and slanted streaks."""
    c = Canvas(256, True)
    film = noise(256, 32, rng)
    c.over(hexrgb("#A88462") * (0.92 + 0.12 * noise(256, 6, rng, 1)[..., None]), 0.26 + 0.3 * smooth(film, 0.3, 0.8))
    for _ in range(26):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(5, 12)
        col = hexrgb("#7A5A3C") * rng.uniform(0.85, 1.1)
        wob = noise(256, 4, rng, 1) * 2 - 1
        # a splat stretched along the throw (up and back), with droplets around it
        c.over(col, 0.85 * blob(c, x, y, 1.5 * r, 0.8 * r, -0.6, wob, soft=1.5))
        c.over(hexrgb("#B39575"), 0.45 * blob(c, x - 0.4 * r, y - 0.3 * r, 0.5 * r, 0.25 * r, -0.6, soft=1.0))
        for _ in range(6):
            d, a = r * rng.uniform(1.6, 3.0), rng.uniform(0, 6.28)
            s = rng.uniform(1.2, 3.0)
            c.over(col, 0.8 * blob(c, x + d * np.cos(a), y + d * np.sin(a), s, s, soft=1))
    specks(c, rng, 160, 0.6, 1.6, "#5E4430", 0.75)
    grain(c, rng, 0.1)
    return c


def droppings(rng):
    """A few splats of bird droppings: chalky white with grey-green centres, never gross."""
    c = Canvas(256, True)
    for _ in range(7):
        x, y = rng.uniform(24, 232, 2)
        r = rng.uniform(16, 26)
        wob = noise(256, 5, rng, 1) * 2 - 1
        body = blob(c, x, y, r, r * rng.uniform(0.75, 0.95), rng.uniform(0, 3), wob, soft=2)
        c.over(hexrgb("#F4F1EA"), 0.9 * body)
        c.over(hexrgb("#C9C2B4"), 0.55 * blob(c, x + 0.2 * r, y + 0.2 * r, 0.45 * r, 0.35 * r, soft=2))
        c.over(hexrgb("#A8A38E"), 0.6 * blob(c, x + 0.1 * r, y + 0.15 * r, 0.22 * r, 0.18 * r, soft=1.5))
        for _ in range(5):  # the little splashes around a splat
            a = rng.uniform(0, 6.28)
            d = r * rng.uniform(1.2, 1.7)
            s = rng.uniform(1.5, 3.5)
            c.over(hexrgb("#EFEBE2"), 0.85 * blob(c, x + d * np.cos(a), y + d * np.sin(a), s, s, soft=1))
    c.over(hexrgb("#D8D2C6"), 0.2 * smooth(noise(256, 30, rng), 0.55, 0.9))  # a faint dusty film
    grain(c, rng, 0.05)
    return c


PICTURES = {"dirt_splash": splash, "dirt_droppings": droppings}


if __name__ == "__main__":
    paint_all(PICTURES)
