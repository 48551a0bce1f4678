"""The pictures that the practice server's activities offer for download. The client never reads them from here."""

import math

from build.pictures import picture, sheet
from kit import cards, effects, parts
from kit.canvas import Radial
from kit.cards import CLUBS, HEARTS, SPADES
from kit.colours import GOLD, GOLD_EDGE, GOLD_LINE, LACQUER, PAPER, PURPLE, RED, TEAL

FOLDER = "practice"
CARD = (156, 204)
BANNER = (420, 196)
# By prize id, from 1: the beans, and the rows of their pile.
PRIZES = [(100, 1), (200, 2), (500, 2), (800, 3), (1000, 3), (2000, 4), (5000, 4), (8888, 5)]


def card_blank(c, fill):
    c.rect(c.inset(2), 14, GOLD, GOLD_EDGE, 1.5)
    c.rect(c.inset(8), 9, fill, GOLD_EDGE, 1)


def card_back(c):
    card_blank(c, LACQUER)
    with c.clipped(c.inset(8), 9):
        effects.rays(c, None, 130, "#ffb45ca0")
    c.rect(c.inset(14), 6, edge=GOLD_LINE + "b0", line=1.2)
    with c.moved(c.centre, 45):
        c.rect((-38, -38, 76, 76), 6, "#8c1414", GOLD, 3)
    parts.title(c, "福", 54)


def card_face(c, beans, rows):
    card_blank(c, PAPER)
    effects.rays(c, (c.w / 2, 78), 68, "#ffb42ed0")
    c.part((c.w / 2, 78), (50 + 14 * rows, 42 + 11 * rows), parts.bean_pile, rows)
    c.text(str(beans), 36, (c.w / 2, 146), RED.deep)
    c.text("欢乐豆", 20, (c.w / 2, 177), "#8a6238")


def turning(c, t):
    """The back narrows to an edge, and a face that is not yet known widens from it."""
    width = math.cos(math.pi * t)
    with c.moved(c.centre, scale=(max(abs(width), 0.05), 1)), c.moved((-c.w / 2, -c.h / 2)):
        if width > 0:
            card_back(c)
        else:
            card_blank(c, PAPER)
            effects.glow(c, None, 64, "#ffc53c")
            effects.sparkles(c, t, 6)


def prize(c, rows):
    effects.glow(c)
    c.part(None, (110 + 20 * rows, 90 + 16 * rows), parts.bean_pile, rows)
    effects.sparkles(c, 0.3, 7)


def banner(c, tone, name, motto, emblem):
    c.rect(c.inset(1), 14, (tone.middle, tone.deep, tone.edge), GOLD, 2)
    with c.clipped(c.inset(2), 13):
        effects.rays(c, (104, 98), 240, tone.light + "b0")
    emblem(c)
    parts.title(c, name, 48, (304, 76), edge=tone.edge)
    c.text(motto, 22, (304, 134), "#fff6e0")


def two_cards(c):
    c.part((74, 98), CARD, card_back, turn=-14, scale=0.62)
    c.part((132, 100), CARD, card_face, *PRIZES[-1], turn=10, scale=0.62)


def five_ten_king(c):
    cards.fan(c, [("5", SPADES), ("10", HEARTS), ("K", CLUBS)], (104, 94), 84)


@picture(f"{FOLDER}/lucky_bg.png", (1208, 600))
def background(c):
    with c.clipped(c.inset(0), 16):
        c.rect(fill=("#5a2396", "#2c0f56"))
        c.rect(fill=Radial(PURPLE.middle + "c0", PURPLE.middle + "00"))
        effects.rays(c, (210, 150), 620, PURPLE.light + "58", 20)
        c.part((210, 120), (400, 220), effects.sparkles, 0.2, 7, seed=5)


picture(f"{FOLDER}/lottery.png", BANNER, banner, PURPLE, "幸运翻牌", "最高8888欢乐豆", two_cards)
picture(f"{FOLDER}/tips.png", BANNER, banner, TEAL, "打拱学堂", "五招变高手", five_ten_king)

picture(f"{FOLDER}/fu_0.png", CARD, card_back)
for prize_id, (prize_beans, pile_rows) in enumerate(PRIZES, 1):
    picture(f"{FOLDER}/fu_{prize_id}.png", CARD, card_face, prize_beans, pile_rows)
    picture(f"{FOLDER}/prize_{prize_id}.png", (240, 240), prize, pile_rows)

with sheet(f"{FOLDER}/fu_9.plist") as frame:
    for number, t in effects.steps(10):
        frame(f"{number}.png", CARD, turning, t)
