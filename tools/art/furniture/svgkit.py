"""Small SVG builder for the studio's furniture: one document, its defs, and lit, outlined parts.

A part is an SVG element written with a `{p}` slot for its paint, e.g.
'<rect x="0" y="0" width="40" height="20" rx="8" {p}/>'. `Doc.part` draws it three times: filled
with a gradient of its colour (creamy light top-left, the style guide's shade bottom-right), then
with a pattern when one is given, then its outline, so outlines always lie over the pattern.
"""
import contextlib
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "looks"))
from colour import mix, shade  # noqa: E402,F401  (re-exported for the pieces)

OUTLINE = "#5C4433"
LIGHT = "#FFF8E8"
SHADOW = "#593F26"
LINE = 4  # outline weight of room furniture, in room pixels


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []

    # --- defs -------------------------------------------------------------------------------
    def define(self, key, svg):
        self.defs.setdefault(key, svg)
        return key

    def grad(self, colour, vertical=False, light=0.3, dark=0.82):
        """Gradient id of a colour lit from the top left (or from above, for long upright parts)."""
        gid = "g%s%s%d%d" % (colour.lstrip("#"), "v" if vertical else "", light * 100, dark * 100)
        x2, y2 = ("0.25", "1") if vertical else ("1", "1")
        return self.define(gid, (
            '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>')
            % (gid, x2, y2, mix(colour, LIGHT, light), colour, shade(colour, dark)))

    def blur(self, std, std_y=None):
        std_y = std if std_y is None else std_y
        fid = "blur%d_%d" % (round(std * 10), round(std_y * 10))
        return self.define(fid, '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                                '<feGaussianBlur stdDeviation="%g %g"/></filter>' % (fid, std, std_y))

    def wall_shadow(self):
        """Drop shadow of a thing hung on the wall: down and a little right, soft."""
        return self.define("wallds", (
            '<filter id="wallds" x="-20%%" y="-20%%" width="140%%" height="150%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="5"/><feOffset dx="4" dy="8" result="b"/>'
            '<feFlood flood-color="%s" flood-opacity="0.22"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>') % SHADOW)

    # --- drawing ----------------------------------------------------------------------------
    def add(self, svg):
        self.body.append(svg)

    def part(self, shape, colour, pattern=None, outline=True, vertical=False, sw=LINE, opacity=1.0):
        fill = 'fill="url(#%s)"' % self.grad(colour, vertical)
        op = ' opacity="%g"' % opacity if opacity < 1 else ""
        out = [shape.format(p=fill + op)]
        if pattern:
            out.append(shape.format(p='fill="url(#%s)"' % pattern + op))
        if outline:
            out.append(shape.format(p='fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                                      'stroke-linecap="round"' % (OUTLINE, sw)))
        self.add("".join(out))

    def flat(self, shape, colour, opacity=1.0, outline=False, sw=LINE):
        op = ' opacity="%g"' % opacity if opacity < 1 else ""
        stroke = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (OUTLINE, sw) if outline else ""
        self.add(shape.format(p='fill="%s"%s%s' % (colour, op, stroke)))

    def line(self, d, colour, width, opacity=1.0, cap="round"):
        op = ' opacity="%g"' % opacity if opacity < 1 else ""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" '
                 'stroke-linejoin="round"%s/>' % (d, colour, width, cap, op))

    def highlight(self, d, width, opacity=0.55):
        """The creamy streak of light on a part's upper left."""
        self.line(d, LIGHT, width, opacity)

    def contact_shadow(self, cx, cy, rx, ry, opacity=0.24):
        """Soft shadow where a standing piece meets the floor, a little right of centre; flattened
        when needed so its blur ends inside the picture."""
        ry = min(ry, max(2.5, (self.h - cy) / 1.9))
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g" filter="url(#%s)"/>'
                 % (cx + rx * 0.04, cy, rx, ry, SHADOW, opacity, self.blur(max(3, rx * 0.05), min(ry * 0.4, 4))))

    @contextlib.contextmanager
    def g(self, attrs):
        """Wraps what is drawn inside the block in one <g> with these attributes."""
        mark = len(self.body)
        yield
        inner = "".join(self.body[mark:])
        del self.body[mark:]
        self.add("<g %s>%s</g>" % (attrs, inner))

    def svg(self, out_w, out_h):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">'
                '<defs>%s</defs>%s</svg>') % (out_w, out_h, self.w, self.h,
                                              "".join(self.defs.values()), "".join(self.body))


def rect(x, y, w, h, r):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" {p}/>' % (x, y, w, h, min(r, w / 2, h / 2))


def ellipse(cx, cy, rx, ry):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" {p}/>' % (cx, cy, rx, ry)


def circle(cx, cy, r):
    return '<circle cx="%g" cy="%g" r="%g" {p}/>' % (cx, cy, r)


def path(d):
    return '<path d="%s" {p}/>' % d
