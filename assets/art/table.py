"""What every table shows around the cards: seat tags, tool buttons, hints and the bars."""

from art._table import IVORY, call, hint
from build.pictures import picture, sheet
from kit import cards, parts
from kit.colours import BLUE, GOLD, GOLD_EDGE, GOLD_LINE, GREEN, GREY, INK, ORANGE, PURPLE, RED, WHITE, Tone

PINK = Tone("#ffc2d6", "#f4699a", "#d63a74", "#8a1d48")
BRONZE = Tone("#f5c8a0", "#cf8a4e", "#a35f28", "#5f3210")


def seal(c, word, tone):
    parts.round_button(c, tone=tone)
    parts.label(c, word, c.w * 0.48, (c.w / 2, c.w / 2 - 1), tone)


def state(c, symbol, words, tone):
    parts.glossy(c, (12, 6, c.w - 14, c.h - 12), 10, tone)
    c.emoji(symbol, 34, (18, c.h / 2))
    parts.label(c, words, 18, (c.w / 2 + 14, c.h / 2), tone)


def sex_sign(c, male):
    tone = BLUE if male else PINK
    c.circle(None, c.w / 2 - 1.5, tone.face, WHITE, 1.5)
    with c.moved(c.centre, 45 if male else 180, c.w / 32):
        c.circle((0, 4), 5, edge=WHITE, line=2.4)
        c.line([(0, -1), (0, -10)], WHITE, 2.4)
        c.line([(-4, -6), (0, -10), (4, -6)] if male else [(-4, -6), (4, -6)], WHITE, 2.4)


def speaker_bar(c):
    c.rect(fill=("#4a0d12", "#2c070c"))
    c.rect((0, c.h - 2, c.w, 2), fill=GOLD_LINE)


def bubble_tail(c):
    """Lies over a bubble's lower left corner and points at the speaker."""
    outline = [(17, 5), (2, 27), (30, 22)]
    c.polygon([*outline, (30, 5)], "#fff6e0")
    c.line([(15, 9), (2, 27), (26, 23)], INK + "b0", 1.5)


def handle(c, strokes):
    """The tab that pulls the title bar away and back."""
    c.rect((2, -12, c.w - 4, c.h + 10), 12, GOLD, GOLD_EDGE, 1.5)
    with c.moved((c.w / 2, c.h / 2 - 1), scale=(11, 8)):
        c.line(strokes[0], "#6b1c08", 0.42)


for name, words, tone in [("buchu", "不出", BLUE), ("buyingpai", "不硬", BLUE), ("yingpai", "硬牌", ORANGE),
                          ("ready", "准备", GREEN)]:
    picture(f"table/tag_{name}.png", (92, 52), call, words, tone)
for name, word, tone in [("zhuangjia", "庄", RED), ("hard", "硬", PURPLE)]:
    picture(f"table/tag_{name}.png", (46, 46), seal, word, tone)
for name, symbol, words, tone in [("mingji", "🐔", "明鸡", ORANGE), ("duanxian", "🔌", "断线", GREY),
                                  ("tuoguan", "🤖", "托管", BLUE), ("order1", "🥇", "头游", RED),
                                  ("order2", "🥈", "二游", BLUE), ("order3", "🥉", "三游", BRONZE)]:
    picture(f"table/tag_{name}.png", (84, 40), state, symbol, words, tone)

for name, symbol in {"leave": "🚪", "settings": "⚙️", "chat": "💬", "trust": "🤖", "sort": "🔀",
                     "arrange": "📌"}.items():
    picture(f"table/tool_{name}.png", (60, 60), parts.round_button, symbol, IVORY)

picture("table/hint_norule.png", (560, 60), hint, "🙅", "您选的牌不符合规则")
picture("table/hint_partner.png", (560, 60), hint, "🐔", "叫牌在您手中，您是庄家的朋友")
picture("table/hint_pass.png", (560, 60), hint, "🤷", "没有牌能大过上家")
picture("table/cards_left.png", (50, 68), cards.back)
picture("table/bubble_tail.png", (36, 30), bubble_tail)
picture("table/robot.png", (96, 96), parts.icon, "🤖")
picture("table/watermark.png", (340, 80), lambda c: c.text("欢聚牌厅", 64, None, "#00301830", serif=True, spacing=16))

with sheet("sheet/table.plist") as frame:
    frame("bg_dingbu_03.png", (48, 38), speaker_bar)
    frame("laba_03.png", (34, 34), lambda c: c.emoji("📢", 32))
    frame("btn_line_up.png", (76, 30), handle, parts.UP)
    frame("btn_line_down.png", (76, 30), handle, parts.DOWN)
    frame("btn_close01.png", (64, 64), parts.glyph_button, parts.CROSS, RED)
    frame("btn_close02.png", (64, 64), parts.glyph_button, parts.CROSS, BLUE)
    frame("img_man.png", (32, 32), sex_sign, male=True)
    frame("img_woman.png", (32, 32), sex_sign, male=False)
    frame("xb_nan.png", (44, 32), parts.badge, "男", BLUE)
    frame("xb_nv.png", (44, 32), parts.badge, "女", PINK)
