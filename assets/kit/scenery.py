"""The rooms that the scenes play in. They are opaque, and bear being stretched to a screen of another shape."""

import random

from kit.canvas import Across, Radial
from kit.cards import pip
from kit.colours import GOLD, GOLD_EDGE, GOLD_LINE, WOOD
from kit.effects import glow, rays

GREEN_FELT = ("#31a468", "#1d7f4b", "#0c4a2b")


def card_table(c, felt=GREEN_FELT):
    """The table from the player's chair: its near edge is below the screen."""
    c.rect(fill=("#24130a", "#472813"))
    rim, cloth = (10, 66, c.w - 20, c.h + 200), (30, 86, c.w - 60, c.h + 160)
    with c.blurred(8) as soft:
        soft.rect(rim, 190, edge="#000000", line=14)
    c.rect(rim, 190, WOOD, "#2a1608", 2)
    c.rect((14, 70, c.w - 28, c.h + 200), 186, edge="#ffd9a040", line=2)
    with c.clipped(cloth, 170):
        c.rect(fill=felt[-1])
        c.ellipse((c.w / 2, c.h * 0.52), c.w * 0.66, c.h * 0.82, Radial(*felt))
        _grain(c)
        with c.blurred(14) as soft:
            soft.rect(cloth, 170, edge="#00000099", line=22)
        c.rect((190, 196, c.w - 380, c.h), 130, edge="#ffffff10", line=2)
    c.rect(cloth, 170, edge=GOLD_LINE, line=2.5)


def _grain(c):
    chance = random.Random(3)
    for colour in ("#ffffff0a", "#0000000f"):
        for _ in range(30000):
            c.cairo.rectangle(chance.randrange(c.w), chance.randrange(c.h), 1, 1)
        c.finish(colour)


def hall(c):
    """A lantern-lit hall: lacquered walls, a golden light, and waves along the floor."""
    c.rect(fill="#2c070c")
    light = (c.w / 2, c.h * 0.42)
    c.ellipse(light, c.w * 0.75, c.h * 0.95, Radial("#c8452a", "#8a1a1c", "#4d0c13", "#2c070c"))
    rays(c, light, c.w * 0.56, "#ffc66a2e", 20)
    chance = random.Random(11)
    with c.faded(0.07):
        for index in range(20):
            at = (index % 5 + chance.uniform(0.1, 0.9)) * c.w / 5, (index // 5 + chance.uniform(0.1, 0.9)) * c.h / 5
            with c.moved(at, chance.uniform(-35, 35)):
                pip(c, index % 4, (0, 0), chance.uniform(28, 64), "#ffc880")
    for _ in range(46):
        with c.faded(chance.uniform(0.15, 0.6)):
            glow(c, (chance.uniform(0, c.w), chance.uniform(0, c.h)), chance.uniform(3, 11))
    _waves(c)
    for x, y, size in ((62, 190, 84), (158, 128, 56)):
        lantern(c, (x, y), size)
        lantern(c, (c.w - x, y), size)


def _waves(c):
    for row in range(6):
        y = c.h - 96 + row * 24
        for x in range(-48 * (row % 2), c.w + 96, 96):
            c.circle((x, y), 48, ("#4f0e14", "#2c070c"), GOLD_LINE + "38", 1.5)
            for radius in (36, 24, 12):
                c.circle((x, y), radius, edge=GOLD_LINE + "20", line=1.2)


def lantern(c, at, size):
    c.line([(at[0], 0), at], GOLD_LINE + "90", 1.5)
    with c.faded(0.5):
        glow(c, at, size * 1.25, "#ff8a3a")
    with c.moved(at, scale=size / 100):
        c.line([(0, 40), (0, 66)], GOLD_LINE, 2.5)
        for strand in range(-3, 4):
            c.line([(strand, 64), (strand * 2.2, 104)], ("#ffcf5a", "#e2341a"), 2)
        c.circle((0, 62), 5, GOLD)
        c.ellipse((0, 0), 52, 41, Radial("#ffc45e", "#f4552a", "#b81a16"))
        for width in (13, 31, 45):
            c.ellipse((0, 0), width, 41, edge="#ffd98a80", line=1.3)
        for y in (-46, 36):
            c.rect((-20, y, 40, 10), 3, Across(*GOLD[::-1], *GOLD[1:]), GOLD_EDGE, 1)
