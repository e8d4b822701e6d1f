"""Writes numpy pictures as PNG files for the painters (Debian's python3 has numpy but no Pillow).

`write_png(path, px)`: px is an H × W × 4 array of straight (not premultiplied) RGBA in 0..1, or
H × W × 1 / H × W for grey. Values are clamped and rounded; rows use filter 0, so output bytes
depend only on the pixels.
"""
import struct
import zlib

import numpy as np


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write_png(path, px):
    px = np.asarray(px, np.float64)
    if px.ndim == 2:
        px = px[..., None]
    h, w, ch = px.shape
    ctype = {1: 0, 3: 2, 4: 6}[ch]
    bytes_ = np.clip(np.rint(px * 255), 0, 255).astype(np.uint8).reshape(h, w * ch)
    raw = np.hstack([np.zeros((h, 1), np.uint8), bytes_]).tobytes()
    head = struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", head) + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))
