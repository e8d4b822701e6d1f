"""Pieces shared by both maps, as SVG symbols: trees, houses, blocks, vehicles, people and small
things. Each symbol's origin is the middle of its base, where it stands on the ground."""
O = '#5C4433'

def grad(id_, c0, c1, x2=1, y2=1):
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/></linearGradient>'

def tree(id_, light, mid, dark, s=1.0):
    # a round canopy of three puffs over a short trunk
    return f'''<g id="{id_}">
  <ellipse cx="4" cy="0" rx="{26*s:.0f}" ry="{6*s:.0f}" fill="#593F26" opacity="0.18"/>
  <rect x="{-5*s:.1f}" y="{-26*s:.1f}" width="{10*s:.1f}" height="{26*s:.1f}" rx="{4*s:.1f}" fill="#A67A50" stroke="{O}" stroke-width="3"/>
  <path d="M {-30*s:.1f} {-38*s:.1f} C {-40*s:.1f} {-58*s:.1f} {-22*s:.1f} {-76*s:.1f} {-6*s:.1f} {-70*s:.1f} C {2*s:.1f} {-88*s:.1f} {30*s:.1f} {-84*s:.1f} {30*s:.1f} {-64*s:.1f} C {44*s:.1f} {-58*s:.1f} {42*s:.1f} {-30*s:.1f} {24*s:.1f} {-24*s:.1f} C {14*s:.1f} {-16*s:.1f} {-20*s:.1f} {-16*s:.1f} {-30*s:.1f} {-38*s:.1f} Z" fill="{mid}" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M {8*s:.1f} {-22*s:.1f} C {26*s:.1f} {-22*s:.1f} {40*s:.1f} {-34*s:.1f} {36*s:.1f} {-52*s:.1f} C {30*s:.1f} {-40*s:.1f} {20*s:.1f} {-32*s:.1f} {8*s:.1f} {-22*s:.1f} Z" fill="{dark}"/>
  <ellipse cx="{-12*s:.1f}" cy="{-58*s:.1f}" rx="{12*s:.1f}" ry="{8*s:.1f}" fill="{light}"/>
</g>'''

def pine(id_, s=1.0):
    return f'''<g id="{id_}">
  <ellipse cx="4" cy="0" rx="{18*s:.0f}" ry="{5*s:.0f}" fill="#593F26" opacity="0.18"/>
  <rect x="{-4*s:.1f}" y="{-16*s:.1f}" width="{8*s:.1f}" height="{16*s:.1f}" rx="3" fill="#A67A50" stroke="{O}" stroke-width="3"/>
  <path d="M 0 {-86*s:.1f} C {10*s:.1f} {-66*s:.1f} {22*s:.1f} {-44*s:.1f} {28*s:.1f} {-24*s:.1f} C {30*s:.1f} {-16*s:.1f} {-30*s:.1f} {-16*s:.1f} {-28*s:.1f} {-24*s:.1f} C {-22*s:.1f} {-44*s:.1f} {-10*s:.1f} {-66*s:.1f} 0 {-86*s:.1f} Z" fill="#6FAE80" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M {4*s:.1f} {-70*s:.1f} C {12*s:.1f} {-52*s:.1f} {20*s:.1f} {-36*s:.1f} {24*s:.1f} {-22*s:.1f} C {16*s:.1f} {-20*s:.1f} {10*s:.1f} {-20*s:.1f} {6*s:.1f} {-20*s:.1f} Z" fill="#4F8A5E"/>
  <path d="M {-4*s:.1f} {-72*s:.1f} C {-10*s:.1f} {-58*s:.1f} {-16*s:.1f} {-44*s:.1f} {-18*s:.1f} {-34*s:.1f}" fill="none" stroke="#A6D9B2" stroke-width="4" stroke-linecap="round"/>
</g>'''

PALM = f'''<g id="palm">
  <ellipse cx="6" cy="0" rx="22" ry="5" fill="#593F26" opacity="0.18"/>
  <path d="M -4 0 C -2 -30 6 -60 16 -84 L 26 -82 C 16 -58 8 -30 8 0 Z" fill="#C99A6B" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M 0 -14 L 8 -16 M 2 -32 L 11 -34 M 6 -50 L 15 -52 M 11 -66 L 20 -68" stroke="#A67A50" stroke-width="2.5" stroke-linecap="round"/>
  <g fill="#86C59A" stroke="{O}" stroke-width="3" stroke-linejoin="round">
    <path d="M 21 -84 C 4 -100 -20 -96 -34 -80 C -16 -86 2 -86 21 -84 Z"/>
    <path d="M 21 -84 C 40 -102 64 -96 74 -78 C 56 -86 40 -86 21 -84 Z"/>
    <path d="M 21 -84 C 10 -76 -4 -60 -8 -44 C 6 -56 14 -70 21 -84 Z"/>
    <path d="M 21 -84 C 36 -76 50 -62 54 -46 C 40 -58 30 -70 21 -84 Z"/>
    <path d="M 21 -84 C 16 -104 24 -118 38 -124 C 32 -108 28 -96 21 -84 Z"/>
  </g>
  <g fill="#A67A50" stroke="{O}" stroke-width="2"><circle cx="16" cy="-82" r="5"/><circle cx="26" cy="-80" r="5"/></g>
</g>'''

BANANA = f'''<g id="banana">
  <ellipse cx="4" cy="0" rx="22" ry="5" fill="#593F26" opacity="0.18"/>
  <path d="M -4 0 L -2 -40 L 4 -40 L 6 0 Z" fill="#A6BF8A" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <g fill="#9BD3A8" stroke="{O}" stroke-width="3" stroke-linejoin="round">
    <path d="M 0 -40 C -20 -44 -38 -36 -44 -22 C -28 -30 -14 -34 0 -40 Z"/>
    <path d="M 2 -40 C 22 -46 40 -38 46 -24 C 30 -32 16 -34 2 -40 Z"/>
    <path d="M 0 -40 C -10 -60 -8 -80 4 -90 C 8 -72 6 -56 0 -40 Z"/>
    <path d="M 2 -40 C 14 -58 30 -66 42 -62 C 30 -52 16 -46 2 -40 Z"/>
  </g>
  <path d="M -36 -24 L -6 -38 M 38 -26 L 8 -38" stroke="#6FAE80" stroke-width="2"/>
</g>'''

BAMBOO = f'''<g id="bamboo">
  <ellipse cx="4" cy="0" rx="26" ry="5" fill="#593F26" opacity="0.18"/>
  <g stroke="{O}" stroke-width="3" stroke-linecap="round">
    <path d="M -12 0 C -14 -40 -18 -70 -24 -100" fill="none" stroke-width="9"/><path d="M -12 0 C -14 -40 -18 -70 -24 -100" fill="none" stroke="#A6C97A" stroke-width="4"/>
    <path d="M 2 0 C 2 -44 4 -80 6 -116" fill="none" stroke-width="9"/><path d="M 2 0 C 2 -44 4 -80 6 -116" fill="none" stroke="#B8D68A" stroke-width="4"/>
    <path d="M 14 0 C 16 -36 22 -64 30 -90" fill="none" stroke-width="9"/><path d="M 14 0 C 16 -36 22 -64 30 -90" fill="none" stroke="#A6C97A" stroke-width="4"/>
  </g>
  <g fill="#86C59A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round">
    <path d="M -24 -100 C -36 -104 -44 -98 -46 -92 C -36 -92 -30 -94 -24 -100 Z"/><path d="M -22 -86 C -10 -92 -2 -90 2 -84 C -8 -82 -16 -82 -22 -86 Z"/>
    <path d="M 6 -116 C -4 -124 -14 -122 -18 -116 C -8 -112 0 -112 6 -116 Z"/><path d="M 6 -104 C 18 -110 26 -106 28 -100 C 18 -98 12 -100 6 -104 Z"/>
    <path d="M 30 -90 C 40 -98 50 -96 52 -90 C 44 -86 36 -86 30 -90 Z"/><path d="M 24 -70 C 14 -76 6 -74 2 -68 C 12 -66 18 -66 24 -70 Z"/>
  </g>
</g>'''

BUSH = f'''<g id="bush">
  <ellipse cx="3" cy="0" rx="20" ry="4" fill="#593F26" opacity="0.16"/>
  <path d="M -20 0 C -28 -12 -18 -26 -6 -22 C -2 -32 14 -32 16 -20 C 28 -20 28 0 18 0 Z" fill="#86C59A" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="-6" cy="-16" rx="6" ry="4" fill="#B2E0BD"/>
  <g fill="#E8A9A2"><circle cx="-10" cy="-8" r="2.5"/><circle cx="6" cy="-14" r="2.5"/><circle cx="12" cy="-6" r="2.5"/></g>
</g>'''

def house(id_, wall, wall_dark, roof, roof_dark, door='#A67A50', w=100, h=54):
    """A one-storey village house with a tiled roof that overhangs."""
    hw = w / 2
    return f'''<g id="{id_}">
  <ellipse cx="6" cy="0" rx="{hw+10:.0f}" ry="6" fill="#593F26" opacity="0.18"/>
  <rect x="{-hw:.0f}" y="{-h:.0f}" width="{w:.0f}" height="{h:.0f}" rx="4" fill="{wall}" stroke="{O}" stroke-width="3.5"/>
  <rect x="{hw-16:.0f}" y="{-h+2:.0f}" width="14" height="{h-4:.0f}" fill="{wall_dark}"/>
  <rect x="{-hw*0.55:.0f}" y="{-h*0.62:.0f}" width="{w*0.22:.0f}" height="{h*0.36:.0f}" rx="3" fill="#CDE6F2" stroke="{O}" stroke-width="2.5"/>
  <rect x="{hw*0.1:.0f}" y="{-h*0.7:.0f}" width="{w*0.2:.0f}" height="{h*0.7:.0f}" rx="3" fill="{door}" stroke="{O}" stroke-width="2.5"/>
  <path d="M {-hw-12:.0f} {-h+4:.0f} C {-hw+4:.0f} {-h-10:.0f} {-hw*0.3:.0f} {-h-36:.0f} 0 {-h-40:.0f} C {hw*0.3:.0f} {-h-36:.0f} {hw-4:.0f} {-h-10:.0f} {hw+12:.0f} {-h+4:.0f} Z" fill="{roof}" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M {-hw+2:.0f} {-h-6:.0f} C {-hw*0.4:.0f} {-h-24:.0f} {-hw*0.2:.0f} {-h-30:.0f} 0 {-h-33:.0f}" fill="none" stroke="#FFF8E8" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
  <path d="M {-hw*0.6:.0f} {-h-12:.0f} L {hw*0.6:.0f} {-h-12:.0f} M {-hw*0.35:.0f} {-h-24:.0f} L {hw*0.35:.0f} {-h-24:.0f}" stroke="{roof_dark}" stroke-width="2.5" stroke-linecap="round"/>
</g>'''

def tube(id_, wall, wall_dark, trim, floors=3, w=64, roof='flat'):
    """A narrow town house: tall and thin, a balcony on each upper floor."""
    fh = 40
    h = floors * fh
    hw = w / 2
    s = [f'<g id="{id_}">',
         f'<ellipse cx="5" cy="0" rx="{hw+8:.0f}" ry="5" fill="#593F26" opacity="0.18"/>',
         f'<rect x="{-hw:.0f}" y="{-h:.0f}" width="{w}" height="{h}" rx="4" fill="{wall}" stroke="{O}" stroke-width="3.5"/>',
         f'<rect x="{hw-12:.0f}" y="{-h+2:.0f}" width="10" height="{h-4}" fill="{wall_dark}"/>',
         f'<rect x="{-hw+10:.0f}" y="-30" width="{w-20:.0f}" height="30" rx="3" fill="#E9D9C4" stroke="{O}" stroke-width="2.5"/>',
         f'<path d="M {-hw+10:.0f} -18 L {hw-10:.0f} -18" stroke="#C9B8A0" stroke-width="2"/>',
         f'<path d="M {-hw-4:.0f} -34 L {hw+4:.0f} -34 L {hw:.0f} -26 L {-hw:.0f} -26 Z" fill="{trim}" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>']
    for f in range(1, floors):
        y = -f * fh - 8
        s.append(f'<rect x="{-hw+10:.0f}" y="{y-22:.0f}" width="{w-20:.0f}" height="22" rx="3" fill="#CDE6F2" stroke="{O}" stroke-width="2.5"/>')
        s.append(f'<path d="M 0 {y-22:.0f} L 0 {y:.0f}" stroke="{O}" stroke-width="2"/>')
        s.append(f'<rect x="{-hw-3:.0f}" y="{y-2:.0f}" width="{w+6}" height="8" rx="3" fill="{trim}" stroke="{O}" stroke-width="2.5"/>')
        s.append(f'<path d="M {-hw+4:.0f} {y-2:.0f} C {-hw+4:.0f} {y-10:.0f} {-hw+14:.0f} {y-10:.0f} {-hw+14:.0f} {y-2:.0f} Z" fill="#86C59A" stroke="{O}" stroke-width="2"/>')
    if roof == 'flat':
        s.append(f'<rect x="{-hw-3:.0f}" y="{-h-8:.0f}" width="{w+6}" height="10" rx="4" fill="{trim}" stroke="{O}" stroke-width="3"/>')
        s.append(f'<rect x="{hw-26:.0f}" y="{-h-26:.0f}" width="18" height="18" rx="5" fill="#E6E1D8" stroke="{O}" stroke-width="2.5"/>')
    else:
        s.append(f'<path d="M {-hw-8:.0f} {-h+4:.0f} L 0 {-h-26:.0f} L {hw+8:.0f} {-h+4:.0f} Z" fill="#D9785E" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>')
    s.append(f'<path d="M {-hw+5:.0f} {-h+8:.0f} L {-hw+5:.0f} -40" stroke="#FFF8E8" stroke-width="3" stroke-linecap="round" opacity="0.5"/>')
    s.append('</g>')
    return '\n  '.join(s)

MOTO = f'''<g id="moto">
  <ellipse cx="2" cy="0" rx="22" ry="3.5" fill="#593F26" opacity="0.2"/>
  <circle cx="-13" cy="-7" r="7" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/><circle cx="13" cy="-7" r="7" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/>
  <path d="M -18 -12 C -14 -22 4 -22 10 -16 L 18 -16 L 16 -10 L -16 -10 Z" fill="MCOL" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 12 -16 L 16 -28" stroke="{O}" stroke-width="3" stroke-linecap="round"/>
  <path d="M -6 -20 L -2 -32 L 8 -30 L 10 -20 Z" fill="RCOL" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="2" cy="-38" r="6" fill="#F1CDAE" stroke="{O}" stroke-width="2.5"/>
  <path d="M -10 -40 L 2 -52 L 14 -40 Z" fill="#F2DDA4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
</g>'''

def moto(id_, body, shirt):
    return MOTO.replace('id="moto"', f'id="{id_}"').replace('MCOL', body).replace('RCOL', shirt)

BIKE = f'''<g id="bike">
  <ellipse cx="2" cy="0" rx="20" ry="3" fill="#593F26" opacity="0.2"/>
  <g fill="none" stroke="{O}" stroke-width="2.5"><circle cx="-12" cy="-8" r="8"/><circle cx="12" cy="-8" r="8"/>
  <path d="M -12 -8 L -2 -22 L 8 -22 L 12 -8 M -2 -22 L 2 -8 L -12 -8" stroke-linejoin="round"/></g>
  <path d="M -6 -24 L -2 -36 L 8 -34 L 6 -24 Z" fill="#E8A9A2" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="2" cy="-42" r="5.5" fill="#F1CDAE" stroke="{O}" stroke-width="2.5"/>
  <path d="M -10 -44 L 2 -56 L 14 -44 Z" fill="#F2DDA4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <rect x="-24" y="-22" width="12" height="9" rx="2" fill="#86C59A" stroke="{O}" stroke-width="2"/>
</g>'''

LAMP = f'''<g id="lamp">
  <path d="M 0 0 L 0 -44" stroke="{O}" stroke-width="5" stroke-linecap="round"/>
  <path d="M 0 0 L 0 -44" stroke="#8C7B6B" stroke-width="2"/>
  <path d="M -6 -44 L 6 -44 L 4 -54 L -4 -54 Z" fill="#FFE08A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
</g>'''

BASKET = f'''<g id="basket">
  <ellipse cx="0" cy="0" rx="24" ry="9" fill="#C99A6B" stroke="{O}" stroke-width="3"/>
  <ellipse cx="0" cy="-2" rx="18" ry="5" fill="#8A6244"/>
  <path d="M -16 -2 C -8 2 8 2 16 -2" fill="none" stroke="#A67A50" stroke-width="2"/>
  <path d="M 2 -4 L 2 -22" stroke="{O}" stroke-width="2.5"/>
  <circle cx="2" cy="-14" r="5" fill="#F1CDAE" stroke="{O}" stroke-width="2"/>
  <path d="M -8 -16 L 2 -26 L 12 -16 Z" fill="#F2DDA4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
</g>'''

FISHBOAT = f'''<g id="fishboat">
  <path d="M -40 -10 L 40 -10 C 36 4 20 8 0 8 C -20 8 -36 4 -40 -10 Z" fill="#6FB3AC" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M -36 -6 L 36 -6" stroke="#E06A5A" stroke-width="3"/>
  <circle cx="-28" cy="-2" r="3" fill="#FFFDF8" stroke="{O}" stroke-width="1.5"/>
  <rect x="-8" y="-26" width="20" height="16" rx="3" fill="#FBF6EC" stroke="{O}" stroke-width="2.5"/>
  <path d="M 2 -26 L 2 -48 L 22 -30 Z" fill="#FFFDF8" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
</g>'''

UMBRELLA = f'''<g id="umbrella">
  <ellipse cx="3" cy="0" rx="20" ry="4" fill="#593F26" opacity="0.18"/>
  <rect x="-16" y="-16" width="32" height="16" rx="3" fill="#C99A6B" stroke="{O}" stroke-width="2.5"/>
  <path d="M 0 -16 L 0 -40" stroke="{O}" stroke-width="3"/>
  <path d="M -26 -36 C -20 -52 20 -52 26 -36 Z" fill="UCOL" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M -9 -36 C -8 -46 -4 -50 0 -50 C 4 -50 8 -46 9 -36" fill="none" stroke="#FFFDF8" stroke-width="2.5" opacity="0.8"/>
  <g fill="#EE9B5A" stroke="{O}" stroke-width="1.5"><circle cx="-8" cy="-18" r="4"/><circle cx="0" cy="-19" r="4"/><circle cx="8" cy="-18" r="4" fill="#86C59A"/></g>
</g>'''

def umbrella(id_, col):
    return UMBRELLA.replace('id="umbrella"', f'id="{id_}"').replace('UCOL', col)

FLOWERS = f'''<g id="flowers">
  <path d="M -18 0 C -20 -8 -12 -12 -6 -10 C -2 -16 8 -16 10 -10 C 18 -12 22 -4 18 0 Z" fill="#86C59A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <g stroke="{O}" stroke-width="1.5"><circle cx="-10" cy="-9" r="3.5" fill="#EFA3B4"/><circle cx="0" cy="-13" r="3.5" fill="#F2C14E"/><circle cx="10" cy="-8" r="3.5" fill="#FFFDF8"/><circle cx="4" cy="-5" r="3" fill="#E68AA8"/></g>
</g>'''

TUFT = '<g id="tuft"><path d="M -6 0 L -3 -7 M 0 0 L 0 -9 M 6 0 L 3 -7" fill="none" stroke="#9CC58C" stroke-width="2.2" stroke-linecap="round"/></g>'

def base_defs():
    return '\n'.join([
        tree('treeA', '#B2E0BD', '#86C59A', '#5E9E6E'),
        tree('treeB', '#C4E6A0', '#9BCB7A', '#6F9E52'),
        tree('treeC', '#F7D2D6', '#EFA3B4', '#C97890'),   # a flowering tree
        tree('treeD', '#FFF1B0', '#F2CF6A', '#C9A43E'),   # a yellow-leaf tree
        pine('pine'), PALM, BANANA, BAMBOO, BUSH, FLOWERS, TUFT, LAMP, BASKET, FISHBOAT, BIKE,
        moto('motoA', '#E06A5A', '#6FB3AC'), moto('motoB', '#6FB3AC', '#E8A9A2'), moto('motoC', '#F2C14E', '#A9D4EE'),
        umbrella('umbR', '#E06A5A'), umbrella('umbT', '#6FB3AC'), umbrella('umbY', '#F2C14E'),
        house('houseA', '#FBF0D8', '#E6D2AE', '#D9785E', '#B85C46'),
        house('houseB', '#F3E6A8', '#D9C27C', '#C96A52', '#A65040', door='#6FB3AC'),
        house('houseC', '#D6EEE6', '#B0D4C8', '#D9785E', '#B85C46', door='#C99A6B', w=90),
        house('houseD', '#F6DCD6', '#E0BAB2', '#B8745A', '#94583F', w=110),
        tube('tubeA', '#F6DCD6', '#E0BAB2', '#E8A9A2', 3),
        tube('tubeB', '#FBEBC2', '#E6D09A', '#F2C14E', 3),
        tube('tubeC', '#D6EEE6', '#B0D4C8', '#6FB3AC', 2),
        tube('tubeD', '#DCE8F6', '#B8CCE6', '#7FB5D9', 3, roof='tile'),
        tube('tubeE', '#FFF6E4', '#E8D9BE', '#EE9B7A', 2, roof='tile'),
        tube('tubeF', '#E9E0F8', '#CFC2EA', '#9C7BD1', 3),
    ])

def block(id_, wall, wall_dark, trim, floors=5, cols=3, w=110, roof='flat'):
    """An apartment block: a grid of windows, balconies on alternate floors."""
    fh = 34
    h = floors * fh + 20
    hw = w / 2
    s = [f'<g id="{id_}">', f'<ellipse cx="6" cy="0" rx="{hw+10:.0f}" ry="6" fill="#593F26" opacity="0.18"/>',
         f'<rect x="{-hw:.0f}" y="{-h:.0f}" width="{w}" height="{h}" rx="5" fill="{wall}" stroke="{O}" stroke-width="3.5"/>',
         f'<rect x="{hw-14:.0f}" y="{-h+2:.0f}" width="12" height="{h-4}" fill="{wall_dark}"/>',
         f'<rect x="-12" y="-26" width="24" height="26" rx="4" fill="#C99A6B" stroke="{O}" stroke-width="2.5"/>']
    cw = (w - 20) / cols
    for f in range(1, floors):
        y = -f * fh - 24
        for c in range(cols):
            x = -hw + 10 + c * cw + 4
            s.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{cw-8:.0f}" height="20" rx="3" fill="#CDE6F2" stroke="{O}" stroke-width="2"/>')
        if f % 2 == 1:
            s.append(f'<rect x="{-hw+4:.0f}" y="{y+18:.0f}" width="{w-8}" height="6" rx="3" fill="{trim}" stroke="{O}" stroke-width="2"/>')
    s.append(f'<rect x="{-hw-3:.0f}" y="{-h-8:.0f}" width="{w+6}" height="10" rx="4" fill="{trim}" stroke="{O}" stroke-width="3"/>')
    if roof == 'tank':
        s.append(f'<rect x="{-hw+10:.0f}" y="{-h-26:.0f}" width="20" height="18" rx="5" fill="#E6E1D8" stroke="{O}" stroke-width="2.5"/>')
    s.append(f'<path d="M {-hw+6:.0f} {-h+8:.0f} L {-hw+6:.0f} -34" stroke="#FFF8E8" stroke-width="3" stroke-linecap="round" opacity="0.5"/>')
    s.append('</g>')
    return '\n  '.join(s)

def tower(id_, glass, glass_dark, frame, floors=9, w=90):
    """An office tower of blue glass with a lit crown."""
    fh = 26
    h = floors * fh + 30
    hw = w / 2
    rows = ''.join(f'<path d="M {-hw+4:.0f} {-30-k*fh:.0f} L {hw-4:.0f} {-30-k*fh:.0f}" stroke="{frame}" stroke-width="2.5"/>' for k in range(floors))
    return f'''<g id="{id_}">
  <ellipse cx="6" cy="0" rx="{hw+10:.0f}" ry="6" fill="#593F26" opacity="0.18"/>
  <rect x="{-hw:.0f}" y="{-h:.0f}" width="{w}" height="{h}" rx="6" fill="{glass}" stroke="{O}" stroke-width="3.5"/>
  <rect x="{hw*0.2:.0f}" y="{-h+3:.0f}" width="{hw*0.8-3:.0f}" height="{h-6}" fill="{glass_dark}"/>
  {rows}
  <path d="M 0 {-h+4:.0f} L 0 -30" stroke="{frame}" stroke-width="2.5"/>
  <rect x="{-hw+8:.0f}" y="-28" width="{w-16}" height="28" rx="4" fill="#E9D9C4" stroke="{O}" stroke-width="2.5"/>
  <path d="M {-hw*0.7:.0f} {-h+12:.0f} L {-hw*0.7:.0f} {-h*0.5:.0f}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
  <rect x="{-hw+6:.0f}" y="{-h-12:.0f}" width="{w-12}" height="14" rx="5" fill="{frame}" stroke="{O}" stroke-width="3"/>
  <path d="M 0 {-h-12:.0f} L 0 {-h-34:.0f}" stroke="{O}" stroke-width="3"/><circle cx="0" cy="{-h-36:.0f}" r="4" fill="#E06A5A" stroke="{O}" stroke-width="2"/>
</g>'''

def car(id_, body, w=46):
    hw = w / 2
    return f'''<g id="{id_}">
  <ellipse cx="2" cy="0" rx="{hw+2:.0f}" ry="4" fill="#593F26" opacity="0.2"/>
  <path d="M {-hw:.0f} -8 C {-hw:.0f} -16 {-hw+6:.0f} -18 {-hw+12:.0f} -18 L {-hw+16:.0f} -28 C {-hw+18:.0f} -31 {hw-18:.0f} -31 {hw-14:.0f} -28 L {hw-8:.0f} -18 C {hw-2:.0f} -18 {hw:.0f} -14 {hw:.0f} -8 Z" fill="{body}" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M {-hw+17:.0f} -19 L {-hw+20:.0f} -26 L -2 -26 L -2 -19 Z M 3 -19 L 3 -26 L {hw-17:.0f} -26 L {hw-12:.0f} -19 Z" fill="#CDE6F2"/>
  <circle cx="{-hw+11:.0f}" cy="-6" r="6" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/><circle cx="{hw-11:.0f}" cy="-6" r="6" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/>
</g>'''

BUS = f'''<g id="bus">
  <ellipse cx="3" cy="0" rx="44" ry="4.5" fill="#593F26" opacity="0.2"/>
  <rect x="-42" y="-40" width="84" height="34" rx="9" fill="#86C59A" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <rect x="-42" y="-20" width="84" height="8" fill="#FBF6EC"/>
  <rect x="-42" y="-40" width="84" height="34" rx="9" fill="none" stroke="{O}" stroke-width="3"/>
  <g fill="#CDE6F2" stroke="{O}" stroke-width="2"><rect x="-36" y="-35" width="14" height="11" rx="2"/><rect x="-18" y="-35" width="14" height="11" rx="2"/><rect x="0" y="-35" width="14" height="11" rx="2"/><rect x="18" y="-35" width="18" height="11" rx="2"/></g>
  <circle cx="-26" cy="-5" r="6.5" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/><circle cx="26" cy="-5" r="6.5" fill="#6E5A4C" stroke="{O}" stroke-width="2.5"/>
</g>'''

PLANE = f'''<g id="plane">
  <path d="M -8 -6 L -26 -40 L -12 -40 L 18 -6 Z" fill="#6FB3AC" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M -56 -14 L -64 -34 L -54 -34 L -40 -14 Z" fill="#6FB3AC" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M -64 -14 L 52 -14 C 68 -14 72 4 54 6 L -50 6 C -60 6 -64 -4 -64 -14 Z" fill="#FFFDF8" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M -60 -2 L 58 -2" stroke="#E06A5A" stroke-width="3"/>
  <g fill="#7FB5D9"><circle cx="-30" cy="-6" r="2.8"/><circle cx="-18" cy="-6" r="2.8"/><circle cx="-6" cy="-6" r="2.8"/><circle cx="6" cy="-6" r="2.8"/><circle cx="18" cy="-6" r="2.8"/><circle cx="30" cy="-6" r="2.8"/></g>
  <path d="M 50 -10 C 56 -10 60 -6 60 -4 L 48 -4 Z" fill="#7FB5D9"/>
  <path d="M -6 4 L -20 26 L -8 26 L 14 4 Z" fill="#4E938C" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
</g>'''

def city_defs():
    return '\n'.join([
        block('blockA', '#F6DCD6', '#E0BAB2', '#E8A9A2', 5, 3),
        block('blockB', '#FBEBC2', '#E6D09A', '#F2C14E', 6, 3, roof='tank'),
        block('blockC', '#D6EEE6', '#B0D4C8', '#6FB3AC', 4, 3, 100),
        block('blockD', '#E9E0F8', '#CFC2EA', '#9C7BD1', 6, 2, 84, roof='tank'),
        block('blockE', '#FFF6E4', '#E8D9BE', '#EE9B7A', 5, 2, 90),
        tower('towerA', '#BFDDEA', '#A6CCE0', '#7FB5D9', 9),
        tower('towerB', '#CFE8DF', '#B3D8CB', '#6FB3AC', 7, 80),
        tower('towerC', '#DCD6F2', '#C6BEE6', '#9C7BD1', 10, 84),
        car('carA', '#E06A5A'), car('carB', '#F2C14E'), car('carC', '#FFFDF8'), car('carD', '#7FB5D9'), BUS, PLANE,
    ])

BUFFALO = f'''<g id="buffalo">
  <ellipse cx="4" cy="0" rx="34" ry="5" fill="#593F26" opacity="0.2"/>
  <g stroke="{O}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
    <path d="M -20 -10 L -20 0 M -8 -10 L -8 0 M 12 -10 L 12 0 M 22 -10 L 22 0" fill="none" stroke-width="6"/>
    <path d="M -20 -10 L -20 0 M -8 -10 L -8 0 M 12 -10 L 12 0 M 22 -10 L 22 0" fill="none" stroke="#8C8290" stroke-width="2.5"/>
    <path d="M -28 -20 C -28 -34 -12 -38 6 -38 C 22 -38 32 -32 32 -20 C 32 -8 22 -8 6 -8 C -12 -8 -28 -8 -28 -20 Z" fill="#9C93A0"/>
    <path d="M 28 -30 C 40 -34 48 -28 48 -18 C 48 -10 40 -8 34 -12 Z" fill="#9C93A0"/>
    <path d="M 34 -32 C 30 -42 36 -48 44 -46 M 44 -30 C 50 -38 58 -36 58 -30" fill="none" stroke-width="4"/>
    <path d="M -28 -22 C -36 -20 -38 -14 -36 -10" fill="none" stroke-width="3"/>
  </g>
  <circle cx="42" cy="-22" r="2.5" fill="#4A3F37"/>
  <path d="M -16 -32 C -6 -36 6 -36 14 -34" fill="none" stroke="#C4BCC8" stroke-width="3.5" stroke-linecap="round"/>
</g>'''

FARMER = f'''<g id="farmer">
  <ellipse cx="2" cy="0" rx="14" ry="3" fill="#593F26" opacity="0.2"/>
  <path d="M -4 0 L -2 -14 M 6 0 L 4 -14" stroke="{O}" stroke-width="4" stroke-linecap="round"/>
  <path d="M -8 -12 C -10 -24 -4 -32 4 -32 C 12 -30 14 -22 12 -12 Z" fill="#7FB5D9" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 10 -22 L 18 -12" stroke="{O}" stroke-width="3.5" stroke-linecap="round"/>
  <circle cx="3" cy="-37" r="5.5" fill="#E6BC98" stroke="{O}" stroke-width="2.5"/>
  <path d="M -12 -38 L 3 -52 L 18 -38 Z" fill="#F2DDA4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M -6 -40 L 3 -48" stroke="#FFF6D6" stroke-width="2" stroke-linecap="round"/>
</g>'''

DUCK = f'''<g id="duck">
  <path d="M -12 -2 C -12 -10 -4 -12 4 -10 C 6 -18 16 -18 16 -10 L 22 -9 L 16 -6 C 16 2 -12 4 -12 -2 Z" fill="#FFFDF8" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 16 -11 L 22 -9 L 16 -7 Z" fill="#F2C14E"/>
  <circle cx="12" cy="-13" r="1.5" fill="#4A3F37"/>
  <path d="M -14 2 C -6 4 6 4 14 2" fill="none" stroke="#E3F2FA" stroke-width="2.5" stroke-linecap="round"/>
</g>'''
