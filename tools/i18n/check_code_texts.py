#!/usr/bin/python3
"""Reports every Vietnamese text literal in src/ that content/i18n/en.json does not translate.

A literal counts as Vietnamese when it holds a Latin letter with diacritics or đ/Đ. Adjacent
literals are joined as the compiler joins them, so a text split over lines is checked whole.
An entry whose %d/%s placeholders differ from its key (in number, kind or order) is reported too,
since the placeholders are filled after translation.

Usage: check_code_texts.py <repo root>     one line "<file>:<line>: <text>" per fault; exit 1 if any.
"""
import json
import pathlib
import re
import sys
import unicodedata

# Literals that reach no player as text to translate, by file, with the reason.
IGNORED = {
    # The suggested player names: a name stays the same in every language.
    "src/state/order_tables.h": {"Bông", "Mây", "Nắng", "Sóc", "Bơ", "Mít", "Gạo", "Bánh Bao", "Cốm", "Tôm", "Bé Ba"},
}

PLACEHOLDER = re.compile(r"%[ds]")
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}
# One lexical piece of C++ that matters here: comment, raw string, string, char or anything else.
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/'
    r'|(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"'
    r'|(?:u8|u|U|L)?"(?P<str>(?:[^"\\\n]|\\.)*)"'
    r"|'(?:[^'\\\n]|\\.)*'"
    r'|(?P<space>\s+)'
    r'|[A-Za-z_0-9]+|.',
    re.S)


def is_vietnamese_letter(ch):
    if ch in "đĐ":
        return True
    if ord(ch) < 128 or not unicodedata.category(ch).startswith("L"):
        return False
    base = unicodedata.normalize("NFD", ch)
    return len(base) > 1 and base[0].isascii() and base[0].isalpha()


def unescape(body):
    return re.sub(r"\\(x[0-9A-Fa-f]+|.)",
                  lambda m: chr(int(m[1][1:], 16)) if m[1][0] == "x" else ESCAPES.get(m[1], m[1]), body)


def literals(text):
    """Yields (line, text) for every string literal, adjacent literals joined."""
    pending, start = None, 0
    for m in TOKEN.finditer(text):
        piece = m.group("raw") if m.group("raw") is not None else m.group("str")
        if piece is not None:
            piece = piece if m.group("raw") is not None else unescape(piece)
            if pending is None:
                pending, start = piece, text.count("\n", 0, m.start()) + 1
            else:
                pending += piece
        elif m.group("space") is None and not m.group(0).startswith("/"):
            if pending is not None:
                yield start, pending
            pending = None
    if pending is not None:
        yield start, pending


def faults(root):
    table = json.loads((root / "content/i18n/en.json").read_text(encoding="utf-8"))
    for path in sorted(p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h")):
        name = path.relative_to(root).as_posix()
        for line, text in literals(path.read_text(encoding="utf-8")):
            if text in IGNORED.get(name, ()) or not any(map(is_vietnamese_letter, text)):
                continue
            english = table.get(text)
            if english is None or PLACEHOLDER.findall(english) != PLACEHOLDER.findall(text):
                yield f"{name}:{line}: {text}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    found = list(faults(pathlib.Path(sys.argv[1]).resolve()))
    print("\n".join(found) if found else "every Vietnamese text in src/ has its English")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
