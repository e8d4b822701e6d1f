#!/usr/bin/python3
"""Builds content/i18n/en.json from the fragments tools/i18n/*.json.

Each fragment is a JSON object from Vietnamese text to English text, owned by one part of the
game (tables, interface, levels). A key given twice with different English is an error.
"""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "content" / "i18n" / "en.json"


def main():
    table, origin = {}, {}
    for frag in sorted(HERE.glob("*.json")):
        for vi, en in json.loads(frag.read_text(encoding="utf-8")).items():
            if vi in table and table[vi] != en:
                sys.exit(f"{frag.name}: {vi!r} is {en!r} here but {table[vi]!r} in {origin[vi]}")
            table[vi], origin[vi] = en, frag.name
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True) + "\n", encoding="utf-8")
    print(f"{OUT}: {len(table)} texts")


if __name__ == "__main__":
    main()
