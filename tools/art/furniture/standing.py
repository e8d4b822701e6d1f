"""Tall pieces standing on the floor: the arc floor lamp and the fiddle-leaf fig."""
import math

from patterns import fabric_pattern
from svgkit import LIGHT, OUTLINE, ellipse, mix, path, rect, shade

_POLE = "M 80 552 V 250 C 80 118 122 52 170 50 C 196 49 200 74 196 96"


def lamp(doc, t):
    """An arc floor lamp: weighted base on the left, the pole bending over, the shade hanging."""
    doc.contact_shadow(84, 586, 66, 10)
    # light pooled under the shade
    gid = doc.define("lampglow", '<radialGradient id="lampglow"><stop offset="0" stop-color="#FFE7A3" '
                                 'stop-opacity="0.6"/><stop offset="1" stop-color="#FFE7A3" stop-opacity="0"/>'
                                 '</radialGradient>')
    doc.add(ellipse(196, 214, 80, 56).format(p='fill="url(#%s)"' % gid))
    doc.line(_POLE, OUTLINE, 20)
    doc.line(_POLE, t.metal, 12)
    doc.line("M 76 520 V 252 C 76 150 100 90 140 66", mix(t.metal, LIGHT, 0.6), 3.5, 0.8)
    if t.legs == "bamboo":
        doc.line(" ".join("M 72 %d H 88" % y for y in (300, 380, 460)), OUTLINE, 3.5)
    doc.part(path("M 16 584 C 16 552 46 536 80 536 C 114 536 144 552 144 584 Q 144 592 134 592 H 26 "
                  "Q 16 592 16 584 Z"), shade(t.metal, 0.92))
    doc.highlight("M 36 564 C 46 550 62 544 78 544", 6, 0.6)
    # shade: a dome with its rim, a warm bulb peeking under it
    doc.part(ellipse(196, 180, 26, 13), "#FFF3C4", sw=3)
    doc.part(path("M 124 178 C 124 126 156 98 196 98 C 236 98 268 126 268 178 Q 196 196 124 178 Z"),
             t.lampshade, fabric_pattern(doc, t))
    rim = t.trim or shade(t.lampshade, 0.85)
    doc.part(path("M 122 176 Q 196 194 270 176 L 270 184 Q 196 204 122 184 Z"), rim, sw=3.5)
    doc.part(rect(188, 86, 16, 16, 5), t.metal, sw=3.5)
    doc.highlight("M 142 160 C 144 136 160 118 182 112", 7, 0.6)


_TRUNK = "M 150 420 C 146 330 154 250 150 170 C 148 130 152 104 150 86"
# Leaves of the fig: where each grows on the trunk (x, y), its angle from upright and its size.
_LEAVES = [
    (150, 330, -62, 0.86), (150, 318, 58, 0.9), (150, 280, -48, 0.95), (150, 262, 66, 1.0),
    (148, 228, -30, 1.0), (152, 214, 40, 1.02), (150, 176, -58, 0.96), (150, 166, 30, 0.95),
    (150, 136, -22, 0.9), (150, 132, 52, 0.88), (150, 110, -6, 0.82), (150, 104, 26, 0.74),
    (150, 92, -36, 0.64), (150, 88, 8, 0.6),
]


def _leaf(doc, x, y, angle, s, colour):
    L, W = 92 * s, 40 * s
    d = ("M 0 0 C {a} {b} {c} {e} {f} {g} C {h} {i} {j} {i} {k} {g} C {l} {e} {m} {b} 0 0 Z".format(
        a=-W * 0.4, b=-L * 0.22, c=-W * 1.05, e=-L * 0.58, f=-W * 0.62, g=-L * 0.92, h=-W * 0.28, i=-L * 1.06,
        j=W * 0.3, k=W * 0.62, l=W * 1.05, m=W * 0.4))
    with doc.g('transform="translate(%g %g) rotate(%g)"' % (x, y, angle)):
        doc.part(path(d), colour, sw=3.5)
        vein = shade(colour, 0.8)
        doc.line("M 0 -4 C 2 %g -2 %g 0 %g" % (-L * 0.4, -L * 0.7, -L * 0.92), vein, 2.5)
        doc.line("M 0 %g L %g %g M 0 %g L %g %g M 0 %g L %g %g M 0 %g L %g %g" % (
            -L * 0.35, -W * 0.55, -L * 0.5, -L * 0.35, W * 0.55, -L * 0.5,
            -L * 0.6, -W * 0.5, -L * 0.76, -L * 0.6, W * 0.5, -L * 0.76), vein, 1.8, 0.8)
        doc.highlight("M %g %g C %g %g %g %g %g %g" % (-W * 0.3, -L * 0.3, -W * 0.6, -L * 0.5, -W * 0.5, -L * 0.7,
                                                       -W * 0.35, -L * 0.82), 3.5, 0.45)


def plant(doc, t):
    """A fiddle-leaf fig in a pot."""
    doc.contact_shadow(152, 506, 80, 9)
    trunk = "#9C7350"
    doc.line(_TRUNK, OUTLINE, 13)
    doc.line(_TRUNK, trunk, 6)
    for k, (x, y, a, s) in enumerate(_LEAVES):
        stem = (x + 16 * math.sin(math.radians(a)), y - 16 * math.cos(math.radians(a)))
        doc.line("M %g %g L %g %g" % (x, y, stem[0], stem[1]), OUTLINE, 7)
        doc.line("M %g %g L %g %g" % (x, y, stem[0], stem[1]), trunk, 3)
        _leaf(doc, stem[0], stem[1], a, s, t.leaf if k % 3 else mix(t.leaf, LIGHT, 0.14))
    _pot(doc, t)


def _pot(doc, t):
    body = "M 80 404 H 220 L 204 492 Q 202 504 190 504 H 110 Q 98 504 96 492 Z"
    doc.part(path(body), t.pot)
    cid = doc.define("potclip", '<clipPath id="potclip"><path d="%s"/></clipPath>' % body)
    with doc.g('clip-path="url(#%s)"' % cid):
        doc.flat(rect(70, 440, 160, 22, 0), t.pot2)
        pat = fabric_pattern(doc, t)
        if pat:
            doc.add(rect(70, 440, 160, 22, 0).format(p='fill="url(#%s)" opacity="0.7"' % pat))
        doc.flat(rect(176, 400, 60, 110, 0), shade(t.pot, 0.7), 0.25)
    doc.add(path(body).format(p='fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"' % OUTLINE))
    doc.part(rect(70, 388, 160, 28, 12), mix(t.pot, LIGHT, 0.08))
    doc.flat(ellipse(150, 394, 68, 6), "#6E5038")
    doc.highlight("M 86 398 H 150", 5, 0.6)
    doc.highlight("M 100 424 L 108 480", 6, 0.45)
