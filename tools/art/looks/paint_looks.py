#!/usr/bin/python3
"""Paints the tool looks "skin_<tool>_<style>" from the plain tool pictures.

Each look is the plain picture tools/art/ui/tool_<tool>.svg rewritten: the colours of the tool's
main and accent parts are moved onto the style's palette (keeping every shade and highlight of the
original at the same relative lightness, in OKLab), and the main parts get the style's pattern
overlay (blossoms, waves, gilded glints). Nothing is added outside the parts, so a look has exactly
the silhouette of the plain tool. Rendered with rsvg-convert into the output folder.

Usage: paint_looks.py OUT_DIR [picture names...]
"""
import copy
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from colour import mix, move_colour  # noqa: E402
from tool_parts import TOOL_PARTS  # noqa: E402
from look_styles import STYLES  # noqa: E402

UI = HERE.parent / "ui"
SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
Q = "{%s}" % SVG_NS
PAINT_ATTRS = ("fill", "stroke", "stop-color", "flood-color")


def _gradients(root):
    return {g.get("id"): g for g in root.iter() if g.tag in (Q + "linearGradient", Q + "radialGradient")}


def _recolour_stops(grad, fn):
    for stop in grad.iter(Q + "stop"):
        stop.set("stop-color", fn(stop.get("stop-color")))


def _metal(grad, stops):
    """Replaces a gradient's stops with the banded stops of polished metal, same direction."""
    for stop in list(grad):
        grad.remove(stop)
    for offset, colour in stops:
        ET.SubElement(grad, Q + "stop", {"offset": str(offset), "stop-color": colour})


def _scope(root, parts):
    """The elements whose loose colours belong to the tool: its body group, or the whole picture."""
    if parts.get("whole"):
        return [e for e in root.iter() if e.tag != Q + "stop"]
    body = next(g for g in root.iter(Q + "g") if g.get("filter") == "url(#ds)")
    return list(body.iter())


def _overlay(root, targets, pattern_id):
    """Repeats every element filled with a target gradient, filled with the pattern, right above it.

    The copy keeps the original's outline so the stroke is drawn again over the pattern's edge.
    """
    parents = {child: parent for parent in root.iter() for child in parent}
    wanted = {"url(#%s)" % t for t in targets}
    found = [e for e in root.iter() if e.get("fill") in wanted]
    assert found, "no element is filled with %s" % targets
    for element in found:
        parent = parents[element]
        dup = copy.deepcopy(element)
        dup.set("fill", "url(#%s)" % pattern_id)
        dup.attrib.pop("id", None)
        parent.insert(list(parent).index(element) + 1, dup)


def look_svg(tool, style_id):
    parts = TOOL_PARTS[tool]
    style = STYLES[style_id]
    root = ET.parse(UI / ("tool_%s.svg" % tool)).getroot()
    grads = _gradients(root)
    defs = root.find(Q + "defs")

    def role_fn(role):
        base = parts[role + "_base"]
        return lambda c: move_colour(c, base, style[role])

    roles = {role: role_fn(role) for role in ("main", "accent")}
    roles["sheen"] = roles["main"]
    roles["tint"] = lambda c: mix(c, style["tint"], 0.35)
    roles["liquid"] = lambda c: move_colour(c, "#A9D4EE", style["liquid"]) if style["liquid"] else c

    for role, ids in parts["grads"].items():
        for gid in ids:
            if role == "main" and style.get("metal"):
                _metal(grads[gid], style["metal"])
            else:
                _recolour_stops(grads[gid], roles[role])

    colour_role = {c.upper(): role for role in ("main", "accent") for c in parts["colours"].get(role, ())}
    for element in _scope(root, parts):
        for attr in PAINT_ATTRS:
            value = element.get(attr)
            if value and value.upper() in colour_role:
                element.set(attr, roles[colour_role[value.upper()]](value))

    defs.append(ET.fromstring(style["pattern"]))
    _overlay(root, parts["pattern_on"], "look_pattern")
    return ET.tostring(root, encoding="unicode")


def main(out, only):
    names = [("skin_%s_%s" % (t, s), t, s) for t in TOOL_PARTS for s in STYLES]
    for name, tool, style in names:
        if only and name not in only:
            continue
        subprocess.run(["rsvg-convert", "-o", str(pathlib.Path(out) / (name + ".png"))],
                       input=look_svg(tool, style).encode(), check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
