"""Wooden pieces that hold things: the small shelf, the writing desk and the bookcase with its
gramophone."""

from legs import bamboo_nodes, leg
from patterns import fabric_pattern
from svgkit import LIGHT, OUTLINE, circle, ellipse, mix, path, rect, shade


def _books(doc, t, x0, x1, base, tall, seed):
    """A row of books standing on a shelf at y = base, up to `tall` high, one leaning at the end."""
    x, k = x0, seed
    while x < x1 - 18:
        w = 16 + (k * 7) % 10
        h = tall * (0.72 + ((k * 13) % 7) / 24)
        colour = t.books[k % len(t.books)]
        doc.part(rect(x, base - h, w, h, 4), colour, sw=3)
        doc.line("M %g %g H %g M %g %g H %g" % (x + 3, base - h + 10, x + w - 3, x + 3, base - 12, x + w - 3),
                 shade(colour, 0.78), 2.2)
        x += w + 1
        k += 1
    if x < x1 - 6:
        with doc.g('transform="rotate(18 %g %g)"' % (x, base)):
            doc.part(rect(x, base - tall * 0.8, 16, tall * 0.8, 4), t.books[k % len(t.books)], sw=3)


def _knob(doc, t, x, y):
    doc.part(circle(x, y, 6), t.accent, sw=3)


def shelf(doc, t):
    """A small open shelf of three boards, with a trailing plant, a jar, books and a basket."""
    doc.contact_shadow(150, 388, 120, 8)
    for x, s in ((56, -1), (244, 1)):
        leg(doc, t, x, 360, 390, 20, s)
    doc.part(rect(58, 98, 184, 266, 4), shade(t.paint, 0.78), outline=False)
    doc.part(rect(34, 88, 26, 282, 11), t.wood, vertical=True)
    doc.part(rect(240, 88, 26, 282, 11), t.wood, vertical=True)
    if t.legs == "bamboo":
        bamboo_nodes(doc, 34, 60, (160, 270))
        bamboo_nodes(doc, 240, 266, (150, 262))
    _books(doc, t, 64, 236, 208, 84, 1)
    doc.part(rect(40, 204, 220, 18, 8), t.wood)
    # basket on the lower board
    doc.part(path("M 70 262 H 176 L 168 308 Q 166 314 158 314 H 88 Q 80 314 78 308 Z"), t.fabric2,
             fabric_pattern(doc, t), sw=3.5)
    doc.line("M 74 276 H 172 M 76 292 H 170", shade(t.fabric2, 0.8), 2.2)
    doc.part(rect(188, 256, 40, 58, 10), mix(t.accent, LIGHT, 0.2), sw=3.5)
    doc.part(rect(40, 310, 220, 18, 8), t.wood)
    doc.part(rect(40, 356, 220, 16, 7), t.wood)
    doc.part(rect(24, 80, 252, 22, 10), t.wood)
    # on top: a trailing plant in a little pot and a round jar
    vine = "M 76 78 C 52 92 40 120 44 160"
    doc.line(vine, OUTLINE, 8)
    doc.line(vine, t.leaf, 4)
    for x, y, a in ((50, 104, -30), (40, 130, 10), (46, 158, -10)):
        with doc.g('transform="rotate(%g %g %g)"' % (a, x, y)):
            doc.part(ellipse(x, y, 9, 12), t.leaf, sw=3)
    for x, y, a in ((70, 40, -30), (94, 30, 0), (116, 40, 30), (82, 52, -60), (108, 52, 60)):
        with doc.g('transform="rotate(%g %g %g)"' % (a, x, y)):
            doc.part(ellipse(x, y, 12, 16), mix(t.leaf, LIGHT, 0.1), sw=3)
    doc.part(path("M 70 56 H 130 L 124 80 H 76 Z"), t.pot, sw=3.5)
    doc.part(ellipse(214, 56, 26, 24), mix(t.pot2, LIGHT, 0.25), sw=3.5)
    doc.part(rect(200, 26, 28, 12, 5), t.wood, sw=3)
    doc.highlight("M 200 48 Q 204 40 212 38", 4, 0.8)
    doc.highlight("M 34 88 H 200", 5, 0.5)


def desk(doc, t):
    """A writing desk: drawers on the right, a notebook, books, a pencil cup and a potted plant."""
    doc.contact_shadow(232, 368, 200, 9)
    leg(doc, t, 222, 178, 364, 22, 1)
    leg(doc, t, 54, 178, 370, 24, -1)
    doc.part(rect(40, 168, 240, 26, 8), shade(t.wood, 0.9))
    doc.part(rect(262, 172, 164, 166, 14), t.paint)
    for y in (188, 260):
        doc.part(rect(276, y, 136, 62, 12), mix(t.paint, LIGHT, 0.1), sw=3.5)
        _knob(doc, t, 344, y + 31)
    leg(doc, t, 282, 336, 364, 20, -1)
    leg(doc, t, 406, 336, 364, 20, 1)
    doc.part(rect(18, 146, 424, 30, 13), t.wood)
    doc.highlight("M 32 154 H 300", 6, 0.55)
    if t.trim:
        doc.line("M 26 172 H 434", t.trim, 3.5)
    # on the top
    for k, (w, h, off) in enumerate(((96, 16, 0), (88, 15, 6), (80, 14, 2))):
        y = 146 - (k + 1) * 16
        doc.part(rect(52 + off, y, w, h, 5), t.books[k + 1], sw=3)
        doc.line("M %g %g V %g" % (58 + off + w - 14, y + 2, y + h - 2), shade(t.books[k + 1], 0.8), 2)
    doc.part(path("M 188 146 L 214 138 L 300 138 L 274 146 Z"), "#FBF6EC", sw=3)
    doc.line("M 244 139 L 238 146", "#C9BBA5", 2)
    for x, c, top in ((171, "#F2C14E", 80), (180, "#EE9B7A", 72), (189, "#6FB3AC", 86)):
        doc.line("M %g 120 L %g %g" % (x, x + (x - 180) * 0.3, top), OUTLINE, 8)
        doc.line("M %g 120 L %g %g" % (x, x + (x - 180) * 0.3, top), c, 4)
    doc.part(rect(162, 106, 36, 42, 8), t.fabric2, fabric_pattern(doc, t), sw=3.5)
    # a snake plant in a little pot on the right
    for d, a in (("M 372 112 C 364 80 366 56 372 36", 0), ("M 384 112 C 388 74 394 52 400 40", 0),
                 ("M 362 112 C 350 90 346 74 344 60", 0)):
        doc.line(d, OUTLINE, 15)
        doc.line(d, t.leaf, 9)
        doc.line(d, mix(t.leaf, "#F2E6A8", 0.5), 2.5, 0.7)
    doc.part(path("M 350 108 H 400 L 394 146 H 356 Z"), t.pot, sw=3.5)
    doc.part(rect(346, 102, 58, 12, 5), mix(t.pot, LIGHT, 0.1), sw=3)


def bookcase(doc, t):
    """A low bookcase of two shelves, with a gramophone on top."""
    doc.contact_shadow(202, 438, 176, 9)
    for x, s in ((62, -1), (338, 1)):
        leg(doc, t, x, 408, 440, 24, s)
    doc.part(rect(30, 150, 340, 264, 18), t.paint)
    for y in (172, 296):
        doc.part(rect(52, y, 296, 106, 10), shade(t.paint, 0.72), sw=3.5)
    _books(doc, t, 60, 250, 278, 92, 2)
    # records in their sleeves, leaning on the lower shelf, then more books
    for k in range(4):
        x = 62 + k * 22
        with doc.g('transform="rotate(%g %g 402)"' % (-6 + k * 3, x)):
            doc.part(rect(x, 322, 80, 80, 6), t.books[(k + 3) % len(t.books)], sw=3)
            doc.flat(circle(x + 40, 362, 16), shade(t.books[(k + 3) % len(t.books)], 0.8), 0.5)
    _books(doc, t, 210, 340, 402, 90, 5)
    doc.part(rect(18, 136, 364, 26, 12), t.wood)
    if t.trim:
        doc.line("M 30 400 H 370", t.trim, 4)
        for x in (40, 360):
            doc.part(circle(x, 150, 6), t.trim, sw=2.5)
    doc.highlight("M 30 144 H 280", 6, 0.55)
    doc.highlight("M 40 176 V 380", 6, 0.35)
    _gramophone(doc, t)


def _gramophone(doc, t):
    horn = t.trim or t.metal
    box = shade(t.wood, 0.88)
    doc.part(rect(66, 86, 160, 52, 12), box)
    doc.flat(rect(66, 104, 160, 4, 0), shade(box, 0.8), 0.7)
    doc.part(ellipse(146, 84, 66, 12), "#4A3F37", sw=3.5)
    doc.add(ellipse(146, 84, 44, 8).format(p='fill="none" stroke="#6E6158" stroke-width="2"'))
    doc.part(ellipse(146, 84, 14, 3.5), t.accent, sw=2)
    doc.part(circle(92, 118, 7), t.accent, sw=3)
    # the horn rises from the back and flares toward the upper right
    doc.line("M 206 92 C 206 70 220 62 244 62", OUTLINE, 16)
    doc.line("M 206 92 C 206 70 220 62 244 62", shade(horn, 0.9), 8)
    doc.part(path("M 240 55 C 272 50 306 34 340 14 C 352 36 336 72 304 82 C 286 76 262 70 240 69 Z"), horn)
    doc.line("M 250 60 C 280 56 310 44 330 30 M 252 65 C 280 64 300 64 318 60", shade(horn, 0.8), 2.2)
    with doc.g('transform="rotate(30 322 48)"'):
        doc.part(ellipse(322, 48, 13, 38), shade(horn, 0.72), sw=3.5)
    doc.highlight("M 252 57 C 276 52 300 42 322 28", 4, 0.7)
    doc.part(circle(226, 80, 6), t.accent, sw=2.5)
    doc.line("M 226 80 L 176 78", OUTLINE, 6)
    doc.line("M 226 80 L 176 78", mix(t.metal, LIGHT, 0.3), 2.5)
