"""The field of the rug in each theme, drawn inside its oval (centre cx, cy; radii rx, ry)."""
import math

from svgkit import LIGHT, OUTLINE, ellipse, mix, path, shade


def _ring(doc, cx, cy, rx, ry, k, colour, width, opacity=1.0, dash=None):
    da = ' stroke-dasharray="%s"' % dash if dash else ""
    doc.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" opacity="%g"%s/>' % (cx, cy, rx * k, ry * k, colour, width, opacity, da))


def _fluff(doc, cx, cy, rx, ry, colour, n=70, seed=7):
    """Short curved tufts scattered over the field: the pile of a shaggy rug."""
    rnd = _Lcg(seed)
    marks = []
    for _ in range(n):
        a, r = rnd.next() * 2 * math.pi, math.sqrt(rnd.next()) * 0.9
        x, y = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
        marks.append("M %.1f %.1f q 5 -7 11 -2" % (x, y))
    doc.line(" ".join(marks), colour, 3, 0.5)


class _Lcg:
    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) % 2 ** 31
        return self.s / 2 ** 31


def _star_path(x, y, r, points=5, inner=0.5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append("%.1f %.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def _base(doc, t, cx, cy, rx, ry):
    _fluff(doc, cx, cy, rx, ry, shade(t.rug, 0.86), 90)
    _ring(doc, cx, cy, rx, ry, 0.72, mix(t.rug, LIGHT, 0.45), 10, 0.8)
    _fluff(doc, cx, cy, rx * 0.6, ry * 0.6, LIGHT, 24, 3)


def _nordic(doc, t, cx, cy, rx, ry):
    _ring(doc, cx, cy, rx, ry, 0.8, t.rug2, 7)
    zig = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        kk = 0.64 if k % 2 == 0 else 0.54
        zig.append("%.1f %.1f" % (cx + rx * kk * math.cos(a), cy + ry * kk * math.sin(a)))
    doc.line("M " + " L ".join(zig) + " Z", t.rug2, 5, 0.85)
    _ring(doc, cx, cy, rx, ry, 0.38, t.fabric2, 6, 0.9)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        doc.add('<path d="%s" fill="%s"/>' % (_diamond(cx + rx * 0.2 * math.cos(a), cy + ry * 0.2 * math.sin(a), 14),
                                              t.rug2))


def _diamond(x, y, r):
    return "M %g %g L %g %g L %g %g L %g %g Z" % (x, y - r * 0.6, x + r, y, x, y + r * 0.6, x - r, y)


def _candy(doc, t, cx, cy, rx, ry):
    for k, colour in zip((0.86, 0.7, 0.54, 0.38), ("#F5AFC4", "#FFE08A", "#C9B5EE", "#A8E0CC")):
        _ring(doc, cx, cy, rx, ry, k, colour, 22)
    doc.add(ellipse(cx, cy, rx * 0.22, ry * 0.22).format(p='fill="#FFF8F2"'))
    _ring(doc, cx, cy, rx, ry, 0.62, "#FFF8F2", 4, 0.9, "2 16")


def _cottage(doc, t, cx, cy, rx, ry):
    for k, colour in zip((0.9, 0.76, 0.62, 0.48, 0.34, 0.2),
                         (t.rug2, "#E9C9A8", "#D98C7E", "#EFE3C8", t.rug2, "#D98C7E")):
        _ring(doc, cx, cy, rx, ry, k, colour, 20)
        _ring(doc, cx, cy, rx, ry, k, shade(colour, 0.8), 3, 0.7, "8 10")


def _seaside(doc, t, cx, cy, rx, ry):
    _ring(doc, cx, cy, rx, ry, 0.82, t.rug2, 14)
    _ring(doc, cx, cy, rx, ry, 0.7, t.rug2, 5)
    for k in range(12):
        a = 2 * math.pi * k / 12
        doc.line("M %g %g Q %g %g %g %g" % (
            cx + rx * 0.3 * math.cos(a), cy + ry * 0.3 * math.sin(a),
            cx + rx * 0.45 * math.cos(a + 0.2), cy + ry * 0.45 * math.sin(a + 0.2),
            cx + rx * 0.58 * math.cos(a), cy + ry * 0.58 * math.sin(a)), shade(t.rug, 0.82), 3, 0.7)
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" '
            'transform="translate(%g %g) scale(1 0.62)"/>' % (_star_path(0, 0, 44, 4, 0.3), "#F5F2EA", OUTLINE, cx, cy))


def _bamboo(doc, t, cx, cy, rx, ry):
    weave = " ".join("M %g %g V %g" % (x, cy - ry, cy + ry) for x in range(int(cx - rx), int(cx + rx), 14))
    doc.line(weave, shade(t.rug, 0.86), 3, 0.6)
    _ring(doc, cx, cy, rx, ry, 0.84, t.rug2, 16)
    _ring(doc, cx, cy, rx, ry, 0.84, t.accent, 3, 0.9, "14 10")
    _ring(doc, cx, cy, rx, ry, 0.3, t.rug2, 10)
    doc.add('<path d="%s" fill="%s" transform="translate(%g %g) scale(1 0.62)"/>'
            % (_star_path(0, 0, 22, 8, 0.55), t.accent, cx, cy))


def _galaxy(doc, t, cx, cy, rx, ry):
    _ring(doc, cx, cy, rx, ry, 0.86, t.rug2, 6, 0.8)
    stars = [(-0.5, -0.3), (-0.3, 0.1), (-0.05, -0.2), (0.2, 0.15), (0.45, -0.1), (0.6, 0.35), (-0.62, 0.3)]
    pts = [(cx + rx * x, cy + ry * y) for x, y in stars]
    doc.line("M " + " L ".join("%g %g" % p for p in pts[:6]), "#E7D2FF", 2.5, 0.6)
    for i, (x, y) in enumerate(pts):
        doc.add('<path d="%s" fill="%s"/>' % (_star_path(x, y, 11 if i % 2 else 8, 4, 0.35), "#FFF3C4"))
    dust = _Lcg(11)
    for _ in range(40):
        a, r = dust.next() * 2 * math.pi, math.sqrt(dust.next()) * 0.8
        doc.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#F4ECFF" opacity="0.7"/>'
                % (cx + rx * r * math.cos(a), cy + ry * r * math.sin(a), 1 + dust.next() * 1.6))
    doc.add(path("M {x} {y} A 26 26 0 1 0 {x2} {y2} A 20 20 0 1 1 {x} {y} Z".format(
        x=cx + rx * 0.25, y=cy - ry * 0.42, x2=cx + rx * 0.25, y2=cy + ry * 0.02)).format(p='fill="#F2C14E"'))


def _royal(doc, t, cx, cy, rx, ry):
    _ring(doc, cx, cy, rx, ry, 0.86, t.rug2, 12)
    _ring(doc, cx, cy, rx, ry, 0.76, t.rug2, 3)
    for k in range(16):
        a = 2 * math.pi * k / 16
        doc.add('<path d="%s" fill="%s" opacity="0.9"/>'
                % (_diamond(cx + rx * 0.66 * math.cos(a), cy + ry * 0.66 * math.sin(a), 9), t.rug2))
    doc.add(ellipse(cx, cy, rx * 0.36, ry * 0.36).format(p='fill="%s"' % shade(t.rug, 0.85)))
    _ring(doc, cx, cy, rx, ry, 0.36, t.rug2, 6)
    doc.add('<path d="%s" fill="%s" transform="translate(%g %g) scale(1 0.62)"/>'
            % (_star_path(0, 0, 46, 8, 0.6), t.rug2, cx, cy))
    doc.add(ellipse(cx, cy, 14, 9).format(p='fill="%s"' % t.rug))


_FIELDS = {"base": _base, "nordic": _nordic, "candy": _candy, "cottage": _cottage, "seaside": _seaside,
           "bamboo": _bamboo, "galaxy": _galaxy, "royal": _royal}


def rug_field(doc, t, cx, cy, rx, ry):
    cid = doc.define("rugclip", '<clipPath id="rugclip"><ellipse cx="%g" cy="%g" rx="%g" ry="%g"/></clipPath>'
                     % (cx, cy, rx, ry))
    with doc.g('clip-path="url(#%s)"' % cid):
        _FIELDS[t.id](doc, t, cx, cy, rx, ry)
