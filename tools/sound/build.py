#!/usr/bin/python3
"""Synthesises the game's sounds into content/assets/sfx/ (16-bit mono WAV, 48 kHz).

    tools/sound/build.py              every sound of the catalogue
    tools/sound/build.py tap crumb    only those names (and their variants)

Each file is made from its own seeded generator, so a rebuild gives identical bytes.
One-shots are levelled to a peak of PEAK_DB, loops to an RMS of LOOP_RMS_DB.
"""
import importlib
import pathlib
import sys
import time
import zlib

import numpy as np

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import catalogue  # noqa: E402
import dsp  # noqa: E402

OUT = HERE.parent.parent / "content" / "assets" / "sfx"
PEAK_DB = -6.0
LOOP_RMS_DB = -24.0
LOOP_PEAK_LIMIT_DB = -3.0


def _maker(path):
    module, function = path.split(".")
    return getattr(importlib.import_module(module), function)


def render(name, variant, maker, arg):
    rng = np.random.default_rng([zlib.crc32(name.encode()), variant])
    x = np.asarray(_maker(maker)(rng, variant, arg), dtype=float)
    if catalogue.is_loop(name):
        x = dsp.to_rms(dsp.remove_dc(x, circular=True), LOOP_RMS_DB)
        peak = np.max(np.abs(x))
        if peak > dsp.db(LOOP_PEAK_LIMIT_DB):
            x *= dsp.db(LOOP_PEAK_LIMIT_DB) / peak
        return x
    return dsp.to_peak(dsp.remove_dc(x), PEAK_DB)


def main(only):
    OUT.mkdir(parents=True, exist_ok=True)
    known = {row[0] for row in catalogue.SOUNDS}
    unknown = [n for n in only if n not in known]
    if unknown:
        print("unknown sound names: " + " ".join(unknown), file=sys.stderr)
        return 2
    start = time.time()
    count = 0
    for name, variants, maker, arg in catalogue.SOUNDS:
        if only and name not in only:
            continue
        for k, file_name in enumerate(catalogue.file_names(name, variants)):
            dsp.write_wav(OUT / (file_name + ".wav"), render(name, k, maker, arg))
            count += 1
    print("[sound] %d files in %.1f s -> %s" % (count, time.time() - start, OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
