"""Rigid bodies that ring when struck: a table of modes per body and the strike that excites them.

A body has a fundamental range, mode ratios (measured shapes: bars, shells, plates), a decay
time t60 for the fundamental that shortens for higher modes by ratio**damp, and a contact
time: a soft contact (a finger, a cloth-covered item) is long and leaves the high modes
unexcited, a hard one is short and bright. A little filtered contact noise gives the "tick".
"""
import numpy as np

import dsp

BODIES = {
    # small objects
    "wood":    dict(f0=(380, 520), ratios=[1, 2.32, 4.25, 6.63, 9.1], t60=0.10, damp=1.2,
                    contact=0.0010, click=4000, click_level=0.25),
    "ceramic": dict(f0=(1250, 1550), ratios=[1, 2.12, 3.48, 5.0, 6.7], t60=0.35, damp=0.9,
                    contact=0.0006, click=6000, click_level=0.12),
    "glass":   dict(f0=(1800, 2200), ratios=[1, 2.41, 4.1, 5.9], t60=0.55, damp=0.8,
                    contact=0.0005, click=7000, click_level=0.08),
    "metal":   dict(f0=(1500, 1900), ratios=[1, 2.76, 5.40, 8.93], t60=0.45, damp=0.7,
                    contact=0.0005, click=7000, click_level=0.1),
    "can":     dict(f0=(620, 760), ratios=[1, 1.21, 1.47, 1.86, 2.33, 2.71, 3.38, 4.1],
                    t60=0.09, damp=0.6, contact=0.0007, click=6000, click_level=0.2),
    "plastic": dict(f0=(520, 680), ratios=[1, 1.62, 2.47, 3.6], t60=0.045, damp=0.8,
                    contact=0.0009, click=5000, click_level=0.3),
    "hard":    dict(f0=(850, 1000), ratios=[1, 1.93, 3.07, 4.6], t60=0.035, damp=0.7,
                    contact=0.0006, click=6000, click_level=0.3),
    "rubber":  dict(f0=(230, 290), ratios=[1, 1.7, 2.9], t60=0.03, damp=0.6,
                    contact=0.003, click=2500, click_level=0.4),
    "hook":    dict(f0=(2600, 3100), ratios=[1, 2.7, 5.2], t60=0.12, damp=0.8,
                    contact=0.0004, click=7000, click_level=0.1),
    # things items land in or on, and furniture
    "bin":     dict(f0=(140, 175), ratios=[1, 1.48, 1.97, 2.36, 2.9, 3.55, 4.4], t60=0.14,
                    damp=0.9, contact=0.003, click=2500, click_level=0.15),
    "basin":   dict(f0=(190, 240), ratios=[1, 1.52, 2.2, 2.9], t60=0.06, damp=0.7,
                    contact=0.004, click=1500, click_level=0.2),
    "box":     dict(f0=(95, 130), ratios=[1, 1.7, 2.6, 3.3, 4.7], t60=0.05, damp=0.5,
                    contact=0.004, click=2000, click_level=0.5),
    "basket":  dict(f0=(300, 380), ratios=[1, 1.45, 2.1, 3.0], t60=0.03, damp=0.5,
                    contact=0.003, click=3000, click_level=0.6),
    "shelf":   dict(f0=(220, 290), ratios=[1, 2.6, 5.1, 8.0], t60=0.08, damp=1.0,
                    contact=0.0018, click=3500, click_level=0.25),
    "floor":   dict(f0=(110, 150), ratios=[1, 1.8, 2.7, 3.9, 5.2], t60=0.09, damp=0.8,
                    contact=0.004, click=2500, click_level=0.3),
    "wall":    dict(f0=(160, 210), ratios=[1, 1.9, 3.3], t60=0.035, damp=0.5,
                    contact=0.003, click=3000, click_level=0.35),
    "lamp":    dict(f0=(420, 520), ratios=[1, 1.95, 2.9, 4.4, 6.1], t60=0.4, damp=0.8,
                    contact=0.0015, click=4000, click_level=0.1),
    "table":   dict(f0=(170, 230), ratios=[1, 1.6, 2.3, 3.1, 4.4], t60=0.12, damp=0.8,
                    contact=0.002, click=3500, click_level=0.2),
}


def strike(rng, body, strength=1.0, softness=1.0, f_scale=1.0, ring=1.0):
    """One strike of a body: its modes through a contact pulse, plus contact noise, peaking
    at `strength`. softness lengthens the contact, ring the decay; f_scale shifts the pitch."""
    b = BODIES[body]
    ratios = np.array(b["ratios"], dtype=float)
    f0 = rng.uniform(*b["f0"]) * f_scale
    freqs = f0 * ratios * (1.0 + 0.015 * rng.standard_normal(len(ratios)) * (ratios > 1))
    t60s = ring * b["t60"] / ratios ** b["damp"] * rng.uniform(0.85, 1.15, len(ratios))
    amps = ratios ** -0.5 * rng.uniform(0.5, 1.0, len(ratios)) * rng.choice([-1, 1], len(ratios))
    n = dsp.samples(np.max(t60s) * 1.2 + 0.03)
    ir = dsp.modal(freqs, t60s, amps, n)
    ct = b["contact"] * softness
    y = dsp.convolve(dsp.contact(ct), ir)[:n]
    click_n = dsp.samples(ct * 6 + 0.002)
    click = dsp.spectral(rng.standard_normal(click_n), lambda f: dsp.lowpass(f, b["click"] / softness, 2))
    click *= dsp.env_shot(click_n, ct, ct * 1.5)
    y[:click_n] += click * b["click_level"] * np.max(np.abs(y)) / (np.max(np.abs(click)) + 1e-12)
    return y * (strength / (np.max(np.abs(y)) + 1e-12))


def bounce(rng, body, hits, gap=(0.05, 0.09), decay=0.4, **kw):
    """A body landing and settling: `hits` strikes, each weaker and sooner than the last."""
    parts, at, g, s = [], 0.0, rng.uniform(*gap), 1.0
    for _ in range(hits):
        parts.append((at, strike(rng, body, s, **kw)))
        at += g
        g *= rng.uniform(0.55, 0.75)
        s *= decay * rng.uniform(0.8, 1.2)
    return mix(parts)


def mix(parts, tail=0.0):
    """Mixes (start_seconds, signal) pairs into one signal."""
    n = max(dsp.samples(at) + len(sig) for at, sig in parts) + dsp.samples(tail)
    out = np.zeros(n)
    for at, sig in parts:
        dsp.add_at(out, sig, dsp.samples(at))
    return out
