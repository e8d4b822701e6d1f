"""The surfaces of the wall finishes. Each `draw(w, h)` returns (defs, body) covering the wall
from the top down to h, where the skirting board begins; "skirting" is its colour and line."""
import random

LIGHT = "#FFF8E8"


def _rect(fill, x=0, y=0, w=1080, h=917, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"%s/>' % (x, y, w, h, fill, extra)


def _pattern(pid, w, h, body, extra=""):
    return '<pattern id="%s" width="%g" height="%g" patternUnits="userSpaceOnUse"%s>%s</pattern>' % (
        pid, w, h, extra, body)


def _wrapped(body, w, h):
    """A tile's motifs drawn again one tile away on every side, so motifs crossing its edge join
    up with their neighbours instead of being cut."""
    return "".join('<g transform="translate(%g %g)">%s</g>' % (dx * w, dy * h, body)
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def _vgrad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def _rail(y, colour, line, height=26):
    """A moulded rail across the wall: its face, a light top edge and a shade under it."""
    return (_rect("#593F26", 0, y + height, 1080, 10, ' opacity="0.1"')
            + _rect(colour, 0, y, 1080, height)
            + _rect(LIGHT, 0, y + 3, 1080, 6, ' opacity="0.45"')
            + '<path d="M 0 %g H 1080 M 0 %g H 1080" stroke="%s" stroke-width="3"/>' % (y, y + height, line))


def _flower4(x, y, r, colour, opacity):
    petals = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%d %g %g)"/>'
                     % (x, y - r * 0.55, r * 0.32, r * 0.5, a, x, y) for a in (0, 90, 180, 270))
    return '<g fill="%s" opacity="%g">%s<circle cx="%g" cy="%g" r="%g" fill="#F2C14E"/></g>' % (
        colour, opacity, petals, x, y, r * 0.2)


def base(w, h):
    flowers = _flower4(18, 18, 16, "#9FC49A", 0.55) + _flower4(66, 66, 16, "#E8A9A2", 0.5)
    defs = (_pattern("paper", 96, 96, flowers)
            + _pattern("bead", 60, 400, '<rect width="60" height="400" fill="#A9CBA3"/>'
                                        '<path d="M 1.5 0 V 400" stroke="#8AAE86" stroke-width="3"/>'
                                        '<path d="M 6 0 V 400" stroke="#C6DDC0" stroke-width="3"/>'))
    body = (_rect("#F7EFDD") + _rect("url(#paper)", extra=' opacity="0.9"')
            + _rect("url(#bead)", 0, 560, w, h - 560) + _rail(544, "#F3E9D2", "#BBA888"))
    return defs, body


def nordic(w, h):
    tones = ("#F5F1E9", "#EEE9DF", "#F2EDE4")
    boards = "".join(_rect(c, k * 96, 0, 96, 1000) for k, c in enumerate(tones))
    grooves = '<path d="M 1.5 0 V 1000 M 97.5 0 V 1000 M 193.5 0 V 1000" stroke="#D6CDBE" stroke-width="3"/>' \
              '<path d="M 6 0 V 1000 M 102 0 V 1000 M 198 0 V 1000" stroke="#FFFDF8" stroke-width="3" opacity="0.8"/>'
    grain = ('<g fill="none" stroke="#E4DCCD" stroke-width="2.5" stroke-linecap="round" opacity="0.8">'
             '<path d="M 40 120 C 36 260 44 380 40 520"/><path d="M 150 420 C 154 560 146 700 150 860"/>'
             '<path d="M 250 80 C 246 200 254 300 250 380"/></g>')
    defs = _pattern("boards", 288, 1000, boards + grooves + grain)
    return defs, _rect("url(#boards)")


def candy(w, h):
    stripe = ('<rect width="160" height="40" fill="#FFF4EE"/><rect width="80" height="40" fill="#F7C3D1"/>'
              '<rect x="117" width="6" height="40" fill="#A8E0CC"/>'
              '<rect x="6" width="4" height="40" fill="#FFF4EE" opacity="0.45"/>')
    dots = '<rect width="60" height="60" fill="#BFE8D8"/><g fill="#FFF8F2"><circle cx="15" cy="15" r="7"/>' \
           '<circle cx="45" cy="45" r="7"/></g>'
    scallop = "".join("M %d 600 a 30 30 0 0 0 60 0" % x for x in range(-30, 1110, 60))
    defs = _pattern("stripes", 160, 40, stripe) + _pattern("mintdots", 60, 60, dots)
    body = (_rect("url(#stripes)") + _rect("url(#mintdots)", 0, 600, w, h - 600)
            + '<path d="M -30 588 H 1110 V 600 %s" fill="#F5AFC4"/>' % scallop
            + '<path d="%s" fill="none" stroke="#D98AA2" stroke-width="3"/>' % scallop
            + _rect("#F5AFC4", 0, 582, 1080, 18) + _rect(LIGHT, 0, 585, 1080, 5, ' opacity="0.5"'))
    return defs, body


def _rose(x, y, r, colour):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
            '<path d="M %g %g c 0 -%g %g -%g %g 0 c 0 %g -%g %g -%g 0" fill="none" stroke="#C46A72" '
            'stroke-width="2.2" stroke-linecap="round"/>'
            % (x, y, r, colour, x - r * 0.45, y, r * 0.5, r * 0.9, r * 0.5, r * 0.9, r * 0.4, r * 0.7, r * 0.4, r * 0.7))


def _leaf(x, y, a, s, colour):
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%g %g %g)" fill="%s"/>'
            % (x, y, 13 * s, 6 * s, a, x, y, colour))


def _bouquet(x, y, s):
    leaves = "".join(_leaf(x + dx * s, y + dy * s, a, s, "#9DB88A") for dx, dy, a in
                     ((-26, 10, 30), (24, 14, -30), (0, 26, 90), (-30, -12, -20), (28, -14, 20)))
    roses = _rose(x - 10 * s, y, 13 * s, "#E9A0A4") + _rose(x + 12 * s, y + 4 * s, 11 * s, "#E38F96") \
        + _rose(x + 1 * s, y - 14 * s, 10 * s, "#F0B6B4")
    return leaves + roses


def cottage(w, h):
    stripes = '<rect width="90" height="10" fill="#F5EBD6"/><rect x="40" width="10" height="10" fill="#EFE0C4"/>'
    bouquets = _bouquet(60, 60, 1.0) + _bouquet(170, 170, 0.9) + \
        '<g fill="#E9A0A4"><circle cx="170" cy="50" r="4"/><circle cx="60" cy="180" r="4"/></g>'
    defs = _pattern("cstripes", 90, 10, stripes) + _pattern("roses", 220, 220, bouquets)
    return defs, _rect("url(#cstripes)") + _rect("url(#roses)")


def seaside(w, h):
    board = ('<rect width="1080" height="72" fill="url(#sea_board)"/>'
             '<rect y="64" width="1080" height="8" fill="#4E7FA6" opacity="0.35"/>'
             '<path d="M 0 1.5 H 1080" stroke="#C4DDEF" stroke-width="3"/>')
    defs = _vgrad("sea_board", "#9DC8E4", "#86B6D8") + _pattern("sea_boards", 1080, 72, board)
    body = _rect("url(#sea_boards)")
    # a few boards a shade lighter or darker, painted at different times
    rnd = random.Random(5)
    for k in range(13):
        if rnd.random() < 0.35:
            body += _rect("#FFFFFF" if rnd.random() < 0.5 else "#3E6FA8", 0, k * 72, 1080, 64, ' opacity="0.06"')
    return defs, body


def _monstera(x, y, s, a, colour):
    """A split leaf hanging from its stem at (x, y): a heart with slits cut in from its edge."""
    ground = "#EEF2E2"
    slits = "".join('<path d="M %g %g Q %g %g %g %g" stroke="%s" stroke-width="%g" stroke-linecap="round" fill="none"/>'
                    % (side * ex, ey, side * ex * 0.6, ey + 4, side * 12, my, ground, 6)
                    for side in (-1, 1) for ex, ey, my in ((70, 34, 40), (76, 66, 70), (62, 98, 98)))
    holes = "".join('<ellipse cx="%g" cy="%g" rx="4" ry="7" fill="%s"/>' % (side * 26, hy, ground)
                    for side in (-1, 1) for hy in (52, 84))
    leaf = ('<path d="M 0 8 C -30 -10 -80 10 -76 58 C -72 100 -30 126 0 134 C 30 126 72 100 76 58 '
            'C 80 10 30 -10 0 8 Z" fill="%s"/>' % colour)
    rib = '<path d="M 0 6 V 126" stroke="#6AA582" stroke-width="4" stroke-linecap="round"/>'
    stem = '<path d="M 0 8 Q -6 -20 -2 -44" stroke="#5E9E74" stroke-width="6" stroke-linecap="round" fill="none"/>'
    return '<g transform="translate(%g %g) rotate(%g) scale(%g)">%s%s%s%s%s</g>' % (
        x, y, a, s, stem, leaf, slits, holes, rib)


def _palm(x, y, s, a, colour):
    leaflets = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%g %g %g)" fill="%s"/>'
                       % (x + side * 26 * s, y - k * 22 * s, 30 * s * (1 - k * 0.09), 7 * s,
                          side * (-25 - k * 4), x + side * 26 * s, y - k * 22 * s, colour)
                       for k in range(7) for side in (-1, 1))
    return ('<g transform="rotate(%g %g %g)">%s<path d="M %g %g V %g" stroke="#6AA582" stroke-width="%g" '
            'stroke-linecap="round"/></g>' % (a, x, y, leaflets, x, y + 40 * s, y - 150 * s, 4 * s))


def botanical(w, h):
    leaves = (_monstera(80, 40, 1.0, -25, "#8CC39E") + _palm(270, 250, 0.9, 35, "#A6D3B3")
              + _monstera(270, 10, 0.7, 30, "#A6D3B3") + _palm(90, 340, 0.8, -30, "#7DB592")
              + _monstera(200, 190, 0.6, 150, "#7DB592") + _monstera(340, 250, 0.65, -60, "#A6D3B3"))
    defs = _pattern("jungle", 360, 360, _wrapped(leaves, 360, 360), ' patternTransform="scale(1.3)"')
    return defs, _rect("#EEF2E2") + _rect("url(#jungle)")


def brick(w, h):
    rnd = random.Random(11)
    tones = ("#C7745A", "#BC6A52", "#D08466", "#C27C60", "#B4634D")
    bw, bh, gap = 124, 52, 8
    out = [_rect("#E4D2BA")]
    for row in range(int(h / (bh + gap)) + 2):
        y = row * (bh + gap) + 4
        x0 = -bw / 2 if row % 2 else -6
        x = x0
        while x < w:
            colour = tones[rnd.randrange(len(tones))]
            out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="7" fill="%s"/>' % (x, y, bw, bh, colour))
            out.append('<rect x="%g" y="%g" width="%g" height="7" rx="3.5" fill="%s" opacity="0.3"/>'
                       % (x + 6, y + 5, bw - 30, LIGHT))
            out.append('<rect x="%g" y="%g" width="%g" height="8" rx="4" fill="#7A4A36" opacity="0.16"/>'
                       % (x + 4, y + bh - 10, bw - 8))
            if rnd.random() < 0.3:
                out.append('<circle cx="%g" cy="%g" r="2.5" fill="#8E5442" opacity="0.4"/>'
                           % (x + rnd.uniform(14, bw - 14), y + rnd.uniform(14, bh - 14)))
            x += bw + gap
    return "", "".join(out)


def _cloud_curl(x, y, s):
    return ('<path d="M {a} {y} C {a} {t} {b} {t} {b} {m} C {b} {t2} {c} {t2} {c} {m} C {c} {t} {d} {t} {d} {y} '
            'M {b} {m} c 0 6 8 6 8 0" fill="none"/>'.format(
                a=x - 30 * s, b=x - 10 * s, c=x + 10 * s, d=x + 30 * s, y=y, m=y - 8 * s, t=y - 24 * s,
                t2=y - 34 * s))


def bamboo(w, h):
    clouds = ('<g stroke="#E2B44C" stroke-width="4" stroke-linecap="round" opacity="0.55">%s%s</g>'
              % (_cloud_curl(50, 60, 1.0), _cloud_curl(140, 130, 0.8)))
    defs = (_vgrad("lacquer", "#A8423A", "#8E3530") + _pattern("goldclouds", 180, 160, clouds)
            + '<linearGradient id="pole" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#E6D591"/>'
              '<stop offset="0.45" stop-color="#D4BF74"/><stop offset="1" stop-color="#AF9A52"/></linearGradient>')
    body = [_rect("url(#lacquer)"), _rect("url(#goldclouds)")]
    rnd = random.Random(3)
    for k in range(25):
        x = k * 44 - 6
        body.append('<rect x="%g" y="540" width="44" height="%g" fill="url(#pole)"/>' % (x, h - 540 + 10))
        body.append('<path d="M %g 540 V %g" stroke="#8C7A3E" stroke-width="3"/>' % (x, h + 10))
        y = 560 + rnd.uniform(0, 120)
        while y < h:
            body.append('<path d="M %g %g H %g" stroke="#8C7A3E" stroke-width="4"/>' % (x + 2, y, x + 42))
            body.append('<path d="M %g %g H %g" stroke="#F2E7B8" stroke-width="3" opacity="0.7"/>'
                        % (x + 4, y + 5, x + 36))
            y += rnd.uniform(130, 170)
    body.append(_rail(516, "#4E3631", "#2F2220", 28))
    body.append('<path d="M 0 530 H 1080" stroke="#E2B44C" stroke-width="3"/>')
    return defs, "".join(body)


def galaxy(w, h):
    defs = (_vgrad("night", "#23214A", "#4A3F8C")
            + '<filter id="nebula" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="60"/>'
              '</filter>')
    body = [_rect("url(#night)")]
    body.append('<g filter="url(#nebula)"><ellipse cx="760" cy="300" rx="300" ry="120" fill="#C77BC9" opacity="0.28"/>'
                '<ellipse cx="300" cy="560" rx="320" ry="110" fill="#6FB3AC" opacity="0.2"/>'
                '<ellipse cx="540" cy="160" rx="200" ry="90" fill="#7A5BB0" opacity="0.35"/></g>')
    rnd = random.Random(9)
    for _ in range(260):
        body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#F4ECFF" opacity="%.2f"/>'
                    % (rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.8, 2.4), rnd.uniform(0.35, 0.95)))
    for _ in range(16):
        x, y, r = rnd.uniform(30, w - 30), rnd.uniform(30, h - 30), rnd.uniform(7, 13)
        q = r * 0.18
        body.append('<path d="M {x} {t} Q {a} {c} {rr} {y} Q {a} {d} {x} {b} Q {e} {d} {ll} {y} Q {e} {c} {x} {t} Z" '
                    'fill="#FFF3C4"/>'.format(x=x, y=y, t=y - r, b=y + r, rr=x + r, ll=x - r, a=x + q, e=x - q,
                                               c=y - q, d=y + q))
    body.append('<circle cx="190" cy="190" r="58" fill="#FFF3C4" opacity="0.15"/>'
                '<path d="M 214 142 A 54 54 0 1 0 232 226 A 44 44 0 1 1 214 142 Z" fill="#FBEFC8"/>')
    return defs, "".join(body)


def royal(w, h):
    motif = ('<g fill="#E1A94A" opacity="0.5" transform="translate({x} {y})">'
             '<path d="M 0 -40 C 12 -26 12 -12 0 -4 C -12 -12 -12 -26 0 -40 Z"/>'
             '<path d="M 0 -4 C 18 -14 34 -2 30 14 C 20 8 10 6 0 -4 Z"/>'
             '<path d="M 0 -4 C -18 -14 -34 -2 -30 14 C -20 8 -10 6 0 -4 Z"/>'
             '<rect x="-10" y="4" width="20" height="6" rx="3"/><circle cx="0" cy="24" r="5"/>'
             '<path d="M 0 30 C 8 38 8 46 0 54 C -8 46 -8 38 0 30 Z"/></g>')
    lattice = ('<path d="M 0 0 L 75 95 L 150 0 M 0 190 L 75 95 L 150 190" fill="none" stroke="#C24556" '
               'stroke-width="3" opacity="0.6"/>')
    defs = (_vgrad("crimson", "#B23A48", "#9A2E3D")
            + _pattern("damask", 150, 190, lattice + motif.format(x=75, y=80) + motif.format(x=0, y=175)
                       + motif.format(x=150, y=175) + motif.format(x=0, y=-15) + motif.format(x=150, y=-15)))
    panels = "".join('<rect x="%g" y="628" width="156" height="%g" rx="10" fill="none" stroke="#C98F1E" '
                     'stroke-width="4"/><rect x="%g" y="636" width="140" height="%g" rx="6" fill="none" '
                     'stroke="#F6D77A" stroke-width="2" opacity="0.8"/>' % (x, h - 660, x + 8, h - 676)
                     for x in range(22, 1080, 180))
    body = (_rect("url(#crimson)") + _rect("url(#damask)") + _rect("#F3EAD6", 0, 600, w, h - 600)
            + panels + _rail(588, "#E9B949", "#B07A16", 24))
    return defs, body


WALLS = {
    "base": {"draw": base, "skirting": ("#F3E9D2", "#BBA888")},
    "nordic": {"draw": nordic, "skirting": ("#E4CBA2", "#B89A6E")},
    "candy": {"draw": candy, "skirting": ("#F5AFC4", "#D98AA2")},
    "cottage": {"draw": cottage, "skirting": ("#B5825A", "#8A5F3E")},
    "seaside": {"draw": seaside, "skirting": ("#F5F2EA", "#B9B0A0")},
    "botanical": {"draw": botanical, "skirting": ("#F3EEE0", "#C3B79E")},
    "brick": {"draw": brick, "skirting": ("#A67A50", "#7E5A3A")},
    "bamboo": {"draw": bamboo, "skirting": ("#4E3631", "#2F2220")},
    "galaxy": {"draw": galaxy, "skirting": ("#2E2B5E", "#1E1C40")},
    "royal": {"draw": royal, "skirting": ("#F3EAD6", "#C98F1E")},
}
