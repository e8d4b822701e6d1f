"""Signal building blocks for the sound and music makers (numpy only).

Every signal is a float64 array at SR samples a second, nominally within -1..1.
Filters work in the frequency domain: `spectral` shapes a whole signal at once (circularly,
which is what makes loops seamless), `stft_filter` shapes it frame by frame when the
filter moves over time. Sharp attacks come from explicit damped sinusoids (`modal`) and
from envelopes applied after filtering, so zero-phase filtering never smears an onset.
"""
import wave

import numpy as np

SR = 48000  # the game mixes at 48 kHz: files at its rate play without resampling


def samples(seconds):
    return max(1, int(round(seconds * SR)))


def times(n):
    return np.arange(n) / SR


def db(x):
    return 10.0 ** (x / 20.0)


# --- magnitude responses over an array of frequencies (Hz) -----------------------------

def lowpass(f, fc, order=2):
    return 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def highpass(f, fc, order=2):
    with np.errstate(divide="ignore"):
        r = np.where(f > 0, fc / np.maximum(f, 1e-9), np.inf)
    return 1.0 / np.sqrt(1.0 + r ** (2 * order))


def resonance(f, fc, q):
    """Band-pass of a second-order resonator: 1 at fc, falling away with quality q."""
    fs = np.maximum(f, 1e-6)
    return 1.0 / np.sqrt(1.0 + q * q * (fs / fc - fc / fs) ** 2)


def bell(f, fc, q, gain_db):
    """Peaking equaliser: gain_db at fc, unity far from it."""
    return 1.0 + (db(gain_db) - 1.0) * resonance(f, fc, q) ** 2


def tilt(f, db_per_octave, ref=1000.0):
    """Spectral slope: db_per_octave, unity at ref."""
    return (np.maximum(f, 20.0) / ref) ** (db_per_octave / 6.0206)


# --- filtering -----------------------------------------------------------------------

def spectral(x, gain_of, circular=False):
    """Shapes x by the magnitude response gain_of(freqs). Circular when the signal loops;
    otherwise it is zero-padded so the filter's tails do not wrap round."""
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(n + SR // 10)))
    spectrum = np.fft.rfft(x, size)
    spectrum *= gain_of(np.fft.rfftfreq(size, 1.0 / SR))
    return np.fft.irfft(spectrum, size)[:n]


def stft_filter(x, gain_of, circular=False, n_fft=1024, hop=256):
    """Time-varying filter: gain_of(t_seconds[F], freqs[K]) -> gains[F, K] per frame.
    For a loop, frame times wrap, so gain_of must be periodic over the loop."""
    n = len(x)
    pad = n_fft
    if circular:
        ext = np.concatenate([x[-pad:], x, x[:pad]])
    else:
        ext = np.concatenate([np.zeros(pad), x, np.zeros(pad)])
    win = np.sqrt(np.hanning(n_fft + 1)[:-1])
    starts = np.arange(0, len(ext) - n_fft + 1, hop)
    frames = np.stack([ext[s:s + n_fft] * win for s in starts])
    spectrum = np.fft.rfft(frames, axis=1)
    centre = (starts + n_fft / 2 - pad) / SR
    if circular:
        centre = np.mod(centre, n / SR)
    spectrum *= gain_of(centre, np.fft.rfftfreq(n_fft, 1.0 / SR))
    out_frames = np.fft.irfft(spectrum, n_fft, axis=1) * win
    out = np.zeros(len(ext))
    norm = np.zeros(len(ext))
    for s, fr in zip(starts, out_frames):
        out[s:s + n_fft] += fr
        norm[s:s + n_fft] += win * win
    return (out / np.maximum(norm, 1e-6))[pad:pad + n]


# --- sources -------------------------------------------------------------------------

def slow_noise(rng, n, max_hz, min_hz=0.0):
    """Band-limited random motion, periodic over n samples, unit standard deviation."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1.0 / SR)
    spectrum[(f > max_hz) | (f < min_hz)] = 0.0
    spectrum[0] = 0.0
    y = np.fft.irfft(spectrum, n)
    return y / (np.std(y) + 1e-12)


def periodic_freq(f, n):
    """The frequency nearest f that fits a whole number of cycles into n samples."""
    cycles = max(1, round(f * n / SR))
    return cycles * SR / n


def phase_of(freq):
    """Phase (radians) of an oscillator whose frequency follows the array freq."""
    return 2.0 * np.pi * np.concatenate([[0.0], np.cumsum(freq[:-1])]) / SR


def modal(freqs, t60s, amps, n, phases=None):
    """Sum of exponentially decaying sinusoids (a struck body's modes)."""
    t = times(n)
    out = np.zeros(n)
    phases = np.zeros(len(freqs)) if phases is None else phases
    for f, t60, a, ph in zip(freqs, t60s, amps, phases):
        if f >= SR * 0.45:
            continue
        out += a * np.exp(-6.9078 * t / t60) * np.sin(2 * np.pi * f * t + ph)
    return out


def contact(seconds):
    """Half-sine force pulse of a contact lasting `seconds`, unit area: softer for longer."""
    m = max(2, samples(seconds))
    p = np.sin(np.pi * (np.arange(m) + 0.5) / m)
    return p / p.sum()


def convolve(a, b):
    if min(len(a), len(b)) < 64:
        return np.convolve(a, b)
    size = 1 << int(np.ceil(np.log2(len(a) + len(b))))
    return np.fft.irfft(np.fft.rfft(a, size) * np.fft.rfft(b, size), size)[:len(a) + len(b) - 1]


def add_at(buf, sig, start, circular=False):
    """Mixes sig into buf from sample start; a loop's buffer wraps round."""
    start = int(start)
    if circular:
        idx = (start + np.arange(len(sig))) % len(buf)
        np.add.at(buf, idx, sig)
        return buf
    if start >= len(buf):
        return buf
    end = min(len(buf), start + len(sig))
    if start < 0:
        sig, start = sig[-start:], 0
    buf[start:end] += sig[:end - start]
    return buf


def poisson_times(rng, rate_of, n, max_rate):
    """Event times (samples) of a Poisson process with rate rate_of(t) events/s, by thinning."""
    dur = n / SR
    count = rng.poisson(max_rate * dur)
    t = np.sort(rng.uniform(0, dur, count))
    keep = rng.uniform(0, max_rate, count) < rate_of(t)
    return (t[keep] * SR).astype(int)


# --- envelopes -----------------------------------------------------------------------

def env_shot(n, attack, decay, hold=0.0):
    """Raised-cosine rise over attack, optional hold, then exponential decay (time constant)."""
    t = times(n)
    e = np.exp(-np.maximum(t - attack - hold, 0.0) / decay)
    if attack > 0:
        rise = t < attack
        e[rise] = 0.5 - 0.5 * np.cos(np.pi * t[rise] / attack)
    return e


def env_hump(n, peak_at, rise, fall):
    """Smooth asymmetric hump peaking at peak_at (s): Gaussian flanks of widths rise and fall."""
    t = times(n)
    w = np.where(t < peak_at, rise, fall)
    return np.exp(-0.5 * ((t - peak_at) / w) ** 2)


def fade(x, fade_in=0.0015, fade_out=0.01):
    y = x.copy()
    a, b = samples(fade_in), samples(fade_out)
    y[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    y[len(y) - b:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(b) / b)
    return y


def trim_tail(x, floor_db=-70.0, keep=0.01):
    """Cuts a one-shot after it has decayed below floor_db of its peak, with a short fade."""
    peak = np.max(np.abs(x)) + 1e-12
    loud = np.nonzero(np.abs(x) > peak * db(floor_db))[0]
    end = min(len(x), (loud[-1] if len(loud) else 0) + samples(keep))
    return fade(x[:end], 0.0005, min(keep, end / SR / 2))


# --- levels and files ----------------------------------------------------------------

def remove_dc(x, circular=False):
    """Zero mean. A loop subtracts a constant; a one-shot a Hann-shaped hump, so its
    first and last samples stay at zero."""
    if circular:
        return x - np.mean(x)
    w = np.hanning(len(x) + 2)[1:-1]
    return x - w * (np.mean(x) / np.mean(w))


def peak_db(x):
    return 20.0 * np.log10(np.max(np.abs(x)) + 1e-12)


def rms_db(x):
    return 10.0 * np.log10(np.mean(x * x) + 1e-24)


def to_rms(x, level_db):
    return x * (db(level_db) / (np.sqrt(np.mean(x * x)) + 1e-12))


def limit(x, ceiling_db, circular=False, window=0.002):
    """Peak limiter: the gain each sample needs to stay within ceiling_db, held at its minimum
    over `window` and smoothed over the same span, so the gain dips around a peak (never below
    what any sample in reach needs) instead of bending the waveform. A loop's gain wraps round."""
    need = np.minimum(1.0, db(ceiling_db) / np.maximum(np.abs(x), 1e-12))
    if need.min() >= 1.0:
        return x
    half = samples(window) // 2
    mode = "wrap" if circular else "edge"
    held = np.lib.stride_tricks.sliding_window_view(np.pad(need, half, mode), 2 * half + 1).min(axis=1)
    kernel = np.hanning(2 * half + 3)[1:-1]
    gain = np.convolve(np.pad(held, half, mode), kernel / kernel.sum(), "valid")
    return x * np.minimum(gain, need)


def level(x, target_db, ceiling_db, max_limit_db, circular=False):
    """Scales x, without its DC, to an RMS of target_db with its peaks limited to ceiling_db. Peaks
    are limited by at most max_limit_db: a sound spikier than that is turned down as a whole
    instead, and stays below target_db."""
    x = remove_dc(x, circular)
    target_db = min(target_db, ceiling_db + max_limit_db - (peak_db(x) - rms_db(x)))
    for _ in range(4):  # limiting takes a little of the level and adds a little DC: redo both
        x = limit(to_rms(remove_dc(x, circular), target_db), ceiling_db, circular)
    return x


def write_wav(path, x, channels=1):
    """16-bit PCM. x is (n,) for mono or (n, channels) interleaved."""
    pcm = np.clip(np.round(np.asarray(x) * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
