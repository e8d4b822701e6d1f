#!/usr/bin/python3
"""The hub's capture run through the real game: `--hub-shots` writes its thirteen pictures into
the capture folder and quits with status 0; each picture has the window's size, is not blank
and differs from every other.

Usage: hub_shots_check.py --game BIN --work DIR
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from png_rows import PngError, png_rows  # noqa: E402

SHOTS = ["hub_city", "hub_town", "hub_daily", "hub_orders", "hub_album", "hub_new", "hub_story", "hub_profile",
         "hub_shop", "hub_shop_home", "hub_shop_walls", "hub_settings", "hub_house"]
WINDOW = (270, 480)  # a quarter of the logical screen: small pictures to read back
SAMPLE = 7           # every 7th pixel is compared
MIN_COLOURS = 24     # a page drawn in full has many more; a blank frame has one


def fail(msg):
    sys.exit(f"[hub_shots] FAILED: {msg}")


def read_png(path):
    """Width, height and the sampled RGB pixels of a picture."""
    try:
        w, h, bpp, rows = png_rows(path)
    except PngError as e:
        fail(str(e))
    pixels = [rows[y][x * bpp:x * bpp + 3] for y in range(0, h, SAMPLE) for x in range(0, w, SAMPLE)]
    return w, h, pixels


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args()
    work = pathlib.Path(a.work)
    shutil.rmtree(work, ignore_errors=True)
    data, out = work / "data", work / "shots" / "nested"  # the folder and its parents are made by the run
    data.mkdir(parents=True)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MOPLI_DATA_DIR=str(data),
               MOPLI_WINDOW=f"{WINDOW[0]}x{WINDOW[1]}", ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([a.game, "--hub-shots", "--bot-out=/nonexistent", f"--bot-out={out}"], env=env,
                         capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        fail(f"the run ended with {run.returncode}:\n{run.stderr[-3000:]}")
    said = [line[len("[hub] shot "):] for line in run.stdout.splitlines() if line.startswith("[hub] shot ")]
    if said != SHOTS:
        fail(f"the run named {said}, not {SHOTS}")
    seen = {}
    for name in SHOTS:
        path = out / f"{name}.png"
        if not path.exists():
            fail(f"{path} is missing")
        w, h, pixels = read_png(path)
        if (w, h) != WINDOW:
            fail(f"{name} is {w}x{h}, not the window's {WINDOW[0]}x{WINDOW[1]}")
        colours = len(set(pixels))
        if colours < MIN_COLOURS:
            fail(f"{name} looks blank: {colours} colours")
        for other, theirs in seen.items():
            if theirs == pixels:
                fail(f"{name} is the same picture as {other}")
        seen[name] = pixels
        print(f"[hub_shots] {name}: {w}x{h}, {colours} colours sampled")
    print("[hub_shots] ok")


if __name__ == "__main__":
    main()
