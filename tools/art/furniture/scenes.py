"""The landscape painted in the poster, one per theme, drawn into the box (x, y, w, h).

Every scene keeps the same composition (sky, a far shape, a near ground and one focal thing on
the right third) so the poster reads as the same picture restyled.
"""
from svgkit import LIGHT, circle, ellipse, mix, path, rect, shade


def _sky(doc, x, y, w, h, top, bottom):
    gid = doc.define("sky%s%s" % (top[1:], bottom[1:]), (
        '<linearGradient id="sky%s%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient>') % (top[1:], bottom[1:], top, bottom))
    doc.add(rect(x, y, w, h, 0).format(p='fill="url(#%s)"' % gid))


def _hill(doc, x, y, w, h, k0, k1, colour, top):
    """A rolling band of ground from the left edge at height k0 to the right at k1 (fractions)."""
    y0, y1 = y + h * k0, y + h * k1
    doc.add(path("M {x} {y0} C {a} {t} {b} {t2} {x2} {y1} V {yb} H {x} Z".format(
        x=x, y0=y0, a=x + w * 0.3, t=y + h * top, b=x + w * 0.65, t2=y + h * (top + 0.12), x2=x + w, y1=y1,
        yb=y + h)).format(p='fill="%s"' % colour))


def _cloud(doc, cx, cy, s, colour=LIGHT):
    doc.add(path("M {a} {y} C {a} {t1} {b} {t1} {b} {m} C {b} {t2} {c} {t2} {c} {m} C {c} {t1} {d} {t1} {d} {y} Z"
                 .format(a=cx - 22 * s, b=cx - 8 * s, c=cx + 8 * s, d=cx + 22 * s, y=cy, m=cy - 6 * s,
                         t1=cy - 14 * s, t2=cy - 22 * s)).format(p='fill="%s" opacity="0.9"' % colour))


def _tree(doc, x, base, s, leaf, trunk="#A67A50"):
    doc.add(rect(x - 3 * s, base - 16 * s, 6 * s, 16 * s, 2 * s).format(p='fill="%s"' % trunk))
    doc.add(circle(x, base - 24 * s, 13 * s).format(p='fill="%s"' % leaf))
    doc.add(circle(x - 4 * s, base - 28 * s, 5 * s).format(p='fill="%s" opacity="0.5"' % mix(leaf, LIGHT, 0.5)))


def _pine(doc, x, base, s, colour):
    doc.add(path("M {x} {t} L {r} {b} H {l} Z".format(x=x, t=base - 34 * s, r=x + 10 * s, l=x - 10 * s, b=base))
            .format(p='fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (colour, colour, 4 * s)))


def _hills(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#A9D4EE", "#E3F3FB")
    doc.add(circle(x + w * 0.78, y + h * 0.26, h * 0.12).format(p='fill="#F7D57A"'))
    _cloud(doc, x + w * 0.28, y + h * 0.3, 1.1)
    _hill(doc, x, y, w, h, 0.62, 0.5, "#A9CF9A", 0.45)
    _hill(doc, x, y, w, h, 0.78, 0.8, "#86B97A", 0.62)
    _tree(doc, x + w * 0.7, y + h * 0.72, 1.2, "#5E9E5A")
    doc.add(path("M {a} {b} C {c} {d} {e} {f} {g} {b}".format(a=x + w * 0.2, b=y + h, c=x + w * 0.35,
                                                           d=y + h * 0.8, e=x + w * 0.42, f=y + h * 0.74,
                                                           g=x + w * 0.5)).format(p='fill="#E9D7A6"'))


def _fjord(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#C9DCE6", "#F1EEE6")
    for mx, top, col in ((0.25, 0.22, "#A7B5BE"), (0.62, 0.3, "#8C9AA3")):
        doc.add(path("M {l} {b} L {m} {t} L {r} {b} Z".format(l=x + w * (mx - 0.32), m=x + w * mx,
                                                             r=x + w * (mx + 0.32), t=y + h * top,
                                                             b=y + h * 0.62)).format(p='fill="%s"' % col))
        doc.add(path("M {l} {b} L {m} {t} L {r} {b} Q {m} {b2} {l} {b} Z".format(
            l=x + w * (mx - 0.09), m=x + w * mx, r=x + w * (mx + 0.09), t=y + h * top, b=y + h * (top + 0.12),
            b2=y + h * (top + 0.16))).format(p='fill="#F5F1E8"'))
    doc.add(rect(x, y + h * 0.62, w, h * 0.38, 0).format(p='fill="#9FB9C6"'))
    doc.line("M %g %g H %g M %g %g H %g" % (x + w * 0.1, y + h * 0.72, x + w * 0.4, x + w * 0.5, y + h * 0.8,
                                            x + w * 0.85), "#F5F1E8", 2.5, 0.7)
    for k, px in enumerate((0.68, 0.76, 0.84, 0.92)):
        _pine(doc, x + w * px, y + h * (0.86 + 0.03 * (k % 2)), 1.0 + 0.15 * (k % 2), "#5E7E6A")
    doc.add(rect(x, y + h * 0.88, w, h * 0.12, 0).format(p='fill="#7E9A84"'))


def _candyland(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#C9E8F5", "#FBE3EC")
    _cloud(doc, x + w * 0.3, y + h * 0.28, 1.1, "#FFF4F7")
    _cloud(doc, x + w * 0.72, y + h * 0.2, 0.8, "#FFF4F7")
    _hill(doc, x, y, w, h, 0.62, 0.52, "#F5AFC4", 0.42)
    _hill(doc, x, y, w, h, 0.8, 0.78, "#A8E0CC", 0.62)
    for px, c in ((0.66, "#FFE08A"), (0.8, "#F5AFC4")):
        cx, cy = x + w * px, y + h * 0.52
        doc.add(rect(cx - 2.5, cy, 5, h * 0.3, 2).format(p='fill="#FFF8F2"'))
        doc.add(circle(cx, cy, 13).format(p='fill="%s"' % c))
        doc.line("M %g %g A 7 7 0 1 1 %g %g" % (cx - 6, cy, cx + 1, cy + 6), "#FFF8F2", 3)


def _meadow(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#BFDDEE", "#F4EEDC")
    _cloud(doc, x + w * 0.25, y + h * 0.28, 1.0)
    _hill(doc, x, y, w, h, 0.64, 0.56, "#B5CC98", 0.48)
    _hill(doc, x, y, w, h, 0.82, 0.8, "#93B57C", 0.66)
    hx, hb = x + w * 0.7, y + h * 0.68
    doc.add(rect(hx - 20, hb - 24, 40, 24, 2).format(p='fill="#F4E8D0"'))
    doc.add(path("M %g %g L %g %g L %g %g Z" % (hx - 26, hb - 22, hx, hb - 44, hx + 26, hb - 22))
            .format(p='fill="#D98C7E"'))
    doc.add(rect(hx - 5, hb - 14, 10, 14, 2).format(p='fill="#A67A50"'))
    for k in range(9):
        fx, fy = x + w * (0.08 + 0.1 * k), y + h * (0.88 + 0.04 * (k % 2))
        doc.add(circle(fx, fy, 3).format(p='fill="%s"' % ("#E38F96" if k % 2 else "#FFF3C4")))


def _sea(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#A9D4EE", "#EAF6FB")
    _cloud(doc, x + w * 0.3, y + h * 0.26, 1.0)
    doc.add(rect(x, y + h * 0.6, w, h * 0.4, 0).format(p='fill="#5C95CC"'))
    doc.line(" ".join("M %g %g q 8 -6 16 0 q 8 6 16 0" % (x + w * px, y + h * py)
                      for px, py in ((0.05, 0.72), (0.35, 0.8), (0.6, 0.7), (0.15, 0.9))), "#EAF6FB", 2.5, 0.8)
    lx, lb = x + w * 0.84, y + h * 0.62
    doc.add(path("M %g %g L %g %g H %g L %g %g Z" % (lx - 9, lb, lx - 6, lb - 46, lx + 6, lx + 9, lb))
            .format(p='fill="#F5F2EA"'))
    doc.add(rect(lx - 7, lb - 34, 14, 8, 0).format(p='fill="#D9605E"'))
    doc.add(rect(lx - 7, lb - 16, 15, 8, 0).format(p='fill="#D9605E"'))
    doc.add(rect(lx - 7, lb - 54, 14, 9, 3).format(p='fill="#F7D57A"'))
    sx, sb = x + w * 0.42, y + h * 0.66
    doc.add(path("M %g %g L %g %g L %g %g Z" % (sx, sb - 6, sx, sb - 44, sx + 24, sb - 6)).format(p='fill="#F5F2EA"'))
    doc.add(path("M %g %g H %g L %g %g H %g Z" % (sx - 18, sb - 4, sx + 30, sx + 22, sb + 6, sx - 12))
            .format(p='fill="#EE9B7A"'))


def _bay(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#F4DDB0", "#F6EEDC")
    doc.add(circle(x + w * 0.3, y + h * 0.3, h * 0.1).format(p='fill="#E8805E" opacity="0.85"'))
    for px, top, wid, col in ((0.6, 0.22, 0.12, "#9DB4A0"), (0.78, 0.34, 0.1, "#B7C7AE"), (0.15, 0.4, 0.1, "#B7C7AE"),
                              (0.88, 0.3, 0.08, "#9DB4A0")):
        cx = x + w * px
        doc.add(path("M {l} {b} C {l} {m} {l2} {t} {c} {t} C {r2} {t} {r} {m} {r} {b} Z".format(
            l=cx - w * wid * 0.5, r=cx + w * wid * 0.5, l2=cx - w * wid * 0.4, r2=cx + w * wid * 0.35,
            c=cx, t=y + h * top, m=y + h * (top + 0.2), b=y + h * 0.68)).format(p='fill="%s"' % col))
    doc.add(rect(x, y + h * 0.66, w, h * 0.34, 0).format(p='fill="#B9D3C4"'))
    doc.line(" ".join("M %g %g h %g" % (x + w * a, y + h * b, w * c) for a, b, c in
                      ((0.1, 0.76, 0.2), (0.5, 0.82, 0.25), (0.2, 0.9, 0.3))), "#F6EEDC", 2.5, 0.7)
    bx, bb = x + w * 0.52, y + h * 0.78
    doc.add(path("M %g %g Q %g %g %g %g Z" % (bx - 26, bb - 4, bx, bb + 8, bx + 26, bb - 4)).format(p='fill="#7A5A3C"'))
    doc.add(path("M %g %g L %g %g L %g %g Z" % (bx - 2, bb - 6, bx - 2, bb - 40, bx + 20, bb - 10))
            .format(p='fill="#C8584A"'))


def _space(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#2C2A5A", "#5A4E9C")
    for k, (px, py) in enumerate(((0.1, 0.2), (0.3, 0.12), (0.5, 0.3), (0.2, 0.6), (0.45, 0.75), (0.9, 0.15),
                                  (0.62, 0.1), (0.08, 0.85), (0.35, 0.45))):
        doc.add(circle(x + w * px, y + h * py, 1.6 + (k % 3)).format(p='fill="#F4ECFF"'))
    px, py = x + w * 0.68, y + h * 0.58
    doc.add(circle(px, py, h * 0.22).format(p='fill="#EE9B7A"'))
    doc.add(path("M %g %g A %g %g 0 0 0 %g %g" % (px - h * 0.2, py + h * 0.06, h * 0.22, h * 0.22, px + h * 0.12,
                                                  py + h * 0.18)).format(p='fill="#D07A5A" opacity="0.6"'))
    doc.add(ellipse(px, py, h * 0.38, h * 0.08).format(
        p='fill="none" stroke="#F2C14E" stroke-width="5" transform="rotate(-14 %g %g)"' % (px, py)))
    doc.add(circle(x + w * 0.2, y + h * 0.3, h * 0.09).format(p='fill="#F4ECFF"'))
    doc.add(circle(x + w * 0.23, y + h * 0.27, h * 0.02).format(p='fill="#D6CDEB"'))


def _castle(doc, x, y, w, h):
    _sky(doc, x, y, w, h, "#BFD7EE", "#F8EEDC")
    _cloud(doc, x + w * 0.22, y + h * 0.24, 1.0)
    _hill(doc, x, y, w, h, 0.7, 0.64, "#9EC48E", 0.54)
    cx, cb = x + w * 0.66, y + h * 0.66
    stone = "#EDE2CE"
    for tx, tw, th in ((-34, 18, 58), (16, 18, 58), (-16, 32, 44)):
        doc.add(rect(cx + tx, cb - th, tw, th, 1).format(p='fill="%s"' % stone))
    for tx in (-34, 16):
        doc.add(path("M %g %g L %g %g L %g %g Z" % (cx + tx - 3, cb - 58, cx + tx + 9, cb - 80, cx + tx + 21, cb - 58))
                .format(p='fill="#B83A4B"'))
        doc.line("M %g %g V %g" % (cx + tx + 9, cb - 80, cb - 92), "#8C7B6B", 1.5)
        doc.add(path("M %g %g l 10 3 l -10 3 Z" % (cx + tx + 9, cb - 92)).format(p='fill="#E9B949"'))
    doc.add(rect(cx - 5, cb - 18, 10, 18, 5).format(p='fill="#8C6A50"'))
    _hill(doc, x, y, w, h, 0.86, 0.84, "#7FAE74", 0.74)


SCENES = {"hills": _hills, "fjord": _fjord, "candyland": _candyland, "meadow": _meadow, "sea": _sea,
          "bay": _bay, "space": _space, "castle": _castle}


def scene(doc, name, x, y, w, h):
    cid = doc.define("sceneclip", '<clipPath id="sceneclip"><rect x="%g" y="%g" width="%g" height="%g" rx="6"/>'
                                  '</clipPath>' % (x, y, w, h))
    with doc.g('clip-path="url(#%s)"' % cid):
        SCENES[name](doc, x, y, w, h)
        # soft light across the glass and a shade to the lower right
        doc.add(path("M %g %g L %g %g L %g %g L %g %g Z" % (x + w * 0.1, y, x + w * 0.32, y, x + w * 0.12, y + h,
                                                           x - w * 0.1, y + h)).format(p='fill="#FFFFFF" opacity="0.12"'))
    doc.add(rect(x, y, w, h, 6).format(p='fill="none" stroke="%s" stroke-width="3"' % shade("#8C7B6B", 0.9)))
