"""Continuous tool loops. Everything here is built circularly over LOOP_SECONDS (noise shaped
in the frequency domain of the whole loop, modulations drawn periodic, grains wrapped, tones
with a whole number of cycles), so the last sample joins the first without a seam.

The game bends each loop's gain, rate and brightness with the finger's speed, so a loop is a
steady texture with natural unevenness, not a rhythm of strokes."""
import numpy as np

import dsp
import textures

LOOP_SECONDS = 4.0

# How a cloth sounds on each surface: the surface's resonances under the friction noise,
# how rough the rubbing is, how much the cloth's fibres hiss, and each surface's own detail
# (grout lines on tile, a faint squeak on clean glass).
CLOTH_ON = {
    "wood":   dict(bands=[(260, 1.2, 6), (520, 1.5, 4), (950, 1.2, 2)], hp=110, soft=2200, lp=6000,
                   rough=0.55, rough_hz=(20, 80), fibre=0.15, fibre_band=(2000, 5000)),
    "fabric": dict(bands=[(420, 0.8, 3)], hp=140, soft=1500, lp=3000,
                   rough=0.3, rough_hz=(8, 40), fibre=0.3, fibre_band=(1400, 3500)),
    "glass":  dict(bands=[(1300, 6, 6), (2750, 8, 5), (4100, 9, 3)], hp=500, soft=2500, lp=7000,
                   rough=0.15, rough_hz=(30, 90), fibre=0.1, fibre_band=(2500, 6000),
                   squeak=dict(f=(1150, 1350), level=0.1)),
    "tile":   dict(bands=[(1100, 3, 5), (2300, 4, 4), (3600, 4, 3)], hp=300, soft=2200, lp=7000,
                   rough=0.35, rough_hz=(30, 120), fibre=0.15, fibre_band=(2000, 6000),
                   grout=dict(rate=3.0, level=0.25)),
    "metal":  dict(bands=[(720, 25, 8), (1650, 30, 7), (2900, 35, 6), (4300, 35, 5)], hp=250, soft=2200,
                   lp=7500, rough=0.2, rough_hz=(25, 100), fibre=0.12, fibre_band=(2500, 6500)),
}


def _n():
    return dsp.samples(LOOP_SECONDS)


def _shaped(rng, n, gain_of, mod=None):
    src = rng.standard_normal(n) if mod is None else rng.standard_normal(n) * mod
    y = dsp.spectral(src, gain_of, circular=True)
    return y / (np.std(y) + 1e-12)


def _unit(x):
    return x / (np.std(x) + 1e-12)


def _rough(rng, n, depth, band):
    return np.maximum(0.0, 1.0 + depth * dsp.slow_noise(rng, n, band[1], band[0]))


def _squeak(rng, n, f_range, level):
    """Now and then the cloth catches on clean glass: a soft, wandering tone."""
    f0 = dsp.periodic_freq(rng.uniform(*f_range), n)
    dev = 0.03 * f0 * dsp.slow_noise(rng, n, 2.0, 0.3)
    dev -= np.mean(dev)
    ph = dsp.phase_of(f0 + dev)
    gate = np.maximum(0.0, dsp.slow_noise(rng, n, 1.2, 0.25) - 0.6) ** 2
    return level * _unit((np.sin(ph) + 0.25 * np.sin(2 * ph)) * gate)


def _grout(rng, n, rate, level):
    """The cloth crossing grout lines: soft scuffs at an uneven pace."""
    at = dsp.poisson_times(rng, lambda t: np.full_like(t, rate), n, rate)
    out = np.zeros(n)
    for pos in at:
        m = dsp.samples(rng.uniform(0.02, 0.04))
        scuff = rng.standard_normal(m) * np.hanning(m)
        dsp.add_at(out, scuff * rng.uniform(0.6, 1.0), pos, circular=True)
    return level * _unit(dsp.spectral(out, lambda f: dsp.resonance(f, 900, 0.9), circular=True))


def cloth(rng, variant, material):
    s = CLOTH_ON[material]
    n = _n()

    def top(f):
        return dsp.lowpass(f, s["soft"], 1) * dsp.lowpass(f, s["lp"], 3)

    def surface(f):
        g = dsp.highpass(f, s["hp"], 2) * top(f)
        for fc, q, gain_db in s["bands"]:
            g = g * dsp.bell(f, fc, q, gain_db)
        return g

    body = _shaped(rng, n, surface, _rough(rng, n, s["rough"], s["rough_hz"]))
    lo, hi = s["fibre_band"]
    fibres = _shaped(rng, n, lambda f: dsp.highpass(f, lo, 2) * dsp.lowpass(f, hi, 2) * top(f),
                     _rough(rng, n, 0.8, (60, 300)))
    x = body + s["fibre"] * fibres
    if "squeak" in s:
        x += _squeak(rng, n, s["squeak"]["f"], s["squeak"]["level"])
    if "grout" in s:
        x += _grout(rng, n, s["grout"]["rate"], s["grout"]["level"])
    pressure = 1.0 + 0.15 * dsp.slow_noise(rng, n, 1.5, 0.25)
    return x * pressure


def sponge(rng, variant, _):
    """A wet sponge scrubbing: squelching water in its pores, foam crackling, soft rubbing."""
    n = _n()
    squish = np.exp(0.35 * dsp.slow_noise(rng, n, 10, 2))
    squelch = _shaped(rng, n, lambda f: dsp.resonance(f, 650, 0.8) * dsp.highpass(f, 150, 2)
                      * dsp.lowpass(f, 3500, 2), squish)
    fizz_at = dsp.poisson_times(rng, lambda t: np.full_like(t, 160.0), n, 160.0)
    fizz = _unit(textures.bubbles(rng, n, fizz_at, (2200, 6000), sigma=0.7, circular=True))
    pop_at = dsp.poisson_times(rng, lambda t: np.full_like(t, 12.0), n, 12.0)
    pops = _unit(textures.bubbles(rng, n, pop_at, (600, 1500), rise=0.3, sigma=0.5, circular=True))
    rub = _shaped(rng, n, lambda f: dsp.highpass(f, 800, 2) * dsp.lowpass(f, 3200, 2))
    pressure = 1.0 + 0.2 * dsp.slow_noise(rng, n, 2.5, 0.4)
    return (squelch + 0.3 * fizz + 0.15 * pops + 0.25 * rub) * pressure


def squeegee(rng, variant, _):
    """A rubber blade gliding over wet glass: a smooth wet hiss, the blade's faint chatter and
    a soft rubbery tone that wanders with the pressure."""
    n = _n()
    chatter = _rough(rng, n, 0.45, (45, 140))
    glide = _shaped(rng, n, lambda f: dsp.highpass(f, 700, 2) * dsp.resonance(f, 2400, 0.9)
                    * dsp.lowpass(f, 7000, 2), chatter)
    f0 = dsp.periodic_freq(rng.uniform(740, 820), n)
    dev = 0.025 * f0 * dsp.slow_noise(rng, n, 2.5, 0.3)
    dev -= np.mean(dev)
    ph = dsp.phase_of(f0 + dev)
    tone = (np.sin(ph) + 0.35 * np.sin(2 * ph) + 0.12 * np.sin(3 * ph)) * chatter
    tone *= 0.6 + 0.4 * np.tanh(dsp.slow_noise(rng, n, 1.0, 0.2))
    film_at = dsp.poisson_times(rng, lambda t: np.full_like(t, 60.0), n, 60.0)
    film = _unit(textures.bubbles(rng, n, film_at, (3000, 7000), sigma=0.6, circular=True))
    return glide + 0.28 * _unit(tone) + 0.2 * film


def uv(rng, variant, _):
    """The UV lamp's gentle electrical hum (twice the 50 Hz mains), a faint fizz of the
    discharge riding on it, and a glassy shimmer above."""
    n = _n()
    t = dsp.times(n)
    base = dsp.periodic_freq(100.0, n)
    step = dsp.SR / n  # the smallest detune that stays periodic
    amps = [0.6, 1.0, 0.75, 0.55, 0.4, 0.3, 0.22, 0.15, 0.1, 0.07, 0.05, 0.035]
    hum = np.zeros(n)
    for k, a in enumerate(amps, start=1):
        for detune in (0.0, step * rng.integers(1, 3)):
            hum += a * np.sin(2 * np.pi * (k * base + detune) * t + rng.uniform(0, 2 * np.pi))
    shimmer = np.zeros(n)
    for _ in range(3):
        f = dsp.periodic_freq(rng.uniform(3200, 4400), n)
        shimmer += np.sin(2 * np.pi * f * t + rng.uniform(0, 2 * np.pi)) * (1 + 0.5 * dsp.slow_noise(rng, n, 3, 0.5))
    air = _shaped(rng, n, lambda f: dsp.highpass(f, 200, 1) * dsp.lowpass(f, 3000, 2))
    buzz = 1.0 + 0.8 * np.sin(2 * np.pi * base * t) ** 8
    fizz = _shaped(rng, n, lambda f: dsp.resonance(f, 2500, 0.7) * dsp.lowpass(f, 5000, 2), buzz)
    return _unit(hum) + 0.06 * _unit(shimmer) + 0.1 * air + 0.12 * fizz


def hose(rng, variant, _):
    """Water from a hose on a hard surface: the jet's hiss, dense splatter and a low burble."""
    n = _n()
    jet = _shaped(rng, n, lambda f: dsp.highpass(f, 250, 2) * dsp.bell(f, 1800, 0.5, 6)
                  * dsp.lowpass(f, 7000, 2) * dsp.tilt(f, -2.0))
    splat_at = dsp.poisson_times(rng, lambda t: np.full_like(t, 450.0), n, 450.0)
    splat = _unit(textures.bubbles(rng, n, splat_at, (1500, 6000), sigma=0.8, circular=True))
    burble_at = dsp.poisson_times(rng, lambda t: np.full_like(t, 35.0), n, 35.0)
    burble = _unit(textures.bubbles(rng, n, burble_at, (300, 900), rise=0.2, sigma=0.5, circular=True))
    low = _shaped(rng, n, lambda f: dsp.resonance(f, 260, 0.9), _rough(rng, n, 0.6, (3, 10)))
    flow = 1.0 + 0.1 * dsp.slow_noise(rng, n, 1.5, 0.3)
    return (jet + 0.5 * splat + 0.3 * burble + 0.35 * low) * flow
