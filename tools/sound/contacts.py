"""Handling things: lifting an item, an item landing in its target, setting furniture down.

Each sound is the physical event told in a few contacts: rigid bodies struck softly
(bodies.strike), sheets crinkling and cloth rustling (textures), water taking an item in.
"""
import numpy as np

import bodies
import dsp
import textures


def _hump_rate(peak_rate, at, rise, fall):
    return lambda t: peak_rate * np.exp(-0.5 * ((t - at) / np.where(t < at, rise, fall)) ** 2)


def _sheet(rng, peak_rate, band, at=0.025, rise=0.01, fall=0.05, bed=0.12):
    n = dsp.samples(at + 5 * fall)
    return textures.crinkle(rng, n, _hump_rate(peak_rate, at, rise, fall), peak_rate, band, bed)


def _cloth(rng, cutoff, at=0.04, rise=0.02, fall=0.07):
    n = dsp.samples(at + 5 * fall)
    return textures.rustle(rng, n, cutoff) * dsp.env_hump(n, at, rise, fall)


def _slide(rng, seconds, centre, level):
    """A short scrape of an item's base leaving the surface it stood on."""
    n = dsp.samples(seconds)
    x = dsp.spectral(rng.standard_normal(n), lambda f: dsp.resonance(f, centre, 1.2))
    return level * x / np.std(x) * dsp.env_hump(n, seconds * 0.4, seconds * 0.2, seconds * 0.25) * 0.1


def _squeak(rng, seconds, f_from, f_to, level):
    """Rubber stretched over a hand: a short gliding tone with a rough, rubbery edge."""
    n = dsp.samples(seconds)
    glide = np.linspace(f_from, f_to, n) * (1 + 0.01 * dsp.slow_noise(rng, n, 60, 20))
    tone = np.sin(dsp.phase_of(glide)) + 0.3 * np.sin(2 * dsp.phase_of(glide))
    rough = 1 + 0.4 * dsp.slow_noise(rng, n, 140, 40)
    return level * tone * rough * dsp.env_hump(n, seconds * 0.4, seconds * 0.2, seconds * 0.3)


def _muffle(x, cutoff):
    return dsp.spectral(x, lambda f: dsp.lowpass(f, cutoff, 2))


def _pick_paper(rng):
    return bodies.mix([(0, _sheet(rng, 700, (1300, 6500))), (0, 0.3 * _cloth(rng, 1500, 0.05))])


def _pick_bag(rng):
    crisp = _sheet(rng, 900, (1800, 7000), at=0.03, fall=0.07, bed=0.08)
    n = len(crisp)
    chips = textures.grains(rng, n, dsp.samples(0.03) + rng.integers(0, dsp.samples(0.12), 6),
                            (700, 1900), (0.004, 0.01))
    return crisp + 0.6 * chips * np.std(crisp) / (np.std(chips) + 1e-12)


PICKS = {
    "paper": _pick_paper,
    "bag": _pick_bag,
    "cloth": lambda rng: bodies.mix([(0, _cloth(rng, 2300)), (0, 0.08 * _sheet(rng, 120, (1500, 4000)))]),
    "can": lambda rng: bodies.mix([(0, bodies.strike(rng, "can", 1.0, softness=1.6)),
                                   (rng.uniform(0.03, 0.05), bodies.strike(rng, "can", 0.3, 2.0)),
                                   (0, _slide(rng, 0.05, 2500, 0.3))]),
    "plastic": lambda rng: bodies.mix([(0, bodies.strike(rng, "plastic", 1.0, softness=1.3)),
                                       (rng.uniform(0.025, 0.045), bodies.strike(rng, "plastic", 0.35, 1.6))]),
    "glass": lambda rng: bodies.strike(rng, "glass", 0.8, softness=2.5, ring=0.7),
    "ceramic": lambda rng: bodies.mix([(0, _slide(rng, 0.07, 1800, 0.4)),
                                       (0.03, bodies.strike(rng, "ceramic", 0.7, softness=2.2, ring=0.6))]),
    "wood": lambda rng: bodies.mix([(0, bodies.strike(rng, "wood", 1.0, softness=1.5)),
                                    (rng.uniform(0.03, 0.05), bodies.strike(rng, "wood", 0.25, 2.0))]),
    "metal": lambda rng: bodies.mix([(0, bodies.strike(rng, "metal", 1.0, softness=2.0, ring=0.6)),
                                     (rng.uniform(0.04, 0.07), bodies.strike(rng, "metal", 0.3, 2.5, 1.2, 0.5))]),
    "glove": lambda rng: bodies.mix([(0, bodies.strike(rng, "rubber", 1.0)),
                                     (0.01, _squeak(rng, 0.06, rng.uniform(600, 700), rng.uniform(950, 1100), 0.25)),
                                     (0, 0.4 * _cloth(rng, 1800, 0.03, 0.01, 0.04))]),
    "hard": lambda rng: bodies.mix([(0, bodies.strike(rng, "hard", 1.0)),
                                    (rng.uniform(0.025, 0.04), bodies.strike(rng, "hard", 0.45, 1.4))]),
}


def pick(rng, variant, material):
    return dsp.trim_tail(PICKS[material](rng))


def _into_bin(rng, material):
    item = {
        None: lambda: 0.35 * _cloth(rng, 1500, 0.02, 0.01, 0.05),
        "can": lambda: bodies.bounce(rng, "can", 3, softness=1.2),
        "paper": lambda: _sheet(rng, 500, (1200, 5000), at=0.03, fall=0.06),
        "bag": lambda: _sheet(rng, 700, (1800, 7000), at=0.03, fall=0.07),
        "plastic": lambda: bodies.bounce(rng, "plastic", 2),
        "glass": lambda: bodies.strike(rng, "glass", 0.6, softness=1.3, ring=0.5),
    }[material]()
    thump = {None: 1.0, "can": 0.6, "paper": 0.35, "bag": 0.3, "plastic": 0.6, "glass": 0.7}[material]
    soft = {None: 1.2, "paper": 2.5, "bag": 2.5}.get(material, 1.5)
    body = bodies.strike(rng, "bin", thump, softness=soft)
    return _muffle(bodies.mix([(0, _norm(item)), (0.002, body)]), 7500)


def _into_basin(rng, material):
    parts = [(0, textures.plop(rng)), (0.01, bodies.strike(rng, "basin", 0.3, softness=2.0))]
    if material is not None:
        knock = bodies.strike(rng, material, 1.0, softness=1.5, ring=0.6)
        parts.append((rng.uniform(0.04, 0.07), 0.5 * _norm(_muffle(knock, 2500))))
    return bodies.mix(parts)


def _norm(x):
    return x / (np.max(np.abs(x)) + 1e-12)


def _into_basket(rng):
    return bodies.mix([(0, bodies.strike(rng, "basket", 1.0)),
                       (0, 0.5 * _norm(_sheet(rng, 160, (800, 3000), at=0.03, fall=0.08))),
                       (0, 0.3 * _norm(_cloth(rng, 1600, 0.03, 0.01, 0.06)))])


def _into_box(rng):
    return bodies.mix([(0, bodies.strike(rng, "box", 1.0)),
                       (0.005, 0.25 * _norm(_sheet(rng, 300, (1200, 4500), at=0.02)))])


def drop(rng, variant, kind_material):
    kind, material = kind_material
    make = {
        "bin": lambda: _into_bin(rng, material),
        "basin": lambda: _into_basin(rng, material),
        "basket": lambda: _into_basket(rng),
        "box": lambda: _into_box(rng),
        "shelf": lambda: bodies.bounce(rng, "shelf", 2, gap=(0.03, 0.05), decay=0.5),
    }[kind]
    return dsp.trim_tail(make())


def _place_soft(rng):
    n = dsp.samples(0.35)
    puff = dsp.spectral(rng.standard_normal(n), lambda f: dsp.lowpass(f, 420, 2) * dsp.highpass(f, 50, 2))
    puff *= dsp.env_shot(n, 0.012, 0.06)
    return bodies.mix([(0, _norm(puff)),
                       (0, 0.5 * _norm(_cloth(rng, 1400, 0.025, 0.012, 0.09))),
                       (0.004, bodies.strike(rng, "floor", 0.35, softness=4.0))])


PLACES = {
    "soft": _place_soft,
    "wood": lambda rng: bodies.mix([(0, bodies.bounce(rng, "floor", 2, gap=(0.04, 0.07), decay=0.6)),
                                    (0.003, bodies.strike(rng, "wood", 0.25, softness=1.5))]),
    "wall": lambda rng: bodies.mix([(0, bodies.strike(rng, "hook", 0.45, ring=0.6)),
                                    (rng.uniform(0.06, 0.09), bodies.strike(rng, "shelf", 1.0, softness=1.6)),
                                    (0.06, 0.2 * _norm(_cloth(rng, 1500, 0.03, 0.01, 0.04)))]),
    "metal": lambda rng: bodies.mix([(0, bodies.strike(rng, "lamp", 1.0, softness=1.5)),
                                     (0.002, bodies.strike(rng, "floor", 0.5, softness=2.5)),
                                     (0.03, 0.15 * _norm(textures.grains(rng, dsp.samples(0.12),
                                                                         rng.integers(0, dsp.samples(0.08), 4),
                                                                         (2000, 4000))))]),
}


def place(rng, variant, kind):
    return dsp.trim_tail(PLACES[kind](rng))


def lift(rng, variant, _):
    """A piece of furniture taken up by the hand: a soft rising breath of air and a light touch."""
    n = dsp.samples(0.3)
    rise_to = rng.uniform(1300, 1700)

    def sweep(t, f):
        centre = 400 + (rise_to - 400) * np.clip(t / 0.2, 0, 1)
        return dsp.resonance(f[None, :], centre[:, None], 1.4) * dsp.lowpass(f[None, :], 5000, 2)

    air = dsp.stft_filter(rng.standard_normal(n), sweep, n_fft=512, hop=128)
    air *= dsp.env_hump(n, 0.09, 0.04, 0.07)
    touch = bodies.strike(rng, "table", 1.0, softness=3.0)
    return dsp.trim_tail(bodies.mix([(0.0, 0.35 * _norm(touch)), (0.0, _norm(air))]))
