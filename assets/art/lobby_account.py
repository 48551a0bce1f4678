"""The account centre and its forms, the settings and the safe box."""

from build.pictures import picture
from kit import cards, effects, parts
from kit.cards import CLUBS, DIAMONDS, HEARTS, SPADES
from kit.colours import BLUE, BROWN, GOLD, GOLD_EDGE, GOLD_LINE, GREEN, LACQUER, ORANGE, PURPLE, RED, TEAL

CARD = (372, 494)
WAY_IN = (290, 320)

FORMS = {"phone": ("📱", BLUE), "message": ("💌", TEAL), "key": ("🔑", PURPLE), "gift": ("🎁", ORANGE),
         "profile": ("😎", RED), "shield": ("🛡️", GREEN)}
ENTRIES = {"account": ("🎫", RED), "sex": ("👫", PURPLE), "phone": ("📱", BLUE), "shield": ("🛡️", GREEN),
           "mute": ("🔕", RED), "update": ("🚀", GREEN), "privacy": ("🔒", BLUE), "terms": ("📜", PURPLE)}


def lit_tile(c, tone, height):
    parts.tile(c, tone)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, (c.w / 2, height), c.w * 0.75, tone.light + "90")


def way_in(c, tone, symbol, name, motto):
    lit_tile(c, tone, 112)
    parts.icon(c, symbol, 120, (c.w / 2, 108))
    parts.title(c, name, 44, (c.w / 2, 218), edge=tone.edge)
    c.text(motto, 20, (c.w / 2, 268), "#fff6e0")


def about(c):
    lit_tile(c, TEAL, 160)
    cards.fan(c, [("5", SPADES), ("10", HEARTS), ("K", CLUBS), ("A", DIAMONDS)], (c.w / 2, 150), 110)
    parts.title(c, "欢聚牌厅", 58, (c.w / 2, 310), edge=TEAL.edge)
    c.text("好牌常来 · 好友常聚", 22, (c.w / 2, 366), "#fff6e0")
    c.rect((76, 400, c.w - 152, 40), 20, "#00000052", GOLD_LINE + "80")


def medallion(c, symbol, tone):
    radius = c.w / 2 - 8
    parts.drop_shadow(c, c.inset(8), radius)
    c.circle(None, radius, GOLD, GOLD_EDGE, 1.5)
    c.circle(None, radius - 6, tone.face, tone.edge, 1)
    with c.clipped(c.inset(15), radius):
        effects.rays(c, None, radius * 1.3, "#ffffff80")
    parts.icon(c, symbol, radius * 1.2)
    effects.sparkle(c, (c.w * 0.82, c.h * 0.2), 16)


def offer(c):
    """A tag that points at the button on its right; the amount is lettered after the bean."""
    c.polygon([(c.w - 18, 12), (c.w - 2, c.h / 2), (c.w - 18, c.h - 12)], LACQUER, GOLD_LINE, 1.5)
    c.rect((2, 2, c.w - 16, c.h - 4), 12, LACQUER, GOLD_LINE, 1.5)
    c.text("即送", 20, (34, c.h / 2), "#fff6e0")
    parts.bean(c, (72, c.h / 2), 28)


def groove(c, fill, edge):
    c.rect(c.inset(1), c.h / 2 - 1, fill, edge, 1.5)


def knob(c):
    parts.round_button(c, tone=RED)
    parts.bean(c, (c.w / 2, c.w / 2 - 1), c.w * 0.56)


for name, look in FORMS.items():
    picture(f"account/{name}.png", (190, 190), medallion, *look)
for name, look in ENTRIES.items():
    picture(f"account/icon_{name}.png", (76, 76), parts.round_button, *look)

picture("account/card.png", CARD, lit_tile, RED, 122)
picture("account/about.png", CARD, about)
picture("account/offer.png", (190, 44), offer)
picture("account/by_phone.png", WAY_IN, way_in, BLUE, "📱", "手机登录", "登录或注册手机账号")
picture("account/as_guest.png", WAY_IN, way_in, GREEN, "🐼", "游客登录", "新建一个游客账号")

picture("account/carried.png", (124, 124), medallion, "👛", ORANGE)
picture("account/deposit.png", (124, 124), medallion, "🔐", BROWN)
picture("res/diwen.png", (48, 30), groove, ("#b08a52", "#e2c590"), "#8a6238")
picture("res/jinzhan.png", (48, 30), groove, ORANGE.face, ORANGE.edge)
picture("res/huadong.png", (60, 60), knob)
