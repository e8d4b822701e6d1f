#!/usr/bin/python3
"""Paints the airport's dirt pictures into the folder given as first argument: scuffs left by
suitcase wheels and shoes on a polished floor, and the grimy arcs a wiper leaves on a
windscreen. Extra arguments name the pictures to rebuild.

The painting helpers are the rooms' own, from tools/art/rooms/paint_dirt.py.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "rooms"))
from paint_dirt import Canvas, blob, grain, hexrgb, noise, paint_all, smooth, specks  # noqa: E402


def scuffs(rng):
    """Grey-brown rubber streaks and wheel tracks, soft-edged, over a faint film."""
    c = Canvas(256, True)
    c.over(hexrgb("#A89B8A"), 0.22 * smooth(noise(256, 36, rng), 0.4, 0.7))
    for _ in range(9):  # curved streaks where a shoe or a case skidded
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(-0.5, 0.5)
        ln = rng.uniform(30, 60)
        bend = rng.uniform(-0.012, 0.012)
        w = rng.uniform(3, 5)
        for t in np.linspace(-0.5, 0.5, 26):
            px = x + t * ln * np.cos(ang)
            py = y + t * ln * np.sin(ang) + bend * (t * ln) ** 2
            c.over(hexrgb("#9C8B7A"), 0.5 * blob(c, px, py, w * (1 - abs(t)) + 0.8, w * (1 - abs(t)) + 0.8, soft=1.2))
    for _ in range(3):  # paired tracks of a rolling suitcase
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(0, np.pi)
        ca, sa = np.cos(ang), np.sin(ang)
        for off in (-7, 7):
            for t in np.linspace(-60, 60, 40):
                c.over(hexrgb("#8C7B6B"), 0.35 * blob(c, x + t * ca - off * sa, y + t * sa + off * ca, 2.2, 2.2, soft=1))
    specks(c, rng, 60, 0.7, 1.8, "#6E5E50", 0.6)
    grain(c, rng, 0.1)
    return c


def wiper(rng):
    """A grimy windscreen the wipers only smeared: a dusty film, two fans of smeared streaks
    with darker grime piled along their rims, and specks of road dust."""
    c = Canvas(384, False)
    film = noise(384, 30, rng)
    c.over(hexrgb("#B4A796") * (0.92 + 0.16 * film[..., None]), 0.34 + 0.1 * smooth(film, 0.3, 0.8))
    for cx in (110, 274):
        dx, dy = c.offsets(cx, 380)
        r = np.sqrt(dx * dx + dy * dy)
        th = np.arctan2(-dy, dx)
        fan = smooth(r, 40, 60) * (1 - smooth(r, 250, 262)) * smooth(th, 0.25, 0.4) * (1 - smooth(th, 2.75, 2.9))
        streak = fan * smooth(np.sin(r / 3.4 + 3 * film), 0.55, 1)
        c.over(hexrgb("#9C8B7A"), 0.2 * streak)
        rim = fan * (smooth(r, 226, 250) + smooth(0.55, th, 0.32) + smooth(th, 2.6, 2.82))
        c.over(hexrgb("#9C8B7A"), 0.3 * np.clip(rim, 0, 1))
    specks(c, rng, 110, 0.8, 2.2, "#7E6E60", 0.6)
    grain(c, rng, 0.08)
    c.a *= smooth(np.minimum(np.minimum(c.x, 384 - c.x), np.minimum(c.y, 384 - c.y)), 0, 5)
    return c


PICTURES = {"dirt_scuffs": scuffs, "dirt_wiper": wiper}


if __name__ == "__main__":
    paint_all(PICTURES)
