#!/usr/bin/python3
"""Renders the music tracks to content/assets/music/<name>.ogg (Ogg Vorbis, stereo 48 kHz).

    tools/music/build.py                   both tracks
    tools/music/build.py music_level       one of them

Each piece (town.py, level.py) writes its notes into a Score; here they are played by the
instruments of instruments.py, mixed to stereo, given a warm room, levelled, and encoded
with oggenc. The mix is circular: whatever rings past the last bar (note tails, the room's
echo) sounds over the first bars, so the track loops without a seam. Rebuilds give
identical files: every random draw is seeded and the Ogg stream serial is fixed.
"""
import pathlib
import subprocess
import sys
import tempfile
import time
import zlib

import numpy as np

HERE = pathlib.Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "sound")]

import dsp  # noqa: E402
import instruments  # noqa: E402
import level  # noqa: E402
import town  # noqa: E402

OUT = HERE.parent.parent / "content" / "assets" / "music"
PIECES = {"music_town": town.compose, "music_level": level.compose}

# instrument -> (level, share sent to the room)
MIX = {
    "epiano": (0.16, 0.3), "marimba": (0.85, 0.35), "zither": (0.34, 0.4), "flute": (0.22, 0.45),
    "pad": (0.11, 0.5), "bass": (0.21, 0.05), "shaker": (0.32, 0.2), "kick": (0.28, 0.05),
    "block": (0.24, 0.35),
}
PERCUSSION = {"shaker", "kick", "block"}
RMS_DB = -18.0
PEAK_DB = -2.0
OGG_QUALITY = "4"


def _pan(x, pan):
    angle = (pan + 1) * np.pi / 4
    return x * np.cos(angle), x * np.sin(angle)


def _room(rng, n):
    """Stereo impulse response of a warm room: highs die sooner than lows."""
    length = dsp.samples(3.0)
    t = dsp.times(length)
    bands = [(lambda f: dsp.lowpass(f, 900, 2), 2.2), (lambda f: dsp.highpass(f, 900, 2) * dsp.lowpass(f, 4000, 2), 1.5),
             (lambda f: dsp.highpass(f, 4000, 2), 0.7)]
    irs = []
    for _ in range(2):
        ir = sum(dsp.spectral(rng.standard_normal(length), g) * np.exp(-6.9 * t / rt) for g, rt in bands)
        ir[:dsp.samples(0.015)] = 0.0
        irs.append(np.fft.rfft(ir / np.sqrt(np.sum(ir * ir)), n))
    return irs


def _fold(buf, head, n):
    """A loop of n samples from a buffer with `head` samples before it and a tail after it:
    what lies outside wraps round."""
    out = buf[:, head:head + n].copy()
    after = buf[:, head + n:]
    for start in range(0, after.shape[1], n):
        piece = after[:, start:start + n]
        out[:, :piece.shape[1]] += piece
    out[:, n - head:] += buf[:, :head]
    return out


def mix(score, rng):
    """The score played and mixed to a stereo loop (2, n), not yet levelled."""
    n = dsp.samples(score.seconds)
    head, tail = dsp.samples(0.1), dsp.samples(4.0)
    dry = np.zeros((2, head + n + tail))
    send = np.zeros((2, head + n + tail))
    for note in score.notes:
        level, wet = MIX[note.instrument]
        jitter = 0.003 if note.instrument in PERCUSSION else 0.006
        at = note.beat * score.beat_seconds + jitter * rng.standard_normal()
        vel = note.vel * (1 + 0.06 * rng.standard_normal())
        sig = instruments.INSTRUMENTS[note.instrument](rng, note.freq, note.beats * score.beat_seconds,
                                                       vel, **note.opts) * level
        for ch, part in enumerate(_pan(sig, note.pan)):
            dsp.add_at(dry[ch], part, head + dsp.samples(at))
            dsp.add_at(send[ch], part * wet, head + dsp.samples(at))
    dry, send = _fold(dry, head, n), _fold(send, head, n)
    room = _room(rng, n)
    return np.stack([dry[ch] + np.fft.irfft(np.fft.rfft(send[ch]) * room[ch], n) for ch in range(2)])


def master(out):
    """Levelled to RMS_DB, with the peak kept below PEAK_DB: (n, 2)."""
    out = out - out.mean(axis=1, keepdims=True)
    out = dsp.to_rms(out, RMS_DB)
    peak = np.max(np.abs(out))
    if peak > dsp.db(PEAK_DB):
        out *= dsp.db(PEAK_DB) / peak
    return out.T


def build(name):
    score = PIECES[name]()
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    stereo = master(mix(score, rng))
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / (name + ".wav")
        dsp.write_wav(wav, stereo, channels=2)
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(zlib.crc32(name.encode()) & 0x7FFFFFFF),
                        "-o", str(OUT / (name + ".ogg")), str(wav)], check=True)
    return score.seconds


def main(only):
    unknown = [n for n in only if n not in PIECES]
    if unknown:
        print("unknown tracks: " + " ".join(unknown), file=sys.stderr)
        return 2
    for name in only or PIECES:
        start = time.time()
        seconds = build(name)
        print("[music] %s: %.1f s of music in %.1f s" % (name, seconds, time.time() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
