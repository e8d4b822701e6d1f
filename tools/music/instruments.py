"""The band: soft synthesised instruments, each a function (rng, freq_hz, seconds, vel, **opts)
returning a mono note that may ring on past `seconds` (its release tail).

epiano  electric piano by two-operator FM, a bell-like tine on the attack
marimba tuned bar, partials 1 : 4 : 10, a felt mallet
zither  plucked string (a sixteen-string zither's colour): partials of a stiff string, bends
        up into a note with slide=True and a gentle left-hand vibrato as it rings
flute   bamboo flute: breathy, with delayed vibrato and slides
pad     warm chord bed of detuned band-limited saws
bass    round plucked bass
shaker, kick, block   light percussion (block: a wooden temple block)
"""
import numpy as np

import dsp


def _t(n):
    return dsp.times(n)


def _release(n_note, n_total, seconds):
    """1 until the note's end, then a raised-cosine fall over `seconds`."""
    e = np.ones(n_total)
    r = max(1, min(dsp.samples(seconds), n_total - n_note))
    e[n_note:n_note + r] = 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    e[n_note + r:] = 0.0
    return e


def _attack(n, seconds):
    e = np.ones(n)
    a = min(n, dsp.samples(seconds))
    e[:a] = 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    return e


def epiano(rng, f, seconds, vel):
    n_note = dsp.samples(seconds)
    n = n_note + dsp.samples(0.6)
    t = _t(n)
    index = (0.4 + 1.6 * vel) * np.exp(-t / 0.45) + 0.15
    decay = np.exp(-t / (2.2 * (261.6 / f) ** 0.4))
    y = np.zeros(n)
    for detune, amp in ((0.0, 1.0), (0.8, 0.5)):
        ph = 2 * np.pi * (f + detune) * t
        y += amp * np.sin(ph + index * np.sin(ph))
    if f * 14 < 15000:
        y += 0.12 * vel * np.sin(2 * np.pi * f * 14 * t) * np.exp(-t / 0.03)
    return y * decay * _attack(n, 0.002) * _release(n_note, n, 0.35) * vel


def marimba(rng, f, seconds, vel):
    t60 = 1.3 * (440.0 / f) ** 0.5
    n = dsp.samples(min(t60, 3.0) + 0.05)
    freqs = f * np.array([1.0, 3.99, 10.0])
    amps = np.array([1.0, 0.35 * vel, 0.08 * vel])
    y = dsp.modal(freqs, [t60, t60 / 4, t60 / 10], amps, n)
    mallet = dsp.samples(0.003)
    y[:mallet] += 0.05 * vel * rng.standard_normal(mallet) * np.hanning(mallet)
    return dsp.convolve(dsp.contact(0.0012 / (0.5 + vel)), y)[:n] * _attack(n, 0.001) * vel


def zither(rng, f, seconds, vel, slide=False):
    n = dsp.samples(max(seconds, 0.3) + 1.5)
    t = _t(n)
    bend = 2.0 ** (-2.0 / 12 * np.exp(-t / 0.07)) if slide else np.ones(n)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.35) / 0.4, 0, 1)
    ratio = bend * vibrato
    tau1 = 1.6 * (440.0 / f) ** 0.3
    y = np.zeros(n)
    for k in range(1, 13):
        fk = k * f * np.sqrt(1 + 0.0003 * k * k)
        if fk > 12000:
            break
        a = abs(np.sin(k * np.pi * 0.18)) / k ** (1.6 - 0.5 * vel)
        y += a * np.sin(dsp.phase_of(fk * ratio)) * np.exp(-t / (tau1 / (1 + 0.6 * (k - 1))))
    pick = dsp.samples(0.004)
    y[:pick] += 0.08 * rng.standard_normal(pick) * np.hanning(pick)
    damp = _release(dsp.samples(seconds + 0.4), n, 0.6)
    return y * _attack(n, 0.0015) * damp * vel


def flute(rng, f, seconds, vel, slide=False):
    n_note = dsp.samples(seconds)
    n = n_note + dsp.samples(0.25)
    t = _t(n)
    glide = 2.0 ** (-3.0 / 12 * np.exp(-t / 0.06)) if slide else np.ones(n)
    vibrato = 1 + 0.006 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.3) / 0.5, 0, 1)
    ph = dsp.phase_of(f * glide * vibrato)
    tone = np.sin(ph) + 0.22 * np.sin(2 * ph) + 0.08 * np.sin(3 * ph)
    breath = dsp.spectral(rng.standard_normal(n), lambda fr: dsp.resonance(fr, 2 * f, 4.0) * dsp.lowpass(fr, 3500, 2))
    breath *= 0.05 / (np.std(breath) + 1e-12) * (1 + 2.0 * np.exp(-t / 0.05))
    swell = 1 + 0.12 * np.sin(np.pi * np.clip(t / max(seconds, 0.1), 0, 1))
    return (tone + breath) * swell * _attack(n, 0.06) * _release(n_note, n, 0.18) * vel


def pad(rng, f, seconds, vel):
    n_note = dsp.samples(seconds)
    n = n_note + dsp.samples(1.6)
    t = _t(n)
    y = np.zeros(n)
    top = 2400.0
    for cents in (-7, 0, 6):
        fv = f * 2 ** (cents / 1200)
        phase0 = rng.uniform(0, 2 * np.pi)
        for k in range(1, int(top / fv) + 1):
            y += dsp.lowpass(k * fv, 900.0, 2) / k * np.sin(2 * np.pi * k * fv * t + k * phase0)
    breathe = 1 + 0.08 * np.sin(2 * np.pi * 0.2 * t + rng.uniform(0, 6.28))
    return y / 3 * breathe * _attack(n, 1.0) * _release(n_note, n, 1.5) * vel


def bass(rng, f, seconds, vel):
    n_note = dsp.samples(seconds)
    n = n_note + dsp.samples(0.15)
    t = _t(n)
    ph = 2 * np.pi * f * t
    y = np.sin(ph) + 0.25 * np.sin(2 * ph) * np.exp(-t / 0.4) + 0.08 * np.sin(3 * ph) * np.exp(-t / 0.2)
    body = 0.45 + 0.55 * np.exp(-t / 0.9)
    return y * body * _attack(n, 0.008) * _release(n_note, n, 0.12) * vel


def shaker(rng, f, seconds, vel):
    n = dsp.samples(0.12)
    x = dsp.spectral(rng.standard_normal(n), lambda fr: dsp.highpass(fr, 4500, 2) * dsp.lowpass(fr, 10000, 2))
    return x / np.max(np.abs(x)) * dsp.env_shot(n, 0.008, 0.03) * vel


def kick(rng, f, seconds, vel):
    n = dsp.samples(0.4)
    t = _t(n)
    freq = 48 + 55 * np.exp(-t / 0.035)
    y = np.sin(dsp.phase_of(freq)) * np.exp(-t / 0.16)
    return y * _attack(n, 0.002) * vel


def block(rng, f, seconds, vel):
    n = dsp.samples(0.2)
    y = dsp.modal(f * np.array([1.0, 2.45, 3.9]), [0.09, 0.04, 0.02], [1.0, 0.4, 0.15], n)
    return dsp.convolve(dsp.contact(0.0008), y)[:n] * vel


INSTRUMENTS = {"epiano": epiano, "marimba": marimba, "zither": zither, "flute": flute, "pad": pad,
               "bass": bass, "shaker": shaker, "kick": kick, "block": block}
