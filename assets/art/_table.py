"""What the pictures of all tables are made of."""

from kit.canvas import Across
from kit.colours import GOLD_LINE, SHADOW, WHITE, Tone

IVORY = Tone("#fffdf4", "#fdf0cf", "#efd49c", "#a8701c")


def call(c, words, tone):
    """What a player has just said, lettered on the cloth."""
    c.text(words, 36, None, (WHITE, tone.light), tone.edge, 3.5, shadow=SHADOW)


def hint(c, symbol, words):
    c.rect(fill=Across("#00000000", *["#000000b8"] * 4, "#00000000"))
    for y in (0, c.h - 1.5):
        c.rect((0, y, c.w, 1.5), fill=Across(GOLD_LINE + "00", GOLD_LINE, GOLD_LINE + "00"))
    c.emoji(symbol, 38, (c.w / 2 - 14 * len(words) - 4, c.h / 2))
    c.text(words, 28, (c.w / 2 + 22, c.h / 2), "#ffeeb0")
