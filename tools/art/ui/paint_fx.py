#!/usr/bin/python3
"""Paints the effect pictures: fx_soft, fx_sparkle, fx_bubble and the wet marks fx_wet_0..2.

Usage: paint_fx.py OUT_DIR [name ...]  (names limit which pictures are painted)
The game tints the glow, sparkle and bubble, so they are white with their form in alpha; the wet
marks are drawn in their own colours. Every picture is seeded, so a rebuild gives the same bytes.
"""
import pathlib
import sys

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from pngio import write_png  # noqa: E402

SS = 4  # supersampling per axis, for smooth edges


def _grid(size):
    """Pixel-centre coordinates in -1..1 at SS× resolution."""
    n = size * SS
    t = (np.arange(n) + 0.5) / n * 2 - 1
    return np.meshgrid(t, t)


def _down(a):
    """Averages SS × SS blocks back to the output size (works on H × W or H × W × C)."""
    h, w = a.shape[0] // SS, a.shape[1] // SS
    return a.reshape(h, SS, w, SS, *a.shape[2:]).mean(axis=(1, 3))


def _smooth(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def _white(alpha):
    """A white picture with premultiplied-safe straight alpha."""
    return np.dstack([np.ones_like(alpha)] * 3 + [alpha])


def soft(size=64):
    # A round glow that reaches exactly 0 at the picture's edge, so scaled-up particles never
    # show a square.
    x, y = _grid(size)
    r = np.hypot(x, y)
    a = np.exp(-3.2 * r * r) * (1 - _smooth(0.55, 1.0, r))
    return _white(_down(a))


def sparkle(size=64):
    # A four-pointed twinkle with curved sides (the same shape as the glints in the icons),
    # a bright core and a faint halo.
    x, y = _grid(size)
    ax, ay = np.abs(x) / 0.96, np.abs(y) / 0.96
    f = ax ** 0.55 + ay ** 0.55
    star = np.clip((1 - f) / 0.06, 0, 1)
    r = np.hypot(x, y)
    halo = 0.45 * np.exp(-9 * r * r)
    core = np.exp(-60 * r * r)
    a = np.clip(np.maximum(star, halo) + core, 0, 1) * (1 - _smooth(0.9, 1.0, r))
    return _white(_down(a))


def bubble(size=64):
    # A soap bubble: a thin bright rim, an almost clear inside with a faint sheen of colour,
    # and a curved glint on the upper left where the light comes from.
    x, y = _grid(size)
    r = np.hypot(x, y)
    R = 0.9
    rim = np.exp(-((r - R) / 0.05) ** 2)
    inner = 0.14 + 0.22 * _smooth(0.4, R, r)
    body = np.where(r < R, inner, 0)
    ang = np.arctan2(y, x)
    glint_band = np.exp(-((r - 0.66) / 0.07) ** 2)
    glint_arc = _smooth(0.5, 0.9, np.cos(ang - (-2.35)))  # centred on the upper left
    glint = glint_band * glint_arc
    dot = np.exp(-(((x - 0.38) ** 2 + (y - 0.42) ** 2) / 0.006))
    a = np.clip(np.maximum(rim * 0.95, body) + glint * 0.9 + dot * 0.7, 0, 1)
    a *= 1 - _smooth(R + 0.04, R + 0.1, r)
    # iridescence: pink toward the upper right, sky toward the lower left, only in the film
    film = _smooth(0.3, R, r) * (r < R + 0.05)
    pink = _smooth(-0.2, 0.8, x - y) * film
    sky = _smooth(-0.2, 0.8, y - x) * film
    rgb = np.dstack([1 - 0.10 * sky, 1 - 0.12 * pink - 0.05 * sky, 1 - 0.10 * pink])
    lit = np.clip(glint + dot + rim * 0.5, 0, 1)[..., None]
    rgb = rgb * (1 - lit) + lit
    edge_tone = _smooth(R - 0.02, R + 0.05, r)[..., None]
    rgb = rgb * (1 - edge_tone) + np.array([0.78, 0.87, 0.94]) * edge_tone
    return np.dstack([_down(rgb), _down(a)])


def _blob_radius(ang, rng, base, wobble):
    """A closed, random outline: base radius plus a few low harmonics."""
    r = np.full_like(ang, base)
    for k in range(2, 7):
        r += wobble / k * rng.uniform(0.4, 1.0) * np.sin(k * ang + rng.uniform(0, 2 * np.pi))
    return r


WET_TONE = (0.12, 0.15, 0.2)  # the film's colour: at its low opacity it darkens what lies under it
WET_STYLES = (
    # film radius, its opacity, number of beads, bead size range
    (0.56, 0.13, 14, (0.016, 0.04)),
    (0.66, 0.14, 8, (0.02, 0.05)),
    (0.6, 0.13, 11, (0.018, 0.045)),
)


def _over(rgb, a, alpha, col):
    """Lays colour col at opacity alpha over the straight-alpha picture (rgb, a), in place."""
    out = alpha + a * (1 - alpha)
    rgb[:] = (np.asarray(col) * alpha[..., None] + rgb * (a * (1 - alpha))[..., None]) / np.maximum(out, 1e-6)[..., None]
    a[:] = out


def _bead(rgb, a, x, y, bx, by, br):
    """Adds one water bead in place: a clear dome, a little darker on its lower right, with a
    bright glint on its upper left. Works on the window around the bead only."""
    n = x.shape[0]
    step = 2 / n
    i0, i1 = [int(np.clip((c + 1) / step, 0, n)) for c in (by - br - step, by + br + step)]
    j0, j1 = [int(np.clip((c + 1) / step, 0, n)) for c in (bx - br - step, bx + br + step)]
    u, v = (x[i0:i1, j0:j1] - bx) / br, (y[i0:i1, j0:j1] - by) / br
    q = np.hypot(u, v)
    inside = _smooth(1.0, 0.86, q)
    dark = inside * _smooth(0.55, 1.0, q) * np.clip(0.3 + 0.7 * (u + v) / 1.41, 0, 1)
    glint = _smooth(0.36, 0.14, np.hypot(u + 0.36, v + 0.36))
    wa, wr = a[i0:i1, j0:j1], rgb[i0:i1, j0:j1]
    for alpha, col in ((inside * 0.08, WET_TONE), (dark * 0.28, WET_TONE), (glint * 0.85, (1, 1, 1))):
        _over(wr, wa, alpha, col)


def wet(seed, size=256):
    # A sprayed spot: a thin film of water that darkens the surface a little, fading out softly
    # so that films laid over one another leave no rings; a soft sheen on its upper left, where
    # the light comes from, and a few clear beads with bright glints, all inside the film.
    film_r, film_a, count, (smin, smax) = WET_STYLES[seed]
    rng = np.random.default_rng(1000 + seed)
    x, y = _grid(size)
    r = np.hypot(x, y)
    ang = np.arctan2(y, x)
    edge = _blob_radius(ang, rng, film_r, 0.1)
    d = edge - r
    inside = _smooth(-0.08, 0.14, d)
    a = inside * film_a
    rgb = np.zeros(x.shape + (3,))
    rgb[:] = WET_TONE
    lit = np.clip(-(x + y) / 1.41 / film_r, 0, 1)  # 1 toward the upper left of the film
    sheen = inside * _smooth(0.15, 0.9, lit) * _smooth(0.0, 0.25, d) * 0.16
    _over(rgb, a, sheen, (1, 1, 1))
    for _ in range(count):
        t = rng.uniform(0, 2 * np.pi)
        rr = np.sqrt(rng.uniform(0, 1)) * 0.75
        br = rng.uniform(smin, smax)
        bx, by = rr * film_r * np.cos(t), rr * film_r * np.sin(t)
        _bead(rgb, a, x, y, bx, by, br)
    return np.dstack([_down(rgb), _down(a)])


PICTURES = {
    "fx_soft": soft,
    "fx_sparkle": sparkle,
    "fx_bubble": bubble,
    "fx_wet_0": lambda: wet(0),
    "fx_wet_1": lambda: wet(1),
    "fx_wet_2": lambda: wet(2),
}


def main(out, only):
    for name, paint in PICTURES.items():
        if only and name not in only:
            continue
        write_png(pathlib.Path(out) / f"{name}.png", paint())


if __name__ == "__main__":
    main(sys.argv[1], set(sys.argv[2:]))
