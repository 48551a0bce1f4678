"""The elements of a layout and their attributes.

Each attribute has a function that checks a value, raising ValueError, and rewrites it in the one form that the
engine reads: words, or numbers with spaces between them.
"""

import re

ANCHORS = {
    "top-left": "0,1", "top": "0.5,1", "top-right": "1,1",
    "left": "0,0.5", "center": "0.5,0.5", "right": "1,0.5",
    "bottom-left": "0,0", "bottom": "0.5,0", "bottom-right": "1,0",
}
TERM = r"([+-]*)(\d+\.?\d*|\.\d+)(%?)"


def joined(values):
    return " ".join(f"{value:g}" for value in values)


def split(value, *counts):
    fields = value.split(",")
    if len(fields) not in counts:
        raise ValueError(f"expected {' or '.join(map(str, counts))} values with commas between them")
    return fields


def text(value):
    return value.replace("\\n", "\n")


def integer(value):
    return str(int(value))


def number(value):
    return joined([float(value)])


def pair(value):
    return joined(map(float, split(value, 2)))


def one_of(*words):
    def check(value):
        if value not in words:
            raise ValueError(f"expected one of {', '.join(words)}")
        return value

    return check


def length(value):
    """As (share of the parent, units)."""
    value = value.replace(" ", "")
    if not re.fullmatch(f"{TERM}((?=[+-]){TERM})*", value):
        raise ValueError("expected a length such as 40, 50% or 100%-40")
    terms = [(float(digits) * (-1) ** signs.count("-"), percent) for signs, digits, percent in re.findall(TERM, value)]
    return sum(n for n, percent in terms if percent) / 100, sum(n for n, percent in terms if not percent)


def lengths(value):
    """Both shares, then both units."""
    (x_share, x_units), (y_share, y_units) = map(length, split(value, 2))
    return joined([x_share, y_share, x_units, y_units])


def anchor(value):
    return pair(ANCHORS.get(value, value))


def scale(value):
    return joined((list(map(float, split(value, 1, 2))) * 2)[:2])


def borders(value):
    return joined((list(map(float, split(value, 1, 2, 4))) * 4)[:4])


def colour(value):
    if not re.fullmatch(r"#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})", value, re.IGNORECASE):
        raise ValueError("expected a colour such as #fc0 or #ffcc0080")
    digits = value[1:] if len(value) > 5 else "".join(digit * 2 for digit in value[1:])
    return joined(bytes.fromhex(digits + "ff")[:4])


def outline(value):
    shade, width = (split(value, 1, 2) + ["2"])[:2]
    return f"{colour(shade)} {number(width)}"


flag = one_of("true", "false")
align = one_of("left", "center", "right")

NODE = {"name": text, "tag": integer, "z": integer, "at": lengths, "size": lengths, "anchor": anchor, "scale": scale,
        "rotation": number, "opacity": integer, "tint": colour, "hidden": flag}
WIDGET = NODE | {"click": text, "touch": text, "event": text, "touchable": flag, "enabled": flag}
PICTURE = WIDGET | {"image": text, "slice": borders}
LETTERING = {"text": text, "font": number, "color": colour, "bold": flag, "outline": outline}
PANEL = PICTURE | {"fill": colour, "clip": flag}
SCROLLING = PANEL | {"direction": one_of("vertical", "horizontal", "none"), "bounce": flag}
INPUT = WIDGET | LETTERING | {"placeholder": text, "hintcolor": colour, "maxlength": integer, "password": flag,
                              "input": one_of("any", "numeric", "phone")}

NODES = {
    "node": NODE,
    "sprite": NODE | {"image": text},
    "panel": PANEL,
    "image": PICTURE,
    "text": WIDGET | LETTERING | {"align": align, "valign": one_of("top", "center", "bottom"), "maxwidth": number,
                                  "overflow": one_of("wrap", "shrink", "ellipsis")},
    "bmtext": WIDGET | {"text": text, "fnt": text},
    "button": PICTURE | LETTERING | {"pressed": text, "disabled": text, "textat": pair},
    "checkbox": WIDGET | {"image": text, "mark": text, "checked": flag},
    "slider": PICTURE | {"bar": text, "thumb": text, "percent": number},
    "bar": PICTURE | {"percent": number},
    "scroll": SCROLLING | {"inner": lengths},
    "list": SCROLLING | {"gap": number, "align": align},
    "field": INPUT,
    "edit": INPUT,
}
ELEMENTS = NODES | {
    "sheet": {"file": text},
    "timeline": {"fps": number},
    "track": {"node": text},
    "key": {"frame": integer, "at": pair, "scale": scale, "rotation": number, "opacity": integer, "image": text,
            "hidden": flag},
}
CHILDREN = {kind: {*NODES, "sheet"} for kind in NODES} | {
    "layout": {*NODES, "sheet", "timeline"}, "timeline": {"track"}, "track": {"key"}, "key": set(), "sheet": set(),
}
REQUIRED = {"sheet": "file", "track": "node", "key": "frame", "bmtext": "fnt"}
CONTAINERS = ("node", "panel", "list", "scroll")


def with_defaults(kind, given):
    """The attributes with the name and the place that an element of that kind has unless it says otherwise."""
    if kind in REQUIRED and REQUIRED[kind] not in given:
        raise ValueError(f"<{kind}> needs '{REQUIRED[kind]}'")
    defaults = {}
    callback = given.get("click") or given.get("touch") or given.get("event")
    if callback and kind in ("button", "checkbox"):
        defaults["name"] = callback
    if kind in CONTAINERS:
        is_point = kind == "node" and "at" in given
        defaults |= {"at": "0,0", "anchor": "bottom-left", "size": "0,0" if is_point else "100%,100%"}
    elif kind in NODES:
        defaults |= {"at": "50%,50%", "anchor": "center"}
    return defaults | given
