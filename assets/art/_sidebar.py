"""The column at the left of the exchange and task pages: their tabs, and a poster below them."""

from kit import effects, parts
from kit.colours import INK, ORANGE

TAB = (236, 68)
POSTER = (244, 260)


def tab(c, symbol, words, chosen):
    if chosen:
        parts.glossy(c, c.inset(2), 16, ORANGE)
        parts.label(c, words, 28, (142, c.h / 2))
    else:
        c.rect(c.inset(2), 16, ("#f6e4bc", "#e6c88e"), "#c59a52", 1.5)
        c.text(words, 28, (142, c.h / 2), INK)
    c.emoji(symbol, 38, (48, c.h / 2))


def tab_frames(frame, stem, symbol, words):
    frame(f"{stem}_1.png", TAB, tab, symbol, words, True)
    frame(f"{stem}_2.png", TAB, tab, symbol, words, False)


def poster(c, tone, words, emblem, *args):
    parts.tile(c, tone)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, (c.w / 2, 84), 170, tone.light + "90")
    c.part((c.w / 2, 84), (136, 120), emblem, *args)
    parts.title(c, words, 32, (c.w / 2, 168), edge=tone.edge)
