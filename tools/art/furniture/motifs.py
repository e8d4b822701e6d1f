"""What hangs at each light of the garland, per theme, drawn around (0, 0) about 44 px across.

MOTIFS maps a motif name to (draw(doc, theme, k), glow colour or None); k is the light's index
along the string, so motifs can alternate.
"""
import math

from svgkit import LIGHT, OUTLINE, circle, ellipse, mix, path, rect, shade


def _star_d(r, inner=0.5, points=5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append("%.1f %.1f" % (rr * math.cos(a), rr * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def _star(doc, t, k):
    doc.part('<path d="%s" {p}/>' % _star_d(21, 0.52), "#F2C14E", sw=3.5)
    doc.highlight("M -8 -6 L -3 -12", 3.5, 0.8)


def _paper(doc, t, k):
    doc.part('<path d="%s" {p}/>' % _star_d(21, 0.55), "#F5F1E8" if k % 2 else "#E9E3D6", sw=3.5)
    for j in range(5):
        a = -math.pi / 2 + j * 2 * math.pi / 5
        doc.line("M 0 0 L %.1f %.1f" % (17 * math.cos(a), 17 * math.sin(a)), "#C9C2B4", 1.8)


def _heart(doc, t, k):
    colour = ("#F5AFC4", "#A8E0CC", "#FFE08A")[k % 3]
    doc.part(path("M 0 16 C -26 0 -22 -20 -10 -20 C -4 -20 0 -14 0 -10 C 0 -14 4 -20 10 -20 "
                  "C 22 -20 26 0 0 16 Z"), colour, sw=3.5)
    doc.highlight("M -13 -12 Q -16 -6 -12 -2", 3.5, 0.8)


def _flower(doc, t, k):
    colour = ("#E38F96", "#F4E8D0", "#A9BE93")[k % 3]
    for j in range(5):
        a = j * 2 * math.pi / 5 - math.pi / 2
        doc.part(circle(11 * math.cos(a), 11 * math.sin(a), 10), colour, sw=3)
    doc.part(circle(0, 0, 7), "#F2C14E", sw=3)


def _shell(doc, t, k):
    if k % 2:
        doc.part('<path d="%s" {p}/>' % _star_d(21, 0.45), "#EE9B7A", sw=3.5)
        for x, y in ((0, -8), (-7, -2), (7, -2), (-4, 6), (4, 6)):
            doc.flat(circle(x, y, 1.5), "#FCE3DE")
        return
    doc.part(path("M 0 16 C -10 16 -22 4 -20 -6 C -18 -16 -8 -20 0 -20 C 8 -20 18 -16 20 -6 "
                  "C 22 4 10 16 0 16 Z"), "#F6E3CF", sw=3.5)
    doc.line("M 0 14 L 0 -18 M 0 14 L -10 -14 M 0 14 L 10 -14 M 0 14 L -17 -6 M 0 14 L 17 -6", "#D9B99A", 2)


def _lantern(doc, t, k):
    body = ("#C8584A", "#E2B44C")[k % 2]
    doc.part(rect(-7, -24, 14, 7, 2), "#5A4A40", sw=3)
    doc.part(ellipse(0, -2, 18, 19), body, sw=3.5)
    doc.line("M -8 -18 Q -14 -2 -8 14 M 8 -18 Q 14 -2 8 14 M 0 -21 V 17", shade(body, 0.78), 2)
    doc.part(rect(-7, 14, 14, 6, 2), "#5A4A40", sw=3)
    doc.line("M 0 20 V 30", "#E2B44C", 3)
    doc.highlight("M -11 -10 Q -14 -2 -11 6", 3.5, 0.7)


def _planet(doc, t, k):
    if k % 2:
        doc.part('<path d="%s" {p}/>' % _star_d(18, 0.45, 4), "#FFF3C4", sw=3)
        return
    colour = ("#EE9B7A", "#7FB5D9", "#B79AE2")[(k // 2) % 3]
    doc.add(ellipse(0, 0, 27, 7).format(p='fill="none" stroke="%s" stroke-width="9" transform="rotate(-16)"'
                                          % OUTLINE))
    doc.part(circle(0, 0, 15), colour, sw=3.5)
    doc.add(path("M -26 6 A 27 7 0 0 0 26 -6").format(
        p='fill="none" stroke="#F2C14E" stroke-width="4" transform="rotate(-16)" stroke-linecap="round"'))
    doc.highlight("M -8 -6 Q -6 -10 -1 -11", 3, 0.8)


def _crown(doc, t, k):
    if k % 2:
        _star(doc, t, k)
        return
    doc.part(path("M -18 12 L -20 -12 L -9 -2 L 0 -18 L 9 -2 L 20 -12 L 18 12 Z"), "#E9B949", sw=3.5)
    doc.part(rect(-19, 9, 38, 8, 3), shade("#E9B949", 0.9), sw=3)
    for x, c in ((-10, "#B83A4B"), (0, "#2F5D8C"), (10, "#B83A4B")):
        doc.flat(circle(x, 4, 2.6), c)
    doc.flat(circle(0, -18, 3), mix("#E9B949", LIGHT, 0.5))


MOTIFS = {
    "star": (_star, "#F7D57A"), "paper": (_paper, "#FFF3C4"), "heart": (_heart, "#FFE7A3"),
    "flower": (_flower, "#FFF3C4"), "shell": (_shell, "#FFF3C4"), "lantern": (_lantern, "#F7C46A"),
    "planet": (_planet, "#E7D2FF"), "crown": (_crown, "#F7D57A"),
}
