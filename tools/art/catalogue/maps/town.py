"""The town map: a seaside small town cut by a river, with the four houses of the town standing
at their pins, the bookshop on the shore, and an open garden where the studio pin goes."""
import math
import random

import numpy as np

from map_parts import Free, Scene, catmull, d_of, ribbon, use
from map_symbols import BUFFALO, DUCK, FARMER, base_defs

O = "#5C4433"


def compose():
    """The whole map as SVG text; seeded, so the same text every time."""
    random.seed(2024)
    W, H = 1080, 1920
    sc = Scene()
    free = Free(W, H)

    PINS = {'mai': (292, 1421), 'bakery': (562, 960), 'flower': (864, 1114), 'books': (540, 461)}
    STUDIO = (821, 1613)

    # ---------- terrain ----------
    shore = [(x, 300 + 18 * math.sin(x / 110.0) + 8 * math.sin(x / 37.0)) for x in range(0, W + 21, 20)]
    sand = [(x, 372 + 14 * math.sin(x / 140.0 + 1)) for x in range(0, W + 21, 20)]
    sea_d = d_of([(0, 0), (W, 0)] + [(x, y) for x, y in reversed(shore)], True)
    sand_d = d_of(shore + [(x, y) for x, y in reversed(sand)], True)

    river_c = [(120, 250), (150, 420), (168, 600), (150, 800), (190, 1000), (300, 1140), (470, 1225), (680, 1252), (880, 1292), (1100, 1350)]
    river_poly, river_line, _ = ribbon(river_c, [120, 90, 84, 80, 80, 84, 86, 84, 86, 90])
    bank_poly, _, _ = ribbon(river_c, [150, 116, 108, 104, 104, 108, 110, 108, 110, 114])
    free.line(river_line, 58)

    roads = {
        'prom': ([(-20, 548), (200, 540), (420, 548), (640, 540), (860, 548), (1100, 538)], 54),
        'main': ([(432, 548), (426, 800), (420, 1000), (430, 1200), (470, 1400), (480, 1650), (470, 1940)], 56),
        'cross': ([(420, 1042), (600, 1046), (760, 1100), (880, 1180), (1100, 1196)], 46),
        'lane_mai': ([(470, 1484), (320, 1488), (160, 1494), (-20, 1512)], 40),
        'lane_studio': ([(480, 1724), (640, 1730), (820, 1720), (1100, 1736)], 40),
        'lane_n': ([(426, 760), (260, 770), (210, 780)], 34),
    }
    road_polys = {}
    for k, (pts, w) in roads.items():
        poly, line, _ = ribbon(pts, [w] * len(pts))
        road_polys[k] = (poly, line, w)
        free.line(line, w / 2 + 4)

    # places kept for the buildings, the pins and the studio pin
    for k, (x, y) in PINS.items():
        free.box(x - 135, y - 250, x + 135, y + 70)
    free.box(STUDIO[0] - 190, STUDIO[1] - 70, STUDIO[0] + 190, STUDIO[1] + 64)
    free.box(0, 0, W, 392)  # sea and beach are filled by hand

    # ---------- the four houses of the town ----------
    def mai_house(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="150" ry="12" fill="#593F26" opacity="0.2"/>
      <!-- low brick wall of the front yard -->
      <path d="M -150 0 L -150 -26 L 150 -26 L 150 0" fill="#E9B99A" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -150 -18 L 150 -18 M -100 -26 L -100 0 M -40 -26 L -40 0 M 40 -26 L 40 0 M 100 -26 L 100 0" stroke="#C98A6A" stroke-width="2.5"/>
      <!-- walls and the veranda -->
      <rect x="-118" y="-128" width="236" height="104" rx="6" fill="#F6DFA0" stroke="{O}" stroke-width="4"/>
      <rect x="92" y="-126" width="24" height="100" fill="#DCC07A"/>
      <g fill="#8FB8B0" stroke="{O}" stroke-width="3">
        <rect x="-92" y="-100" width="36" height="72" rx="4"/><rect x="-46" y="-100" width="36" height="72" rx="4"/>
        <rect x="10" y="-100" width="36" height="72" rx="4"/><rect x="56" y="-100" width="36" height="72" rx="4"/>
      </g>
      <path d="M -84 -90 L -64 -90 M -38 -90 L -18 -90 M 18 -90 L 38 -90 M 64 -90 L 84 -90" stroke="#CFE6E0" stroke-width="3" stroke-linecap="round"/>
      <g fill="#A67A50" stroke="{O}" stroke-width="3"><rect x="-112" y="-128" width="12" height="102" rx="4"/><rect x="-4" y="-128" width="12" height="102" rx="4"/><rect x="100" y="-128" width="12" height="102" rx="4"/></g>
      <!-- the big tiled roof with curled ridge ends -->
      <path d="M -148 -118 C -120 -150 -96 -196 -78 -206 L 78 -206 C 96 -196 120 -150 148 -118 C 120 -124 -120 -124 -148 -118 Z" fill="#D9785E" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -134 -130 C 0 -136 0 -136 134 -130 M -118 -152 C 0 -158 0 -158 118 -152 M -102 -176 C 0 -182 0 -182 102 -176" fill="none" stroke="#B85C46" stroke-width="3" stroke-linecap="round"/>
      <path d="M -88 -206 L 88 -206" stroke="{O}" stroke-width="10" stroke-linecap="round"/>
      <path d="M -88 -206 L 88 -206" stroke="#C96A52" stroke-width="5" stroke-linecap="round"/>
      <path d="M -92 -206 C -104 -214 -106 -226 -94 -230 M 92 -206 C 104 -214 106 -226 94 -230" fill="none" stroke="{O}" stroke-width="6" stroke-linecap="round"/>
      <path d="M -110 -134 C -96 -160 -84 -186 -70 -198" fill="none" stroke="#FFF8E8" stroke-width="4" stroke-linecap="round" opacity="0.55"/>
      <!-- a round vent with a flower in the gable -->
      <circle cx="0" cy="-188" r="9" fill="#F6DFA0" stroke="{O}" stroke-width="3"/>
      <!-- pots of flowers by the wall -->
      <use href="#flowers" transform="translate(-128 -26)"/><use href="#flowers" transform="translate(128 -26)"/>
    </g>'''

    def bakery(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="130" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-104" y="-196" width="208" height="196" rx="6" fill="#FBF0DA" stroke="{O}" stroke-width="4"/>
      <rect x="80" y="-194" width="22" height="192" fill="#E6D2AE"/>
      <!-- shop window and door -->
      <rect x="-90" y="-72" width="100" height="60" rx="6" fill="#CDE6F2" stroke="{O}" stroke-width="3"/>
      <g stroke="{O}" stroke-width="2.5"><ellipse cx="-62" cy="-26" rx="14" ry="8" fill="#F5CF8A"/><ellipse cx="-30" cy="-28" rx="16" ry="9" fill="#E0A860"/><circle cx="-6" cy="-28" r="8" fill="#E8A9A2"/></g>
      <rect x="30" y="-80" width="46" height="80" rx="6" fill="#C99A6B" stroke="{O}" stroke-width="3"/>
      <circle cx="66" cy="-40" r="3.5" fill="#F2C14E"/>
      <!-- striped awning -->
      <path d="M -112 -100 L 112 -100 L 104 -74 C 96 -66 88 -66 82 -74 C 74 -66 66 -66 60 -74 C 52 -66 44 -66 38 -74 C 30 -66 22 -66 16 -74 C 8 -66 0 -66 -6 -74 C -14 -66 -22 -66 -28 -74 C -36 -66 -44 -66 -50 -74 C -58 -66 -66 -66 -72 -74 C -80 -66 -88 -66 -94 -74 C -100 -66 -108 -68 -112 -74 Z" fill="#FFFDF8" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <g fill="#EFA3B4"><path d="M -90 -100 L -68 -100 L -72 -74 L -94 -74 Z"/><path d="M -46 -100 L -24 -100 L -28 -74 L -50 -74 Z"/><path d="M -2 -100 L 20 -100 L 16 -74 L -6 -74 Z"/><path d="M 42 -100 L 64 -100 L 60 -74 L 38 -74 Z"/><path d="M 86 -100 L 108 -100 L 104 -74 L 82 -74 Z"/></g>
      <path d="M -112 -100 L 112 -100" stroke="{O}" stroke-width="3.5"/>
      <!-- upper floor with window boxes -->
      <g fill="#CDE6F2" stroke="{O}" stroke-width="3"><rect x="-80" y="-170" width="44" height="46" rx="8"/><rect x="30" y="-170" width="44" height="46" rx="8"/></g>
      <g fill="#EFA3B4" stroke="{O}" stroke-width="2.5"><rect x="-86" y="-126" width="56" height="12" rx="4"/><rect x="24" y="-126" width="56" height="12" rx="4"/></g>
      <g fill="#86C59A"><circle cx="-74" cy="-128" r="5"/><circle cx="-58" cy="-130" r="5"/><circle cx="-42" cy="-128" r="5"/><circle cx="36" cy="-128" r="5"/><circle cx="52" cy="-130" r="5"/><circle cx="68" cy="-128" r="5"/></g>
      <!-- tiled gable roof, chimney with steam -->
      <rect x="52" y="-262" width="26" height="44" rx="5" fill="#C96A52" stroke="{O}" stroke-width="3.5"/>
      <g fill="#FFFDF8" opacity="0.9" stroke="#D8CFC4" stroke-width="2"><circle cx="70" cy="-276" r="9"/><circle cx="82" cy="-292" r="11"/><circle cx="74" cy="-310" r="8"/></g>
      <path d="M -120 -190 L -40 -250 L 40 -250 L 120 -190 Z" fill="#D9785E" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -94 -206 L 94 -206 M -70 -226 L 70 -226" stroke="#B85C46" stroke-width="3" stroke-linecap="round"/>
      <!-- a big loaf of bread on the roof as its sign -->
      <g transform="translate(-6 -262) rotate(-8)">
        <path d="M -50 10 C -56 -14 -30 -30 0 -30 C 30 -30 56 -14 50 10 C 40 18 -40 18 -50 10 Z" fill="#E8B064" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
        <path d="M -30 -18 C -26 -6 -26 4 -30 10 M -6 -24 C -2 -10 -2 2 -6 12 M 18 -22 C 22 -10 22 2 18 12" fill="none" stroke="#FBE3B0" stroke-width="5" stroke-linecap="round"/>
        <path d="M -40 -10 C -32 -22 -18 -26 -6 -27" fill="none" stroke="#FFF3D6" stroke-width="3.5" stroke-linecap="round"/>
      </g>
    </g>'''

    def flower_shop(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="132" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-100" y="-190" width="200" height="190" rx="8" fill="#D6EEDC" stroke="{O}" stroke-width="4"/>
      <rect x="76" y="-188" width="22" height="186" fill="#B4D9BE"/>
      <!-- arched shop window and door -->
      <path d="M -86 -10 L -86 -60 C -86 -84 -20 -84 -20 -60 L -20 -10 Z" fill="#CDE6F2" stroke="{O}" stroke-width="3"/>
      <rect x="10" y="-84" width="48" height="84" rx="20" fill="#C99A6B" stroke="{O}" stroke-width="3"/>
      <!-- rounded pink awning -->
      <path d="M -108 -104 L 108 -104 C 112 -86 100 -80 88 -86 C 78 -76 62 -76 54 -86 C 44 -76 28 -76 20 -86 C 10 -76 -6 -76 -14 -86 C -24 -76 -40 -76 -48 -86 C -58 -76 -74 -76 -82 -86 C -94 -80 -112 -86 -108 -104 Z" fill="#EFA3B4" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <path d="M -96 -98 L 96 -98" stroke="#F8D3DA" stroke-width="3" stroke-linecap="round"/>
      <!-- balcony full of plants -->
      <g fill="#CDE6F2" stroke="{O}" stroke-width="3"><rect x="-76" y="-168" width="40" height="44" rx="18"/><rect x="30" y="-168" width="40" height="44" rx="18"/></g>
      <rect x="-104" y="-128" width="208" height="12" rx="5" fill="#FBF6EC" stroke="{O}" stroke-width="3"/>
      <g stroke="{O}" stroke-width="2.5">
        <path d="M -90 -128 C -98 -148 -76 -152 -74 -136 C -70 -150 -50 -146 -56 -128 Z" fill="#86C59A"/>
        <path d="M -20 -128 C -30 -146 -6 -152 -4 -136 C 2 -150 20 -144 14 -128 Z" fill="#9BCB7A"/>
        <path d="M 50 -128 C 42 -148 64 -152 66 -136 C 70 -150 90 -146 84 -128 Z" fill="#86C59A"/>
      </g>
      <g stroke="{O}" stroke-width="1.5"><circle cx="-82" cy="-142" r="4" fill="#EFA3B4"/><circle cx="-62" cy="-140" r="4" fill="#F2C14E"/><circle cx="-8" cy="-142" r="4" fill="#FFFDF8"/><circle cx="58" cy="-142" r="4" fill="#E68AA8"/><circle cx="76" cy="-140" r="4" fill="#F2C14E"/></g>
      <!-- hanging vines -->
      <path d="M -100 -186 C -104 -166 -98 -150 -104 -132 M 100 -186 C 104 -166 98 -150 104 -132" fill="none" stroke="#5E9E6E" stroke-width="4" stroke-linecap="round"/>
      <!-- flat roof with a round daisy sign -->
      <rect x="-108" y="-204" width="216" height="18" rx="7" fill="#86C59A" stroke="{O}" stroke-width="4"/>
      <path d="M 0 -206 L 0 -222" stroke="{O}" stroke-width="5"/>
      <g transform="translate(0 -252)">
        <g fill="#FFFDF8" stroke="{O}" stroke-width="3.5">
          <ellipse cx="0" cy="-22" rx="12" ry="18"/><ellipse cx="0" cy="22" rx="12" ry="18"/><ellipse cx="-22" cy="0" rx="18" ry="12"/><ellipse cx="22" cy="0" rx="18" ry="12"/>
          <ellipse cx="-16" cy="-16" rx="12" ry="16" transform="rotate(-45 -16 -16)"/><ellipse cx="16" cy="-16" rx="12" ry="16" transform="rotate(45 16 -16)"/>
          <ellipse cx="-16" cy="16" rx="12" ry="16" transform="rotate(45 -16 16)"/><ellipse cx="16" cy="16" rx="12" ry="16" transform="rotate(-45 16 16)"/>
        </g>
        <circle r="15" fill="#F2C14E" stroke="{O}" stroke-width="3.5"/>
        <circle cx="-5" cy="-5" r="4" fill="#FFF3C4"/>
      </g>
    </g>'''

    def bookshop(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="134" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-106" y="-196" width="212" height="196" rx="8" fill="#BFE0E6" stroke="{O}" stroke-width="4"/>
      <rect x="82" y="-194" width="22" height="192" fill="#9CC8D0"/>
      <!-- big window with shelves of books -->
      <rect x="-92" y="-74" width="110" height="62" rx="6" fill="#F6EAD4" stroke="{O}" stroke-width="3"/>
      <path d="M -92 -44 L 18 -44" stroke="{O}" stroke-width="2.5"/>
      <g stroke="{O}" stroke-width="1.5">
        <rect x="-86" y="-70" width="8" height="24" fill="#E06A5A"/><rect x="-77" y="-68" width="8" height="22" fill="#F2C14E"/><rect x="-68" y="-70" width="8" height="24" fill="#6FB3AC"/><rect x="-58" y="-66" width="8" height="20" fill="#E8A9A2"/><rect x="-44" y="-70" width="8" height="24" fill="#9C7BD1"/><rect x="-35" y="-68" width="8" height="22" fill="#86C59A"/><rect x="-20" y="-70" width="8" height="24" fill="#EE9B7A"/><rect x="-8" y="-66" width="8" height="20" fill="#7FB5D9"/>
        <rect x="-86" y="-40" width="8" height="24" fill="#6FB3AC"/><rect x="-76" y="-38" width="8" height="22" fill="#E8A9A2"/><rect x="-62" y="-40" width="8" height="24" fill="#F2C14E"/><rect x="-52" y="-38" width="8" height="22" fill="#E06A5A"/><rect x="-36" y="-40" width="8" height="24" fill="#86C59A"/><rect x="-22" y="-36" width="8" height="20" fill="#9C7BD1"/><rect x="-6" y="-40" width="8" height="24" fill="#F2C14E"/>
      </g>
      <rect x="34" y="-84" width="50" height="84" rx="8" fill="#4E938C" stroke="{O}" stroke-width="3"/>
      <circle cx="74" cy="-40" r="3.5" fill="#F2C14E"/>
      <!-- cream and blue awning -->
      <path d="M -114 -102 L 114 -102 L 108 -80 L -108 -80 Z" fill="#FFFDF8" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <g fill="#7FB5D9"><rect x="-92" y="-100" width="22" height="18"/><rect x="-48" y="-100" width="22" height="18"/><rect x="-4" y="-100" width="22" height="18"/><rect x="40" y="-100" width="22" height="18"/><rect x="84" y="-100" width="20" height="18"/></g>
      <!-- upper floor: a round window and a little balcony -->
      <circle cx="-50" cy="-148" r="26" fill="#CDE6F2" stroke="{O}" stroke-width="3.5"/>
      <path d="M -50 -174 L -50 -122 M -76 -148 L -24 -148" stroke="{O}" stroke-width="2.5"/>
      <rect x="20" y="-176" width="56" height="50" rx="8" fill="#CDE6F2" stroke="{O}" stroke-width="3"/>
      <rect x="14" y="-130" width="68" height="10" rx="4" fill="#FFFDF8" stroke="{O}" stroke-width="2.5"/>
      <!-- roof and an open book as its sign, a gull on top -->
      <path d="M -118 -190 L 118 -190 L 100 -216 L -100 -216 Z" fill="#4E938C" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <g transform="translate(0 -250)">
        <path d="M 0 -20 C -20 -30 -44 -30 -60 -22 L -60 22 C -44 14 -20 14 0 24 Z" fill="#FFFDF8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
        <path d="M 0 -20 C 20 -30 44 -30 60 -22 L 60 22 C 44 14 20 14 0 24 Z" fill="#F6EAD4" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
        <path d="M -50 -10 C -36 -16 -18 -16 -8 -10 M -50 2 C -36 -4 -18 -4 -8 2 M 8 -10 C 18 -16 36 -16 50 -10 M 8 2 C 18 -4 36 -4 50 2" fill="none" stroke="#C9B8A0" stroke-width="3" stroke-linecap="round"/>
        <path d="M 0 -20 L 0 24" stroke="{O}" stroke-width="3"/>
        <path d="M -64 24 L 64 24" stroke="#E06A5A" stroke-width="6" stroke-linecap="round"/>
      </g>
      <path d="M 0 -216 L 0 -226" stroke="{O}" stroke-width="5"/>
      <path d="M 74 -222 C 80 -230 88 -230 92 -224 C 96 -230 104 -230 110 -222" fill="none" stroke="{O}" stroke-width="3.5" stroke-linecap="round"/>
    </g>'''

    for k, fn in (('mai', mai_house), ('bakery', bakery), ('flower', flower_shop), ('books', bookshop)):
        x, y = PINS[k]
        sc.add(y + 30, fn(x, y + 30))

    # ---------- the studio garden: a round paved plaza with flower beds, left open for the pin ----------
    sx, sy = STUDIO
    studio = f'''<g>
      <ellipse cx="{sx}" cy="{sy+8}" rx="200" ry="70" fill="#EFE3CC" stroke="#D9C7A8" stroke-width="4"/>
      <ellipse cx="{sx}" cy="{sy+8}" rx="170" ry="52" fill="none" stroke="#E2D2B4" stroke-width="3" stroke-dasharray="10 12"/>
    </g>'''
    sc.add(sy - 100, studio)
    for dx, dy in ((-205, -10), (205, -6), (-150, 58), (150, 62)):
        sc.add(sy + dy, use('flowers', sx + dx, sy + dy, 1.5))
    for dx, dy, t in ((-240, -40, 'treeC'), (240, -36, 'treeC')):
        sc.add(sy + dy, use(t, sx + dx, sy + dy, 1.05))


    def pagoda(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="8" cy="2" rx="100" ry="9" fill="#593F26" opacity="0.2"/>
      <rect x="-84" y="-18" width="168" height="18" rx="4" fill="#E9D9BE" stroke="{O}" stroke-width="4"/>
      <rect x="-62" y="-84" width="124" height="66" rx="4" fill="#F6DFA0" stroke="{O}" stroke-width="4"/>
      <rect x="-22" y="-62" width="44" height="44" rx="18" fill="#C96A52" stroke="{O}" stroke-width="3"/>
      <g fill="#C96A52" stroke="{O}" stroke-width="3"><rect x="-54" y="-84" width="10" height="66"/><rect x="44" y="-84" width="10" height="66"/></g>
      <path d="M -92 -78 C -70 -86 -60 -104 -52 -112 L 52 -112 C 60 -104 70 -86 92 -78 C 60 -84 -60 -84 -92 -78 Z" fill="#D9785E" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -92 -78 C -100 -82 -104 -92 -96 -96 M 92 -78 C 100 -82 104 -92 96 -96" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>
      <rect x="-40" y="-140" width="80" height="30" rx="3" fill="#F6DFA0" stroke="{O}" stroke-width="4"/>
      <path d="M -66 -136 C -50 -142 -42 -158 -36 -164 L 36 -164 C 42 -158 50 -142 66 -136 C 40 -140 -40 -140 -66 -136 Z" fill="#D9785E" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -66 -136 C -74 -140 -76 -148 -70 -152 M 66 -136 C 74 -140 76 -148 70 -152" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>
      <path d="M 0 -164 L 0 -182" stroke="{O}" stroke-width="5" stroke-linecap="round"/><circle cx="0" cy="-186" r="6" fill="#F2C14E" stroke="{O}" stroke-width="3"/>
      <path d="M -76 -84 C -62 -90 -56 -100 -50 -106 M -52 -140 C -44 -146 -40 -154 -34 -158" fill="none" stroke="#FFF8E8" stroke-width="3.5" stroke-linecap="round" opacity="0.6"/>
      <circle cx="0" cy="-126" r="8" fill="#FFE08A" stroke="{O}" stroke-width="3"/>
    </g>'''
    sc.add(1508, pagoda(930, 1508))
    free.box(830, 1300, 1040, 1512)

    # ---------- sea, boats and the beach ----------
    sea_things = [use('basket', 300, 230, 1.2), use('basket', 720, 210, 1.1), use('fishboat', 880, 262, 1.2), use('fishboat', 580, 160, 0.95)]
    waves = ''.join(f'<path d="M {x} {y} c 8 -6 16 -6 24 0 c 8 -6 16 -6 24 0" fill="none" stroke="#CFE8F6" stroke-width="3.5" stroke-linecap="round" opacity="0.9"/>'
                    for x, y in [(60, 120), (220, 90), (420, 140), (640, 70), (820, 120), (960, 180), (120, 220), (470, 250), (980, 80), (360, 40), (760, 40)])
    palms = []
    for x in (40, 250, 340, 720, 800, 1040):
        y = 372 + 14 * math.sin(x / 140.0 + 1) + random.uniform(-6, 6)
        palms.append((y, use('palm', x, y, random.uniform(0.9, 1.1), flip=random.random() < 0.5)))
    # a lighthouse on the sand at the right
    lighthouse = f'''<g transform="translate(948 372)">
      <ellipse cx="8" cy="2" rx="40" ry="7" fill="#593F26" opacity="0.2"/>
      <path d="M -24 0 L -16 -120 L 16 -120 L 24 0 Z" fill="#FFFDF8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -22 -30 L 22 -30 L 21 -50 L -21 -50 Z M -19 -78 L 19 -78 L 18 -98 L -18 -98 Z" fill="#E06A5A"/>
      <path d="M -24 0 L -16 -120 L 16 -120 L 24 0 Z" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <rect x="-22" y="-132" width="44" height="12" rx="4" fill="#6FB3AC" stroke="{O}" stroke-width="3.5"/>
      <rect x="-12" y="-156" width="24" height="24" rx="5" fill="#FFE08A" stroke="{O}" stroke-width="3.5"/>
      <path d="M -16 -156 L 0 -172 L 16 -156 Z" fill="#E06A5A" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <path d="M -12 -110 L -18 -10" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>
    </g>'''
    palms.append((372, lighthouse))
    for y, s in palms:
        sc.add(y, s)

    # rice paddies in the south-west and south-east corners, a lotus pond
    fields = []
    def paddy(x, y, w, h, rot):
        rows = ''.join(f'<path d="M {x+10} {y+k} L {x+w-10} {y+k}" stroke="#A3CC86" stroke-width="3" stroke-linecap="round"/>' for k in range(12, h - 6, 12))
        return f'<g transform="rotate({rot} {x+w/2} {y+h/2})"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="18" fill="#BFDD9E" stroke="#D8E8B8" stroke-width="6"/>{rows}</g>'
    for (x, y, w, h, r) in [(10, 1560, 170, 110, -3), (190, 1575, 150, 100, 2), (20, 1690, 150, 110, 2), (180, 1690, 190, 100, -2), (30, 1810, 180, 100, 1), (220, 1805, 170, 100, -2),
                            (560, 1790, 180, 100, -2), (760, 1790, 170, 110, 2), (940, 1790, 150, 110, -1)]:
        fields.append(paddy(x, y, w, h, r))
        free.box(x - 6, y - 6, x + w + 6, y + h + 6)
    pond = f'''<g>
      <ellipse cx="640" cy="1450" rx="110" ry="52" fill="#A9D4EE" stroke="#8FC1A0" stroke-width="8"/>
      <ellipse cx="640" cy="1450" rx="110" ry="52" fill="none" stroke="#7FB5D9" stroke-width="3"/>
      <g fill="#86C59A" stroke="{O}" stroke-width="2.5">
        <path d="M 590 1440 a 16 9 0 1 0 1 0 Z"/><path d="M 680 1462 a 18 10 0 1 0 1 0 Z"/><path d="M 640 1430 a 14 8 0 1 0 1 0 Z"/><path d="M 704 1436 a 12 7 0 1 0 1 0 Z"/>
      </g>
      <g stroke="{O}" stroke-width="2"><circle cx="600" cy="1436" r="6" fill="#EFA3B4"/><circle cx="690" cy="1456" r="6" fill="#F8D3DA"/></g>
      <path d="M 560 1440 c 6 -4 12 -4 18 0" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
    </g>'''
    free.box(520, 1392, 760, 1508)

    # ---------- filler: houses along the roads, trees everywhere else ----------
    DIMS = {'houseA': (62, 96), 'houseB': (62, 96), 'houseC': (57, 96), 'houseD': (67, 96),
            'tubeA': (36, 146), 'tubeB': (36, 146), 'tubeC': (36, 106), 'tubeD': (40, 146), 'tubeE': (40, 106), 'tubeF': (36, 146)}
    def along(name, side, step, kinds, gap=12, scale=(0.95, 1.08)):
        """Houses lined up beside a road, each on its own patch of ground."""
        pts, w = roads[name]
        c = catmull(pts, 16)
        dist = np.cumsum(np.r_[0, np.linalg.norm(np.diff(c, axis=0), axis=1)])
        t = random.uniform(0, step * 0.5)
        while t < dist[-1]:
            i = min(int(np.searchsorted(dist, t)), len(c) - 2)
            p = c[i]; d = c[i + 1] - c[i]; d = d / np.linalg.norm(d)
            k = random.choice(kinds); s = random.uniform(*scale)
            hw, h = DIMS[k][0] * s, DIMS[k][1] * s
            if abs(d[0]) > abs(d[1]):   # a road running across: houses above or below it
                x = p[0]
                y = p[1] - w / 2 - gap if side < 0 else p[1] + w / 2 + gap + h
            else:                       # a road running down: houses to its left or right
                x = p[0] - w / 2 - gap - hw if side < 0 else p[0] + w / 2 + gap + hw
                y = p[1] + h * 0.5
            box = (x - hw, y - h, x + hw, y + 2)
            if free.ok_box(*box):
                free.box(*box)
                sc.add(y, use(k, x, y, s, flip=random.random() < 0.4))
                t += 2 * hw + random.uniform(4, 18)
            else:
                t += 14
    tubes = ['tubeA', 'tubeB', 'tubeC', 'tubeD', 'tubeE', 'tubeF']
    homes = ['houseA', 'houseB', 'houseC', 'houseD']
    along('prom', -1, 0, tubes)
    along('prom', 1, 0, tubes + homes)
    along('main', -1, 0, tubes + homes)
    along('main', 1, 0, tubes + homes)
    along('cross', -1, 0, homes + tubes)
    along('cross', 1, 0, homes)
    along('lane_mai', -1, 0, homes)
    along('lane_mai', 1, 0, homes)
    along('lane_studio', -1, 0, homes)
    along('lane_n', -1, 0, homes)

    # a market of umbrella stalls by the main street, north of the river
    for x, y, u in ((300, 880, 'umbR'), (350, 900, 'umbT'), (266, 930, 'umbY'), (326, 950, 'umbR'), (240, 880, 'umbT')):
        if free.ok(x, y - 20, 24):
            free.take(x, y - 20, 24); sc.add(y, use(u, x, y, 1.2))

    # trees, bamboo and bananas fill the green
    kinds = ['treeA'] * 6 + ['treeB'] * 4 + ['treeC', 'treeD', 'bamboo', 'banana', 'banana', 'bush', 'bush', 'bush', 'pine']
    for _ in range(3000):
        x, y = random.uniform(10, W - 10), random.uniform(400, H - 10)
        k = random.choice(kinds)
        r = {'bush': 18, 'banana': 24, 'bamboo': 26, 'pine': 22}.get(k, 30)
        if free.ok(x, y - r, r):
            free.take(x, y - r, r)
            sc.add(y, use(k, x, y, random.uniform(0.85, 1.15), flip=random.random() < 0.5))
    tufts = []
    for _ in range(500):
        x, y = random.uniform(0, W), random.uniform(400, H)
        if free.ok(x, y, 4):
            tufts.append(use('tuft', x, y, random.uniform(0.8, 1.3)))

    # ---------- life in the fields and on the water ----------
    for x, y, k, f in ((262, 1650, 'buffalo', False), (104, 1628, 'farmer', False), (300, 1768, 'farmer', True), (650, 1836, 'farmer', False), (860, 1840, 'buffalo', True)):
        sc.add(y, use(k, x, y, 1.1, f))
    ducks = ''.join(use('duck', x, y, 1.0, f) for x, y, f in ((176, 700, False), (196, 722, False), (622, 1248, True), (760, 1268, False)))

    # ---------- traffic and lanterns ----------
    def on_road(name, t, sym, flip=False, s=1.0):
        c = road_polys[name][1]
        p = c[int(t * (len(c) - 1))]
        sc.add(p[1] + 6, use(sym, p[0], p[1] + 8, s, flip))
    on_road('prom', 0.62, 'motoA'); on_road('prom', 0.30, 'motoB', True); on_road('prom', 0.85, 'bike', True)
    on_road('main', 0.18, 'motoC'); on_road('main', 0.52, 'motoA', True); on_road('main', 0.86, 'bike')
    on_road('cross', 0.55, 'motoB', True); on_road('lane_mai', 0.55, 'bike', True); on_road('lane_studio', 0.7, 'motoC')

    def lantern_string(x0, y0, x1, y1, n, sag=18):
        pts = []
        for i in range(21):
            t = i / 20
            pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * math.sin(math.pi * t)))
        s = [f'<path d="{d_of(pts)}" fill="none" stroke="{O}" stroke-width="2.5"/>']
        for i in range(1, n + 1):
            t = i / (n + 1)
            x = x0 + (x1 - x0) * t; y = y0 + (y1 - y0) * t + sag * math.sin(math.pi * t)
            col = '#E06A5A' if i % 2 else '#F2C14E'
            s.append(f'<g transform="translate({x:.0f} {y:.0f})"><path d="M 0 0 L 0 5" stroke="{O}" stroke-width="2"/><ellipse cx="0" cy="13" rx="7" ry="9" fill="{col}" stroke="{O}" stroke-width="2.5"/><path d="M 0 22 L 0 28" stroke="#F2C14E" stroke-width="2.5"/></g>')
        return ''.join(s)
    for (x0, y0, x1, y1, n) in [(388, 690, 470, 680, 4), (384, 860, 466, 850, 4), (610, 500, 760, 500, 5), (840, 1010, 930, 1070, 3)]:
        poles = f'<g stroke="{O}" stroke-width="4" stroke-linecap="round"><path d="M {x0} {y0} L {x0} {y0+62}"/><path d="M {x1} {y1} L {x1} {y1+62}"/></g>'
        sc.add(max(y0, y1) + 62, poles + lantern_string(x0, y0, x1, y1, n))

    # ---------- assemble ----------
    def poly_d(p):
        return d_of(p, True)
    roads_svg = ''.join(f'<path d="{poly_d(road_polys[k][0])}" fill="#D9C7A8"/>' for k in road_polys)
    roads_top = ''.join(f'<path d="{poly_d(road_polys[k][0])}" fill="#F3E6CF" transform="translate(0 -3)"/>' for k in road_polys)
    dashes = f'<path d="{d_of(road_polys["main"][1])}" fill="none" stroke="#FFFDF6" stroke-width="4" stroke-dasharray="18 22" transform="translate(0 -3)"/>' \
             f'<path d="{d_of(road_polys["prom"][1])}" fill="none" stroke="#FFFDF6" stroke-width="4" stroke-dasharray="18 22" transform="translate(0 -3)"/>'

    def bridge(x, y, length, width, rot=0):
        """A wooden bridge along its local x axis: deck, two rails with posts."""
        L, Wd = length / 2, width / 2
        planks = ''.join(f'<path d="M {u:.0f} {-Wd+6:.0f} L {u:.0f} {Wd-6:.0f}" stroke="#D4BE98" stroke-width="2.5"/>' for u in np.arange(-L + 14, L - 10, 14))
        return f'''<g transform="translate({x} {y}) rotate({rot})">
      <ellipse cx="4" cy="8" rx="{L+6:.0f}" ry="{Wd+4:.0f}" fill="#593F26" opacity="0.18"/>
      <rect x="{-L:.0f}" y="{-Wd:.0f}" width="{length}" height="{width}" rx="10" fill="#E9D9BE" stroke="{O}" stroke-width="4"/>
      {planks}
      <path d="M {-L+8:.0f} {-Wd+4:.0f} L {L-8:.0f} {-Wd+4:.0f} M {-L+8:.0f} {Wd-4:.0f} L {L-8:.0f} {Wd-4:.0f}" stroke="{O}" stroke-width="10" stroke-linecap="round"/>
      <path d="M {-L+8:.0f} {-Wd+4:.0f} L {L-8:.0f} {-Wd+4:.0f} M {-L+8:.0f} {Wd-4:.0f} L {L-8:.0f} {Wd-4:.0f}" stroke="#C99A6B" stroke-width="5" stroke-linecap="round"/>
      <g fill="#C99A6B" stroke="{O}" stroke-width="3"><circle cx="{-L+8:.0f}" cy="{-Wd+4:.0f}" r="6"/><circle cx="{L-8:.0f}" cy="{-Wd+4:.0f}" r="6"/><circle cx="{-L+8:.0f}" cy="{Wd-4:.0f}" r="6"/><circle cx="{L-8:.0f}" cy="{Wd-4:.0f}" r="6"/></g>
    </g>'''
    bridges = bridge(166, 544, 160, 70) + bridge(436, 1214, 150, 76, 81)

    ripples = ''.join(f'<path d="M {p[0]-12:.0f} {p[1]:.0f} c 6 -4 12 -4 18 0" fill="none" stroke="#E3F2FA" stroke-width="3" stroke-linecap="round"/>' for p in river_line[20::22])

    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
      <defs>
        <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FB5D9"/><stop offset="1" stop-color="#A9D4EE"/></linearGradient>
        <linearGradient id="grass" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#D2E8C4"/><stop offset="1" stop-color="#C3DFB2"/></linearGradient>
        <filter id="grain" x="0" y="0" width="100%" height="100%">
          <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="2" seed="3"/>
          <feColorMatrix values="0 0 0 0 0.55  0 0 0 0 0.75  0 0 0 0 0.45  0 0 0 1.1 -0.45"/>
          <feComposite in2="SourceGraphic" operator="in"/>
        </filter>
    {base_defs()}
    {BUFFALO}
    {FARMER}
    {DUCK}
      </defs>
      <rect width="{W}" height="{H}" fill="url(#grass)"/>
      <rect width="{W}" height="{H}" fill="#FFFFFF" filter="url(#grain)" opacity="0.55"/>
      <path d="{sea_d}" fill="url(#sea)"/>
      {waves}
      <path d="{sand_d}" fill="#F1DDB0"/>
      <path d="{d_of(shore)}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.85"/>
      {''.join(fields)}
      {pond}
      <path d="{poly_d(bank_poly)}" fill="#B5D6A6"/>
      <path d="{poly_d(river_poly)}" fill="#A9D4EE"/>
      <path d="{poly_d(river_poly)}" fill="none" stroke="#7FB5D9" stroke-width="3"/>
      {ripples}
      {roads_svg}{roads_top}{dashes}
      {''.join(tufts)}
      {ducks}
      {''.join(sea_things)}
      {bridges}
      {sc.render()}
    </svg>
    '''
    return svg
