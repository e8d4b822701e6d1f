"""Which parts of each plain tool picture a look restyles.

Per tool: the gradients of its main body, of a lighter face of it ("sheen", recoloured but never
turned to metal), of its accent parts, its clear plastic ("tint") and its liquid; the loose colours (strokes, shade marks, inner lines) of the main and accent parts; the
base colour each part is measured from; and the gradients whose shapes carry the pattern.
Loose colours are matched inside the tool's body group only ("whole" widens that to the whole
picture, for the hose, whose coil lies outside the group). Water, glass, light, metal blades,
sparkles and the outline keep their colours in every look.
"""

TOOL_PARTS = {
    "hand": {
        "grads": {"main": ["rubber"]},
        "colours": {"main": ["#C9922E", "#A8702A"], "accent": ["#6FB3AC", "#4E938C", "#8CCBC4"]},
        "main_base": "#F5C84E", "accent_base": "#6FB3AC",
        "pattern_on": ["rubber"],
    },
    "spray": {
        "grads": {"main": ["head"], "tint": ["plastic"], "liquid": ["liquid"]},
        "colours": {"main": ["#6FB3AC", "#4E938C"], "accent": ["#EE9B7A"]},
        "main_base": "#6FB3AC", "accent_base": "#EE9B7A",
        "pattern_on": ["head", "plastic"],
    },
    "cloth": {
        "grads": {"main": ["cloth"], "sheen": ["flap"]},
        "colours": {"main": ["#A8625E", "#C97F79", "#D38C86", "#FCE3DE"]},
        "main_base": "#E8A9A2", "accent_base": "#E8A9A2",
        "pattern_on": ["cloth"],
    },
    "sponge": {
        "grads": {"main": ["foam"], "accent": ["pad"]},
        "colours": {"main": ["#D9A93A", "#A8702A"], "accent": ["#4F8F66"]},
        "main_base": "#F5CF63", "accent_base": "#86C59A",
        "pattern_on": ["foam"],
    },
    "squeegee": {
        "grads": {"main": ["handle"], "accent": ["holder"]},
        "colours": {"accent": ["#4E938C"]},
        "main_base": "#EE9B7A", "accent_base": "#6FB3AC",
        "pattern_on": ["handle", "holder"],
    },
    "vacuum": {
        "grads": {"main": ["motor"], "accent": ["nozzle"]},
        "colours": {"main": ["#EE9B7A", "#FCD2C0", "#B5603F"], "accent": ["#4E938C", "#86C59A"]},
        "main_base": "#EE9B7A", "accent_base": "#6FB3AC",
        "pattern_on": ["motor"],
    },
    "uv": {
        "grads": {"main": ["body"]},
        "colours": {"main": ["#7A5BB0", "#F0E6FF"]},
        "main_base": "#9C7BD1", "accent_base": "#9C7BD1",
        "pattern_on": ["body"],
    },
    "hose": {
        "grads": {"main": ["gun"]},
        "colours": {"main": ["#FCD2C0"], "accent": ["#6FAF84", "#86C59A", "#DDF2E3"]},
        "main_base": "#EE9B7A", "accent_base": "#86C59A",
        "pattern_on": ["gun"],
        "whole": True,
    },
}
