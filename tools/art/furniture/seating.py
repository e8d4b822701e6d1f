"""Soft pieces: the sofa, the floor cushions, the cat bed and the rug."""
import math

from legs import bamboo_pole, leg
from patterns import fabric_pattern
from rugs import rug_field
from svgkit import LIGHT, OUTLINE, circle, ellipse, mix, path, rect, shade


def _piping(doc, t, d):
    """Gold cord along a seam, for themes with trim."""
    if t.trim:
        doc.line(d, OUTLINE, 7.5)
        doc.line(d, t.trim, 4)


def _tufts(doc, t, points):
    for x, y in points:
        doc.part(circle(x, y, 5), t.trim or shade(t.fabric, 0.8), sw=2.5)


def sofa(doc, t):
    pat = fabric_pattern(doc, t)
    fab, side = t.fabric, shade(t.fabric, 0.92)
    doc.contact_shadow(310, 312, 282, 13)
    for x, s in ((112, -1), (508, 1)):
        leg(doc, t, x, 282, 318, 26, s)
    doc.part(rect(66, 34, 488, 196, 62), fab, pat)
    doc.part(rect(94, 62, 212, 140, 44), mix(fab, LIGHT, 0.08), pat)
    doc.part(rect(314, 62, 212, 140, 44), mix(fab, LIGHT, 0.08), pat)
    doc.part(rect(40, 196, 540, 96, 34), side, pat)
    doc.part(rect(94, 172, 214, 74, 28), fab, pat)
    doc.part(rect(312, 172, 214, 74, 28), fab, pat)
    _piping(doc, t, "M 112 176 H 290 M 330 176 H 508 M 62 286 H 558")
    doc.part(rect(14, 116, 102, 178, 48), fab, pat)
    doc.part(rect(504, 116, 102, 178, 48), fab, pat)
    _piping(doc, t, "M 30 150 C 40 128 60 122 80 124 M 520 150 C 530 128 550 122 570 124")
    if t.legs == "bamboo":
        for x0, y0, x1, y1 in ((24, 130, 24, 300), (596, 130, 596, 300), (24, 298, 596, 298),
                               (24, 132, 104, 132), (516, 132, 596, 132)):
            bamboo_pole(doc, t, x0, y0, x1, y1)
    if t.trim:
        _tufts(doc, t, ((160, 110), (240, 110), (380, 110), (460, 110)))
    # throw pillow in the accent fabric, leaning on the left back cushion
    with doc.g('transform="rotate(-12 168 140)"'):
        doc.part(path("M 118 100 C 140 92 196 92 218 100 C 226 124 226 158 218 182 "
                      "C 196 190 140 190 118 182 C 110 158 110 124 118 100 Z"), t.fabric2)
        doc.flat(circle(168, 141, 7), shade(t.fabric2, 0.8))
        doc.highlight("M 130 112 C 146 106 170 104 190 106", 6)
    doc.line("M 60 262 H 560", shade(side, 0.85), 2.5, 0.8)
    doc.highlight("M 104 56 C 170 40 240 38 300 40", 9)
    doc.highlight("M 114 184 C 160 180 220 180 270 182", 7, 0.5)
    doc.highlight("M 332 184 C 380 180 440 180 490 182", 7, 0.45)
    doc.highlight("M 32 150 C 40 136 56 130 74 130", 7)
    doc.flat(rect(504, 196, 92, 96, 40), OUTLINE, 0.06)


def cushions(doc, t):
    """Two plump floor cushions, a large one and a smaller one leaning on it."""
    pat = fabric_pattern(doc, t)
    doc.contact_shadow(142, 138, 118, 9)
    _pouf(doc, t, t.fabric, pat, 140, 100, 118, 40)
    _piping(doc, t, "M 30 108 C 70 126 210 126 250 108")
    with doc.g('transform="rotate(-8 96 56)"'):
        _pouf(doc, t, t.fabric2, None, 99, 54, 72, 28)


def _pouf(doc, t, colour, pat, cx, cy, rx, ry):
    """A round cushion seen from the front: a puffy outline, its top face lighter, a tuft button."""
    d = ("M {l} {cy} C {l2} {t1} {a} {top} {cx} {top} C {b} {top} {r2} {t1} {r} {cy} "
         "C {r3} {b1} {b} {bot} {cx} {bot} C {a} {bot} {l3} {b1} {l} {cy} Z").format(
        l=cx - rx, r=cx + rx, l2=cx - rx * 1.01, r2=cx + rx * 1.01, l3=cx - rx * 1.02, r3=cx + rx * 1.02,
        a=cx - rx * 0.6, b=cx + rx * 0.6, cx=cx, cy=cy, top=cy - ry, bot=cy + ry, t1=cy - ry * 0.7,
        b1=cy + ry * 0.8)
    doc.part(path(d), colour, pat)
    top = ellipse(cx, cy - ry * 0.28, rx * 0.9, ry * 0.62)
    doc.flat(top, mix(colour, LIGHT, 0.22), 0.55)
    seam = shade(colour, 0.8)
    doc.line("M %g %g C %g %g %g %g %g %g" % (cx - rx * 0.96, cy + ry * 0.05, cx - rx * 0.5, cy + ry * 0.55,
                                              cx + rx * 0.5, cy + ry * 0.55, cx + rx * 0.96, cy + ry * 0.05),
             seam, 2.5, 0.8)
    _tuft_star(doc, colour, cx, cy - ry * 0.28, rx * 0.7, ry * 0.5)
    doc.highlight("M %g %g C %g %g %g %g %g %g" % (cx - rx * 0.75, cy - ry * 0.55, cx - rx * 0.55, cy - ry * 0.85,
                                                   cx - rx * 0.2, cy - ry * 0.92, cx + rx * 0.1, cy - ry * 0.9), 6)


def _tuft_star(doc, colour, cx, cy, rx, ry):
    seam = shade(colour, 0.78)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        doc.line("M %g %g L %g %g" % (cx, cy, cx + dx * rx * 0.6, cy + dy * ry * 0.7), seam, 2.5, 0.9)
    doc.part(circle(cx, cy, 6), shade(colour, 0.86), sw=2.5)


def catbed(doc, t):
    """A round bed with a thick bolster rim and a sleeping cat on its cushion."""
    pat = fabric_pattern(doc, t)
    doc.contact_shadow(152, 156, 140, 11)
    rim = t.bed
    doc.part(path("M 12 96 C 12 56 70 34 150 34 C 230 34 288 56 288 96 C 288 138 230 160 150 160 "
                  "C 70 160 12 138 12 96 Z"), shade(rim, 0.95), pat)
    doc.part(ellipse(150, 90, 108, 38), t.bed2)
    doc.flat(ellipse(156, 96, 100, 30), shade(t.bed2, 0.86), 0.7)
    _cat(doc, 150, 92)
    # front of the bolster rim, over the cushion's lower edge
    doc.part(path("M 20 104 C 40 126 90 138 150 138 C 210 138 260 126 280 104 C 286 124 276 146 250 154 "
                  "C 220 162 80 162 50 154 C 24 146 14 124 20 104 Z"), rim, pat)
    _piping(doc, t, "M 40 130 C 90 150 210 150 260 130")
    doc.highlight("M 40 70 C 70 50 120 42 170 42", 7)
    doc.highlight("M 40 128 C 70 142 100 146 130 147", 5, 0.45)


def _cat(doc, cx, cy):
    """A curled, sleeping cream tabby: the studio's cat sleeps in every look of its bed."""
    fur, stripe = "#F3E2C6", "#D9B98E"
    doc.part(path("M {a} {y} C {a} {t} {b} {t} {b} {y} C {b} {m} {a} {m} {a} {y} Z".format(
        a=cx - 64, b=cx + 58, y=cy + 6, t=cy - 34, m=cy + 30)), fur)
    for k in range(3):
        x = cx - 10 + k * 16
        doc.line("M %g %g Q %g %g %g %g" % (x, cy - 26, x + 4, cy - 16, x, cy - 6), stripe, 4)
    # tail wrapped round the front
    doc.line("M %g %g C %g %g %g %g %g %g" % (cx + 52, cy + 12, cx + 30, cy + 32, cx - 30, cy + 32, cx - 44,
                                              cy + 20), OUTLINE, 20)
    doc.line("M %g %g C %g %g %g %g %g %g" % (cx + 52, cy + 12, cx + 30, cy + 32, cx - 30, cy + 32, cx - 44,
                                              cy + 20), fur, 12)
    # head resting on the left, ears up, eyes shut
    hx, hy = cx - 46, cy - 6
    for ex in (-20, 8):
        doc.part(path("M %g %g L %g %g L %g %g Z" % (hx + ex, hy - 10, hx + ex + 6, hy - 34, hx + ex + 18,
                                                     hy - 14)), fur, sw=3.5)
    doc.part(ellipse(hx, hy, 30, 24), fur)
    doc.line("M %g %g Q %g %g %g %g" % (hx - 16, hy, hx - 11, hy + 5, hx - 6, hy), "#4A3F37", 2.5)
    doc.line("M %g %g Q %g %g %g %g" % (hx + 4, hy, hx + 9, hy + 5, hx + 14, hy), "#4A3F37", 2.5)
    doc.flat(ellipse(hx - 2, hy + 9, 3, 2), "#E8A9A2")
    doc.flat(ellipse(hx - 20, hy + 8, 5, 3), "#E8A9A2", 0.6)
    doc.flat(ellipse(hx + 18, hy + 8, 5, 3), "#E8A9A2", 0.6)
    doc.highlight("M %g %g Q %g %g %g %g" % (hx - 18, hy - 14, hx - 8, hy - 20, hx + 4, hy - 20), 4, 0.7)


def rug(doc, t):
    """A fluffy oval rug lying on the floor, seen from above at the room's angle."""
    cx, cy, rx, ry = 350, 122, 332, 108
    bumps = 56
    d = []

    for k in range(bumps + 1):
        a = 2 * math.pi * k / bumps
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        if k == 0:
            d.append("M %.1f %.1f" % (x, y))
        else:
            am = 2 * math.pi * (k - 0.5) / bumps
            qx, qy = cx + (rx + 9) * math.cos(am), cy + (ry + 6) * math.sin(am)
            d.append("Q %.1f %.1f %.1f %.1f" % (qx, qy, x, y))
    fluff = " ".join(d) + " Z"
    doc.add('<path d="%s" transform="translate(3 7)" fill="%s" opacity="0.22" filter="url(#%s)"/>'
            % (fluff, "#593F26", doc.blur(5)))
    doc.part(path(fluff), t.rug2)
    doc.part(ellipse(cx, cy, rx - 26, ry - 20), t.rug, outline=False)
    rug_field(doc, t, cx, cy, rx - 26, ry - 20)
    doc.line("M %g %g A %g %g 0 0 1 %g %g" % (cx - rx * 0.72, cy - ry * 0.36, rx * 0.8, ry * 0.8, cx - rx * 0.05,
                                              cy - ry * 0.78), LIGHT, 10, 0.35)
