#!/usr/bin/python3
"""Runs check_code_texts.py over a small fake repository and compares what it reports."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parent / "check_code_texts.py"

SOURCE = r'''// "Chú thích không hiện ra" is a comment
const char* A = "Xin "
                "chào";              // joined: translated whole
const char* B = "Chưa dịch";        // line 4: no entry
const char* C = "%s có %d xu";      // line 5: placeholders swapped
const char* D = "Nói \"vâng\"\n";   // escapes are read as the compiler reads them
const char* E = R"(Thô "đây")";     // line 7: raw text, no entry
const char* F = "plain ascii";
char G = '"'; const char* H = "Đúng %d";
'''

TABLE = {"Xin chào": "Hello", "%s có %d xu": "%d coins for %s", 'Nói "vâng"\n': 'Say "yes"\n', "Đúng %d": "Right %d"}


def run(source, table):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "src/level").mkdir(parents=True)
        (root / "content/i18n").mkdir(parents=True)
        (root / "src/level/texts.cpp").write_text(source, encoding="utf-8")
        (root / "content/i18n/en.json").write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class CheckCodeTexts(unittest.TestCase):
    def test_reports_missing_and_mismatched_texts_only(self):
        code, lines = run(SOURCE, TABLE)
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["src/level/texts.cpp:4: Chưa dịch",
                                 "src/level/texts.cpp:5: %s có %d xu",
                                 "src/level/texts.cpp:7: Thô \"đây\""])

    def test_a_split_text_needs_its_whole_entry(self):
        code, lines = run('auto t = "Xin "\n  "chào";\n', {"Xin ": "Hello "})
        self.assertEqual((code, lines), (1, ["src/level/texts.cpp:1: Xin chào"]))

    def test_passes_when_everything_is_translated(self):
        code, _ = run('auto t = "Xin " "chào"; auto u = "ok";\n', TABLE)
        self.assertEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
