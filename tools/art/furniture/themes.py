"""The looks of the studio's furniture: one palette, fabric pattern and set of details per theme.

"base" is each piece's own look (the green sofa, the pink rug, the orange cat bed, honey oak);
the seven themes restyle every piece with the same palette, so a full set reads as one room and
matches the wall and floor of the same name.

Fields: wood (frames, legs, tops), paint (painted carcasses), fabric / fabric2 (upholstery and
its accent), rug / rug2 (body and border), bed / bed2 (cat bed rim and cushion), metal (poles,
hands, handles), lampshade, pot / pot2 (plant pot and its band), leaf, accent (knobs, buttons),
books (spines), pattern / pattern_col (the fabric print), legs (leg shape), trim (gold piping or
None), lights (the garland's motif), scene (the poster's picture), clock (the clock's face), and
frame (the poster's frame when neither the trim nor the wood).
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Theme:
    id: str
    wood: str
    paint: str
    fabric: str
    fabric2: str
    rug: str
    rug2: str
    bed: str
    bed2: str
    metal: str
    lampshade: str
    pot: str
    pot2: str
    leaf: str
    accent: str
    books: tuple
    pattern: str
    pattern_col: str
    legs: str
    trim: str = None
    lights: str = "star"
    scene: str = "hills"
    clock: str = "plain"
    frame: str = None


THEMES = [
    Theme("base", wood="#C99A6B", paint="#C99A6B", fabric="#9CC79C", fabric2="#F2C14E", rug="#EFB3AC",
          rug2="#E8A9A2", bed="#F0A060", bed2="#FBE3C2", metal="#6FB3AC", lampshade="#F6E3B4",
          pot="#EE9B7A", pot2="#F2C14E", leaf="#6FAF6E", accent="#F2C14E",
          books=("#6FB3AC", "#F2C14E", "#E8A9A2", "#86C59A", "#EE9B7A"),
          pattern="", pattern_col="", legs="taper"),
    Theme("nordic", wood="#E4CBA2", paint="#F3EFE7", fabric="#C3CDD2", fabric2="#E3B75C", rug="#F2ECE0",
          rug2="#8C9AA3", bed="#D2D7D9", bed2="#F5F1E8", metal="#6C7378", lampshade="#F5F1E8",
          pot="#F3EFE7", pot2="#8C9AA3", leaf="#5E9E6A", accent="#E3B75C",
          books=("#8C9AA3", "#E3B75C", "#F3EFE7", "#B9C9B0", "#D9A89A"),
          pattern="cross", pattern_col="#8C9AA3", legs="splay", lights="paper", scene="fjord"),
    Theme("candy", wood="#F7C6D2", paint="#FBD3DD", fabric="#F5AFC4", fabric2="#A8E0CC", rug="#CDEFE2",
          rug2="#F5AFC4", bed="#C9B5EE", bed2="#FFF0C2", metal="#A8E0CC", lampshade="#FFE7A3",
          pot="#A8E0CC", pot2="#F5AFC4", leaf="#7FCB8A", accent="#FFE08A",
          books=("#F5AFC4", "#A8E0CC", "#FFE08A", "#C9B5EE", "#FFC79E"),
          pattern="dots", pattern_col="#FFF8F2", legs="ball", lights="heart", scene="candyland", clock="donut"),
    Theme("cottage", wood="#B5825A", paint="#EFE3C8", fabric="#F4E8D0", fabric2="#D98C7E", rug="#D9B48A",
          rug2="#A9BE93", bed="#D98C7E", bed2="#F4E8D0", metal="#C9A45C", lampshade="#F4E8D0",
          pot="#D98A62", pot2="#EFE3C8", leaf="#6E9E5E", accent="#C9A45C",
          books=("#A9BE93", "#D98C7E", "#EFE3C8", "#C9A45C", "#8FA8C4"),
          pattern="roses", pattern_col="#E38F96", legs="turned", lights="flower", scene="meadow",
          clock="floral"),
    Theme("seaside", wood="#D4C6AE", paint="#F5F2EA", fabric="#F5F2EA", fabric2="#EE9B7A", rug="#DCC79A",
          rug2="#3E6FA8", bed="#3E6FA8", bed2="#F5F2EA", metal="#C9A45C", lampshade="#F5F2EA",
          pot="#F5F2EA", pot2="#3E6FA8", leaf="#6FAF84", accent="#EE9B7A",
          books=("#3E6FA8", "#7FB5D9", "#EE9B7A", "#F5F2EA", "#DCC79A"),
          pattern="stripes", pattern_col="#4D7DB3", legs="straight", lights="shell", scene="sea",
          clock="porthole"),
    Theme("bamboo", wood="#D9C07C", paint="#B8463C", fabric="#C8584A", fabric2="#8DBF9A", rug="#E2CD94",
          rug2="#B8463C", bed="#D9C07C", bed2="#C8584A", metal="#B98A3E", lampshade="#EAD9A8",
          pot="#F3EFE4", pot2="#4A6FA5", leaf="#5E9E5A", accent="#E2B44C",
          books=("#B8463C", "#E2B44C", "#8DBF9A", "#5A4A40", "#EAD9A8"),
          pattern="clouds", pattern_col="#E8BE5A", legs="bamboo", lights="lantern", scene="bay",
          clock="lacquer"),
    Theme("galaxy", wood="#58579C", paint="#48478A", fabric="#6556AE", fabric2="#B79AE2", rug="#3D3C72",
          rug2="#B79AE2", bed="#58579C", bed2="#B79AE2", metal="#C8CCE0", lampshade="#E7D2FF",
          pot="#3D3C72", pot2="#F2C14E", leaf="#5FAFA0", accent="#F2C14E",
          books=("#B79AE2", "#7FB5D9", "#F2C14E", "#E8A9A2", "#6FB3AC"),
          pattern="stars", pattern_col="#F4ECFF", legs="cone", lights="planet", scene="space", clock="planet",
          frame="#C8CCE0"),
    Theme("royal", wood="#F3EAD6", paint="#F3EAD6", fabric="#B83A4B", fabric2="#E9B949", rug="#B83A4B",
          rug2="#E9B949", bed="#B83A4B", bed2="#F3EAD6", metal="#E2AE3C", lampshade="#F3E2B8",
          pot="#E9B949", pot2="#B83A4B", leaf="#5E9E62", accent="#E9B949",
          books=("#B83A4B", "#2F5D8C", "#E9B949", "#4F8A62", "#7A3B5E"),
          pattern="damask", pattern_col="#D9606E", legs="cabriole", trim="#E9B949", lights="crown",
          scene="castle", clock="ornate"),
]
THEME_BY_ID = {t.id: t for t in THEMES}
