"""Fabric prints of the themes, as SVG <pattern> tiles in room pixels.

`fabric_pattern(doc, theme)` defines the theme's print in the document and returns its id, or
None for a plain fabric. Tiles are sized so a motif stays readable on a card 84 px high.
"""


def _tile(pid, w, h, body, turn=0):
    tf = ' patternTransform="rotate(%g)"' % turn if turn else ""
    return ('<pattern id="%s" width="%g" height="%g" patternUnits="userSpaceOnUse"%s>%s</pattern>'
            % (pid, w, h, tf, body))


def _cross(pid, c):
    arm = '<path d="M {x} {y0} V {y1} M {x0} {y} H {x1}"/>'
    marks = "".join(arm.format(x=x, y=y, x0=x - 4, x1=x + 4, y0=y - 4, y1=y + 4) for x, y in ((9, 9), (27, 27)))
    return _tile(pid, 36, 36, '<g stroke="%s" stroke-width="2.2" stroke-linecap="round" opacity="0.55">%s</g>'
                 % (c, marks))


def _dots(pid, c):
    return _tile(pid, 34, 34, '<g fill="%s" opacity="0.9"><circle cx="8" cy="8" r="5"/>'
                              '<circle cx="25" cy="25" r="5"/></g>' % c)


def _stripes(pid, c):
    return _tile(pid, 36, 36, '<rect x="0" y="0" width="15" height="36" fill="%s" opacity="0.85"/>' % c)


def _rose(x, y, s, c):
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<ellipse cx="-9" cy="5" rx="6" ry="3" transform="rotate(-30 -9 5)" fill="#8DB07A"/>'
            '<ellipse cx="9" cy="6" rx="6" ry="3" transform="rotate(25 9 6)" fill="#8DB07A"/>'
            '<circle r="7" fill="%s"/>'
            '<path d="M -3 -1 C -3 -5 4 -5 4 0 C 4 4 -2 4 -2 1" fill="none" stroke="#C46A72" '
            'stroke-width="1.6" stroke-linecap="round"/></g>') % (x, y, s, c)


def _roses(pid, c):
    return _tile(pid, 64, 60, _rose(16, 15, 1.0, c) + _rose(48, 45, 0.8, c)
                 + '<g fill="#8DB07A"><circle cx="48" cy="12" r="2"/><circle cx="14" cy="46" r="2"/></g>')


def _cloud(x, y):
    """A curl of the lucky cloud: three bumps on a flat base."""
    return ('<path d="M {a} {y} C {a} {t} {b} {t} {b} {m} C {b} {t2} {d} {t2} {d} {m} C {d} {t} {e} {t} {e} {y}"/>'
            .format(a=x - 12, b=x - 4, d=x + 4, e=x + 12, y=y, m=y - 3, t=y - 10, t2=y - 13))


def _clouds(pid, c):
    body = ('<g fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round" opacity="0.8">%s%s</g>'
            '<g fill="%s" opacity="0.8"><circle cx="44" cy="12" r="2"/><circle cx="12" cy="42" r="2"/></g>'
            % (c, _cloud(14, 20), _cloud(42, 48), c))
    return _tile(pid, 56, 56, body)


def _sparkle(x, y, r):
    q = r * 0.2
    return ('<path d="M {x} {t} Q {a} {c} {rr} {y} Q {a} {d} {x} {b} Q {e} {d} {ll} {y} Q {e} {c} {x} {t} Z"/>'
            .format(x=x, y=y, t=y - r, b=y + r, rr=x + r, ll=x - r, a=x + q, e=x - q, c=y - q, d=y + q))


def _stars(pid, c):
    body = ('<g fill="%s">%s%s<circle cx="40" cy="12" r="1.8"/><circle cx="10" cy="50" r="1.4"/>'
            '<circle cx="58" cy="60" r="1.6" opacity="0.7"/><circle cx="30" cy="36" r="1.2" opacity="0.7"/></g>'
            % (c, _sparkle(16, 18, 6), _sparkle(52, 40, 4.5)))
    return _tile(pid, 72, 72, body)


def _damask(pid, c):
    motif = ('<g transform="translate({x} {y})"><path d="M 0 -14 C 5 -8 5 -3 0 0 C -5 -3 -5 -8 0 -14 Z"/>'
             '<path d="M 0 0 C 8 -4 14 0 12 6 C 8 4 4 4 0 0 Z"/><path d="M 0 0 C -8 -4 -14 0 -12 6 C -8 4 -4 4 0 0 Z"/>'
             '<rect x="-5" y="3" width="10" height="3" rx="1.5"/><circle cx="0" cy="11" r="2.2"/></g>')
    body = ('<g fill="%s" opacity="0.75">%s%s</g>'
            % (c, motif.format(x=16, y=16), motif.format(x=48, y=48)))
    return _tile(pid, 64, 64, body)


_PRINTS = {"cross": _cross, "dots": _dots, "stripes": _stripes, "roses": _roses, "clouds": _clouds,
           "stars": _stars, "damask": _damask}


def fabric_pattern(doc, theme):
    if not theme.pattern:
        return None
    pid = "print_%s" % theme.pattern
    return doc.define(pid, _PRINTS[theme.pattern](pid, theme.pattern_col))
