"""The splash and the two rooms."""

from build.pictures import picture
from kit import cards, scenery
from kit.effects import glow, sparkle
from kit.parts import bean, title

SCREEN = (1280, 720)

picture("Share/LoginBackView.jpg", SCREEN, scenery.hall)
picture("table/background.jpg", SCREEN, scenery.card_table)


def logo(c):
    c.text("欢聚牌厅", 84, None, "#ffe9a8", "#ffe9a8", 9, serif=True, spacing=8)
    title(c, "欢聚牌厅", 84, spacing=8, shadow=None)


@picture("Default@2x.jpg", SCREEN)
def splash(c):
    scenery.hall(c)
    glow(c, (640, 290), 330, "#ffc65a")
    cards.fan(c, [(rank, cards.HEARTS if index % 2 else cards.SPADES) for index, rank in
                  enumerate(["10", "J", "Q", "K", "A"])], (640, 232), 160)
    for x, y, size, turn in ((372, 300, 54, -40), (330, 222, 36, 20), (910, 292, 58, 30), (956, 210, 34, -20)):
        bean(c, (x, y), size, turn)
    c.part((640, 412), (400, 110), logo, scale=1.6)
    for x, y, size in ((352, 358, 20), (930, 452, 16), (806, 122, 14)):
        sparkle(c, (x, y), size)
    c.text("好友欢聚 · 好牌常来", 28, (640, 534), "#ffe9b8", serif=True, spacing=8)
