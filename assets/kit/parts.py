"""The styled parts. Each fills the canvas that it is given, so it can be declared as a picture as it stands,
or be placed inside another picture with Canvas.part()."""

from kit.canvas import Radial
from kit.colours import (GOLD, GOLD_EDGE, GOLD_LETTERS, GOLD_LINE, INK, LACQUER, ORANGE, PAPER, PAPER_EDGE, RED,
                         SHADOW, SKY, WHITE)


def drop_shadow(c, box, radius, blur=3, drop=2, colour=SHADOW):
    x, y, w, h = box
    with c.blurred(blur) as soft:
        soft.rect((x, y + drop, w, h), radius, colour)


def glossy(c, box, radius, tone):
    """A raised, shiny body: what buttons, badges and tiles are made of."""
    x, y, w, h = box
    c.rect(box, radius, tone.face, tone.edge, 2)
    c.rect((x + 2, y + 2, w - 4, h - 4), radius - 2, edge=("#ffffff99", "#ffffff0d"), line=1.2)
    margin = max(3, min(radius, h / 2) / 3)
    c.rect((x + margin, y + 3, w - 2 * margin, h * 0.44), max(2, radius - 3), ("#ffffff80", "#ffffff14"))


def label(c, words, size, at=None, tone=ORANGE, **options):
    """White lettering with an outline in the tone."""
    c.text(words, size, at, WHITE, tone.edge, max(1.5, size / 12), **{"fit": c.w - size / 3, **options})


def title(c, words, size=None, at=None, fill=GOLD_LETTERS, edge="#6b1c08", **options):
    """Display lettering: a gold serif with a dark outline."""
    size = size or c.h * 0.68
    options = {"serif": True, "shadow": SHADOW, "fit": c.w - size / 3, **options}
    c.text(words, size, at, fill, edge, max(2, size / 13), **options)


def icon(c, symbol, size=None, at=None, **options):
    """An emoji that stands on a soft shadow."""
    size = size or min(c.w, c.h) * 0.86
    x, y = at or c.centre
    with c.blurred(size / 14) as soft:
        soft.ellipse((x, y + size * 0.42), size * 0.36, size * 0.07, "#00000059")
    c.emoji(symbol, size, (x, y), **options)


def button(c, tone=ORANGE, words="", radius=99):
    box = (3, 2, c.w - 6, c.h - 8)
    drop_shadow(c, box, radius, 2, 3)
    glossy(c, box, radius, tone)
    if words:
        label(c, words, c.h * 0.42, (c.w / 2, c.h / 2 - 2), tone, fit=c.w - c.h * 0.6)


def round_button(c, symbol="", tone=ORANGE, caption=""):
    """A gold-rimmed disc as wide as the canvas with an emoji on it; a caption takes the bottom of a taller canvas."""
    at, radius = (c.w / 2, c.w / 2 - 1), c.w / 2 - 4
    drop_shadow(c, (4, 3, 2 * radius, 2 * radius), radius, 2, 2)
    c.circle(at, radius, GOLD, GOLD_EDGE, 1.5)
    c.circle(at, radius * 0.86, tone.face, tone.edge, 1)
    c.ellipse((at[0], at[1] - radius * 0.4), radius * 0.62, radius * 0.4, ("#ffffff73", "#ffffff0a"))
    if symbol:
        c.emoji(symbol, radius * 1.2, at)
    if caption:
        size = max(17, c.w * 0.25)
        c.text(caption, size, (c.w / 2, c.h - size * 0.7), "#fff3cf", "#3a1204", 2.5, fit=c.w - 6)


def glyph_button(c, strokes, tone=RED):
    """A round button with a white sign, given as polylines in a square from -1 to 1."""
    round_button(c, tone=tone)
    for colour, width in ((tone.edge, 0.8), (WHITE, 0.5)):
        with c.moved((c.w / 2, c.w / 2 - 1), scale=c.w * 0.16):
            for stroke in strokes:
                c.line(stroke, colour, width)


CROSS = [[(-0.85, -0.85), (0.85, 0.85)], [(0.85, -0.85), (-0.85, 0.85)]]
BACK = [[(-0.1, -1), (-1.1, 0), (-0.1, 1)], [(-1, 0), (1.15, 0)]]
PLUS = [[(-1, 0), (1, 0)], [(0, -1), (0, 1)]]
MINUS = PLUS[:1]
UP = [[(-1, 0.4), (0, -0.6), (1, 0.4)]]
DOWN = [[(-1, -0.4), (0, 0.6), (1, -0.4)]]
LEFT = [[(0.35, -1), (-0.65, 0), (0.35, 1)]]
RIGHT = [[(-0.35, -1), (0.65, 0), (-0.35, 1)]]


def badge(c, words, tone=RED):
    """A small glossy tag with a word or two on it."""
    glossy(c, c.inset(2), c.h * 0.3, tone)
    label(c, words, c.h * 0.56, tone=tone, fit=c.w - 14)


def plate(c, fill="#140a04b8", edge=GOLD_LINE + "a0", radius=12, line=1.2):
    """A flat panel; by default the dark glass that light text stands on."""
    c.rect(c.inset(1), radius, fill, edge, line)


def paper(c, radius=14):
    """A light card that dark text stands on."""
    box = (2, 1, c.w - 4, c.h - 5)
    drop_shadow(c, box, radius, 1.5, 2, "#7a4a0e40")
    c.rect(box, radius, ("#ffffff", "#fff6e0"), PAPER_EDGE, 1.5)


def framed(c, fill=PAPER, radius=24):
    """A dialog's body: a gold frame around paper."""
    drop_shadow(c, c.inset(8), radius, 4, 3)
    c.rect(c.inset(7), radius, ("#fbe6a2", "#d9a441"), GOLD_EDGE, 2)
    c.rect(c.inset(14), radius - 7, fill, "#a8701c", 1.5)


def ribbon(c, words="", fill=LACQUER, tail="#7c1210"):
    """A banner with swallow tails."""
    w, h = c.w, c.h
    for x, side in ((0, 1), (w, -1)):
        with c.moved((x, 0), scale=(side * h, h)):
            c.polygon([(0.04, 0.26), (0.9, 0.26), (0.9, 0.95), (0.04, 0.95), (0.26, 0.6)], tail, GOLD_LINE, 1.5 / h)
    box = (h * 0.55, 2, w - h * 1.1, h * 0.8)
    drop_shadow(c, box, 8, 2, 2)
    c.rect(box, 8, fill, GOLD, 3)
    c.rect((box[0] + 4, 6, box[2] - 8, h * 0.32), 5, ("#ffffff40", "#ffffff08"))
    if words:
        title(c, words, h * 0.5, (w / 2, h * 0.42), spacing=h * 0.06, fit=box[2] - 20)


def avatar(c, symbol, backdrop=SKY):
    """A face in a gold ring."""
    radius = min(c.w, c.h) / 2 - 1.5
    c.circle(None, radius, GOLD, GOLD_EDGE, 1.2)
    c.circle(None, radius * 0.89, backdrop, "#a8701c", 1)
    with c.clipped(c.inset(c.w / 2 - radius * 0.88, c.h / 2 - radius * 0.88), radius):
        c.emoji(symbol, radius * 1.5, (c.w / 2, c.h / 2 + radius * 0.06))


def tile(c, tone, radius=22):
    """A large gold-rimmed card in a tone, lit from its middle: the ground for a game, a room or an offer."""
    box = (6, 4, c.w - 12, c.h - 14)
    drop_shadow(c, box, radius, 3, 4)
    c.rect(box, radius, GOLD, GOLD_EDGE, 1.5)
    inner = (11, 9, c.w - 22, c.h - 24)
    c.rect(inner, radius - 5, (tone.middle, tone.deep, tone.edge), tone.edge, 1)
    c.rect(inner, radius - 5, Radial(tone.light + "cc", tone.light + "00"))


def bean(c, at=None, size=None, turn=-30):
    """The golden bean, the hall's currency."""
    with c.moved(at or c.centre, turn, (size or min(c.w, c.h)) / 100):
        c.cairo.move_to(0, -24)
        c.cairo.curve_to(12, -24, 16, -34, 29, -31)
        c.cairo.curve_to(56, -24, 52, 34, 0, 34)
        c.cairo.curve_to(-52, 34, -56, -24, -29, -31)
        c.cairo.curve_to(-16, -34, -12, -24, 0, -24)
        c.finish(("#fff2a0", "#ffc526", "#e07f08"), "#8f4d06", 4.5)
        c.ellipse((-25, -13), 10, 7, "#ffffffd0")
        c.arc((0, -22), 45, 140, 205, "#ffe58a", 4)


def bean_pile(c, rows=3):
    """A pyramid of beans."""
    size = min(c.w / (0.66 * rows + 0.44), c.h / (0.42 * rows + 0.62))
    for row in range(rows):
        y = c.h / 2 + (row - (rows - 1) / 2) * size * 0.42
        for column in range(row + 1):
            bean(c, (c.w / 2 + (column - row / 2) * size * 0.66, y), size, (row * 47 + column * 71) % 80 - 40)


def bubble(c):
    """What a player says stands in it."""
    box = (2, 1, c.w - 4, c.h - 5)
    drop_shadow(c, box, 16, 1.5, 2)
    c.rect(box, 16, ("#ffffff", "#fff3d6"), INK + "b0", 1.5)
