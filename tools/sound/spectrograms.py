#!/usr/bin/python3
"""Draws spectrograms of WAV files as one contact sheet, to judge sounds by eye.

    tools/sound/spectrograms.py out.png a.wav b.wav ... [--cols 2] [--seconds 2]

Tiles run left to right, top to bottom, in the order given; each shows 0 to 16 kHz
(bottom to top) over the first --seconds of the file, 80 dB of range. A thin white bar
under each tile marks the sound's envelope.
"""
import argparse
import struct
import wave
import zlib

import numpy as np

W, H = 420, 220
TOP_HZ = 16000.0


def load(path):
    with wave.open(path, "rb") as w:
        x = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768.0
        return x[::w.getnchannels()], w.getframerate()


def colour(v):
    """0..1 -> RGB, dark blue through magenta and orange to pale yellow."""
    stops = np.array([[0, 0, 0], [40, 10, 90], [170, 30, 120], [240, 120, 40], [255, 240, 180]], float)
    pos = np.clip(v, 0, 1) * (len(stops) - 1)
    i = np.minimum(pos.astype(int), len(stops) - 2)
    t = (pos - i)[..., None]
    return (stops[i] * (1 - t) + stops[i + 1] * t).astype(np.uint8)


def tile(path, seconds):
    x, rate = load(path)
    n_fft = 1024
    hop = max(1, int(seconds * rate / W))
    x = np.concatenate([np.zeros(n_fft // 2), x[: int(seconds * rate)], np.zeros(n_fft + hop * W)])
    frames = np.stack([x[i * hop:i * hop + n_fft] * np.hanning(n_fft) for i in range(W)])
    mag = np.abs(np.fft.rfft(frames, axis=1))
    freqs = np.fft.rfftfreq(n_fft, 1.0 / rate)
    rows = np.interp(np.linspace(TOP_HZ, 0, H), freqs, np.arange(len(freqs))).astype(int)
    level = 20 * np.log10(mag[:, rows].T / (n_fft / 4) + 1e-9)
    img = colour((level + 80) / 80)
    env = np.array([np.max(np.abs(x[n_fft // 2 + i * hop:n_fft // 2 + (i + 1) * hop])) for i in range(W)])
    bar = np.zeros((12, W, 3), np.uint8)
    heights = np.clip((20 * np.log10(env + 1e-9) + 60) / 60 * 12, 0, 12).astype(int)
    for c, h in enumerate(heights):
        bar[12 - h:, c] = 255
    return np.concatenate([img, bar], axis=0)


def write_png(path, rgb):
    h, w, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[r].tobytes() for r in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("files", nargs="+")
    ap.add_argument("--cols", type=int, default=2)
    ap.add_argument("--seconds", type=float, default=2.0)
    a = ap.parse_args()
    tiles = [tile(f, a.seconds) for f in a.files]
    th, tw, _ = tiles[0].shape
    rows = (len(tiles) + a.cols - 1) // a.cols
    sheet = np.full((rows * (th + 6), a.cols * (tw + 6), 3), 60, np.uint8)
    for k, t in enumerate(tiles):
        r, c = divmod(k, a.cols)
        sheet[r * (th + 6):r * (th + 6) + th, c * (tw + 6):c * (tw + 6) + tw] = t
    write_png(a.out, sheet)
    for k, f in enumerate(a.files):
        print("row %d col %d: %s" % (*divmod(k, a.cols), f))


if __name__ == "__main__":
    main()
