"""The three tool looks: palette anchors per part, and the pattern laid over the main parts.

Patterns are SVG <pattern> tiles in the picture's own units (a 192 px icon), so motifs keep one
size on every tool; they are drawn in creamy white with a half-weight edge in the part's shade,
like the inner details of the plain pictures.
"""

_NS = 'xmlns="http://www.w3.org/2000/svg"'


def _wrapped(body, w, h):
    """Motifs drawn again one tile away on every side, so none is cut at the tile's edge."""
    return "".join('<g transform="translate(%g %g)">%s</g>' % (dx * w, dy * h, body)
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def _blossom(x, y, s, turn, edge):
    petals = "".join(
        '<ellipse cx="0" cy="-4.6" rx="3.7" ry="4.9" transform="rotate(%d)"/>' % (turn + 72 * k) for k in range(5))
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<g fill="#FFF4F7" stroke="%s" stroke-width="1.3">%s</g>'
            '<circle r="2.3" fill="#E0708F"/>'
            '<g fill="#F2C14E"><circle cx="0" cy="-3.4" r="0.9"/><circle cx="3.2" cy="-1" r="0.9"/>'
            '<circle cx="2" cy="2.8" r="0.9"/><circle cx="-2" cy="2.8" r="0.9"/><circle cx="-3.2" cy="-1" r="0.9"/></g>'
            '</g>') % (x, y, s, edge, petals)


def _petal(x, y, turn, edge):
    return ('<ellipse cx="%g" cy="%g" rx="2.4" ry="3.6" transform="rotate(%d %g %g)" fill="#FFF4F7" '
            'stroke="%s" stroke-width="1.1"/>') % (x, y, turn, x, y, edge)


def _sakura():
    edge = "#D7849C"
    body = (_blossom(13, 13, 1.0, 10, edge) + _blossom(40, 37, 0.78, 40, edge) + _blossom(44, 6, 0.55, 20, edge)
            + _petal(31, 18, 35, edge) + _petal(10, 40, -30, edge) + _petal(52, 26, 70, edge))
    return ('<pattern %s id="look_pattern" width="56" height="52" patternUnits="userSpaceOnUse" '
            'patternTransform="rotate(-8)">%s</pattern>') % (_NS, _wrapped(body, 56, 52))


def _ocean():
    wave = ('M 0 {y} C 6 {a} 14 {a} 18 {y} C 20 {b} 16 {c} 13 {y2} '
            'M 18 {y} C 24 {a} 32 {a} 36 {y} C 38 {b} 34 {c} 31 {y2} '
            'M 36 {y} C 42 {a} 50 {a} 54 {y} C 56 {b} 52 {c} 49 {y2} ')

    def row(y, shift):
        return '<path d="%s" transform="translate(%d 0)"/>' % (
            wave.format(y=y, a=y - 9, b=y - 4, c=y - 6, y2=y - 3), shift)
    body = ('<g fill="none" stroke="#F4FBFF" stroke-width="2.8" stroke-linecap="round" opacity="0.85">'
            + row(14, 0) + row(14, -54) + row(40, -9) + row(40, 45) + '</g>'
            '<g fill="#F4FBFF" opacity="0.8"><circle cx="30" cy="25" r="1.8"/><circle cx="47" cy="29" r="1.2"/>'
            '<circle cx="8" cy="49" r="1.5"/></g>')
    return ('<pattern %s id="look_pattern" width="54" height="52" patternUnits="userSpaceOnUse" '
            'patternTransform="rotate(-6)">%s</pattern>') % (_NS, body)


def _sparkle(x, y, r):
    return ('<path d="M {x} {t} Q {q1} {q2} {rr} {y} Q {q1} {q3} {x} {b} Q {q4} {q3} {ll} {y} Q {q4} {q2} {x} {t} Z"/>'
            .format(x=x, y=y, t=y - r, b=y + r, rr=x + r, ll=x - r,
                    q1=x + r * 0.18, q4=x - r * 0.18, q2=y - r * 0.18, q3=y + r * 0.18))


def _gold():
    body = ('<g stroke="#FFF3C4" stroke-width="1.3" opacity="0.45" fill="none">'
            '<path d="M 0 0 L 64 64 M 64 0 L 0 64 M 32 0 L 64 32 L 32 64 L 0 32 Z"/></g>'
            '<g fill="#FFF6D6" opacity="0.75"><circle cx="32" cy="32" r="1.8"/><circle cx="0" cy="0" r="1.8"/>'
            '<circle cx="64" cy="0" r="1.8"/><circle cx="0" cy="64" r="1.8"/><circle cx="64" cy="64" r="1.8"/>'
            '<circle cx="16" cy="16" r="1.2"/><circle cx="48" cy="48" r="1.2"/></g>'
            '<g fill="#FFFDF2">' + _sparkle(46, 17, 6) + _sparkle(14, 45, 4.2) + '</g>')
    return ('<pattern %s id="look_pattern" width="64" height="64" patternUnits="userSpaceOnUse" '
            'patternTransform="rotate(-4)">%s</pattern>') % (_NS, body)


STYLES = {
    "sakura": {"main": "#F2A5BC", "accent": "#C8658A", "tint": "#FBD9E3", "liquid": "#F4B8CB",
               "pattern": _sakura()},
    "ocean": {"main": "#4F9BD3", "accent": "#3A6EA6", "tint": "#D3EAF7", "liquid": None,
              "pattern": _ocean()},
    "gold": {"main": "#EBB840", "accent": "#F3E7CE", "tint": "#FFF0C8", "liquid": None,
             "pattern": _gold(),
             # banded stops of polished gold, light to dark and back, for the main part's gradient
             "metal": [(0, "#FFF2B8"), (0.2, "#F7D46A"), (0.42, "#E2A935"), (0.6, "#F6CF62"),
                       (0.82, "#C98F1E"), (1, "#A6721A")]},
}
