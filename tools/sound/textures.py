"""Granular textures: paper and foil crinkle, cloth rustle, crumbs and grit, and water
(bubbles, plops, splashes). Every texture can be rendered into a loop (circular=True), where
events that run past the end wrap round to the start."""
import numpy as np

import dsp


def crinkle(rng, n, rate_of, max_rate, band=(1500, 7000), bed=0.12, groups=4, circular=False):
    """Buckling of a sheet: sparse impulses of log-normal strength, each group ringing
    through its own resonance of the sheet, over a faint bed of rubbing noise."""
    events = dsp.poisson_times(rng, rate_of, n, max_rate)
    out = np.zeros(n)
    for g in range(groups):
        mine = events[rng.integers(0, groups, len(events)) == g]
        train = np.zeros(n)
        np.add.at(train, mine, rng.lognormal(0.0, 0.9, len(mine)) * rng.choice([-1, 1], len(mine)))
        fc = np.exp(rng.uniform(np.log(band[0]), np.log(band[1])))
        q = rng.uniform(1.2, 3.5)
        out += dsp.spectral(train, lambda f: dsp.resonance(f, fc, q) * dsp.lowpass(f, band[1] * 1.4, 2),
                            circular)
    density = rate_of(dsp.times(n)) / max_rate
    rub = dsp.spectral(rng.standard_normal(n), lambda f: dsp.resonance(f, np.sqrt(band[0] * band[1]), 0.7),
                       circular)
    level = np.std(out) + 1e-12
    return out + bed * level * rub / (np.std(rub) + 1e-12) * np.sqrt(density)


def rustle(rng, n, cutoff=2800.0, grain=0.5, circular=False):
    """Fabric moving against itself: soft noise whose level flickers with the fibres."""
    base = dsp.spectral(rng.standard_normal(n),
                        lambda f: dsp.lowpass(f, cutoff, 2) * dsp.highpass(f, 180, 1), circular)
    fibres = 1.0 + grain * dsp.slow_noise(rng, n, 90, 15)
    return base * np.maximum(fibres, 0.0)


def grain(rng, freq, t60, amp):
    """One tiny hard bit: a couple of damped modes, a millisecond-scale tick."""
    n = dsp.samples(t60 * 1.1 + 0.001)
    ratios = np.array([1.0, rng.uniform(1.6, 2.9)])
    return dsp.modal(freq * ratios, t60 / ratios, amp * np.array([1.0, 0.5]), n,
                     rng.uniform(0, 2 * np.pi, 2))


def grains(rng, n, at, freq=(1800, 6500), t60=(0.003, 0.012), sigma=0.8, circular=False):
    """Grains at the sample positions `at`, pitch log-uniform within freq."""
    out = np.zeros(n)
    lo, hi = np.log(freq[0]), np.log(freq[1])
    for pos in at:
        g = grain(rng, np.exp(rng.uniform(lo, hi)), rng.uniform(*t60), rng.lognormal(0, sigma))
        dsp.add_at(out, g * rng.choice([-1, 1]), pos, circular)
    return out


def bubble(rng, f0, amp=1.0, rise=None):
    """A small bubble ringing as it forms or bursts: its pitch rises as it decays."""
    d = 0.13 * f0 + 0.0072 * f0 ** 1.5
    xi = rng.uniform(0.08, 0.2) if rise is None else rise
    n = dsp.samples(7.0 / d + 0.002)
    t = dsp.times(n)
    freq = f0 * (1.0 + xi * d * t)
    return amp * np.exp(-d * t) * np.sin(dsp.phase_of(freq))


def bubbles(rng, n, at, freq=(1200, 4200), rise=None, sigma=0.6, circular=False):
    out = np.zeros(n)
    lo, hi = np.log(freq[0]), np.log(freq[1])
    for pos in at:
        dsp.add_at(out, bubble(rng, np.exp(rng.uniform(lo, hi)), rng.lognormal(0, sigma), rise),
                   pos, circular)
    return out


def plop(rng, f0=(350, 600), rise=(0.35, 0.6)):
    """Something entering water: a big rising bloop, the splash and a few droplets after."""
    n = dsp.samples(0.6)
    out = np.zeros(n)
    dsp.add_at(out, bubble(rng, rng.uniform(*f0), 1.0, rng.uniform(*rise)), dsp.samples(0.004))
    sn = dsp.samples(0.16)
    splash = dsp.spectral(rng.standard_normal(sn), lambda f: dsp.highpass(f, 400, 2) * dsp.lowpass(f, 4500, 2))
    dsp.add_at(out, 0.05 * splash / np.std(splash) * dsp.env_shot(sn, 0.003, 0.035), 0)
    drops = dsp.samples(0.05) + np.sort(rng.integers(0, dsp.samples(0.35), rng.integers(3, 7)))
    out += 0.45 * bubbles(rng, n, drops, (900, 2600), sigma=0.7)
    return out
