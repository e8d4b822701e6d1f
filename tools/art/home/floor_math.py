"""Numpy helpers of the floor painter: the room's perspective, hashes, noise and soft edges.

The floor is a plane seen from the room's eye point: `plane_coords` maps a floor pixel to plane
coordinates measured in pixels at the bottom edge of the picture, so patterns keep their size
there and shrink gently toward the wall, as the room's own floors do.
"""
import numpy as np

W, H = 1080, 1005
HORIZON = 1700  # how far above the floor's top edge the eye level lies, in pixels


def plane_coords(x, y):
    """Plane (u, v) of picture points: u across from the centre line, v away from the wall."""
    dy = y + HORIZON
    near = H + HORIZON
    return (x - W / 2) * near / dy, near * near * (1 / HORIZON - 1 / dy)


def hash2(i, j, seed=0):
    """A repeatable value in [0, 1) for each pair of integer cells."""
    h = (np.asarray(i, np.int64) * 374761393 + np.asarray(j, np.int64) * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


def value_noise(u, v, seed=0):
    i, j = np.floor(u), np.floor(v)
    fu, fv = u - i, v - j
    fu, fv = fu * fu * (3 - 2 * fu), fv * fv * (3 - 2 * fv)
    a, b = hash2(i, j, seed), hash2(i + 1, j, seed)
    c, d = hash2(i, j + 1, seed), hash2(i + 1, j + 1, seed)
    return (a + (b - a) * fu) * (1 - fv) + (c + (d - c) * fu) * fv


def fbm(u, v, octaves=4, seed=0):
    total, amp, norm = 0.0, 1.0, 0.0
    for k in range(octaves):
        total = total + amp * value_noise(u, v, seed + k * 17)
        norm += amp
        u, v, amp = u * 2.03, v * 2.03, amp * 0.5
    return total / norm


def smooth_edge(d, width):
    """0 on an edge line (d = 0), rising to 1 at `width` away: for grout and seams."""
    return np.clip(d / width, 0, 1) ** 0.8


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return np.array([int(h[k:k + 2], 16) / 255 for k in (0, 2, 4)], np.float64)


def paint(base, weight):
    """base colour (3,) spread over a weight array: H × W × 3."""
    return weight[..., None] * base


def mix(a, b, t):
    t = np.asarray(t)[..., None] if np.ndim(t) else t
    return a + (b - a) * t
