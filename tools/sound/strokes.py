"""One-shots heard while cleaning: crumbs crackling, foam bubbles popping, the cloth's swish
as the hand turns, a trigger spray, and dust sprinkling down onto the surface below."""
import numpy as np

import bodies
import dsp
import textures


def crumb(rng, variant, _):
    """A few crumbs crushed or flicked: a tight cluster of grains, one of them larger."""
    n = dsp.samples(0.16)
    count = rng.integers(3, 8)
    spread = dsp.samples(rng.uniform(0.03, 0.08))
    at = np.sort(rng.integers(0, spread, count))
    at[0] = 0
    x = textures.grains(rng, n, at, (1800, 6500), (0.002, 0.009))
    big = textures.grains(rng, n, [at[rng.integers(0, count)]], (700, 1300), (0.006, 0.014), sigma=0.2)
    x = x / (np.max(np.abs(x)) + 1e-12) + 0.7 * big / (np.max(np.abs(big)) + 1e-12)
    return dsp.trim_tail(dsp.spectral(x, lambda f: dsp.lowpass(f, 9000, 2)), -60)


def bubble(rng, variant, _):
    """Foam popping: one to three small bubbles and a breath of fizz."""
    n = dsp.samples(0.14)
    count = rng.integers(1, 4)
    at = np.sort(rng.integers(0, dsp.samples(0.06), count))
    at[0] = 0
    x = textures.bubbles(rng, n, at, (1300, 3800), sigma=0.4)
    fz = dsp.samples(0.05)
    fizz = dsp.spectral(rng.standard_normal(fz), lambda f: dsp.highpass(f, 3000, 2) * dsp.lowpass(f, 8000, 2))
    fizz *= dsp.env_shot(fz, 0.001, 0.01)
    dsp.add_at(x, 0.05 * np.max(np.abs(x)) * fizz / np.max(np.abs(fizz)), 0)
    return dsp.trim_tail(x, -60)


def swish(rng, variant, _):
    """The cloth brushed fast through a turn: air and fabric sweep up in pitch and fall away."""
    seconds = rng.uniform(0.26, 0.34)
    n = dsp.samples(seconds)
    peak = seconds * rng.uniform(0.3, 0.38)
    lo, hi = rng.uniform(400, 550), rng.uniform(1300, 1800)

    def sweep(t, f):
        centre = lo + (hi - lo) * np.exp(-0.5 * ((t - peak) / (seconds * 0.28)) ** 2)
        return dsp.resonance(f[None, :], centre[:, None], 1.1) * dsp.lowpass(f[None, :], 6500, 2)

    src = rng.standard_normal(n) * np.maximum(0.0, 1 + 0.35 * dsp.slow_noise(rng, n, 120, 30))
    x = dsp.stft_filter(src, sweep, n_fft=512, hop=128)
    return dsp.fade(x * dsp.env_hump(n, peak, seconds * 0.15, seconds * 0.22), 0.002, 0.02)


def spray(rng, variant, _):
    """A trigger spray: the trigger's click, the mist leaving the nozzle, the droplets landing,
    the trigger springing back."""
    seconds = 0.42
    n = dsp.samples(seconds)
    mist_n = dsp.samples(0.36)
    centre = rng.uniform(3300, 4200)
    mist = dsp.spectral(rng.standard_normal(mist_n),
                        lambda f: dsp.highpass(f, 1200, 2) * dsp.resonance(f, centre, 0.7)
                        * dsp.lowpass(f, 7500, 3))
    mist *= dsp.env_shot(mist_n, 0.012, 0.09, hold=0.05)
    mist /= np.max(np.abs(mist))
    patter = textures.bubbles(rng, n, dsp.samples(0.05) + rng.integers(0, dsp.samples(0.2), 30),
                              (2500, 6000), sigma=0.6)
    patter *= 0.25 / (np.max(np.abs(patter)) + 1e-12)
    press = bodies.strike(rng, "hard", 0.5, f_scale=1.5)
    back = bodies.strike(rng, "hard", 0.25, f_scale=1.3, softness=1.3)
    out = bodies.mix([(0, press), (0.008, 0.7 * mist), (0, patter), (seconds - 0.12, back)])
    return dsp.trim_tail(out[:n + dsp.samples(0.05)])


def dust_fall(rng, variant, _):
    """Loosened dirt trickling onto the surface below: a soft puff, then a sprinkle of grit
    that thickens and thins out."""
    seconds = 1.1
    n = dsp.samples(seconds)
    at = dsp.poisson_times(rng, lambda t: 420 * np.exp(-0.5 * ((t - 0.22) / np.where(t < 0.22, 0.07, 0.25)) ** 2),
                           n, 420)
    grit = textures.grains(rng, n, at, (1500, 5500), (0.0015, 0.005), sigma=0.7)
    bits = textures.grains(rng, n, at[rng.uniform(0, 1, len(at)) < 0.05], (800, 2000), (0.004, 0.01), sigma=0.4)
    puff = dsp.spectral(rng.standard_normal(n), lambda f: dsp.resonance(f, 500, 0.8))
    puff *= dsp.env_shot(n, 0.03, 0.12)
    x = (grit / np.max(np.abs(grit)) + 0.6 * bits / (np.max(np.abs(bits)) + 1e-12)
         + 0.5 * puff / np.max(np.abs(puff)))
    return dsp.trim_tail(dsp.spectral(x, lambda f: dsp.lowpass(f, 6000, 2)))
