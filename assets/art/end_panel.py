"""The end of a hand. Both bodies are dark, for the light lettering that the tables put on them."""

from build.pictures import picture
from kit import parts
from kit.colours import GOLD_LETTERS, LACQUER
from kit.effects import glow, rays, sparkles

BODY, BANNER = (144, 144), (520, 170)


def banner(c, symbol, words, fill, tail, letters, edge):
    c.emoji(symbol, 92, (c.w / 2, 48))
    c.part((c.w / 2, 122), (500, 92), parts.ribbon, "", fill, tail)
    parts.title(c, words, 52, (c.w / 2, 114), letters, edge, spacing=14)


@picture("table/end_win_banner.png", BANNER)
def victory(c):
    rays(c, (c.w / 2, 80), 84)
    glow(c, (c.w / 2, 70), 70)
    for side in (-1, 1):
        c.emoji("🎉", 66, (c.w / 2 + side * 112, 56), flip=side < 0)
    banner(c, "👑", "胜利", LACQUER, "#7c1210", GOLD_LETTERS, "#6b1c08")
    sparkles(c, count=6, seed=9)


picture("table/end_lose_banner.png", BANNER, banner, "🌧️", "失败", ("#6a84a8", "#33486b"), "#263652",
        ("#ffffff", "#b9cde8"), "#18243a")
picture("table/end_win.png", BODY, parts.framed, "#4a0d12")
picture("table/end_lose.png", BODY, parts.framed, "#1f2a40")
picture("table/end_row.png", (48, 48), parts.plate, "#ffffff14", None)
picture("table/end_row_own.png", (48, 48), parts.plate, "#ffd95e26")
