"""The controls and surfaces that every page shares. layouts/common/styles.xml says how each is sliced."""

from build.pictures import picture
from kit import parts
from kit.canvas import Across
from kit.colours import BLUE, BROWN, GOLD, GOLD_EDGE, GOLD_LINE, GREEN, ORANGE, PAPER_EDGE, RED, TONES, WHITE
from kit.effects import rays

for name, tone in TONES.items():
    picture(f"ui/button_{name}.png", (108, 64), parts.button, tone)
    if name not in ("red", "purple"):
        picture(f"ui/button_{name}_small.png", (78, 48), parts.button, tone)

for name, side, strokes, tone in [("close", 64, parts.CROSS, RED), ("back", 68, parts.BACK, RED),
                                  ("plus", 52, parts.PLUS, GREEN), ("minus", 52, parts.MINUS, BLUE),
                                  ("left", 60, parts.LEFT, BROWN), ("right", 60, parts.RIGHT, BROWN)]:
    picture(f"ui/{name}.png", (side, side), parts.glyph_button, strokes, tone)

picture("ui/thumb.png", (46, 46), parts.round_button)
picture("ui/dialog.png", (144, 144), parts.framed, "#fdf3da")
picture("ui/ribbon.png", (400, 76), parts.ribbon)
picture("ui/row.png", (72, 72), parts.paper)
picture("ui/row_marked.png", (72, 72), parts.plate, ("#fff3c4", "#ffdf94"), ORANGE.deep, 14, 2)
picture("ui/well.png", (60, 60), parts.plate, "#efdcb2", PAPER_EDGE, 14)
picture("ui/plate.png", (48, 48), parts.plate)
picture("ui/pill.png", (72, 44), parts.plate, radius=22)
picture("ui/tip.png", (96, 60), parts.plate, "#1c0d06e6", GOLD_LINE, 20, 1.5)
picture("ui/bubble.png", (72, 56), parts.bubble)
picture("ui/tab.png", (72, 60), parts.plate, ("#f6e4bc", "#e6c88e"), "#c59a52", 14, 1.5)
picture("ui/dot.png", (22, 22), lambda c: c.circle(None, 9, RED.face, WHITE, 2))
picture("ui/rays.png", (256, 256), rays)
picture("ui/bean.png", (36, 36), parts.bean)
picture("ui/bean_large.png", (72, 72), parts.bean)
picture("ui/beans.png", (128, 104), parts.bean_pile)


@picture("ui/divider.png", (120, 2))
def divider(c):
    c.rect(fill=Across(PAPER_EDGE + "00", *[PAPER_EDGE] * 4, PAPER_EDGE + "00"))


@picture("ui/tab_on.png", (72, 60))
def chosen_tab(c):
    parts.glossy(c, c.inset(1), 14, ORANGE)


@picture("ui/title_bar.png", (48, 72))
def title_bar(c):
    c.rect((0, c.h - 6, c.w, 6), fill=("#00000066", "#00000000"))
    c.rect((0, 0, c.w, c.h - 6), fill=GOLD)
    c.rect((0, c.h - 8, c.w, 2), fill=GOLD_EDGE)


@picture("ui/field.png", (60, 54))
def field(c):
    c.rect(c.inset(1), 11, ("#eadfc6", *[WHITE] * 7), "#c59a52", 1.5)


@picture("ui/check_box.png", (44, 44))
def check_box(c):
    c.rect(c.inset(4), 9, ("#eadfc6", WHITE, WHITE), "#b5853a", 2)


@picture("ui/check_mark.png", (44, 44))
def check_mark(c):
    for colour, width in ((GREEN.edge, 8), (GREEN.face, 5)):
        c.line([(12, 22), (20, 31), (37, 9)], colour, width)


@picture("ui/radio_box.png", (44, 44))
def radio_box(c):
    c.circle(None, 18, ("#eadfc6", WHITE, WHITE), "#b5853a", 2)


@picture("ui/radio_mark.png", (44, 44))
def radio_mark(c):
    c.circle(None, 11, GREEN.face, GREEN.edge, 1.5)


@picture("ui/track.png", (300, 22))
def track(c):
    c.rect(c.inset(1), 10, ("#5c3a1a", "#94693a"), GOLD_EDGE, 1.5)


@picture("ui/track_fill.png", (300, 22))
def track_fill(c):
    parts.glossy(c, c.inset(2), 9, GREEN)
