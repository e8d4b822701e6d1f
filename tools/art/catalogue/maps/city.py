"""The city map: an airfield along the top, avenues in a grid around a lake park, the four houses
of the city standing at their pins, and an open plaza where the studio pin goes."""
import random

from map_parts import Free, Scene, d_of, ribbon, use
from map_symbols import base_defs, city_defs

O = "#5C4433"


def compose():
    """The whole map as SVG text; seeded, so the same text every time."""
    random.seed(77)
    W, H = 1080, 1920
    sc = Scene()
    free = Free(W, H)
    PINS = {'hospital': (324, 1651), 'airport': (389, 480), 'restaurant': (842, 1152), 'garage': (292, 960)}
    STUDIO = (778, 1613)

    roads = {
        'a': ([(-20, 604), (300, 600), (600, 606), (1100, 600)], 62),
        'v1': ([(570, 604), (566, 900), (572, 1200), (566, 1500), (570, 1940)], 62),
        'b': ([(-20, 1064), (300, 1060), (570, 1064)], 56),
        'c': ([(570, 1256), (800, 1252), (1100, 1258)], 56),
        'd': ([(-20, 1762), (300, 1758), (570, 1762), (900, 1758), (1100, 1762)], 56),
        'w': ([(120, 604), (116, 800), (120, 1064)], 44),
        'w2': ([(90, 1064), (86, 1400), (92, 1762)], 44),
        'e': ([(980, 1256), (984, 1500), (980, 1762)], 44),
        'm': ([(570, 1420), (300, 1424), (86, 1420)], 44),
    }
    road_polys = {}
    for k, (pts, w) in roads.items():
        poly, line, _ = ribbon(pts, [w] * len(pts))
        road_polys[k] = (poly, line, w)
        free.line(line, w / 2 + 4)
    for k, (x, y) in PINS.items():
        free.box(x - 150, y - 260, x + 150, y + 70)
    free.box(STUDIO[0] - 200, STUDIO[1] - 80, STUDIO[0] + 200, STUDIO[1] + 70)
    free.box(-40, 0, W + 40, 560)   # the airfield is drawn by hand

    # ---------- the airfield: runway, planes, control tower ----------
    runway = f'''<g>
      <rect x="-20" y="214" width="1120" height="300" fill="#C8E0B8"/>
      <rect x="-20" y="250" width="1120" height="96" rx="10" fill="#B9BFC8"/>
      <rect x="-20" y="256" width="1120" height="84" rx="8" fill="#CDD2D9"/>
      <path d="M 20 298 L 1080 298" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="40 34"/>
      <path d="M 40 264 L 40 332 M 60 264 L 60 332 M 80 264 L 80 332 M 1000 264 L 1000 332 M 1020 264 L 1020 332 M 1040 264 L 1040 332" stroke="#FFFFFF" stroke-width="6"/>
      <path d="M 700 346 L 700 420 C 700 440 720 450 740 450 L 1100 450" fill="none" stroke="#CDD2D9" stroke-width="40"/>
      <path d="M 700 346 L 700 420 C 700 440 720 450 740 450 L 1100 450" fill="none" stroke="#F2C14E" stroke-width="3" stroke-dasharray="14 12"/>
      <g fill="#F2C14E" stroke="{O}" stroke-width="2"><circle cx="120" cy="250" r="4"/><circle cx="240" cy="250" r="4"/><circle cx="360" cy="250" r="4"/><circle cx="480" cy="250" r="4"/><circle cx="600" cy="250" r="4"/><circle cx="720" cy="250" r="4"/><circle cx="840" cy="250" r="4"/><circle cx="960" cy="250" r="4"/>
      <circle cx="120" cy="346" r="4"/><circle cx="240" cy="346" r="4"/><circle cx="360" cy="346" r="4"/><circle cx="480" cy="346" r="4"/><circle cx="600" cy="346" r="4"/><circle cx="720" cy="346" r="4"/><circle cx="840" cy="346" r="4"/><circle cx="960" cy="346" r="4"/></g>
    </g>'''
    # sky above the airfield with clouds, under the top panel
    sky = '''<rect x="-20" y="0" width="1120" height="226" fill="url(#sky)"/>
      <path d="M -20 226 C 120 206 260 232 400 214 C 560 196 700 230 860 210 C 960 200 1040 214 1100 206 L 1100 240 L -20 240 Z" fill="#C8E0B8"/>
      <g fill="#FFFDF8" opacity="0.95">
        <ellipse cx="160" cy="120" rx="70" ry="22"/><ellipse cx="200" cy="104" rx="40" ry="24"/>
        <ellipse cx="820" cy="80" rx="80" ry="22"/><ellipse cx="860" cy="64" rx="44" ry="24"/>
        <ellipse cx="520" cy="170" rx="60" ry="16"/>
      </g>
      <!-- the far skyline, pale in the haze -->
      <g fill="#D3E3EF"><rect x="20" y="160" width="60" height="66" rx="6"/><rect x="86" y="132" width="48" height="94" rx="6"/><rect x="140" y="176" width="54" height="50" rx="6"/>
      <rect x="880" y="170" width="50" height="56" rx="6"/><rect x="936" y="140" width="56" height="86" rx="6"/><rect x="998" y="120" width="60" height="106" rx="6"/></g>
      <g fill="#E8F1F8"><rect x="32" y="172" width="10" height="8" rx="2"/><rect x="54" y="172" width="10" height="8" rx="2"/><rect x="32" y="190" width="10" height="8" rx="2"/><rect x="98" y="146" width="10" height="8" rx="2"/><rect x="116" y="146" width="10" height="8" rx="2"/><rect x="98" y="166" width="10" height="8" rx="2"/><rect x="116" y="186" width="10" height="8" rx="2"/>
      <rect x="948" y="154" width="10" height="8" rx="2"/><rect x="968" y="154" width="10" height="8" rx="2"/><rect x="948" y="174" width="10" height="8" rx="2"/><rect x="1010" y="134" width="10" height="8" rx="2"/><rect x="1032" y="134" width="10" height="8" rx="2"/><rect x="1010" y="156" width="10" height="8" rx="2"/><rect x="1032" y="178" width="10" height="8" rx="2"/></g>'''
    planes = use('plane', 250, 306, 1.3) + f'<g transform="translate(860 150) rotate(-14)">{use("plane", 0, 0, 0.9)}</g>' + \
        '<path d="M 700 190 C 740 184 770 176 800 166" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-dasharray="2 12"/>'

    def terminal(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="160" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-150" y="-120" width="300" height="120" rx="10" fill="#EEF3F8" stroke="{O}" stroke-width="4"/>
      <rect x="118" y="-118" width="30" height="116" fill="#D3DCE6"/>
      <!-- a long glass front under a wave-shaped roof -->
      <rect x="-132" y="-96" width="264" height="56" rx="6" fill="#A9D4EE" stroke="{O}" stroke-width="3"/>
      <path d="M -88 -96 L -88 -40 M -44 -96 L -44 -40 M 0 -96 L 0 -40 M 44 -96 L 44 -40 M 88 -96 L 88 -40" stroke="#7FB5D9" stroke-width="3"/>
      <path d="M -120 -88 L -100 -48" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
      <rect x="-40" y="-36" width="80" height="36" rx="5" fill="#CDE6F2" stroke="{O}" stroke-width="3"/>
      <path d="M 0 -36 L 0 0" stroke="{O}" stroke-width="2.5"/>
      <path d="M -170 -116 C -100 -150 -40 -150 0 -128 C 40 -150 100 -150 170 -116 L 164 -104 C 100 -132 40 -132 0 -112 C -40 -132 -100 -132 -164 -104 Z" fill="#6FB3AC" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -150 -118 C -100 -140 -50 -140 -16 -126" fill="none" stroke="#CFEAE6" stroke-width="4" stroke-linecap="round"/>
      <!-- a round sign with a plane on it -->
      <path d="M 0 -134 L 0 -146" stroke="{O}" stroke-width="5"/>
      <circle cx="0" cy="-180" r="36" fill="#FFFDF8" stroke="{O}" stroke-width="4"/>
      <g transform="translate(0 -176) rotate(-20) scale(0.42)">{use("plane", 0, 10, 1.0)}</g>
    </g>'''

    def control_tower(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="8" cy="2" rx="44" ry="7" fill="#593F26" opacity="0.2"/>
      <path d="M -20 0 L -14 -150 L 14 -150 L 20 0 Z" fill="#EEF3F8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M 6 -148 L 10 -2" stroke="#D3DCE6" stroke-width="8"/>
      <path d="M -44 -150 L 44 -150 L 36 -192 L -36 -192 Z" fill="#A9D4EE" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -20 -150 L -16 -192 M 20 -150 L 16 -192" stroke="#7FB5D9" stroke-width="3"/>
      <rect x="-40" y="-204" width="80" height="14" rx="5" fill="#6FB3AC" stroke="{O}" stroke-width="3.5"/>
      <path d="M 0 -204 L 0 -226" stroke="{O}" stroke-width="3"/><circle cx="0" cy="-228" r="5" fill="#E06A5A" stroke="{O}" stroke-width="2.5"/>
      <path d="M -30 -160 L -26 -184" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
    </g>'''

    def hangar(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="8" cy="2" rx="110" ry="9" fill="#593F26" opacity="0.2"/>
      <path d="M -100 0 L -100 -50 C -100 -110 100 -110 100 -50 L 100 0 Z" fill="#E6E1D8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -60 -88 L -60 0 M -20 -98 L -20 0 M 20 -98 L 20 0 M 60 -88 L 60 0" stroke="#CFC7BA" stroke-width="3"/>
      <rect x="-60" y="-56" width="120" height="56" rx="4" fill="#C9C2B8" stroke="{O}" stroke-width="3"/>
      <path d="M -60 -42 L 60 -42 M -60 -28 L 60 -28 M -60 -14 L 60 -14" stroke="#A89B8A" stroke-width="2"/>
      <path d="M -86 -60 C -80 -84 -60 -96 -40 -100" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
    </g>'''

    def garage(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="150" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-130" y="-150" width="260" height="150" rx="8" fill="#DCE8F6" stroke="{O}" stroke-width="4"/>
      <rect x="104" y="-148" width="24" height="146" fill="#B8CCE6"/>
      <!-- open bay with a car getting a foam bath -->
      <rect x="-112" y="-100" width="150" height="100" rx="8" fill="#8FA3BC" stroke="{O}" stroke-width="3.5"/>
      <path d="M -112 -100 L 38 -100" stroke="#6F8FA8" stroke-width="10"/>
      {use("carA", -37, -6, 1.6)}
      <g fill="#FFFFFF" stroke="#A9D4EE" stroke-width="2.5"><circle cx="-66" cy="-60" r="9"/><circle cx="-50" cy="-70" r="7"/><circle cx="-20" cy="-66" r="10"/><circle cx="0" cy="-58" r="7"/><circle cx="-86" cy="-46" r="6"/><circle cx="14" cy="-74" r="5"/></g>
      <path d="M -96 -92 C -92 -84 -96 -78 -92 -70 M 20 -92 C 24 -84 20 -78 24 -70" fill="none" stroke="#A9D4EE" stroke-width="4" stroke-linecap="round"/>
      <!-- office door and window -->
      <rect x="56" y="-70" width="40" height="70" rx="6" fill="#6FB3AC" stroke="{O}" stroke-width="3"/>
      <rect x="56" y="-130" width="48" height="40" rx="6" fill="#CDE6F2" stroke="{O}" stroke-width="3"/>
      <!-- roof band and a round sign: a car under a drop of water -->
      <rect x="-138" y="-164" width="276" height="20" rx="8" fill="#7FB5D9" stroke="{O}" stroke-width="4"/>
      <path d="M -60 -164 L -60 -178 M 60 -164 L 60 -178" stroke="{O}" stroke-width="5"/>
      <rect x="-92" y="-248" width="184" height="76" rx="30" fill="#FFFDF8" stroke="{O}" stroke-width="4"/>
      {use("carD", 10, -190, 1.3)}
      <path d="M -50 -236 C -42 -224 -38 -218 -38 -212 A 12 12 0 0 1 -62 -212 C -62 -218 -58 -224 -50 -236 Z" fill="#A9D4EE" stroke="{O}" stroke-width="3"/>
      <path d="M -54 -216 C -54 -220 -52 -222 -50 -223" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>
      <g fill="#FFFFFF" stroke="#A9D4EE" stroke-width="2"><circle cx="54" cy="-226" r="6"/><circle cx="66" cy="-216" r="4"/></g>
    </g>'''

    def restaurant(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="150" ry="11" fill="#593F26" opacity="0.2"/>
      <rect x="-124" y="-176" width="248" height="176" rx="8" fill="#FBE3D6" stroke="{O}" stroke-width="4"/>
      <rect x="98" y="-174" width="24" height="172" fill="#E9C3B0"/>
      <!-- tall arched windows, warm inside -->
      <g fill="#FFE9B8" stroke="{O}" stroke-width="3"><path d="M -108 -8 L -108 -56 C -108 -80 -60 -80 -60 -56 L -60 -8 Z"/><path d="M 56 -8 L 56 -56 C 56 -80 104 -80 104 -56 L 104 -8 Z"/></g>
      <g stroke="{O}" stroke-width="2"><circle cx="-90" cy="-30" r="6" fill="#E06A5A"/><circle cx="-76" cy="-36" r="5" fill="#F2C14E"/><circle cx="74" cy="-32" r="6" fill="#86C59A"/><circle cx="88" cy="-28" r="5" fill="#E06A5A"/></g>
      <rect x="-26" y="-86" width="52" height="86" rx="24" fill="#A67A50" stroke="{O}" stroke-width="3.5"/>
      <circle cx="14" cy="-40" r="3.5" fill="#F2C14E"/>
      <!-- coral scalloped awning -->
      <path d="M -132 -112 L 132 -112 L 126 -90 C 118 -80 106 -80 100 -90 C 92 -80 80 -80 74 -90 C 66 -80 54 -80 48 -90 C 40 -80 28 -80 22 -90 C 14 -80 2 -80 -4 -90 C -12 -80 -24 -80 -30 -90 C -38 -80 -50 -80 -56 -90 C -64 -80 -76 -80 -82 -90 C -90 -80 -102 -80 -108 -90 C -116 -80 -128 -82 -132 -90 Z" fill="#EE9B7A" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <path d="M -120 -106 L 120 -106" stroke="#F8C6B2" stroke-width="3" stroke-linecap="round"/>
      <!-- upper floor with a balcony of lights -->
      <g fill="#CDE6F2" stroke="{O}" stroke-width="3"><rect x="-100" y="-160" width="50" height="36" rx="8"/><rect x="-25" y="-160" width="50" height="36" rx="8"/><rect x="50" y="-160" width="50" height="36" rx="8"/></g>
      <path d="M -120 -120 C -80 -112 -40 -112 0 -120 C 40 -112 80 -112 120 -120" fill="none" stroke="{O}" stroke-width="2"/>
      <g fill="#FFE08A" stroke="{O}" stroke-width="1.5"><circle cx="-100" cy="-116" r="3.5"/><circle cx="-70" cy="-113" r="3.5"/><circle cx="-40" cy="-114" r="3.5"/><circle cx="-10" cy="-118" r="3.5"/><circle cx="20" cy="-117" r="3.5"/><circle cx="50" cy="-114" r="3.5"/><circle cx="80" cy="-113" r="3.5"/><circle cx="108" cy="-117" r="3.5"/></g>
      <!-- roof and a steaming bowl with chopsticks for its sign -->
      <path d="M -136 -170 L -100 -206 L 100 -206 L 136 -170 Z" fill="#C96A52" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
      <path d="M -110 -184 L 110 -184" stroke="#A65040" stroke-width="3" stroke-linecap="round"/>
      <g transform="translate(0 -226)">
        <path d="M 10 -30 L 60 -62 M 18 -26 L 66 -54" stroke="{O}" stroke-width="8" stroke-linecap="round"/>
        <path d="M 10 -30 L 60 -62 M 18 -26 L 66 -54" stroke="#C99A6B" stroke-width="3.5" stroke-linecap="round"/>
        <path d="M -54 -16 L 54 -16 C 52 14 30 26 0 26 C -30 26 -52 14 -54 -16 Z" fill="#FFFDF8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
        <path d="M -50 -4 L 50 -4" stroke="#6FB3AC" stroke-width="5"/>
        <ellipse cx="0" cy="-16" rx="54" ry="10" fill="#F5CF8A" stroke="{O}" stroke-width="4"/>
        <path d="M -30 -18 C -20 -24 -10 -12 0 -18 C 10 -24 20 -12 30 -18" fill="none" stroke="#FFF3D6" stroke-width="3" stroke-linecap="round"/>
        <g fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.9"><path d="M -24 -34 C -30 -44 -18 -50 -24 -60"/><path d="M -4 -36 C -10 -46 2 -52 -4 -62"/></g>
      </g>
    </g>'''

    def hospital(cx, by):
        return f'''<g transform="translate({cx} {by})">
      <ellipse cx="10" cy="2" rx="170" ry="11" fill="#593F26" opacity="0.2"/>
      <!-- two wings and a taller middle -->
      <rect x="-160" y="-130" width="100" height="130" rx="6" fill="#FBF8F2" stroke="{O}" stroke-width="4"/>
      <rect x="60" y="-130" width="100" height="130" rx="6" fill="#FBF8F2" stroke="{O}" stroke-width="4"/>
      <rect x="136" y="-128" width="22" height="126" fill="#E3DDD2"/>
      <rect x="-64" y="-196" width="128" height="196" rx="8" fill="#FFFDF8" stroke="{O}" stroke-width="4"/>
      <rect x="40" y="-194" width="22" height="192" fill="#E9E3D8"/>
      <g fill="#CDE6F2" stroke="{O}" stroke-width="2.5">
        <rect x="-150" y="-112" width="34" height="24" rx="4"/><rect x="-106" y="-112" width="34" height="24" rx="4"/><rect x="-150" y="-74" width="34" height="24" rx="4"/><rect x="-106" y="-74" width="34" height="24" rx="4"/>
        <rect x="72" y="-112" width="34" height="24" rx="4"/><rect x="116" y="-112" width="34" height="24" rx="4"/><rect x="72" y="-74" width="34" height="24" rx="4"/><rect x="116" y="-74" width="34" height="24" rx="4"/>
        <rect x="-48" y="-120" width="36" height="26" rx="4"/><rect x="12" y="-120" width="36" height="26" rx="4"/><rect x="-48" y="-84" width="36" height="26" rx="4"/><rect x="12" y="-84" width="36" height="26" rx="4"/>
      </g>
      <path d="M -160 -40 L -60 -40 M 60 -40 L 160 -40" stroke="#6FB3AC" stroke-width="6"/>
      <!-- the entrance with a teal canopy -->
      <rect x="-34" y="-46" width="68" height="46" rx="6" fill="#A9D4EE" stroke="{O}" stroke-width="3"/>
      <path d="M 0 -46 L 0 0" stroke="{O}" stroke-width="2.5"/>
      <path d="M -50 -48 L 50 -48 L 44 -62 L -44 -62 Z" fill="#6FB3AC" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <!-- a teal plus on a round sign at the top -->
      <circle cx="0" cy="-158" r="28" fill="#FFFDF8" stroke="{O}" stroke-width="4"/>
      <path d="M -8 -176 L 8 -176 L 8 -166 L 18 -166 L 18 -150 L 8 -150 L 8 -140 L -8 -140 L -8 -150 L -18 -150 L -18 -166 L -8 -166 Z" fill="#6FB3AC" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
      <rect x="-70" y="-210" width="140" height="16" rx="6" fill="#6FB3AC" stroke="{O}" stroke-width="4"/>
      <rect x="-166" y="-142" width="112" height="14" rx="5" fill="#86C59A" stroke="{O}" stroke-width="3.5"/>
      <rect x="54" y="-142" width="112" height="14" rx="5" fill="#86C59A" stroke="{O}" stroke-width="3.5"/>
      <path d="M -50 -184 L -50 -130" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
      <!-- an ambulance waiting outside -->
      <g transform="translate(124 0)">
        <ellipse cx="2" cy="0" rx="34" ry="4" fill="#593F26" opacity="0.2"/>
        <path d="M -32 -6 L -32 -38 Q -32 -42 -28 -42 L 12 -42 L 26 -26 L 32 -22 L 32 -6 Z" fill="#FFFDF8" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
        <path d="M -32 -22 L 32 -22" stroke="#6FB3AC" stroke-width="5"/>
        <path d="M 14 -40 L 24 -28 L 14 -28 Z" fill="#CDE6F2" stroke="{O}" stroke-width="2"/>
        <path d="M -14 -38 L -10 -38 L -10 -34 L -6 -34 L -6 -30 L -10 -30 L -10 -26 L -14 -26 L -14 -30 L -18 -30 L -18 -34 L -14 -34 Z" fill="#6FB3AC"/>
        <rect x="-4" y="-48" width="10" height="6" rx="2" fill="#7FB5D9" stroke="{O}" stroke-width="2"/>
        <circle cx="-18" cy="-6" r="6" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/><circle cx="18" cy="-6" r="6" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/>
      </g>
    </g>'''

    sc.add(PINS['airport'][1] + 30, terminal(PINS['airport'][0], PINS['airport'][1] + 30))
    sc.add(532, control_tower(640, 532))
    sc.add(530, hangar(880, 530))
    sc.add(PINS['garage'][1] + 30, garage(PINS['garage'][0], PINS['garage'][1] + 30))
    sc.add(PINS['restaurant'][1] + 30, restaurant(PINS['restaurant'][0], PINS['restaurant'][1] + 30))
    sc.add(PINS['hospital'][1] + 30, hospital(PINS['hospital'][0], PINS['hospital'][1] + 30))
    # parked planes by the terminal
    sc.add(440, use('plane', 150, 440, 1.0, True))
    for x in (40, 1030):
        sc.add(560, use('pine', x, 560, 1.0))

    # ---------- the lake park in the middle, with a little tower on an island and a red bridge ----------
    lake_c = (830, 800)
    lake = f'''<g>
      <ellipse cx="{lake_c[0]}" cy="{lake_c[1]}" rx="232" ry="138" fill="#B5D6A6"/>
      <path d="M 620 800 C 610 720 720 676 830 678 C 960 680 1060 730 1056 806 C 1052 880 960 930 840 926 C 720 922 630 880 620 800 Z" fill="#A9D4EE" stroke="#7FB5D9" stroke-width="4"/>
      <g fill="none" stroke="#E3F2FA" stroke-width="3" stroke-linecap="round"><path d="M 680 760 c 8 -5 16 -5 24 0"/><path d="M 960 860 c 8 -5 16 -5 24 0"/><path d="M 740 880 c 8 -5 16 -5 24 0"/><path d="M 980 740 c 8 -5 16 -5 24 0"/></g>
      <ellipse cx="880" cy="806" rx="64" ry="30" fill="#C8E0B8" stroke="#8FC1A0" stroke-width="5"/>
      <g fill="#86C59A" stroke="{O}" stroke-width="2.5"><path d="M 700 830 a 14 8 0 1 0 1 0 Z"/><path d="M 1000 800 a 12 7 0 1 0 1 0 Z"/><path d="M 730 730 a 12 7 0 1 0 1 0 Z"/></g>
      <g stroke="{O}" stroke-width="2"><circle cx="708" cy="826" r="5" fill="#EFA3B4"/><circle cx="1006" cy="796" r="5" fill="#F8D3DA"/></g>
    </g>'''
    island_tower = f'''<g transform="translate(880 812)">
      <ellipse cx="6" cy="2" rx="36" ry="6" fill="#593F26" opacity="0.2"/>
      <rect x="-22" y="-40" width="44" height="40" rx="4" fill="#F6DFA0" stroke="{O}" stroke-width="3.5"/>
      <path d="M -8 0 L -8 -20 A 8 8 0 0 1 8 -20 L 8 0 Z" fill="#C96A52" stroke="{O}" stroke-width="2.5"/>
      <path d="M -34 -36 C -22 -40 -16 -50 -12 -56 L 12 -56 C 16 -50 22 -40 34 -36 C 20 -40 -20 -40 -34 -36 Z" fill="#D9785E" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <rect x="-14" y="-78" width="28" height="24" rx="3" fill="#F6DFA0" stroke="{O}" stroke-width="3.5"/>
      <path d="M -26 -74 C -16 -78 -12 -86 -8 -90 L 8 -90 C 12 -86 16 -78 26 -74 C 14 -78 -14 -78 -26 -74 Z" fill="#D9785E" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
      <circle cx="0" cy="-66" r="5" fill="#FFE08A" stroke="{O}" stroke-width="2"/>
      <path d="M 0 -90 L 0 -100" stroke="{O}" stroke-width="3"/>
    </g>'''
    red_bridge = f'''<g>
      <path d="M 630 822 C 690 772 770 772 830 816" fill="none" stroke="{O}" stroke-width="20" stroke-linecap="round"/>
      <path d="M 630 822 C 690 772 770 772 830 816" fill="none" stroke="#E06A5A" stroke-width="12" stroke-linecap="round"/>
      <path d="M 660 796 L 660 780 M 700 784 L 700 766 M 740 782 L 740 764 M 780 788 L 780 772 M 808 800 L 808 786" stroke="{O}" stroke-width="4" stroke-linecap="round"/>
      <path d="M 640 800 C 696 754 770 754 822 796" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round"/>
      <path d="M 640 800 C 696 754 770 754 822 796" fill="none" stroke="#E06A5A" stroke-width="3.5" stroke-linecap="round"/>
    </g>'''
    sc.add(700, lake)
    sc.add(812, island_tower)
    sc.add(870, red_bridge)
    free.box(600, 660, 1070, 945)

    # ---------- plaza of the studio pin ----------
    sx, sy = STUDIO
    sc.add(sy - 120, f'<g><rect x="{sx-210}" y="{sy-66}" width="420" height="140" rx="60" fill="#EFE3CC" stroke="#D9C7A8" stroke-width="4"/>'
                     f'<rect x="{sx-180}" y="{sy-44}" width="360" height="96" rx="44" fill="none" stroke="#E2D2B4" stroke-width="3" stroke-dasharray="10 12"/></g>')
    for dx, dy in ((-226, -30), (226, -30), (-160, 86), (160, 86)):
        sc.add(sy + dy, use('flowers', sx + dx, sy + dy, 1.5))

    # ---------- city blocks ----------
    # buildings placed by hand, block by block: (kind, x, base y, scale)
    PLACED = [
        # north-west corner and the column between the car wash and the middle avenue
        ('blockD', 44, 1030, 1.0), ('blockA', 40, 800, 0.9),
        ('tubeF', 494, 770, 1.0), ('blockE', 494, 1030, 1.0),
        # between the lake and the restaurant, and east of it
        ('tubeB', 648, 1222, 1.0), ('towerA', 1046, 1222, 1.0),
        # the west middle block: a back row and a front row of lower blocks
        ('blockC', 180, 1250, 1.0), ('tubeF', 300, 1250, 1.0), ('blockE', 430, 1250, 0.8),
        ('tubeA', 150, 1396, 1.0), ('blockE', 250, 1396, 0.75), ('tubeD', 350, 1396, 1.0), ('blockC', 460, 1396, 0.85),
        # south-east block above the studio plaza
        ('blockA', 652, 1500, 1.0), ('towerB', 762, 1500, 0.9), ('blockB', 880, 1500, 0.9),
        ('towerC', 1044, 1500, 0.95), ('blockD', 1044, 1740, 1.0),
        # the row along the bottom, under the navigation bar
        ('tubeE', 60, 1920, 1.0), ('tubeB', 160, 1920, 1.0), ('tubeC', 262, 1920, 1.0), ('tubeF', 364, 1920, 1.0), ('tubeA', 470, 1920, 1.0),
        ('tubeB', 660, 1920, 1.0), ('tubeC', 760, 1920, 1.0), ('tubeA', 850, 1920, 1.0), ('tubeE', 950, 1920, 1.0), ('tubeD', 1040, 1920, 1.0),
    ]
    DIMS = {'blockA': (60, 200), 'blockB': (60, 234), 'blockC': (55, 166), 'blockD': (47, 234), 'blockE': (50, 200),
            'towerA': (50, 290), 'towerB': (45, 240), 'towerC': (47, 316),
            'tubeA': (36, 146), 'tubeB': (36, 146), 'tubeC': (36, 106), 'tubeD': (40, 146), 'tubeE': (40, 106), 'tubeF': (36, 146)}
    for k, x, y, s_ in PLACED:
        hw, h = DIMS[k][0] * s_, DIMS[k][1] * s_
        free.box(x - hw, y - h, x + hw, y + 2)
        sc.add(y, use(k, x, y, s_))

    # street trees along the avenues and trees in the gaps
    kinds = ['treeA'] * 5 + ['treeB'] * 3 + ['treeC', 'treeC', 'treeD', 'bush', 'bush', 'pine']
    for _ in range(3000):
        x, y = random.uniform(10, W - 10), random.uniform(580, H - 10)
        k = random.choice(kinds)
        r = {'bush': 18, 'pine': 22}.get(k, 30)
        if free.ok(x, y - r, r):
            free.take(x, y - r, r)
            sc.add(y, use(k, x, y, random.uniform(0.85, 1.1), flip=random.random() < 0.5))
    tufts = []
    for _ in range(400):
        x, y = random.uniform(0, W), random.uniform(580, H)
        if free.ok(x, y, 4):
            tufts.append(use('tuft', x, y, random.uniform(0.8, 1.3)))
    # lake-side trees
    for x, y, k in ((640, 720, 'treeC'), (1040, 880, 'treeA'), (1050, 720, 'treeB'), (620, 920, 'treeA'), (1000, 940, 'treeC')):
        sc.add(y, use(k, x, y, 1.0))

    # ---------- traffic ----------
    def on_road(name, t, sym, flip=False, s=1.0):
        c = road_polys[name][1]
        p = c[int(t * (len(c) - 1))]
        sc.add(p[1] + 6, use(sym, p[0], p[1] + 10, s, flip))
    on_road('a', 0.12, 'bus'); on_road('a', 0.42, 'motoA', True); on_road('a', 0.8, 'carB', True)
    on_road('b', 0.45, 'carA'); on_road('b', 0.78, 'motoB', True)
    on_road('c', 0.35, 'carD', True); on_road('c', 0.7, 'bus', True)
    on_road('d', 0.2, 'motoC'); on_road('d', 0.6, 'carC')
    on_road('m', 0.4, 'motoA', True); on_road('v1', 0.3, 'motoB'); on_road('v1', 0.62, 'carB'); on_road('v1', 0.9, 'bike')

    # ---------- assemble ----------
    roads_svg = ''.join(f'<path d="{d_of(road_polys[k][0], True)}" fill="#C9C2B8"/>' for k in road_polys)
    roads_top = ''.join(f'<path d="{d_of(road_polys[k][0], True)}" fill="#E6E1D8" transform="translate(0 -3)"/>' for k in road_polys)
    dashes = ''.join(f'<path d="{d_of(road_polys[k][1])}" fill="none" stroke="#FFFDF6" stroke-width="4" stroke-dasharray="18 22" transform="translate(0 -3)"/>' for k in ('a', 'v1', 'b', 'c', 'd'))
    # zebra crossings on the middle avenue, just above each crossroads
    zebras = ''
    for y in (1064, 1256, 1762):
        zebras += ''.join(f'<rect x="{544}" y="{y - 54 - k * 12}" width="48" height="7" rx="2" fill="#FFFDF6" transform="translate(0 -3)"/>' for k in range(4))
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
      <defs>
        <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#A9D4EE"/><stop offset="1" stop-color="#DDEFF8"/></linearGradient>
        <linearGradient id="grass" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#D2E8C4"/><stop offset="1" stop-color="#C3DFB2"/></linearGradient>
        <filter id="grain" x="0" y="0" width="100%" height="100%">
          <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="2" seed="5"/>
          <feColorMatrix values="0 0 0 0 0.55  0 0 0 0 0.75  0 0 0 0 0.45  0 0 0 1.1 -0.45"/>
          <feComposite in2="SourceGraphic" operator="in"/>
        </filter>
    {base_defs()}
    {city_defs()}
      </defs>
      <rect width="{W}" height="{H}" fill="url(#grass)"/>
      <rect width="{W}" height="{H}" fill="#FFFFFF" filter="url(#grain)" opacity="0.55"/>
      {sky}
      {runway}
      {planes}
      {roads_svg}{roads_top}{dashes}{zebras}
      {''.join(tufts)}
      {sc.render()}
    </svg>
    '''
    return svg
