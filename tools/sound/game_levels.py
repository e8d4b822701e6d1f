#!/usr/bin/python3
"""Measures the effects as the game plays them: every file of the catalogue is played through the
game's sound service (build/mopli_sound) on SDL's disk audio driver, and sox reads the RMS of what
the device wrote (a one-shot from its first to its last sound, a loop over 3 s of steady driving).
Prints each file's level and each family's spread around its median.

    tools/sound/game_levels.py [content folder] [--tool build/mopli_sound] [--jobs 3]

Needs sox. Plays in real time, a few files at once: about a minute.
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import wave

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import catalogue  # noqa: E402

RAW = ["-t", "raw", "-r", "48000", "-e", "floating-point", "-b", "32", "-c", "2"]
ONE_SHOT_PAD_S = 0.4   # played for the file's length and this
LOOP_PLAY_S = 4.5      # a loop is driven this long ...
LOOP_SPAN = ["1", "3"]  # ... and measured over this span (start, length in s), once its gain is up
SILENCE = "-90d"        # what a one-shot's measure trims from both ends of the recording


def measure(tool, content, name, loop, tmp):
    raw = os.path.join(tmp, name + ".raw")
    if loop:
        seconds, span = LOOP_PLAY_S, ["trim"] + LOOP_SPAN
    else:
        with wave.open(str(content / "assets" / "sfx" / (name + ".wav"))) as w:
            seconds = w.getnframes() / w.getframerate() + ONE_SHOT_PAD_S
        span = ["silence", "1", "1", SILENCE, "reverse", "silence", "1", "1", SILENCE, "reverse"]
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw, MOPLI_CONTENT=str(content))
    subprocess.run([str(tool), name, "%.2f" % seconds], env=env, check=True, stdout=subprocess.DEVNULL)
    stats = subprocess.run(["sox"] + RAW + [raw, "-n", "remix", "1"] + span + ["stats"],
                           capture_output=True, text=True, check=True).stderr
    os.remove(raw)
    found = re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", stats)
    return float(found.group(1)) if found else float("-inf")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("content", nargs="?", default=str(HERE.parents[1] / "content"))
    ap.add_argument("--tool", default=str(HERE.parents[1] / "build" / "mopli_sound"))
    ap.add_argument("--jobs", type=int, default=3)
    args = ap.parse_args()
    content = pathlib.Path(args.content).resolve()
    files = [(f, name, family) for name, variants, _, _, family in catalogue.SOUNDS
             for f in catalogue.file_names(name, variants)]
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        levels = list(pool.map(lambda row: measure(args.tool, content, row[0], catalogue.is_loop(row[1]), tmp),
                               files))
    by_family = {}
    for (f, _, family), rms in sorted(zip(files, levels)):
        print("%-28s %-8s %7.1f dBFS RMS" % (f, family, rms))
        by_family.setdefault(family, []).append((rms, f))
    for family, rows in by_family.items():
        median = statistics.median(r for r, _ in rows)
        (low, low_f), (high, high_f) = min(rows), max(rows)
        print("[game_levels] %-8s %3d files  median %6.1f  lowest %6.1f %-24s highest %6.1f %-24s spread %4.1f dB,"
              " farthest from the median %4.1f dB" % (family, len(rows), median, low, low_f, high, high_f, high - low,
                                                        max(median - low, high - median)))


if __name__ == "__main__":
    main()
