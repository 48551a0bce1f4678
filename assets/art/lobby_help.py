"""The help page with its feedback form, the stand-in for a web page, and the update boxes."""

from art._lobby import emblem, tab
from build.pictures import picture, sheet
from kit import parts
from kit.colours import GOLD_LINE, GREEN, LACQUER, ORANGE, PAPER_EDGE, WHITE

TABS = {"suggestion": "意见反馈", "question": "常见问题", "gameabout": "游戏简介"}


def speaker_tag(c, word, tone):
    parts.glossy(c, c.inset(1), 9, tone)
    parts.label(c, word, 22, tone=tone)


@picture("lobby/browser.png", (280, 200))
def browser(c):
    window = (14, 10, c.w - 28, c.h - 26)
    parts.drop_shadow(c, window, 16)
    with c.clipped(window, 16):
        c.rect(window, 0, WHITE)
        c.rect((14, 10, c.w - 28, 38), 0, LACQUER)
    c.rect(window, 16, edge=GOLD_LINE, line=3)
    for index in range(3):
        c.circle((36 + 18 * index, 29), 5, "#ffe9a8")
    c.rect((94, 19, 156, 20), 10, "#fff6e0")
    parts.icon(c, "🌏", 88, (82, 116))
    for index, width in enumerate((104, 84, 104, 60)):
        c.rect((142, 76 + 23 * index, width, 11), 5, "#efdcb2")


@picture("lobby/add_photo.png", (132, 132))
def add_photo(c):
    parts.plate(c, "#f6e8c8", PAPER_EDGE, 14, 2)
    parts.icon(c, "📷", 60, (c.w / 2, 52))
    c.text("添加图片", 22, (c.w / 2, 106), "#8a6238")


picture("lobby/board.png", (60, 60), parts.plate, "#4a1c10", GOLD_LINE, 14, 2)  # the ground of a list in light letters
picture("lobby/letter.png", (130, 130), emblem, "💌")
picture("lobby/mailbox.png", (150, 150), emblem, "📭")
picture("lobby/rocket.png", (170, 170), emblem, "🚀")
picture("lobby/parcel.png", (170, 170), emblem, "📦")
picture("lobby/done.png", (170, 170), emblem, "🎉")

with sheet("sheet/help.plist") as frame:
    for tab_name, tab_words in TABS.items():
        frame(f"btn_{tab_name}_01.png", (200, 52), tab, tab_words, True)
        frame(f"btn_{tab_name}_02.png", (200, 52), tab, tab_words, False)
    frame("yijian_31.png", (36, 32), speaker_tag, "问", ORANGE)
    frame("yijian_34.png", (36, 32), speaker_tag, "答", GREEN)
    frame("yijian_mark.png", (34, 30), parts.icon, "🖼️")
