#!/usr/bin/python3
"""Paints the flower shop's dirt pictures into the folder given as first argument: spilled potting
soil, fallen petals and yellow pollen dust. Extra arguments name the pictures to rebuild.

The painting helpers (canvas, periodic noise, soft blobs, specks) are the rooms' own, from
tools/art/rooms/paint_dirt.py, so every dirt picture shares one look.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def soil(rng):
    """Dark, crumbly potting soil with little clumps, bark bits and white perlite grains."""
    c = Canvas(256, True)
    body = noise(256, 26, rng)
    tone = noise(256, 7, rng, 2)
    patch = smooth(body, 0.3, 0.52)
    c.over(hexrgb("#6E4E36") * (0.85 + 0.3 * tone[..., None]), 0.9 * patch)
    for _ in range(70):  # clumps with a lit top
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(2.5, 6.5)
        c.over(hexrgb("#5E4430"), 0.9 * blob(c, x, y, r, r * 0.8, rng.uniform(0, 3), soft=1.2))
        c.over(hexrgb("#8A6A4C"), 0.6 * blob(c, x - 0.3 * r, y - 0.35 * r, 0.45 * r, 0.3 * r, soft=1.0))
    specks(c, rng, 40, 1.2, 2.2, "#F4F1EA", 0.9, 0.05)  # perlite
    for _ in range(10):  # bark chips
        x, y = rng.uniform(0, 256, 2)
        c.over(hexrgb("#A67A50"), 0.9 * blob(c, x, y, 6, 2.5, rng.uniform(0, 3.14), soft=1))
    specks(c, rng, 120, 0.6, 1.6, "#4A3A2E", 0.8)
    grain(c, rng, 0.1)
    return c


def petals(rng):
    """Fallen rose, peach and white petals, each cupped with a soft shade, over faint pollen."""
    c = Canvas(256, True)
    c.over(hexrgb("#EAC9B8"), 0.2 + 0.1 * smooth(noise(256, 30, rng), 0.3, 0.9))
    tones = ["#E8A9A2", "#F2BFB7", "#E06C6C", "#F6D8C8", "#FFFDF8", "#F3B6A0"]
    for _ in range(34):
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(0, 6.28)
        rx, ry = rng.uniform(8, 13), rng.uniform(6, 9)
        col = hexrgb(tones[rng.integers(len(tones))])
        shape = blob(c, x, y, rx, ry, ang, soft=1.2)
        c.over(col, 0.95 * shape)
        c.over(col * 0.82, 0.5 * blob(c, x + 0.3 * rx * np.cos(ang), y + 0.3 * rx * np.sin(ang), 0.6 * rx, 0.6 * ry, ang, soft=2) * shape)
        c.over(hexrgb("#FFF8F4"), 0.55 * blob(c, x - 0.3 * rx, y - 0.3 * ry, 0.35 * rx, 0.25 * ry, ang, soft=1))
    specks(c, rng, 50, 0.7, 1.5, "#E3A44A", 0.6)
    return c


def pollen(rng):
    """A dusting of yellow pollen and lily stains: soft powder with denser golden specks."""
    c = Canvas(256, True)
    body = noise(256, 34, rng)
    c.over(hexrgb("#F2D27A") * (0.95 + 0.1 * noise(256, 5, rng, 1)[..., None]), 0.28 + 0.42 * smooth(body, 0.25, 0.8))
    specks(c, rng, 380, 0.6, 1.5, "#E3A44A", 0.85, 0.15)
    specks(c, rng, 60, 1.5, 3.2, "#C98F1E", 0.55)
    grain(c, rng, 0.08)
    c.a = np.minimum(c.a, 0.85)
    return c


PICTURES = {"dirt_soil": soil, "dirt_petals": petals, "dirt_pollen": pollen}


if __name__ == "__main__":
    paint_all(PICTURES)
