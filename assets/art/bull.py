"""The bull table: its room, bids, chips, bull types, coins and the card that explains the hands."""

import math
import random

from art._table import IVORY, call, hint
from build.pictures import font, picture, sheet
from kit import cards, effects, parts, scenery
from kit.canvas import Radial, polar
from kit.colours import (BLUE, GOLD, GOLD_EDGE, GOLD_LETTERS, GOLD_LINE, GREEN, GREY, INK, LACQUER, ORANGE, PURPLE,
                         RED, ROSE, SHADOW, SKY, WHITE)

FELT = ("#2a8fb8", "#17608f", "#0a2f52")
SILVER_LETTERS = (WHITE, "#a9c8ea")
BETS = {5: GREEN, 10: BLUE, 15: PURPLE, 20: RED, 25: ORANGE}
BULLS = ["没牛", *("牛" + digit for digit in "一二三四五六七八九"), "牛牛", "五花牛", "炸弹牛", "五小牛"]
EXAMPLES = [("五小牛", "A A 2 2 3", "五张都小于5，合计不过10"), ("炸弹牛", "8 8 8 8 K", "四张点数相同"),
            ("五花牛", "J J Q K K", "五张都是J、Q、K"), ("牛牛", "2 8 K 4 6", "三张凑整十，另两张也是"),
            ("牛一至九", "3 7 Q 4 5", "另两张之和的个位是牛数"), ("没牛", "A 3 4 8 K", "任意三张都凑不成整十")]


def emblem(c):
    """Printed on the cloth, around the clock."""
    ink = "#031c3638"
    for radius, line in ((58, 3), (50, 1.5)):
        c.circle(None, radius, edge=ink, line=line)
    c.star(None, 40, 18, 8, ink)
    for words, side in (("欢聚", -1), ("斗牛", 1)):
        c.text(words, 56, (c.w / 2 + 140 * side, c.h / 2), ink, serif=True, spacing=10)


def bar(c):
    c.rect((0, 0, c.w, c.h - 4), fill=("#3a0d0e", "#1e0607"))
    c.rect((0, c.h - 6, c.w, 3), fill=GOLD)
    c.rect((0, c.h - 3, c.w, 3), fill=("#00000080", "#00000000"))


def title(c):
    for side in (-1, 1):
        c.emoji("🐂", 46, (c.w / 2 + 122 * side, c.h / 2 - 2), flip=side < 0)
    parts.title(c, "欢聚斗牛", 40, spacing=6)


def menu_tool(c):
    parts.round_button(c, tone=IVORY)
    for y in (-9, 0, 9):
        c.line([(c.w / 2 - 11, c.h / 2 - 1 + y), (c.w / 2 + 11, c.h / 2 - 1 + y)], INK, 4)


def bid_call(c, bid):
    c.text(f"抢×{bid}", 32, None, GOLD_LETTERS, "#6b1c08", 3, shadow=SHADOW)


def halo(c):
    c.circle(None, c.w / 2 - 1, Radial(*["#ffe48a"] * 3, "#ffe48a80", "#ffe48a00"))


def spotlight(c):
    effects.rays(c, count=15, colour="#ffe48aff")
    effects.glow(c)


def banker_flash(c, t):
    for share in (t, (t + 0.5) % 1):
        with c.faded(1 - share):
            c.circle(None, 48 + 30 * share, edge="#ffe48a", line=6 - 4 * share)
    for index in range(3):
        effects.sparkle(c, polar(c.centre, 52, 120 * (index + t)), 15)


def win_flash(c, t):
    with c.faded(min(1, 3 * (1.1 - t))):
        c.circle((c.w / 2, c.h / 2 + 5), 48 + 26 * t, edge="#fff3c0b0", line=1 + 6 * (1 - t))
        for index in range(8):
            effects.sparkle(c, polar(c.centre, 50 + 26 * t, 45 * index + 40 * t), 9 + 6 * (index % 2))
        with c.moved((c.w / 2, c.h / 2 - 40), scale=0.05 + 0.95 * effects.pop(t)):
            c.emoji("👑", 52, (0.01, 0))


def coin(c, at=None, radius=None, squash=1):
    """A cash coin with its square hole."""
    with c.moved(at or c.centre, scale=((radius or c.w / 2 - 2) / 20, squash * (radius or c.w / 2 - 2) / 20)):
        c.circle((0, 2.5), 19, "#a8650c", GOLD_EDGE, 1.5)
        c.circle((0, 0), 19, ("#fff2a0", "#ffc526", "#ec9410"), GOLD_EDGE, 1.5)
        c.circle((0, 0), 14.5, edge="#fff7cfb0", line=1.5)
        c.rect((-5, -5, 10, 10), 1, "#a8650c", GOLD_EDGE, 1.2)


def heap(c, t):
    """It is there at once, and then melts away from the top."""
    chance, rows = random.Random(5), 6
    places = [(c.w / 2 + (column - (rows - row - 1) / 2) * 25 + chance.uniform(-5, 5), c.h * 0.66 - row * 13)
              for row in range(rows) for column in range(rows - row)]
    with c.faded(0.8 * (1.05 - t)):
        effects.glow(c)
    for at in places[:math.ceil(len(places) * min(1, 1.4 * (1.1 - t)))]:
        coin(c, at, 19, 0.72)
    effects.sparkles(c, t, 5)


def chip(c, bet):
    tone, radius = BETS[bet], c.w / 2 - 5
    parts.drop_shadow(c, c.inset(5), radius, 2, 3)
    c.circle(None, radius, tone.face[1:], tone.edge, 1.5)
    c.cairo.set_line_cap(0)
    for angle in range(0, 360, 60):
        c.arc(None, radius - 4, angle - 13, angle + 13, WHITE, 6)
    c.circle(None, radius - 9, (WHITE, "#fdf0cf"), tone.edge, 1)
    c.text(str(bet), 23, None, tone.edge)


def bull_type(c, number):
    """Blue for the small bulls, orange from seven on, and a sparkling ribbon for the full bull and the rare hands."""
    words = BULLS[number]
    if number >= 10:
        parts.ribbon(c, fill=LACQUER if number == 10 else PURPLE.face[1:], tail=(RED if number == 10 else PURPLE).edge)
        parts.title(c, words, 32, (c.w / 2, c.h * 0.42), spacing=2)
        for x, y in ((0.17, 0.2), (0.84, 0.66)):
            effects.sparkle(c, (c.w * x, c.h * y), 10)
        return
    tone = ORANGE if number >= 7 else BLUE if number else GREY
    box = (c.w / 2 - 56, 5, 112, 40)
    parts.drop_shadow(c, box, 20, 2, 2)
    parts.glossy(c, box, 20, tone)
    parts.label(c, words, 27, (c.w / 2, 25), tone, spacing=4)


def banner(c, won):
    """The ground of the own score, which stands 26 below its middle."""
    top = c.h / 2 - 8
    if won:
        with c.moved((c.w / 2, top), scale=(2.6, 0.8)):
            effects.rays(c, (0.01, 0), 72, "#ffe48aff", 22)
    colours = {} if won else {"fill": ("#3d5a80", "#1d3558"), "tail": "#12233d"}
    c.part((c.w / 2, top + 39), (400, 78), parts.ribbon, **colours)
    letters = {} if won else {"fill": SILVER_LETTERS, "edge": "#1d3558"}
    parts.title(c, "你赢了" if won else "你输了", 40, (c.w / 2, top - 20), spacing=6, **letters)


def question(c, heading, words):
    c.text(heading, 30, (c.w / 2, 24), "#8f1d14")
    c.text(words, 24, (c.w / 2, 82), INK)


def rules(c):
    """Low enough to leave the bids and bets below it, and the clock beside it, in view."""
    parts.framed(c)
    c.text("牌型由大到小", 26, (c.w / 2, 32), "#8f1d14")
    for row, (name, ranks, meaning) in enumerate(EXAMPLES):
        y = 70 + 46 * row
        c.rect((20, y - 22, c.w - 40, 44), 10, "#ffffffa0" if row % 2 else "#f0d9a860")
        c.text(name, 22, (30, y), "#8f1d14", align=0)
        c.text(meaning, 17, (124, y), "#8a6238", align=0, fit=226)
        for index, rank in enumerate(ranks.split()):
            c.part((c.w - 188 + 34 * index, y), (32, 42), cards.card, rank, (index + row) % 4)
    c.text("A算1点，J、Q、K算10点", 20, (c.w / 2, c.h - 24), INK)


picture("res/niuniubg.jpg", (1280, 720), scenery.card_table, FELT)
picture("res/TimeStep.png", (84, 84), lambda c: c.circle(None, 37, edge=("#fff07a", "#ff7a2e"), line=7))
picture("bull/emblem.png", (440, 130), emblem)
picture("bull/bar.png", (24, 80), bar)
picture("bull/title.png", (310, 60), title)
picture("bull/tool_menu.png", (60, 60), menu_tool)
picture("bull/tool_rules.png", (60, 60), parts.round_button, "📖", IVORY)
picture("bull/spotlight.png", (220, 220), spotlight)
picture("bull/in_round.png", (124, 124), halo)
picture("bull/banner_win.png", (460, 144), banner, won=True)
picture("bull/banner_lose.png", (460, 144), banner, won=False)
picture("bull/rules.png", (560, 360), rules)
picture("bull/wait_others.png", (560, 60), hint, "⏳", "等待其他玩家准备")
picture("bull/wait_round.png", (560, 60), hint, "☕", "下一局即将开始")
picture("bull/wait_bets.png", (560, 60), hint, "👑", "您是庄家，等待闲家下注")

with sheet("niuniu.plist") as frame:
    frame("niuniu_nan.png", (92, 92), parts.avatar, "🤠", SKY)
    frame("niuniu_nv.png", (92, 92), parts.avatar, "👩", ROSE)
    frame("playJin.png", (40, 42), coin)
    frame("qiang_0.png", (100, 52), call, "不抢", BLUE)
    for bid in range(1, 5):
        frame(f"qiang_{bid}.png", (112, 52), bid_call, bid)
    for bet, tone in BETS.items():
        frame(f"x{bet}.png", (80, 38), parts.badge, f"×{bet}", tone)
        frame(f"bi_x{bet}.png", (66, 66), chip, bet)
    for number in range(len(BULLS)):
        frame(f"img_niu_{number}.png", (190, 54), bull_type, number)
    frame("xianzaitui.png", (580, 106), question, "牌局还没有结束", "现在离开将由系统代打，输赢照算。")
    frame("sirenqiangtui.png", (580, 106), question, "牌局还没有结束", "现在离开将按逃跑处理，并扣除欢乐豆。")

with sheet("sheet/animation/zhuangjia.plist") as frame:
    for number, moment in effects.loop(5):
        frame(f"a{number}.png", (170, 170), banker_flash, moment)

with sheet("sheet/animation/win.plist") as frame:
    for number, moment in effects.steps(10):
        frame(f"b{number}.png", (190, 190), win_flash, moment)

with sheet("sheet/animation/coin.plist") as frame:
    for number, moment in effects.steps(7, first=0):
        frame(f"bi_{number}.png", (200, 160), heap, moment)

font("fonts/WinNum.fnt", 46, "0123456789+", fill=GOLD_LETTERS, edge="#6b1c08", outline=3)
font("fonts/LostNum.fnt", 46, "0123456789-", fill=SILVER_LETTERS, edge="#1d3558", outline=3)
