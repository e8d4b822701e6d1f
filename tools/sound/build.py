#!/usr/bin/python3
"""Synthesises the game's sounds into content/assets/sfx/ (16-bit mono WAV, 48 kHz).

    tools/sound/build.py              every sound of the catalogue
    tools/sound/build.py tap crumb    only those names (and their variants)

Each file is made from its own seeded generator, so a rebuild gives identical bytes.
Every file is levelled by loudness: to the RMS of its family (catalogue.FAMILY_RMS_DB), its
rare high peaks limited to PEAK_LIMIT_DB.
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
PEAK_LIMIT_DB = -3.0
MAX_LIMIT_DB = 6.0  # peaks are limited by at most this; a spikier sound is made quieter instead


def _maker(path):
    module, function = path.split(".")
    return getattr(importlib.import_module(module), function)


def render(name, variant, maker, arg, family):
    rng = np.random.default_rng([zlib.crc32(name.encode()), variant])
    x = np.asarray(_maker(maker)(rng, variant, arg), dtype=float)
    loop = catalogue.is_loop(name)
    return dsp.level(x, catalogue.FAMILY_RMS_DB[family], PEAK_LIMIT_DB, MAX_LIMIT_DB, circular=loop)


def main(only):
    OUT.mkdir(parents=True, exist_ok=True)
    known = {row[0] for row in catalogue.SOUNDS}
    unknown = [n for n in only if n not in known]
    if unknown:
        print("unknown sound names: " + " ".join(unknown), file=sys.stderr)
        return 2
    start = time.time()
    count = 0
    for name, variants, maker, arg, family in catalogue.SOUNDS:
        if only and name not in only:
            continue
        for k, file_name in enumerate(catalogue.file_names(name, variants)):
            dsp.write_wav(OUT / (file_name + ".wav"), render(name, k, maker, arg, family))
            count += 1
    print("[sound] %d files in %.1f s -> %s" % (count, time.time() - start, OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
