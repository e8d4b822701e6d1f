"""Colour moves in OKLab, so a recoloured shade keeps the lightness step of its original."""
import math


def rgb_of(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hex_of(rgb):
    return "#%02X%02X%02X" % tuple(round(min(1, max(0, c)) * 255) for c in rgb)


def _lin(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _gam(c):
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def to_lch(hex_colour):
    r, g, b = (_lin(c) for c in rgb_of(hex_colour))
    l_ = (0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b) ** (1 / 3)
    m_ = (0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b) ** (1 / 3)
    s_ = (0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b) ** (1 / 3)
    L = 0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_
    a = 1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_
    bb = 0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_
    return L, math.hypot(a, bb), math.atan2(bb, a)


def _rgb_of_lch(L, C, h):
    a, b = C * math.cos(h), C * math.sin(h)
    l_ = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m_ = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s_ = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    r = 4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_
    g = -1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_
    bl = -0.0041960863 * l_ - 0.7034186147 * m_ + 1.7076147010 * s_
    return r, g, bl


def from_lch(L, C, h):
    """Nearest displayable colour: chroma is reduced until the colour fits."""
    L = min(0.995, max(0.05, L))
    for _ in range(40):
        rgb = _rgb_of_lch(L, C, h)
        if all(-1e-4 <= c <= 1.0001 for c in rgb):
            break
        C *= 0.92
    return hex_of(tuple(_gam(min(1, max(0, c))) for c in rgb))


def move_colour(colour, base, anchor):
    """Moves `colour` the way `base` must move to become `anchor`.

    Lightness keeps its offset from the base, chroma its ratio, and hue half of its drift, so the
    shades and highlights of a part follow the part onto its new colour.
    """
    L, C, h = to_lch(colour)
    Lb, Cb, hb = to_lch(base)
    La, Ca, ha = to_lch(anchor)
    drift = math.atan2(math.sin(h - hb), math.cos(h - hb)) if C > 0.02 else 0.0
    ratio = C / Cb if Cb > 1e-3 else 1.0
    return from_lch(La + (L - Lb), Ca * min(ratio, 1.6), ha + 0.5 * drift)


def mix(a, b, t):
    ra, rb = rgb_of(a), rgb_of(b)
    return hex_of(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour, k=0.82):
    """The style guide's shade: darker, nudged toward warm brown."""
    r, g, b = rgb_of(colour)
    wr, wg, wb = rgb_of("#8A5A3A")
    return hex_of((r * k * 0.85 + wr * 0.15 * k, g * k * 0.85 + wg * 0.15 * k, b * k * 0.85 + wb * 0.15 * k))
