"""Parts that several of the lobby's pages draw."""

from kit import effects, parts
from kit.colours import BROWN, RED


def tab(c, words, chosen):
    """A tab in a page's title bar."""
    if chosen:
        parts.glossy(c, c.inset(2), 24, RED)
        parts.label(c, words, 26, tone=RED)
    else:
        c.rect(c.inset(2), 24, "#fff6d8b0", "#a8741c", 1.5)
        c.text(words, 26, None, BROWN.deep)


def emblem(c, symbol):
    """An emoji that shines."""
    effects.glow(c)
    parts.icon(c, symbol, c.w * 0.66)
    effects.sparkles(c, 0.3, 5)
