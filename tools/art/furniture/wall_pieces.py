"""Pieces hung on the wall: the framed landscape, the clock and the garland of lights."""
import math

from motifs import MOTIFS
from scenes import scene
from svgkit import LIGHT, OUTLINE, circle, ellipse, mix, path, rect, shade


def _frame_colour(t):
    return t.trim or t.frame or t.wood


def poster(doc, t):
    frame = _frame_colour(t)
    with doc.g('filter="url(#%s)"' % doc.wall_shadow()):
        doc.part(rect(16, 12, 298, 222, 20), frame)
        doc.part(rect(38, 34, 254, 178, 8), mix("#FBF6EC", frame, 0.12), sw=3)
        scene(doc, t.scene, 50, 46, 230, 154)
        doc.highlight("M 30 40 C 32 28 40 24 54 24 H 200", 6, 0.6)
        _frame_details(doc, t, frame)


def _frame_details(doc, t, frame):
    if t.trim:
        for x, y in ((27, 23), (303, 23), (27, 223), (303, 223)):
            doc.part(circle(x, y, 9), t.trim, sw=3)
            doc.flat(circle(x - 2, y - 2, 3), LIGHT, 0.8)
    if t.legs == "bamboo":
        nodes = "M 90 12 V 34 M 240 12 V 34 M 90 212 V 234 M 240 212 V 234 M 16 120 H 38 M 292 120 H 314"
        doc.line(nodes, OUTLINE, 3)


# Clock faces: the rim (a colour, or the theme field it takes), face, marks and hands colours.
_CLOCKS = {
    "plain": {"rim": "wood", "face": "#FBF6EC", "marks": "#8C7B6B", "hands": "#4A3F37"},
    "donut": {"rim": "#E8B27A", "face": "#FBF6EC", "marks": "#E27A9A", "hands": "#4A3F37"},
    "floral": {"rim": "wood", "face": "#FBF6EC", "marks": "#E38F96", "hands": "#5C4433"},
    "porthole": {"rim": "metal", "face": "#E3F3FB", "marks": "#3E6FA8", "hands": "#2F4F73"},
    "lacquer": {"rim": "paint", "face": "#F6E7C1", "marks": "#B8463C", "hands": "#5A3A30"},
    "planet": {"rim": "metal", "face": "#2C2A5A", "marks": "#E7D2FF", "hands": "#F4ECFF"},
    "ornate": {"rim": "trim", "face": "#FBF3E2", "marks": "#C98F1E", "hands": "#5C4433"},
}


def clock(doc, t):
    style = _CLOCKS[t.clock]
    cx, cy = 74, 72
    rim = style["rim"] if style["rim"].startswith("#") else getattr(t, style["rim"])
    with doc.g('transform="translate(%g %g) scale(0.92) translate(%g %g)" filter="url(#%s)"'
               % (cx - 2, cy - 3, -cx, -cy, doc.wall_shadow())):
        if t.clock == "ornate":
            doc.part(path(_scallops(cx, cy, 66, 58, 16)), rim)
        else:
            doc.part(circle(cx, cy, 64), rim)
        _rim_decoration(doc, t, cx, cy)
        doc.part(circle(cx, cy, 48), style["face"], sw=3)
        if t.clock == "planet":
            for a, r in ((0.6, 30), (2.2, 36), (3.6, 26), (5.1, 34), (4.3, 14)):
                doc.flat(circle(cx + r * math.cos(a), cy + r * math.sin(a), 1.6), "#F4ECFF", 0.8)
            doc.flat(ellipse(cx, cy + 16, 30, 6), "#B79AE2", 0.5)
        for k in range(12):
            a = k * math.pi / 6
            r = 4 if k % 3 == 0 else 2.2
            doc.flat(circle(cx + 38 * math.sin(a), cy - 38 * math.cos(a), r), style["marks"])
        if t.clock == "floral":
            for k in (0, 3, 6, 9):
                a = k * math.pi / 6
                _flower(doc, cx + 38 * math.sin(a), cy - 38 * math.cos(a), 7, "#E38F96")
        hands = style["hands"]
        doc.line("M %g %g L %g %g" % (cx, cy, cx - 17, cy - 12), hands, 6)
        doc.line("M %g %g L %g %g" % (cx, cy, cx + 20, cy - 26), hands, 4.5)
        doc.part(circle(cx, cy, 5), t.accent, sw=2.5)
        doc.highlight("M %g %g A 52 52 0 0 1 %g %g" % (cx - 50, cy - 12, cx - 14, cy - 52), 6, 0.55)


def _rim_decoration(doc, t, cx, cy):
    if t.clock == "donut":
        doc.part('<path d="%s" fill-rule="evenodd" {p}/>' % _wavy_ring(cx, cy, 59, 50, 9), "#F5AFC4", sw=3)
        for k, c in enumerate(("#FFF8F2", "#A8E0CC", "#FFE08A", "#C9B5EE") * 3):
            a = k * math.pi / 6 + 0.25
            x, y = cx + 56 * math.cos(a), cy + 56 * math.sin(a)
            doc.line("M %g %g l %g %g" % (x, y, 5 * math.cos(a + 1.2), 5 * math.sin(a + 1.2)), c, 3.5)
    elif t.clock == "porthole":
        for k in range(8):
            a = k * math.pi / 4 + math.pi / 8
            doc.part(circle(cx + 56 * math.cos(a), cy + 56 * math.sin(a), 4.5), shade(t.metal, 0.9), sw=2.5)
    elif t.clock == "lacquer":
        doc.add(circle(cx, cy, 56).format(p='fill="none" stroke="%s" stroke-width="3.5"' % t.accent))
    elif t.clock == "planet":
        doc.add(circle(cx, cy, 56).format(p='fill="none" stroke="#E7D2FF" stroke-width="2" stroke-dasharray="2 7" '
                                            'stroke-linecap="round"'))


def _scallops(cx, cy, r_out, r_in, n):
    d = []
    for k in range(n + 1):
        a = 2 * math.pi * k / n
        x, y = cx + r_in * math.cos(a), cy + r_in * math.sin(a)
        if k == 0:
            d.append("M %.1f %.1f" % (x, y))
        else:
            am = 2 * math.pi * (k - 0.5) / n
            d.append("Q %.1f %.1f %.1f %.1f" % (cx + r_out * 1.06 * math.cos(am), cy + r_out * 1.06 * math.sin(am), x, y))
    return " ".join(d) + " Z"


def _wavy_ring(cx, cy, r_out, r_in, n):
    """The icing of the donut clock: a softly wavy outer edge around an inner circle (even-odd
    hole)."""
    outer = []
    for k in range(n * 8 + 1):
        a = 2 * math.pi * k / (n * 8)
        r = r_out + 3.2 * math.sin(a * n)
        outer.append(("M" if k == 0 else "L") + " %.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    inner = "M %g %g A %g %g 0 1 0 %g %g A %g %g 0 1 0 %g %g Z" % (cx + r_in, cy, r_in, r_in, cx - r_in, cy, r_in,
                                                                  r_in, cx + r_in, cy)
    return " ".join(outer) + " Z " + inner


def _flower(doc, x, y, r, colour):
    for k in range(5):
        a = k * 2 * math.pi / 5
        doc.flat(circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.45), colour)
    doc.flat(circle(x, y, r * 0.35), "#F2C14E")


def garland(doc, t):
    """A string of lights sagging between two pins, a motif hanging from it at every light."""
    a, b, sag = (24, 24), (516, 24), 120
    d = "M %g %g Q %g %g %g %g" % (a[0], a[1], (a[0] + b[0]) / 2, a[1] + sag * 2 * 0.62, b[0], b[1])
    doc.line(d, OUTLINE, 6)
    doc.line(d, "#8C7B6B", 2.5)
    for x, y in (a, b):
        doc.part(circle(x, y, 7), t.accent, sw=3)
    draw, glow = MOTIFS[t.lights]
    n = 7
    for k in range(n):
        s = (k + 0.5) / n
        x = (1 - s) ** 2 * a[0] + 2 * s * (1 - s) * (a[0] + b[0]) / 2 + s * s * b[0]
        y = (1 - s) ** 2 * a[1] + 2 * s * (1 - s) * (a[1] + sag * 2 * 0.62) + s * s * b[1]
        hang = 14
        if glow:
            doc.add(circle(x, y + hang + 26, 50).format(p='fill="url(#%s)"' % _glow(doc, glow)))
        doc.line("M %g %g V %g" % (x, y, y + hang), OUTLINE, 3)
        with doc.g('transform="translate(%g %g) rotate(%g) scale(1.45)"' % (x, y + hang + 26, (s - 0.5) * -18)):
            draw(doc, t, k)


def _glow(doc, colour):
    gid = "glow%s" % colour[1:]
    return doc.define(gid, '<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
                           '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                      % (gid, colour, colour))
