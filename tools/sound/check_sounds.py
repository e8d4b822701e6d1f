#!/usr/bin/python3
"""Checks every sound and music file against the catalogue, without listening, and prints a
table. Exit status 1 when any file fails, or a file is missing or left over.

    tools/sound/check_sounds.py [content folder]

Effects and loops (assets/sfx/*.wav): 16-bit PCM mono at 48 kHz; peaks below CEILING_DB; no DC
offset. Each file's RMS is within FAMILY_SPREAD_DB of the median of its family (catalogue.py),
so the sounds of a family are equally loud. One-shots start at once from silence and end in
silence. Loops sit at LOOP_RMS_DB and join end to start without a click: the differences across
the seam are no larger than the signal's ordinary ones, and the level near the seam stays in its
usual range.
Music (assets/music/*.ogg): Ogg Vorbis at 48 kHz of at least the catalogue's length; with oggdec on
the machine it is also decoded and its seam and levels are checked like a loop's.
Plain Python (no numpy), so it runs wherever the tests run.
"""
import array
import math
import os
import pathlib
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import catalogue  # noqa: E402

RATE = 48000              # the game's mixing rate: sounds at it need no resampling
LOOP_RMS_DB = (-24.5, -23.5)
FAMILY_SPREAD_DB = 6.0     # largest distance of a file's RMS from its family's median
MUSIC_RMS_DB = (-30.0, -12.0)
CEILING_DB = -2.9          # no sample above this: the build limits peaks to -3 dBFS
MUSIC_CEILING_DB = -1.0    # no music sample above this: headroom, and no clipping
DC_LIMIT_DB = -50.0
ONSET_MAX_S = 0.020        # a one-shot must be heard within this ...
ONSET_DB = -30.0           # ... at this level below its peak
EDGE_DB = -40.0            # first and last sample of a one-shot, relative to full scale
TAIL_DB = -45.0            # peak of a one-shot's last 5 ms
SEAM_STEP_RATIO = 1.0      # seam differences versus the 99.9th percentile of all differences
SEAM_LEVEL_MARGIN_DB = 3.0  # 5 ms levels near the seam, beyond the 1st..99th percentile elsewhere


def dbfs(v):
    return 20.0 * math.log10(max(v, 1e-9))


def read_wav(path):
    """(samples as floats of the first channel, channels, rate, bits, format ok)."""
    with wave.open(str(path), "rb") as w:
        ch, width, rate, frames = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(frames)
    if width != 2:
        return [], ch, rate, width * 8
    pcm = array.array("h")
    pcm.frombytes(raw)
    if sys.byteorder == "big":
        pcm.byteswap()
    return [s / 32768.0 for s in pcm[::ch]], ch, rate, 16


def rms(xs):
    return math.sqrt(sum(v * v for v in xs) / max(1, len(xs)))


def percentile(values, q):
    s = sorted(values)
    return s[min(len(s) - 1, int(q * len(s)))]


# First, second and third differences at sample i: a cut shows in one of them even where the
# waveform happens to pass near its old value.
DIFFERENCES = [
    lambda x, i: x[i] - x[i - 1],
    lambda x, i: x[i] - 2 * x[i - 1] + x[i - 2],
    lambda x, i: x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3],
]


def seam_faults(x, rate, steady=True):
    """A loop's seam must look like any other point of it. A steady texture keeps to the
    1st..99th percentile of its levels; music, which has its rests, to its full range."""
    faults = []
    ratio = 0.0
    wrapped = x[-3:] + x[:3]
    for order, d in enumerate(DIFFERENCES, start=1):
        typical = percentile([abs(d(x, i)) for i in range(3, len(x), 5)], 0.999)
        seam = max(abs(d(wrapped, i)) for i in range(3, 3 + order))
        ratio = max(ratio, seam / max(typical, 1e-9))
        if seam > max(typical * SEAM_STEP_RATIO, 4 / 32768):
            faults.append("seam: difference of order %d is %.4f, at most %.4f elsewhere" % (order, seam, typical))
    # Short-window levels near the seam must stay within the range found elsewhere: this
    # catches loops that fade out and in, or swell, at their ends.
    w = int(0.005 * rate)
    levels = [dbfs(rms(x[i:i + w])) for i in range(0, len(x) - w + 1, w)]
    near, rest = levels[:5] + levels[-5:], levels[5:-5]
    low, high = (percentile(rest, 0.01), percentile(rest, 0.99)) if steady else (min(rest), max(rest))
    if min(near) < low - SEAM_LEVEL_MARGIN_DB or max(near) > high + SEAM_LEVEL_MARGIN_DB:
        faults.append("level near the seam %.1f..%.1f dB, elsewhere %.1f..%.1f dB"
                      % (min(near), max(near), low, high))
    return faults, ratio


def check_wav(path, loop):
    x, ch, rate, bits = read_wav(path)
    faults = []
    if (ch, rate, bits) != (1, RATE, 16):
        return {"faults": ["format %d ch %d Hz %d bit, want mono %d Hz 16 bit" % (ch, rate, bits, RATE)]}
    if not x:
        return {"faults": ["empty"]}
    peak = max(abs(v) for v in x)
    level = rms(x)
    dc = abs(sum(x) / len(x))
    row = {"seconds": len(x) / rate, "peak": dbfs(peak), "rms": dbfs(level), "dc": dbfs(dc), "seam": None}
    if dbfs(peak) > CEILING_DB:
        faults.append("peak %.1f dBFS above %.1f" % (dbfs(peak), CEILING_DB))
    if dbfs(dc) > DC_LIMIT_DB:
        faults.append("DC offset %.1f dBFS" % dbfs(dc))
    if loop:
        if not LOOP_RMS_DB[0] <= dbfs(level) <= LOOP_RMS_DB[1]:
            faults.append("loop RMS %.1f dBFS outside %s" % (dbfs(level), LOOP_RMS_DB))
        if len(x) < rate:
            faults.append("loop shorter than 1 s")
        else:
            seam, row["seam"] = seam_faults(x, rate)
            faults += seam
    else:
        onset = next(i for i, v in enumerate(x) if abs(v) >= peak * 10 ** (ONSET_DB / 20))
        if onset > ONSET_MAX_S * rate:
            faults.append("starts late: %.0f ms" % (1000 * onset / rate))
        if dbfs(abs(x[0])) > EDGE_DB or dbfs(abs(x[-1])) > EDGE_DB:
            faults.append("does not start and end at silence")
        if dbfs(max(abs(v) for v in x[-int(0.005 * rate):])) > TAIL_DB:
            faults.append("still sounding at its end")
    row["faults"] = faults
    return row


def ogg_info(path):
    """(channels, rate, total samples) from the Vorbis id header and the last page."""
    data = pathlib.Path(path).read_bytes()
    if data[:4] != b"OggS" or b"\x01vorbis" not in data[:200]:
        return None
    head = data.index(b"\x01vorbis") + 7
    channels, rate = struct.unpack_from("<BI", data, head + 4)
    last = data.rindex(b"OggS")
    granule = struct.unpack_from("<q", data, last + 6)[0]
    return channels, rate, granule


def check_ogg(path):
    info = ogg_info(path)
    if info is None:
        return {"faults": ["not Ogg Vorbis"]}
    channels, rate, total = info
    row = {"seconds": total / rate, "peak": None, "rms": None, "dc": None, "seam": None, "faults": []}
    if rate != RATE:
        row["faults"].append("%d Hz, want %d Hz" % (rate, RATE))
    if total / rate < catalogue.MUSIC_MIN_SECONDS:
        row["faults"].append("%.1f s, shorter than %.0f s" % (total / rate, catalogue.MUSIC_MIN_SECONDS))
    if shutil.which("oggdec") is None:
        row["note"] = "not decoded (no oggdec)"
        return row
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "music.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, str(path)], check=True)
        x, ch, rate, _ = read_wav(wav)
    peak, level = max(abs(v) for v in x), rms(x)
    row.update(peak=dbfs(peak), rms=dbfs(level), dc=dbfs(abs(sum(x) / len(x))))
    if dbfs(peak) > MUSIC_CEILING_DB:
        row["faults"].append("peak %.1f dBFS above %.1f" % (dbfs(peak), MUSIC_CEILING_DB))
    if not MUSIC_RMS_DB[0] <= dbfs(level) <= MUSIC_RMS_DB[1]:
        row["faults"].append("RMS %.1f dBFS outside %s" % (dbfs(level), MUSIC_RMS_DB))
    if row["dc"] > DC_LIMIT_DB:
        row["faults"].append("DC offset %.1f dBFS" % row["dc"])
    seam, row["seam"] = seam_faults(x, rate, steady=False)
    row["faults"] += seam
    return row


def expected_files():
    """file name -> its family, for every file the catalogue promises."""
    files = {}
    for name, variants, _, _, family in catalogue.SOUNDS:
        for f in catalogue.file_names(name, variants):
            files[f + ".wav"] = family
    return files


def family_levels(rows):
    """Faults every file too far from its family's median RMS; one summary line per family."""
    lines = []
    for family in catalogue.FAMILY_RMS_DB:
        mine = [r for _, kind, r in rows if kind == family and r.get("rms") is not None]
        if not mine:
            continue
        median = statistics.median(r["rms"] for r in mine)
        for r in mine:
            if abs(r["rms"] - median) > FAMILY_SPREAD_DB:
                r["faults"].append("RMS %+.1f dB from the %s median %.1f dBFS" % (r["rms"] - median, family, median))
        low, high = min(r["rms"] for r in mine), max(r["rms"] for r in mine)
        lines.append("[check_sounds] %-8s %3d files, median RMS %.1f dBFS, %+.1f..%+.1f dB around it (spread %.1f dB)"
                     % (family, len(mine), median, low - median, high - median, high - low))
    return lines


def main(content):
    sfx, music = content / "assets" / "sfx", content / "assets" / "music"
    expected = expected_files()
    rows, failed = [], 0
    present = {p.name for p in sfx.glob("*.wav")} if sfx.is_dir() else set()
    for f in sorted(set(expected) | present):
        if f not in expected:
            rows.append((f, "extra", {"faults": ["not in the catalogue"]}))
        elif f not in present:
            rows.append((f, expected[f], {"faults": ["missing"]}))
        else:
            rows.append((f, expected[f], check_wav(sfx / f, catalogue.is_loop(f[:-len(".wav")]))))
    for name in catalogue.MUSIC:
        path = music / (name + ".ogg")
        rows.append((path.name, "music", check_ogg(path) if path.exists() else {"faults": ["missing"]}))
    summary = family_levels(rows)

    def num(v, fmt):
        return fmt % v if v is not None else "-"

    print("%-28s %-7s %7s %7s %7s %7s %6s  %s" % ("file", "family", "sec", "peak", "rms", "dc", "seam", "result"))
    for f, kind, r in rows:
        verdict = "; ".join(r["faults"]) if r["faults"] else "ok" + (" (" + r["note"] + ")" if "note" in r else "")
        failed += bool(r["faults"])
        print("%-28s %-7s %7s %7s %7s %7s %6s  %s" % (
            f, kind, num(r.get("seconds"), "%.2f"), num(r.get("peak"), "%.1f"), num(r.get("rms"), "%.1f"),
            num(r.get("dc"), "%.0f"), num(r.get("seam"), "%.2f"), verdict))
    print("\n".join(summary))
    print("[check_sounds] %d files, %d failed" % (len(rows), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "content"
    sys.exit(main(root))
