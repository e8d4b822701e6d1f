"""Legs and feet of the themes, drawn from the underside of a piece (y = top) to the floor.

`leg(doc, theme, x, top, bottom, w, side)` draws one leg centred on x; side is -1 on the left of
the piece and 1 on its right, for the styles that splay outward.
"""
import math

from svgkit import OUTLINE, circle, ellipse, path, rect, shade


def _taper(doc, t, x, top, bottom, w, side):
    b = w * 0.32
    doc.part(path("M {l} {t} H {r} L {rb} {bt} Q {rb} {b} {x} {b} Q {lb} {b} {lb} {bt} Z".format(
        l=x - w / 2, r=x + w / 2, t=top, lb=x - b, rb=x + b, bt=bottom - b, b=bottom, x=x)), t.wood, vertical=True)


def _splay(doc, t, x, top, bottom, w, side):
    dx = side * min((bottom - top) * 0.28, 24)
    b = w * 0.28
    doc.part(path("M {l} {t} H {r} L {rb} {bt} Q {rb} {b} {xb} {b} Q {lb} {b} {lb} {bt} Z".format(
        l=x - w / 2, r=x + w / 2, t=top, lb=x + dx - b, rb=x + dx + b, bt=bottom - b, b=bottom, xb=x + dx)),
        t.wood, vertical=True)


def _ball(doc, t, x, top, bottom, w, side):
    r = min(w * 0.75, (bottom - top) * 0.5)
    doc.part(rect(x - w * 0.28, top - 2, w * 0.56, bottom - top - r, w * 0.2), t.wood, vertical=True)
    doc.part(circle(x, bottom - r, r), t.accent)
    doc.highlight("M %g %g A %g %g 0 0 1 %g %g" % (x - r * 0.55, bottom - r * 1.1, r * 0.6, r * 0.6,
                                                   x - r * 0.05, bottom - r * 1.6), 3.5, 0.7)


def _turned(doc, t, x, top, bottom, w, side):
    h = bottom - top
    d = ("M {a} {t} H {b} C {b} {m1} {c} {m2} {c} {m3} C {c} {m4} {e} {m5} {e} {bo} Q {e} {bt} {x} {bt} "
         "Q {f} {bt} {f} {bo} C {f} {m5} {g} {m4} {g} {m3} C {g} {m2} {a} {m1} {a} {t} Z").format(
        a=x - w * 0.36, b=x + w * 0.36, c=x + w * 0.55, e=x + w * 0.26, f=x - w * 0.26, g=x - w * 0.55,
        t=top, m1=top + h * 0.18, m2=top + h * 0.26, m3=top + h * 0.45, m4=top + h * 0.62,
        m5=top + h * 0.74, bo=bottom - w * 0.2, bt=bottom, x=x)
    doc.part(path(d), t.wood, vertical=True)
    doc.line("M %g %g H %g" % (x - w * 0.3, top + h * 0.2, x + w * 0.3), shade(t.wood, 0.78), 2.5)


def _straight(doc, t, x, top, bottom, w, side):
    doc.part(rect(x - w * 0.38, top - 2, w * 0.76, bottom - top + 2, w * 0.3), t.wood, vertical=True)


def bamboo_nodes(doc, x0, x1, ys):
    """The rings of a bamboo pole running upright between x0 and x1, at heights ys."""
    for y in ys:
        doc.line("M %g %g H %g" % (x0, y, x1), OUTLINE, 3)
        doc.line("M %g %g H %g" % (x0 + (x1 - x0) * 0.15, y + 4, x1 - (x1 - x0) * 0.3), "#FFF8E8", 2.5, 0.5)


def bamboo_pole(doc, t, x0, y0, x1, y1, width=12):
    """A straight bamboo pole from (x0, y0) to (x1, y1), with rings every 60 pixels or so."""
    d = "M %g %g L %g %g" % (x0, y0, x1, y1)
    doc.line(d, OUTLINE, width + 7)
    doc.line(d, t.wood, width)
    doc.line(d, "#FFF8E8", width * 0.25, 0.45)
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * (width / 2 + 2), (x1 - x0) / length * (width / 2 + 2)
    rings = max(1, int(length / 60))
    for k in range(1, rings + 1):
        f = k / (rings + 1)
        cx, cy = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        doc.line("M %g %g L %g %g" % (cx - nx, cy - ny, cx + nx, cy + ny), OUTLINE, 3)


def _bamboo(doc, t, x, top, bottom, w, side):
    h = bottom - top
    doc.part(rect(x - w * 0.42, top - 2, w * 0.84, h + 2, w * 0.36), t.wood, vertical=True)
    bamboo_nodes(doc, x - w * 0.42, x + w * 0.42, (top + h * 0.35, top + h * 0.75))


def _cone(doc, t, x, top, bottom, w, side):
    dx = side * (bottom - top) * 0.12
    doc.part(path("M {l} {t} H {r} L {xb2} {bb} Q {xb} {b} {xb1} {bb} Z".format(
        l=x - w * 0.4, r=x + w * 0.4, t=top, xb=x + dx, xb1=x + dx - 4, xb2=x + dx + 4, bb=bottom - 3,
        b=bottom + 2)), t.metal, vertical=True)
    doc.add(ellipse(x + dx, bottom - 1, w * 0.6, 3).format(p='fill="#E7D2FF" opacity="0.7"'))


def _cabriole(doc, t, x, top, bottom, w, side):
    s = side
    h = bottom - top
    d = ("M {a} {t} H {b} C {c} {m1} {e} {m2} {f} {m3} Q {g} {bt} {hx} {bt} L {ix} {bt} "
         "C {jx} {m4} {kx} {m2} {a} {t} Z").format(
        a=x - s * w * 0.45, b=x + s * w * 0.45, c=x + s * w * 0.9, e=x - s * w * 0.1, f=x + s * w * 0.05,
        g=x + s * w * 0.1, hx=x + s * w * 0.55, ix=x - s * w * 0.35, jx=x - s * w * 0.4, kx=x - s * w * 0.9,
        t=top, m1=top + h * 0.3, m2=top + h * 0.55, m3=bottom - h * 0.15, m4=bottom - h * 0.25, bt=bottom)
    doc.part(path(d), t.trim or t.wood, vertical=True, sw=3.5)


_STYLES = {"taper": _taper, "splay": _splay, "ball": _ball, "turned": _turned, "straight": _straight,
           "bamboo": _bamboo, "cone": _cone, "cabriole": _cabriole}


def leg(doc, theme, x, top, bottom, w, side):
    _STYLES[theme.legs](doc, theme, x, top, bottom, w, side)
