"""The lobby's first two pages: the games, their rooms and the buttons around them."""

from build.pictures import picture, sheet
from kit import cards, effects, parts
from kit.cards import CLUBS, DIAMONDS, HEARTS, SPADES
from kit.colours import BLUE, BROWN, GOLD, GOLD_LINE, GREEN, ORANGE, PURPLE, RED, TEAL

GAME_TILE = (280, 400)
ROOM_TILE = (480, 204)
EMBLEM = (140, 150)

FEATURES = {
    "safe": ("🔐", BROWN, "保险箱"),
    "exchange": ("🎁", RED, "兑换"),
    "mall": ("🛒", ORANGE, "商城"),
    "activity": ("🎉", PURPLE, "活动"),
    "task": ("📋", GREEN, "任务"),
    "ranking": ("🏆", BLUE, "排行榜"),
    "invite": ("🤝", TEAL, "邀请"),
    "mahjong": ("", GREEN, "麻将"),
}
TOOLS = {"notice": ("📣", RED), "help": ("💡", BLUE), "setting": ("⚙️", TEAL)}
ROOMS = [("新手场", "🐱", GREEN), ("初级场", "🦊", BLUE), ("中级场", "🐯", PURPLE), ("高级场", "🐲", RED)]
KIND_NAMES = {"main": "四人打拱", "three": "三人拱", "bull": "欢乐牛牛", "sy": "SY 打拱", "ts": "TS 打拱"}


def game_tile(c, tone, name, motto, emblem, *args):
    parts.tile(c, tone)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, EMBLEM, 230, tone.light + "90")
    emblem(c, *args)
    parts.title(c, name, 48, (c.w / 2, 274), edge=tone.edge)
    c.text(motto, 20, (c.w / 2, 318), "#fff6e0")
    c.rect((62, 340, c.w - 124, 32), 16, "#00000052", GOLD_LINE + "80")


def held_cards(c, *faces):
    cards.fan(c, faces, (EMBLEM[0], EMBLEM[1] - 14), 100 if len(faces) < 4 else 90)


def mascot(c, symbol):
    effects.glow(c, EMBLEM, 110)
    parts.icon(c, symbol, 140, (EMBLEM[0], EMBLEM[1] - 14))


def room_tile(c, name, tone):
    parts.tile(c, tone)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, (104, 98), 190, tone.light + "80")
    parts.title(c, name, 52, (320, 56), edge=tone.edge, spacing=4)
    c.rect((196, 98, 248, 40), 20, "#00000052", GOLD_LINE + "80")
    parts.bean(c, (220, 118), 28)


def bar_title(c, words):
    c.text(words, 40, None, "#6b1c08", "#fff3cf", 2.5, serif=True, spacing=8)


def bottom_bar(c):
    c.rect((0, 2, c.w, c.h), 0, ("#3a0c08e0", "#180402f2"))
    c.rect((0, 0, c.w, 3), 0, GOLD)


for feature, look in FEATURES.items():
    picture(f"lobby/{feature}.png", (80, 104), parts.round_button, *look)
for tool, look in TOOLS.items():
    picture(f"lobby/{tool}.png", (62, 62), parts.round_button, *look)
for kind, kind_name in KIND_NAMES.items():
    picture(f"lobby/tag_{kind}.png", (300, 64), bar_title, kind_name)

picture("lobby/name.png", (300, 64), bar_title, "欢聚牌厅")
picture("lobby/bottom_bar.png", (16, 72), bottom_bar)
picture("lobby/promotion.png", (60, 30), parts.badge, "促销")
picture("lobby/dice.png", (44, 44), parts.icon, "🎲")
picture("lobby/sad.png", (112, 112), parts.icon, "🥺")
picture("lobby/wave.png", (112, 112), parts.icon, "👋")

picture("lobby/game_main.png", GAME_TILE, game_tile, RED, KIND_NAMES["main"], "两副牌 · 找朋友", held_cards,
        ("5", SPADES), ("10", HEARTS), ("K", CLUBS), ("2", DIAMONDS))
picture("lobby/game_three.png", GAME_TILE, game_tile, BLUE, KIND_NAMES["three"], "抢底牌 · 一打二", held_cards,
        ("A", CLUBS), ("A", HEARTS), ("A", SPADES))
picture("lobby/game_bull.png", GAME_TILE, game_tile, GREEN, KIND_NAMES["bull"], "看牌抢庄 · 五人同桌", mascot, "🐂")
picture("lobby/game_private.png", GAME_TILE, game_tile, PURPLE, "私人房", "约上好友 · 开桌斗牛", mascot, "🏮")
picture("lobby/game_more.png", GAME_TILE, game_tile, BROWN, "更多玩法", "好牌常来", mascot, "🧧")

with sheet("sheet/rooms.plist") as frame:
    for number, (room_name, animal, room_tone) in enumerate(ROOMS, 1):
        frame(f"room{number}.png", ROOM_TILE, room_tile, room_name, room_tone)
        frame(f"m{number}.png", (140, 140), parts.icon, animal)

with sheet("sheet/animation/saizi.plist") as frame:
    for number, t in effects.loop(6):
        frame(f"sz{number}.png", (52, 52), parts.icon, "🎲", 40, turn=22 * effects.wave(t))

with sheet("sheet/animation/blink.plist") as frame:
    for number, t in effects.steps(8):
        frame(f"{number}.png", (84, 48), effects.sparkles, t, 0 if t == 1 else 4)
