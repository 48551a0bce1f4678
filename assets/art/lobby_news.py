"""Notices, the speaker, and what the client itself holds of the activity pages."""

from art._lobby import emblem, tab
from build.pictures import picture, sheet
from kit import parts
from kit.colours import BLUE, BROWN, GOLD_LINE, GREEN, ORANGE

NOTICE_TYPES = [("📢", ORANGE), ("🎉", GREEN), ("🔧", BLUE)]
LOTTERY_TABS = {"neirong": "翻牌抽奖", "jieshao": "活动介绍", "zhongjiang": "中奖记录"}


def arrow(c, strokes):
    with c.moved(c.centre, scale=9):
        c.line(strokes[0], "#ffe9a8", 0.4)


def notice_row(c, unread):
    parts.plate(c, ("#b52c20", "#861512") if unread else (BROWN.middle, BROWN.deep), GOLD_LINE, 16, 2)
    if unread:
        c.circle((13, 13), 6, "#ffe45c", "#ffffff", 1.5)


@picture("lobby/lottery_title.png", (340, 250))
def lottery_title(c):
    c.part((c.w / 2, 86), (170, 170), emblem, "🧧")
    parts.title(c, "幸运翻牌", 72, (c.w / 2, 196), spacing=4)


picture("lobby/band.png", (64, 34), parts.plate, "#1c0604a8", GOLD_LINE + "70", 16, 1)
picture("lobby/history.png", (64, 64), parts.plate, ("#4a1a10", "#2e0f08"), "#a8701c", 14, 2)
picture("lobby/bell.png", (24, 24), lambda c: c.emoji("🔔"))
picture("lobby/horn.png", (46, 46), parts.round_button, "📢", BLUE)
picture("lobby/horn_large.png", (112, 112), parts.icon, "📢")
picture("lobby/speak.png", (80, 32), parts.badge, "发言", ORANGE)
picture("lobby/message.png", (200, 200), emblem, "💌")
picture("lobby/gift.png", (200, 200), emblem, "🎁")
picture("lobby/clover.png", (220, 220), emblem, "🍀")

with sheet("sheet/notices.plist") as frame:
    for number, look in enumerate(NOTICE_TYPES, 1):
        frame(f"liebiao ({number}).png", (56, 56), parts.round_button, *look)
    frame("liebiao (4).png", (28, 20), arrow, parts.UP)
    frame("liebiao (5).png", (28, 20), arrow, parts.DOWN)
    frame("liebiao (6).png", (72, 110), notice_row, unread=True)
    frame("liebiao (7).png", (72, 110), notice_row, unread=False)

with sheet("sheet/activities.plist") as frame:
    for tab_name, words in LOTTERY_TABS.items():
        frame(f"btn_{tab_name}_01.png", (200, 52), tab, words, True)
        frame(f"btn_{tab_name}_02.png", (200, 52), tab, words, False)
