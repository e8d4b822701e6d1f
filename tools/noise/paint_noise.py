"""Paints the shared noise picture "noise": 256 × 256 grey, tileable, values spread evenly.

Dirt layers read it on the processor (their ragged edges and clean patches) and the dirt shader
samples the same picture, so both agree. The noise is shaped in the frequency domain, which makes
it wrap seamlessly, then ranked so every grey level is equally common: a layer's "coverage" then
reads as the share of its area that keeps dirt.

Usage: /usr/bin/python3 tools/noise/paint_noise.py [output folder] (default content/assets/img)
"""
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art", "ui"))
from pngio import write_png  # noqa: E402

SIZE = 256
SEED = 20250613
LOWEST_CYCLES = 2.0  # longest feature: half the picture
HIGHEST_CYCLES = 32.0  # shortest feature: 8 pixels
FALLOFF = 1.9  # amplitude ~ 1 / f^FALLOFF: blobs with a little grain on top


def paint(size=SIZE, seed=SEED):
    rng = np.random.default_rng(seed)
    white = rng.standard_normal((size, size))
    f = np.fft.fftfreq(size) * size
    radius = np.hypot(f[:, None], f[None, :])
    band = (radius >= LOWEST_CYCLES) & (radius <= HIGHEST_CYCLES)
    gain = np.where(band, np.maximum(radius, 1.0) ** -FALLOFF, 0.0)
    field = np.real(np.fft.ifft2(np.fft.fft2(white) * gain))
    ranks = np.argsort(np.argsort(field, axis=None), kind="stable")
    return ((ranks + 0.5) / ranks.size).reshape(size, size)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content", "assets", "img")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "noise.png"), paint())


if __name__ == "__main__":
    main()
