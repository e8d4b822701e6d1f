"""Every sound the game plays: name, number of variants, the maker that synthesises it, and
its family.

A row (name, variants, maker, arg, family) gives content/assets/sfx/<name>.wav when variants
is 0, else <name>_0.wav .. <name>_<variants-1>.wav (the game picks one at random and never the
same twice in a row). maker is "module.function" inside tools/sound/, called as
function(rng, variant, arg). Names ending in "_loop" are seamless mono loops.
A family is the sounds heard in the same role, which are made equally loud (FAMILY_RMS_DB), so
that the volume the game gives a call means the same whichever sound of the family it plays.
Plain Python, so the checker can read it without numpy.
"""

# Surfaces a cloth can wipe: one loop "cloth_<material>_loop" each.
SURFACES = ["wood", "fabric", "glass", "tile", "metal"]

# What an item is made of: "pick_<material>" when lifted. glove and hard are tool pick-ups.
ITEM_MATERIALS = ["paper", "can", "plastic", "bag", "glass", "ceramic", "cloth", "wood", "metal"]
TOOL_PICKS = ["glove", "hard"]

# Drop targets' sound kinds ("drop_<kind>"), and the item materials that sound different
# enough on a target to have their own "drop_<kind>_<material>".
DROP_KINDS = {
    "bin": ["can", "paper", "plastic", "bag", "glass"],
    "basin": ["ceramic", "glass", "metal", "plastic", "wood"],
    "basket": [],
    "box": [],
    "shelf": [],
}

# Furniture sound kinds ("place_<kind>") of the home studio.
PLACE_KINDS = ["soft", "wood", "wall", "metal"]

# RMS (dBFS over the whole file) of each family: loops are steady textures; one-shots are
# taking things up, setting them down, a tool's own events and the tonal cues of the interface.
FAMILY_RMS_DB = {
    "loop": -24.0,
    "pick": -25.5,
    "landing": -25.5,
    "tool": -26.0,
    "chime": -22.0,
}


def _rows():
    rows = [
        ("tap", 3, "chimes.tap", None, "chime"),
        ("coin", 3, "chimes.coin", None, "chime"),
        ("level_done", 0, "chimes.level_done", None, "chime"),
        ("zone_done", 0, "chimes.zone_done", None, "chime"),
        ("star", 0, "chimes.star", None, "chime"),
        ("sparkle", 3, "chimes.sparkle", None, "chime"),
        ("sparkle_glass", 0, "chimes.sparkle_glass", None, "chime"),
        ("reveal", 0, "chimes.reveal", None, "chime"),
        ("hint", 0, "chimes.hint", None, "chime"),
        ("crumb", 6, "strokes.crumb", None, "tool"),
        ("bubble", 6, "strokes.bubble", None, "tool"),
        ("swish", 4, "strokes.swish", None, "tool"),
        ("spray", 3, "strokes.spray", None, "tool"),
        ("dust_fall", 2, "strokes.dust_fall", None, "tool"),
        ("vacuum_start", 0, "vacuum.start", None, "tool"),
        ("vacuum_stop", 0, "vacuum.stop", None, "tool"),
        ("vacuum_loop", 0, "vacuum.loop", None, "loop"),
        ("sponge_loop", 0, "loops.sponge", None, "loop"),
        ("squeegee_loop", 0, "loops.squeegee", None, "loop"),
        ("uv_loop", 0, "loops.uv", None, "loop"),
        ("hose_loop", 0, "loops.hose", None, "loop"),
        ("lift", 2, "contacts.lift", None, "pick"),
    ]
    rows += [("cloth_%s_loop" % m, 0, "loops.cloth", m, "loop") for m in SURFACES]
    rows += [("pick_%s" % m, 3, "contacts.pick", m, "pick") for m in ITEM_MATERIALS + TOOL_PICKS]
    for kind, materials in DROP_KINDS.items():
        rows.append(("drop_%s" % kind, 3, "contacts.drop", (kind, None), "landing"))
        rows += [("drop_%s_%s" % (kind, m), 3, "contacts.drop", (kind, m), "landing") for m in materials]
    rows += [("place_%s" % k, 2, "contacts.place", k, "landing") for k in PLACE_KINDS]
    return rows


SOUNDS = _rows()


def is_loop(name):
    return name.endswith("_loop")


def file_names(name, variants):
    return [name] if variants == 0 else ["%s_%d" % (name, k) for k in range(variants)]


# Music tracks: assets/music/<name>.ogg, each a seamless loop of at least MUSIC_MIN_SECONDS.
MUSIC = ["music_town", "music_level"]
MUSIC_MIN_SECONDS = 60.0
