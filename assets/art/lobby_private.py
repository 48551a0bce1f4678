"""The private rooms."""

from build.pictures import picture
from kit import cards, effects, parts
from kit.cards import DIAMONDS, HEARTS, SPADES
from kit.colours import BLUE, GREEN, PURPLE, RED


@picture("lobby/private_poster.png", (264, 330))
def poster(c):
    parts.tile(c, PURPLE)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, (132, 120), 210, PURPLE.light + "90")
    cards.fan(c, (("10", DIAMONDS), ("Q", SPADES), ("K", HEARTS)), (132, 98), 76)
    parts.icon(c, "🐂", 104, (132, 156))
    parts.title(c, "好友开桌", 42, (132, 242), edge=PURPLE.edge)
    c.text("底注自己定 · 密码保平安", 19, (132, 286), "#fff6e0")


picture("lobby/private_room.png", (68, 68), parts.round_button, "🐮", GREEN)
picture("lobby/private_lock.png", (68, 68), parts.round_button, "🔒", RED)
picture("lobby/private_search.png", (30, 30), parts.icon, "🔍")
picture("lobby/private_none.png", (112, 112), parts.icon, "🪑")
picture("lobby/private_key.png", (96, 96), parts.icon, "🔑")
picture("lobby/private_games.png", (48, 48), parts.glyph_button, parts.DOWN, BLUE)
