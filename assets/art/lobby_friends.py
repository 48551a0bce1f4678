"""The ranking and the invitation page."""

from build.pictures import picture, sheet
from kit import effects, parts
from kit.colours import BLUE, GOLD, GOLD_EDGE, GOLD_LINE, GREEN, INK, ORANGE, PAPER, PURPLE, RED, TEAL

MEDALS = {
    "paihang_06.png": ("1", GOLD, GOLD_EDGE),
    "paihang_13.png": ("2", ("#ffffff", "#cfd6de", "#8d98a6"), "#4a5563"),
    "paihang_15.png": ("3", ("#ffd9b0", "#dc8f4e", "#a2561e"), "#5c2c0a"),
}
WAYS_TO_SHARE = {
    "weixin": ("💬", GREEN, "微信好友"),
    "pengyou": ("🌈", TEAL, "朋友圈"),
    "qq": ("🐧", BLUE, "QQ好友"),
    "qqkongjian": ("⭐", PURPLE, "QQ空间"),
    "weibo": ("📢", RED, "微博"),
    "duanxin": ("✉️", ORANGE, "短信"),
}


def medal(c, number, metal, edge):
    for side in (-1, 1):
        c.polygon([(30 + side * x, y) for x, y in ((2, 40), (18, 36), (25, 62), (16, 59), (10, 67))], RED.face, RED.edge)
    c.circle((30, 28), 25, metal, edge, 1.5)
    c.circle((30, 28), 19, edge=edge + "70", line=1.2)
    c.text(number, 28, (30, 28), edge)


def poster(c, tone, symbol, size, at):
    parts.tile(c, tone)
    with c.clipped((11, 9, c.w - 22, c.h - 24), 17):
        effects.rays(c, at, 230, tone.light + "90")
    parts.icon(c, symbol, size, at)


def way_to_share(c, symbol, tone, words):
    c.part((c.w / 2, 52), (100, 100), parts.round_button, symbol, tone)
    c.text(words, 24, (c.w / 2, 122), INK)


def summary_words(c, words):
    c.text(words, 26, None, INK)


@picture("lobby/ranking_poster.png", (320, 350))
def ranking_poster(c):
    poster(c, RED, "🏆", 140, (c.w / 2, 124))
    parts.title(c, "财富榜", 54, (c.w / 2, 244), edge=RED.edge, spacing=6)
    c.text("欢乐豆最多的五十位牌友", 20, (c.w / 2, 298), "#fff6e0")


@picture("lobby/invitation_poster.png", (330, 410))
def invitation_poster(c):
    poster(c, TEAL, "🧧", 104, (c.w / 2, 84))
    parts.title(c, "邀请有礼", 44, (c.w / 2, 172), edge=TEAL.edge, spacing=4)
    c.rect((36, 205, c.w - 72, 42), 21, "#00000080")
    c.rect((36, 266, c.w - 72, 108), 14, PAPER, GOLD_LINE, 2)
    c.text("我的话费码", 22, (c.w / 2, 292), "#8a6238")


@picture("lobby/friends.png", (300, 130))
def friends(c):
    for symbol, x, side in (("🦊", 62, 92), ("🐼", 238, 92), ("🐯", 150, 116)):
        c.part((x, 68), (side, side), parts.avatar, symbol)


picture("lobby/board_own.png", (60, 60), parts.plate, ("#7c1a12", "#58100c"), GOLD_LINE, 14, 3)
picture("lobby/off_the_list.png", (96, 36), parts.badge, "已出榜", BLUE)
picture("lobby/invited_1.png", (92, 40), summary_words, "已邀请")
picture("lobby/invited_2.png", (200, 40), summary_words, "位好友，共获得")
picture("lobby/invited_3.png", (66, 40), summary_words, "金豆")
for way, look in WAYS_TO_SHARE.items():
    picture(f"lobby/share_{way}.png", (130, 140), way_to_share, *look)

with sheet("sheet/ranking.plist") as frame:
    for name, look in MEDALS.items():
        frame(name, (60, 68), medal, *look)
