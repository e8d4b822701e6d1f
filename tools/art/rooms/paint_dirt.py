#!/usr/bin/python3
"""Paints the dirt pictures of the rooms ("dirt_*.png") into the folder given as first argument.

A layer's cells start dirty where the picture's mean alpha exceeds 0.18, so every picture keeps
the body that must be cleaned at 0.3 or more and its clean gaps at 0. Tiles ("tile_px" layers)
are painted on a torus: every distance and every noise wraps, so they repeat without seams.
Extra arguments name the pictures to rebuild (dirt_dust dirt_foam).
"""
import pathlib
import sys
import zlib

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "ui"))
from pngio import write_png  # noqa: E402


def hexrgb(h):
    return np.array([int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)])


class Canvas:
    """Straight-alpha RGBA picture built by painting shapes over each other."""

    def __init__(self, size, wrap):
        self.n = size
        self.wrap = wrap
        self.rgb = np.zeros((size, size, 3))
        self.a = np.zeros((size, size))
        yy, xx = np.mgrid[0:size, 0:size].astype(np.float64)
        self.x, self.y = xx + 0.5, yy + 0.5

    def offsets(self, cx, cy):
        dx, dy = self.x - cx, self.y - cy
        if self.wrap:
            n = self.n
            dx = (dx + n / 2) % n - n / 2
            dy = (dy + n / 2) % n - n / 2
        return dx, dy

    def over(self, color, alpha):
        """Paints colour (rgb or H x W x 3) with coverage alpha over the picture."""
        alpha = np.clip(alpha, 0, 1)
        out_a = alpha + self.a * (1 - alpha)
        color = np.broadcast_to(color, self.rgb.shape)
        num = color * alpha[..., None] + self.rgb * (self.a * (1 - alpha))[..., None]
        self.rgb = np.where(out_a[..., None] > 1e-6, num / np.maximum(out_a, 1e-6)[..., None], self.rgb)
        self.a = out_a

    def png(self, path):
        write_png(path, np.dstack([np.clip(self.rgb, 0, 1), np.clip(self.a, 0, 1)]))


def noise(n, scale, rng, octaves=3):
    """Smooth periodic noise in 0..1 whose features are about scale pixels across."""
    out = np.zeros((n, n))
    k = np.fft.fftfreq(n)[:, None] ** 2 + np.fft.fftfreq(n)[None, :] ** 2
    amp = 1.0
    for o in range(octaves):
        s = scale / (2 ** o)
        f = np.fft.fft2(rng.standard_normal((n, n))) * np.exp(-k * (s * np.pi) ** 2 / 2)
        layer = np.real(np.fft.ifft2(f))
        out += amp * layer / (layer.std() + 1e-9)
        amp *= 0.5
    out = (out - out.min()) / (out.max() - out.min() + 1e-9)
    return out


def smooth(x, e0, e1):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def blob(c, cx, cy, rx, ry, angle=0.0, wobble=None, soft=2.0):
    """Coverage of a soft ellipse, optionally with a noisy outline (wobble: H x W in -1..1)."""
    dx, dy = c.offsets(cx, cy)
    ca, sa = np.cos(angle), np.sin(angle)
    u = (dx * ca + dy * sa) / rx
    v = (-dx * sa + dy * ca) / ry
    d = np.sqrt(u * u + v * v)
    if wobble is not None:
        d = d + 0.25 * wobble
    r = min(rx, ry)
    return smooth(1 - d, 0, soft / r)


def specks(c, rng, count, rmin, rmax, color, alpha, jitter=0.15):
    for _ in range(count):
        r = rng.uniform(rmin, rmax)
        col = np.clip(hexrgb(color) * rng.uniform(1 - jitter, 1 + jitter), 0, 1)
        c.over(col, alpha * blob(c, rng.uniform(0, c.n), rng.uniform(0, c.n), r, r * rng.uniform(0.6, 1), rng.uniform(0, 3.14), soft=1.2))


def grain(c, rng, amount):
    """A little grain in colour and alpha, so dirt never looks flat."""
    g = noise(c.n, 1.5, rng, 1) - 0.5
    c.rgb = np.clip(c.rgb * (1 + amount * g[..., None]), 0, 1)
    c.a = np.clip(c.a * (1 + 0.8 * amount * g), 0, 1)


# ---------------------------------------------------------------------------------------------
# The pictures. Each takes a seeded generator and returns a Canvas.

def dust(rng):
    c = Canvas(256, True)
    body = noise(256, 40, rng)
    fine = noise(256, 6, rng, 2)
    c.over(hexrgb("#C2B6A5") * (0.94 + 0.12 * fine[..., None]), 0.3 + 0.34 * smooth(body, 0.2, 0.8) + 0.08 * (fine - 0.5))
    specks(c, rng, 110, 0.8, 2.0, "#9C8F7E", 0.7)
    specks(c, rng, 24, 1.5, 3.5, "#D8CEBF", 0.6)
    # a few fluffy fibres
    for _ in range(6):
        x0, y0 = rng.uniform(0, 256, 2)
        ang = rng.uniform(0, 3.14)
        for t in np.linspace(0, 1, 14):
            x = x0 + 26 * t * np.cos(ang) + 4 * np.sin(t * 6)
            y = y0 + 26 * t * np.sin(ang)
            c.over(hexrgb("#A89B8A"), 0.5 * blob(c, x, y, 1.3, 1.3, soft=1.0))
    grain(c, rng, 0.12)
    return c


def crumbs(rng):
    c = Canvas(256, True)
    haze = noise(256, 30, rng)
    c.over(hexrgb("#D9B27A"), 0.2 + 0.2 * smooth(haze, 0.3, 0.9))
    tones = ["#C98F4E", "#DDA864", "#B5763E", "#E9C48A", "#A8693A"]
    for _ in range(70):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(2.5, 7.5)
        wob = noise(256, 3, rng, 1) * 2 - 1 if r > 5 else None
        ang = rng.uniform(0, 3.14)
        col = hexrgb(tones[rng.integers(len(tones))])
        # a crumb: its body, a shaded lower right, a light upper left
        c.over(col, 0.95 * blob(c, x, y, r, r * rng.uniform(0.6, 0.95), ang, wob, soft=1.2))
        c.over(col * 0.72, 0.6 * blob(c, x + r * 0.25, y + r * 0.3, r * 0.6, r * 0.5, ang, soft=1.5))
        c.over(hexrgb("#FFF1D6"), 0.55 * blob(c, x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.25, ang, soft=1.0))
    specks(c, rng, 160, 0.7, 1.6, "#B5763E", 0.8)
    grain(c, rng, 0.08)
    return c


def foam(rng):
    c = Canvas(256, True)
    body = noise(256, 26, rng)
    c.over(hexrgb("#F4F8FA"), 0.62 + 0.3 * smooth(body, 0.25, 0.75))
    for _ in range(150):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(3, 11)
        dx, dy = c.offsets(x, y)
        d = np.sqrt(dx * dx + dy * dy) / r
        rim = smooth(1 - abs(d - 0.9) / 0.18, 0, 1)
        c.over(hexrgb("#C8DDE8"), 0.55 * rim)
        c.over(hexrgb("#FFFFFF"), 0.9 * blob(c, x - 0.35 * r, y - 0.4 * r, 0.22 * r + 0.6, 0.16 * r + 0.5, 0.6, soft=0.8))
    grain(c, rng, 0.04)
    return c


def coffee(rng):
    """A dried coffee spill with the ring a mug left in it."""
    c = Canvas(384, False)
    n = 384
    wob = noise(n, 22, rng) * 2 - 1
    body = blob(c, 192, 200, 150, 132, 0.3, wob, soft=6)
    tone = noise(n, 30, rng)
    c.over(hexrgb("#B07A48") * (0.9 + 0.2 * tone[..., None]), 0.42 * body + 0.12 * body * tone)
    # dried edge: darker where the spill stopped
    edge = body * (1 - blob(c, 192, 200, 138, 120, 0.3, wob, soft=14))
    c.over(hexrgb("#8A5A32"), 0.55 * edge)
    # the ring of the mug's foot
    dx, dy = c.offsets(168, 178)
    d = np.sqrt(dx * dx + dy * dy)
    ring = smooth(1 - np.abs(d - 78) / 9, 0, 1) * (0.7 + 0.3 * noise(n, 8, rng))
    c.over(hexrgb("#6E4426"), 0.75 * ring)
    # splashes and drips around it
    for _ in range(9):
        a = rng.uniform(0, 6.28)
        rr = rng.uniform(150, 175)
        x, y = 192 + rr * np.cos(a), 200 + rr * 0.86 * np.sin(a)
        s = rng.uniform(5, 12)
        c.over(hexrgb("#8A5A32"), 0.7 * blob(c, x, y, s, s * 0.8, a, soft=2))
    grain(c, rng, 0.08)
    return c


def grease(rng):
    c = Canvas(256, True)
    film = noise(256, 34, rng)
    c.over(hexrgb("#D8B25A"), 0.28 + 0.16 * smooth(film, 0.3, 0.8))
    for _ in range(42):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(3, 13)
        col = hexrgb("#C9A24A") * rng.uniform(0.85, 1.05)
        c.over(col, 0.5 * blob(c, x, y, r, r * rng.uniform(0.75, 1), rng.uniform(0, 3), soft=2))
        c.over(col * 0.7, 0.35 * blob(c, x + 0.3 * r, y + 0.3 * r, 0.55 * r, 0.45 * r, soft=2))
        c.over(hexrgb("#FFF6D8"), 0.6 * blob(c, x - 0.35 * r, y - 0.35 * r, 0.22 * r + 0.5, 0.15 * r + 0.5, 0.7, soft=0.8))
    specks(c, rng, 60, 0.6, 1.4, "#8A6A2E", 0.6)
    c.a = np.minimum(c.a, 0.6)
    return c


def fingerprints(rng):
    c = Canvas(256, True)
    c.over(hexrgb("#D6D0C6"), 0.1 + 0.1 * noise(256, 40, rng))
    for _ in range(11):
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(-0.6, 0.6)
        rx, ry = rng.uniform(13, 17), rng.uniform(18, 23)
        dx, dy = c.offsets(x, y)
        ca, sa = np.cos(ang), np.sin(ang)
        u = (dx * ca + dy * sa) / rx
        v = (-dx * sa + dy * ca) / ry
        d = np.sqrt(u * u + v * v)
        ridges = 0.55 + 0.45 * np.cos(d * 26 + 2.5 * np.arctan2(v, u) * 0.15)
        shape = smooth(1 - d, 0, 0.25)
        c.over(hexrgb("#C4BCB0"), shape * (0.42 + 0.36 * ridges))
        c.over(hexrgb("#FFFFFF"), 0.25 * shape * blob(c, x - 4, y - 6, 6, 4, ang, soft=3))
    grain(c, rng, 0.1)
    return c


def mud(rng):
    c = Canvas(256, True)
    body = noise(256, 28, rng)
    tone = noise(256, 9, rng, 2)
    patch = smooth(body, 0.28, 0.5)
    c.over(hexrgb("#7A5A3C") * (0.85 + 0.3 * tone[..., None]), 0.88 * patch)
    # dried, lighter crust along the edges of the patches
    crust = patch * (1 - smooth(body, 0.45, 0.62))
    c.over(hexrgb("#A88462"), 0.55 * crust)
    specks(c, rng, 90, 0.8, 2.6, "#5E4430", 0.8)
    specks(c, rng, 40, 1.0, 2.4, "#B39575", 0.7)
    grain(c, rng, 0.12)
    return c


def footprints(rng):
    """Muddy shoe prints walking in from the lower left, as a picture layer."""
    c = Canvas(512, False)
    steps = [(90, 450, -0.5), (150, 372, -0.45), (232, 318, -0.4), (300, 238, -0.35), (385, 188, -0.3), (440, 100, -0.25)]
    wob = noise(512, 6, rng) * 2 - 1
    for i, (x, y, ang) in enumerate(steps):
        side = 1 if i % 2 else -1
        x += side * 14
        ca, sa = np.cos(ang), np.sin(ang)
        # sole and heel along the walking direction (up-right)
        sole = blob(c, x + 20 * sa, y - 20 * ca, 24, 34, ang, wob, soft=3)
        heel = blob(c, x - 26 * sa, y + 26 * ca, 19, 20, ang, wob, soft=3)
        print_ = np.maximum(sole, heel)
        tread = 0.75 + 0.25 * np.sign(np.sin((c.x * ca + c.y * sa) / 3.2))
        c.over(hexrgb("#7A5A3C"), 0.85 * print_ * tread)
        c.over(hexrgb("#A88462"), 0.5 * print_ * (1 - blob(c, x, y, 34, 60, ang, soft=14)))
    for _ in range(60):
        i = rng.integers(len(steps))
        x, y, _ = steps[i]
        s = rng.uniform(1.2, 3.5)
        c.over(hexrgb("#6E5038"), 0.8 * blob(c, x + rng.normal(0, 40), y + rng.normal(0, 40), s, s, soft=1))
    grain(c, rng, 0.1)
    return c


def water(rng):
    """Standing water: clear pools with a darker rim, glints and stray droplets."""
    c = Canvas(256, True)
    body = noise(256, 56, rng, 2)
    pool = smooth(body, 0.38, 0.46)
    c.over(hexrgb("#BFE0F2"), 0.3 * pool)
    rim = pool * (1 - smooth(body, 0.44, 0.52))
    c.over(hexrgb("#7FB5D9"), 0.45 * rim)
    gl = pool * smooth(noise(256, 14, rng), 0.74, 0.8) * smooth(body, 0.5, 0.6)
    c.over(hexrgb("#FFFFFF"), 0.85 * gl)
    for _ in range(40):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(2, 5)
        c.over(hexrgb("#A9D4EE"), 0.45 * blob(c, x, y, r, r, soft=1))
        c.over(hexrgb("#7FB5D9"), 0.4 * blob(c, x + 0.3 * r, y + 0.3 * r, 0.5 * r, 0.5 * r, soft=1))
        c.over(hexrgb("#FFFFFF"), 0.9 * blob(c, x - 0.3 * r, y - 0.3 * r, 0.35 * r, 0.35 * r, soft=0.6))
    c.a = np.minimum(c.a, 0.5)
    return c


def drops(rng):
    """Water drops and the streaks they leave running down a pane of glass."""
    c = Canvas(256, True)
    c.over(hexrgb("#D8ECF6"), 0.22 + 0.08 * noise(256, 40, rng))
    for _ in range(14):  # streaks: a drop that slid down
        x, y = rng.uniform(0, 256, 2)
        ln = rng.uniform(30, 80)
        for t in np.linspace(0, 1, 16):
            w = 2.2 + 1.5 * t
            c.over(hexrgb("#A9D4EE"), 0.35 * blob(c, x + 2 * np.sin(t * 5), y + ln * t, w, w, soft=1))
        c.over(hexrgb("#7FB5D9"), 0.6 * blob(c, x, y + ln, 5, 6, soft=1.2))
        c.over(hexrgb("#FFFFFF"), 0.9 * blob(c, x - 1.5, y + ln - 2, 1.6, 2, soft=0.6))
    for _ in range(70):  # round drops
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(1.5, 4.5)
        c.over(hexrgb("#A9D4EE"), 0.55 * blob(c, x, y, r, r, soft=1))
        c.over(hexrgb("#7FB5D9"), 0.5 * blob(c, x + 0.35 * r, y + 0.35 * r, 0.5 * r, 0.5 * r, soft=1))
        c.over(hexrgb("#FFFFFF"), 0.95 * blob(c, x - 0.3 * r, y - 0.35 * r, 0.3 * r + 0.3, 0.3 * r + 0.3, soft=0.6))
    c.a = np.minimum(c.a, 0.6)
    return c


def sand(rng):
    c = Canvas(256, True)
    body = noise(256, 30, rng)
    c.over(hexrgb("#D9BF8C") * (0.95 + 0.1 * noise(256, 4, rng, 1)[..., None]), 0.3 + 0.5 * smooth(body, 0.2, 0.75))
    specks(c, rng, 500, 0.5, 1.3, "#B89A66", 0.85, 0.2)
    specks(c, rng, 250, 0.5, 1.1, "#F1E2C0", 0.8, 0.1)
    # two tiny shell fragments
    for _ in range(2):
        x, y = rng.uniform(30, 226, 2)
        c.over(hexrgb("#F3D6CF"), 0.9 * blob(c, x, y, 5, 3.5, rng.uniform(0, 3), soft=1))
    grain(c, rng, 0.1)
    return c


def flour(rng):
    c = Canvas(256, True)
    body = noise(256, 36, rng)
    c.over(hexrgb("#F4EEE2"), 0.3 + 0.55 * smooth(body, 0.25, 0.8))
    c.over(hexrgb("#E4D8C2"), 0.25 * smooth(noise(256, 8, rng), 0.6, 0.9))
    specks(c, rng, 220, 0.6, 1.6, "#FFFFFF", 0.8)
    specks(c, rng, 40, 1.5, 3.0, "#E8DCC6", 0.6)
    grain(c, rng, 0.05)
    return c


def leaves(rng):
    c = Canvas(256, True)
    c.over(hexrgb("#B08A5A"), 0.18 + 0.12 * noise(256, 30, rng))  # fine leaf litter
    tones = ["#E3A44A", "#D07A5A", "#C98F1E", "#A67A50", "#9DBF6A"]
    for _ in range(16):
        x, y = rng.uniform(0, 256, 2)
        ang = rng.uniform(0, 6.28)
        ln, wd = rng.uniform(16, 26), rng.uniform(8, 12)
        col = hexrgb(tones[rng.integers(len(tones))])
        dx, dy = c.offsets(x, y)
        ca, sa = np.cos(ang), np.sin(ang)
        u = (dx * ca + dy * sa) / ln
        v = (-dx * sa + dy * ca) / wd
        # a leaf: pointed at both ends
        shape = smooth((1 - u * u) - np.abs(v) * 1.1, 0, 0.12) * (np.abs(u) < 1)
        c.over(col, 0.95 * shape)
        c.over(col * 0.75, 0.5 * shape * smooth(v, 0, 0.8))
        vein = shape * smooth(1 - np.abs(v) / 0.08, 0, 1)
        c.over(col * 0.6, 0.7 * vein)
        # the stalk
        stalk = smooth(1 - np.abs(v) / 0.12, 0, 1) * (u < -0.95) * (u > -1.35)
        c.over(hexrgb("#7A5A3C"), 0.8 * stalk)
    specks(c, rng, 80, 0.8, 2.0, "#8A6A42", 0.7)
    return c


def germs(rng):
    """Friendly round germs with tiny faces, for the UV lamp to find."""
    c = Canvas(256, True)
    c.over(hexrgb("#9FD66B"), 0.28 * smooth(noise(256, 24, rng), 0.2, 0.8) + 0.06)
    for _ in range(22):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(7, 13)
        wob = noise(256, 2.5, rng, 1) * 2 - 1
        col = hexrgb("#9FD66B") * rng.uniform(0.85, 1.05)
        c.over(col, 0.92 * blob(c, x, y, r, r, 0, wob * 0.6, soft=1.5))
        c.over(col * 0.78, 0.5 * blob(c, x + 0.3 * r, y + 0.3 * r, 0.6 * r, 0.6 * r, soft=2))
        c.over(hexrgb("#E8F7D6"), 0.6 * blob(c, x - 0.35 * r, y - 0.4 * r, 0.25 * r, 0.18 * r, 0.6, soft=0.8))
        for ex in (-0.3, 0.3):  # eyes
            c.over(hexrgb("#4A5A2E"), 0.9 * blob(c, x + ex * r, y - 0.05 * r, 0.12 * r + 0.4, 0.16 * r + 0.4, soft=0.6))
    return c


def cobweb(rng):
    c = Canvas(384, False)
    cx, cy = 92, 80  # the web hangs from near the upper left corner of its picture
    dx, dy = c.offsets(cx, cy)
    r = np.sqrt(dx * dx + dy * dy)
    th = np.arctan2(dy, dx)
    border = smooth(np.minimum(np.minimum(c.x, 384 - c.x), np.minimum(c.y, 384 - c.y)), 4, 70)
    reach = blob(c, cx, cy, 250, 230, 0.6, soft=120) * border
    c.over(hexrgb("#C8C0B4"), 0.3 * reach * (0.7 + 0.3 * noise(384, 30, rng)))  # dusty haze
    spokes = np.linspace(-0.4, 2.0, 11) + rng.normal(0, 0.05, 11)
    for s in spokes:
        diff = np.angle(np.exp(1j * (th - s)))
        line = smooth(1 - np.abs(diff) * r / 1.4, 0, 1)
        c.over(hexrgb("#EEE8DE"), 0.7 * line * reach)
    for k in range(1, 11):
        rr = 26 * k + 6 * np.sin(th * 11)  # sagging threads between the spokes
        line = smooth(1 - np.abs(r - rr) / 1.3, 0, 1)
        c.over(hexrgb("#EEE8DE"), 0.6 * line * reach * (th > -0.5) * (th < 2.1))
    specks(c, rng, 50, 1, 2.5, "#A89B8A", 0.7)
    return c


def cobweb_right(rng):
    """The same web hanging from the upper right corner."""
    c = cobweb(rng)
    c.rgb, c.a = c.rgb[:, ::-1], c.a[:, ::-1]
    return c


def soap(rng):
    c = Canvas(256, True)
    body = noise(256, 30, rng)
    c.over(hexrgb("#E2DDD0"), 0.32 + 0.34 * smooth(body, 0.3, 0.8))
    # streaks running down
    streak = np.tile(noise(256, 5, rng, 1)[0:1, :], (256, 1))
    c.over(hexrgb("#CFC7B6"), 0.35 * smooth(streak, 0.5, 0.8))
    specks(c, rng, 90, 1, 3, "#F6F4EE", 0.7)
    grain(c, rng, 0.06)
    return c


def scum(rng):
    """Soap scum on a tub: a yellowish film with drips running down from it."""
    c = Canvas(256, True)
    film = noise(256, 30, rng)
    c.over(hexrgb("#C9B48E"), 0.22 + 0.2 * smooth(film, 0.3, 0.8))
    for _ in range(26):  # drips
        x, y = rng.uniform(0, 256, 2)
        ln = rng.uniform(20, 70)
        for t in np.linspace(0, 1, 14):
            w = 3.2 - 1.6 * t
            c.over(hexrgb("#B8A07A"), 0.35 * blob(c, x + 1.5 * np.sin(t * 4), y + ln * t, w, w, soft=1.2))
    specks(c, rng, 80, 0.8, 2.2, "#A88C66", 0.6)
    specks(c, rng, 40, 1.5, 3.5, "#F6F0E0", 0.6)
    grain(c, rng, 0.08)
    return c


def spots(rng):
    """Dried water and toothpaste spots on a mirror."""
    c = Canvas(256, True)
    c.over(hexrgb("#D5DEE2"), 0.22 + 0.1 * noise(256, 30, rng))
    for _ in range(60):
        x, y = rng.uniform(0, 256, 2)
        r = rng.uniform(2, 7)
        dx, dy = c.offsets(x, y)
        d = np.sqrt(dx * dx + dy * dy) / r
        c.over(hexrgb("#F2F4F2"), 0.4 * smooth(1 - d, 0, 0.3))
        c.over(hexrgb("#AEBBC2"), 0.8 * smooth(1 - np.abs(d - 0.9) / 0.2, 0, 1))
    for _ in range(5):  # minty toothpaste flecks
        x, y = rng.uniform(0, 256, 2)
        c.over(hexrgb("#BFE6E0"), 0.85 * blob(c, x, y, rng.uniform(3, 6), rng.uniform(2, 4), rng.uniform(0, 3), soft=1))
    return c


def juice(rng):
    """A sticky ring of berry juice, left under a pot."""
    c = Canvas(256, False)
    wob = noise(256, 18, rng) * 2 - 1
    body = blob(c, 128, 132, 100, 90, 0.2, wob, soft=5)
    c.over(hexrgb("#D0605A"), 0.4 * body)
    dx, dy = c.offsets(128, 128)
    d = np.sqrt(dx * dx + dy * dy)
    c.over(hexrgb("#A8403E"), 0.7 * smooth(1 - np.abs(d - 70) / 8, 0, 1))
    c.over(hexrgb("#FFE8E0"), 0.5 * blob(c, 92, 92, 16, 7, -0.7, soft=3))
    specks(c, rng, 20, 2, 5, "#C05050", 0.7)
    c.a *= (np.sqrt((c.x - 128) ** 2 + (c.y - 128) ** 2) < 126)
    return c


def grime(rng):
    c = Canvas(256, True)
    body = noise(256, 32, rng)
    c.over(hexrgb("#9C8B7A") * (0.9 + 0.2 * noise(256, 6, rng, 2)[..., None]), 0.26 + 0.34 * smooth(body, 0.25, 0.8))
    specks(c, rng, 140, 0.6, 2.0, "#6E5E50", 0.7)
    grain(c, rng, 0.15)
    return c


def burnt(rng):
    """Burnt-on rings around a gas burner."""
    c = Canvas(256, False)
    wob = noise(256, 14, rng) * 2 - 1
    dx, dy = c.offsets(128, 128)
    d = np.sqrt(dx * dx + dy * dy)
    ring = smooth(1 - np.abs(d - 84 - 8 * wob) / 26, 0, 0.6)
    c.over(hexrgb("#6E5038"), 0.8 * ring * (0.75 + 0.25 * noise(256, 6, rng)))
    c.over(hexrgb("#4A3A2E"), 0.6 * ring * smooth(noise(256, 10, rng), 0.55, 0.8))
    specks(c, rng, 40, 1, 3, "#4A3A2E", 0.8)
    c.a *= (d < 124)
    return c


PICTURES = {
    "dirt_dust": dust, "dirt_crumbs": crumbs, "dirt_foam": foam, "dirt_coffee": coffee,
    "dirt_grease": grease, "dirt_fingerprints": fingerprints, "dirt_mud": mud,
    "dirt_footprints": footprints, "dirt_water": water, "dirt_drops": drops, "dirt_sand": sand, "dirt_flour": flour,
    "dirt_leaves": leaves, "dirt_germs": germs, "dirt_cobweb": cobweb, "dirt_cobweb_r": cobweb_right, "dirt_soap": soap, "dirt_scum": scum,
    "dirt_spots": spots, "dirt_juice": juice, "dirt_grime": grime, "dirt_burnt": burnt,
}


def paint_all(pictures):
    """Paints the named pictures of a table {name: painter} into the folder given as the first
    argument (only those named after it, when any); each painter gets a generator seeded by its
    picture's name, so a rebuild gives the same bytes."""
    out = pathlib.Path(sys.argv[1])
    only = set(sys.argv[2:])
    for name, paint in pictures.items():
        if only and name not in only:
            continue
        paint(np.random.default_rng(zlib.crc32(name.encode()))).png(out / (name + ".png"))


if __name__ == "__main__":
    paint_all(PICTURES)
