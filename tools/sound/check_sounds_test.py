#!/usr/bin/python3
"""Runs check_sounds.py over copies of the packaged effects with one file made louder or quieter,
and reads its verdict on that file."""
import array
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = HERE / "check_sounds.py"
CONTENT = HERE.parent.parent / "content"


def scale_wav(path, gain_db):
    with wave.open(str(path), "rb") as w:
        params, pcm = w.getparams(), array.array("h", w.readframes(w.getnframes()))
    k = 10 ** (gain_db / 20)
    pcm = array.array("h", (max(-32767, min(32767, round(s * k))) for s in pcm))
    with wave.open(str(path), "wb") as w:
        w.setparams(params)
        w.writeframes(pcm.tobytes())


def verdicts(changes):
    """(exit status, file -> the checker's result) after scaling the files of `changes` by their dB."""
    with tempfile.TemporaryDirectory() as tmp:
        for folder in ("sfx", "music"):
            shutil.copytree(CONTENT / "assets" / folder, pathlib.Path(tmp) / "assets" / folder)
        for name, gain_db in changes.items():
            scale_wav(pathlib.Path(tmp) / "assets" / "sfx" / name, gain_db)
        done = subprocess.run([sys.executable, CHECKER, tmp], capture_output=True, text=True)
    rows = [line.split(None, 7) for line in done.stdout.splitlines()]
    return done.returncode, {r[0]: r[7] for r in rows if r[0].endswith((".wav", ".ogg"))}


class CheckSounds(unittest.TestCase):
    def test_files_within_their_family_and_loops_near_their_level_pass(self):
        # pick_wood_0 is at its family's level: 5 dB under it is still within the family.
        code, result = verdicts({"pick_wood_0.wav": -5.0, "uv_loop.wav": 0.3})
        self.assertEqual({f: v for f, v in result.items() if v != "ok" and not v.startswith("ok ")}, {})
        self.assertEqual(code, 0)

    def test_a_file_far_from_its_family_a_loop_off_its_level_or_a_high_peak_fails(self):
        faults = {
            "pick_wood_0.wav": (-7.0, "dB from the pick median"),
            "drop_box_1.wav": (-6.5, "dB from the landing median"),
            "uv_loop.wav": (1.0, "loop RMS -23.0 dBFS outside"),
            "vacuum_start.wav": (9.0, "dBFS above -2.9"),
        }
        code, result = verdicts({name: gain for name, (gain, _) in faults.items()})
        self.assertEqual(code, 1)
        self.assertEqual({f for f, v in result.items() if v != "ok" and not v.startswith("ok ")}, set(faults))
        for name, (_, fault) in faults.items():
            self.assertIn(fault, result[name], name)


if __name__ == "__main__":
    unittest.main()
