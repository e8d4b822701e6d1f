"""Tonal interface sounds: a soft wooden tap, coin chimes, and the little melodic cues of
success, all in D major pentatonic so they sit with the music. Played unfiltered, at the
pitch given, so their tuning holds."""
import numpy as np

import bodies
import dsp

# (ratio, amplitude, decay factor) of the partials of each voice
MARIMBA = [(1.0, 1.0, 1.0), (3.93, 0.22, 0.3), (9.2, 0.05, 0.12)]
BELL = [(1.0, 1.0, 1.0), (2.0, 0.28, 0.6), (3.0, 0.12, 0.4), (4.2, 0.08, 0.25), (5.4, 0.04, 0.15)]

NOTE = {"F#5": 739.99, "A5": 880.0, "B5": 987.77, "D6": 1174.66, "E6": 1318.51, "F#6": 1479.98,
        "A6": 1760.0, "B6": 1975.53, "D5": 587.33, "E5": 659.26, "D7": 2349.32, "E7": 2637.02,
        "F#7": 2959.96, "A7": 3520.0, "B7": 3951.07}


def voice(partials, freq, t60, amp=1.0, attack=0.002, seconds=None):
    n = dsp.samples(seconds if seconds else t60 * 1.1 + 0.02)
    ratios, amps, decays = (np.array(c, dtype=float) for c in zip(*partials))
    x = dsp.modal(freq * ratios, t60 * decays, amps, n)
    return amp * x * dsp.env_shot(n, attack, 1e9)


def room(rng, x, seconds=0.6, wet=0.18):
    """A small warm room: exponentially decaying noise as the impulse response."""
    n = dsp.samples(seconds)
    ir = rng.standard_normal(n) * np.exp(-6.9 * dsp.times(n) / seconds)
    ir = dsp.spectral(ir, lambda f: dsp.lowpass(f, 4500, 1))
    ir[0] = 0.0
    tail = dsp.convolve(x, ir)
    tail *= wet * np.max(np.abs(x)) / (np.max(np.abs(tail)) + 1e-12)
    out = np.zeros(len(tail))
    out[:len(x)] += x
    return out + tail


def _notes(seq, partials, t60, amp=1.0):
    """seq: (start seconds, note name, relative level)."""
    return bodies.mix([(at, voice(partials, NOTE[name], t60, amp * lvl)) for at, name, lvl in seq])


def tap(rng, variant, _):
    cents = [0, 7, -7][variant]
    freq = NOTE["A5"] * 2 ** (cents / 1200)
    body = voice(MARIMBA, freq, 0.075, attack=0.0008)
    n = dsp.samples(0.004)
    click = dsp.spectral(rng.standard_normal(n), lambda f: dsp.lowpass(f, 3500, 2)) * dsp.env_shot(n, 0.0003, 0.0008)
    body[:n] += 0.12 * click / np.max(np.abs(click)) * np.max(np.abs(body))
    return dsp.trim_tail(body, -60)


def coin(rng, variant, _):
    gap = [0.065, 0.08, 0.07][variant]
    seq = [(0.0, "A5", 0.8), (gap, "E6", 1.0)]
    if variant == 2:
        seq.append((2 * gap, "A6", 0.35))
    x = _notes(seq, BELL, [0.55, 0.6, 0.5][variant])
    return dsp.trim_tail(room(rng, x, 0.5, 0.12))


def level_done(rng, variant, _):
    run = [(0.09 * i, name, 0.6 + 0.08 * i) for i, name in enumerate(["D5", "F#5", "A5", "B5", "D6"])]
    arp = _notes(run, MARIMBA, 0.5)
    chord_at = 0.5
    chord = bodies.mix([(chord_at + 0.012 * i, voice(BELL, NOTE[name], 1.6, 0.55))
                        for i, name in enumerate(["D6", "F#6", "A6", "E6"])])
    pad_n = dsp.samples(2.4)
    t = dsp.times(pad_n)
    pad = sum(np.sin(2 * np.pi * NOTE[name] / 2 * t) for name in ["D6", "F#6", "A6"])
    pad *= 0.12 * dsp.env_shot(pad_n, 0.25, 0.6, hold=0.4)
    x = bodies.mix([(0, arp), (0, chord), (chord_at - 0.1, pad)])
    return dsp.trim_tail(room(rng, x, 1.2, 0.22), -60)


def zone_done(rng, variant, _):
    x = bodies.mix([(0, _notes([(0, "A5", 0.7), (0.08, "B5", 0.8), (0.16, "D6", 1.0)], MARIMBA, 0.45)),
                    (0.16, voice(BELL, NOTE["D6"], 1.0, 0.5))])
    return dsp.trim_tail(room(rng, x, 0.8, 0.18), -60)


def star(rng, variant, _):
    x = bodies.mix([(0, voice(BELL, NOTE["A5"], 0.3, 0.35)),
                    (0.05, voice(BELL, NOTE["D6"], 1.1, 1.0)),
                    (0.05, voice(BELL, NOTE["D7"], 0.6, 0.25))])
    return dsp.trim_tail(room(rng, x, 0.8, 0.18), -60)


def sparkle(rng, variant, _):
    names = ["D7", "E7", "F#7", "A7", "B7"]
    count = rng.integers(5, 8)
    seq, at = [], 0.0
    for i in range(count):
        seq.append((at, names[min(len(names) - 1, i * len(names) // count + rng.integers(0, 2))],
                    rng.uniform(0.5, 1.0) * (1 - 0.06 * i)))
        at += rng.uniform(0.035, 0.055)
    x = _notes(seq, BELL[:3], 0.28)
    return dsp.trim_tail(room(rng, x, 0.5, 0.2), -60)


def sparkle_glass(rng, variant, _):
    """Squeaky clean: a high glint that bends up as it sounds."""
    n = dsp.samples(0.7)
    t = dsp.times(n)
    freq = 3300 + 400 * (1 - np.exp(-t / 0.03))
    ph = dsp.phase_of(freq)
    x = (np.sin(ph) + 0.2 * np.sin(2.76 * ph)) * np.exp(-6.9 * t / 0.5) * dsp.env_shot(n, 0.003, 1e9)
    x = bodies.mix([(0, x), (0.06, voice(BELL[:2], NOTE["A7"], 0.35, 0.3))])
    return dsp.trim_tail(room(rng, x, 0.4, 0.15), -60)


def reveal(rng, variant, _):
    """Something hidden comes to light: a soft rising shimmer and an upward run of bells."""
    n = dsp.samples(0.9)

    def up(t, f):
        centre = 1200 * (6.0 ** np.clip(t / 0.6, 0, 1))
        return dsp.resonance(f[None, :], centre[:, None], 2.0)

    air = dsp.stft_filter(rng.standard_normal(n), up, n_fft=512, hop=128) * dsp.env_hump(n, 0.35, 0.15, 0.2)
    bells = _notes([(0.09 * i, name, 0.5 + 0.1 * i) for i, name in enumerate(["D6", "E6", "F#6", "A6", "B6"])],
                   BELL[:3], 0.5)
    x = bodies.mix([(0, 0.25 * air / np.max(np.abs(air))), (0, bells / np.max(np.abs(bells)))])
    return dsp.trim_tail(room(rng, x, 0.8, 0.2), -60)


def hint(rng, variant, _):
    x = _notes([(0, "F#5", 0.8), (0.14, "B5", 1.0)], MARIMBA, 0.35)
    x = bodies.mix([(0, x), (0.14, voice(BELL, NOTE["B5"], 0.6, 0.25))])
    return dsp.trim_tail(room(rng, x, 0.6, 0.15), -60)
