#!/usr/bin/python3
"""Builds a content patch for the update server: a content pack and its manifest.

From a content folder and the files that changed in it (listed, or found by comparing with a
second content folder), writes

    <out>/android/base<B>/patch_<V>.zip      the changed files, at their content paths
    <out>/android/base<B>/manifest.json      base, version, file, sha256, notes

so that any static file host can serve <out> as it is. The pack is written first and the
manifest last, each under a temporary name renamed into place, so a host serving the folder
never hands out a manifest naming a pack that is not all there. The pack is reproducible: the
same files give the same bytes, and so the same digest.

Usage:
  build.py --version V --out DIR [--content content] [--base 2] [--notes TEXT]
           (--changed PATH... | --against OLD_CONTENT_DIR)
"""
import argparse
import hashlib
import json
import os
import pathlib
import sys
import zipfile

FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def fail(msg):
    sys.exit(f"build.py: {msg}")


def listed_files(content, names):
    """The listed paths, each a file inside the content folder, as content paths."""
    out = []
    for name in names:
        rel = pathlib.PurePosixPath(name)
        if rel.is_absolute() or ".." in rel.parts or not rel.parts:
            fail(f"{name}: not a path inside the content folder")
        path = content / rel
        if not path.is_file():
            fail(f"{name}: no such file in {content}")
        out.append(rel.as_posix())
    return sorted(set(out))


def changed_files(content, old):
    """Content paths of the files that are new or differ from the old content folder."""
    out = []
    for path in sorted(content.rglob("*")):
        if not path.is_file():
            continue
        rel = path.relative_to(content).as_posix()
        before = old / rel
        if not before.is_file() or before.read_bytes() != path.read_bytes():
            out.append(rel)
    gone = [p.relative_to(old).as_posix() for p in old.rglob("*") if p.is_file() and not (content / p.relative_to(old)).exists()]
    for rel in sorted(gone):
        print(f"build.py: warning: {rel} is gone from the new content; a patch cannot remove files", file=sys.stderr)
    return out


def write_pack(path, content, files):
    tmp = path.with_name(path.name + ".tmp")
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for rel in files:
            info = zipfile.ZipInfo(rel, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, (content / rel).read_bytes())
    os.replace(tmp, path)


def write_atomic(path, text):
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--content", default="content", type=pathlib.Path, help="the content folder (default: content)")
    ap.add_argument("--base", default=2, type=int, help="the content base of the builds it is for (default: 2)")
    ap.add_argument("--version", required=True, type=int, help="the patch version, newer than any before")
    ap.add_argument("--notes", default="", help="a short note on what is new, shown in the hub")
    ap.add_argument("--out", required=True, type=pathlib.Path, help="the folder the static host serves")
    which = ap.add_mutually_exclusive_group(required=True)
    which.add_argument("--changed", nargs="+", metavar="PATH", help="content paths of the changed files")
    which.add_argument("--against", type=pathlib.Path, metavar="OLD", help="an older content folder to compare with")
    a = ap.parse_args()

    if a.version < 1 or a.base < 0:
        fail("the version must be 1 or more and the base 0 or more")
    content = a.content.resolve()
    if not content.is_dir():
        fail(f"{a.content}: no content folder")
    if a.against is not None and not a.against.is_dir():
        fail(f"{a.against}: no content folder")
    files = listed_files(content, a.changed) if a.changed else changed_files(content, a.against.resolve())
    if not files:
        fail("nothing changed: no patch to build")

    folder = a.out / "android" / f"base{a.base}"
    folder.mkdir(parents=True, exist_ok=True)
    name = f"patch_{a.version}.zip"
    write_pack(folder / name, content, files)
    digest = hashlib.sha256((folder / name).read_bytes()).hexdigest()
    manifest = {"base": a.base, "version": a.version, "file": name, "sha256": digest, "notes": a.notes}
    write_atomic(folder / "manifest.json", json.dumps(manifest, ensure_ascii=False) + "\n")
    print(f"{folder / name}: {len(files)} files, sha256 {digest}")
    for rel in files:
        print(f"  {rel}")


if __name__ == "__main__":
    main()
