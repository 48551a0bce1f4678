"""The frames that both the lobby and the tables ask for by name, and the loading mark."""

from build.pictures import sheet
from kit import parts
from kit.canvas import polar
from kit.cards import CARD_RED, pip
from kit.colours import GOLD, GOLD_EDGE, GREEN, GREY, PAPER, ROSE, SKY

# Each size comes as a man, under the odd number, and a woman, under the next.
AVATAR_SIZES = {1: 84, 3: 60, 5: 92, 7: 72, 11: 140}


def switch(c, on):
    tone = GREEN if on else GREY
    c.rect(c.inset(2, 5), 20, (tone.deep, tone.middle), tone.edge, 2)
    parts.label(c, "开" if on else "关", 22, (36 if on else c.w - 36, c.h / 2), tone)
    c.circle((c.w - 26 if on else 26, c.h / 2), 23, GOLD, GOLD_EDGE, 1.5)
    c.circle((c.w - 26 if on else 26, c.h / 2), 17, PAPER)


def loading_mark(c, lit):
    """Three suits in a ring, lit in turn."""
    c.circle(None, 34, edge="#e6bd5c80", line=3)
    for index, suit in enumerate((3, 2, 1)):
        at = polar(c.centre, 34, 120 * index)
        c.circle(at, 24 if index == lit else 17, GOLD if index == lit else PAPER, GOLD_EDGE, 1.5)
        pip(c, suit, at, 28 if index == lit else 18, CARD_RED if index == lit else "#b99a66")


with sheet("sheet/common.plist") as frame:
    for number, side in AVATAR_SIZES.items():
        frame(f"player{number:02}.png", (side, side), parts.avatar, "👨", SKY)
        frame(f"player{number + 1:02}.png", (side, side), parts.avatar, "👩", ROSE)
    frame("switch_on.png", (112, 52), switch, on=True)
    frame("switch_off.png", (112, 52), switch, on=False)

with sheet("sheet/loading.plist") as frame:
    for step in range(3):
        frame(f"loading_{step + 1:02}.png", (120, 120), loading_mark, step)
