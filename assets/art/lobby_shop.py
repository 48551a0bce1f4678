"""The two shops, and the pictures of what the practice server sells in them."""

from art import _sidebar
from build.pictures import picture, sheet
from kit import cards, effects, parts
from kit.canvas import Across, Radial
from kit.cards import CLUBS, HEARTS, SPADES
from kit.colours import BLUE, GOLD, GOLD_EDGE, GREEN, GREY, LACQUER, ORANGE, PURPLE, RED, TEAL, WHITE

GOODS = (195, 198)
CHANNELS = {"sms": ("✉️", ORANGE, "短信"), "alipay": ("👛", BLUE, "支付宝"), "wechat": ("💬", GREEN, "微信"),
            "unionpay": ("💳", RED, "银联"), "app": ("📱", PURPLE, "应用内")}


def gold_bean(c):
    """The exchange shop's currency: a coin that bears a bean."""
    radius = min(c.w, c.h) / 2 - 2
    c.circle(None, radius, GOLD, GOLD_EDGE, radius / 18)
    c.circle(None, radius * 0.8, LACQUER, GOLD_EDGE, radius / 24)
    parts.bean(c, size=radius * 1.25)


def card(c, window, tint):
    """An offer's card, with a lit window for its picture."""
    parts.paper(c, 18)
    x, y, w, h = window
    c.rect(window, 12, Radial("#fffdf2", tint), "#00000018")
    with c.clipped(window, 12):
        effects.rays(c, (x + w / 2, y + h / 2), w * 0.7, "#ffffffc0")


def goods_card(c, tone):
    card(c, (12, 10, c.w - 24, 150), "#ffdf9e" if tone is ORANGE else "#dcd6cc")
    c.part((c.w / 2, c.h - 38), (220, 54), parts.button, tone)
    c.part((c.w / 2 - 78, c.h - 40), (32, 32), gold_bean)


def package_card(c):
    card(c, (12, 10, 160, c.h - 24), "#ffdf9e")
    c.part((274, c.h - 44), (176, 56), parts.button, GREEN)


def sold_out(c):
    with c.moved(c.centre, -14):
        c.rect((-62, -24, 124, 48), 10, "#fffaf0d8", RED.deep, 3)
        c.text("已兑完", 30, (0, 0), RED.deep, serif=True)


def channel(c, symbol, tone, words):
    box = (4, 3, c.w - 8, c.h - 11)
    parts.drop_shadow(c, box, 18, 2, 3)
    parts.glossy(c, box, 18, tone)
    c.circle((52, 49), 32, WHITE, tone.edge, 1.5)
    c.emoji(symbol, 40, (52, 49))
    parts.label(c, words, 30, (144, 49), tone)


@picture("shop/banner.png", (1170, 112))
def banner(c):
    c.rect(c.inset(2), 18, Across("#7c1210", "#d8402f", "#d8402f", "#7c1210"), GOLD, 3)
    with c.clipped(c.inset(4), 16):
        for x in (130, c.w - 130):
            effects.rays(c, (x, 62), 220, "#ffe48a90")
            c.part((x, 60), (170, 96), parts.bean_pile, 4)
        effects.sparkles(c, 0.3, 16, 5)
    parts.title(c, "豆多底气足 · 好牌打不停", 46, (c.w / 2, 54), spacing=4)


picture("shop/gold_bean.png", (40, 40), gold_bean)
picture("shop/gold_bean_large.png", (112, 112), gold_bean)
picture("shop/wallet.png", _sidebar.POSTER, _sidebar.poster, RED, "我的金豆", gold_bean)
picture("shop/goods.png", (294, 276), goods_card, ORANGE)
picture("shop/goods_grey.png", (294, 276), goods_card, GREY)
picture("shop/package.png", (380, 204), package_card)
picture("shop/sold_out.png", (150, 90), sold_out)
picture("shop/gift.png", (34, 32), parts.badge, "送")
for name, symbol in {"phone": "📱", "done": "🎉", "order": "🧾", "wait": "⏳"}.items():
    picture(f"shop/{name}.png", (112, 112), parts.icon, symbol)
for name, look in CHANNELS.items():
    picture(f"shop/pay_{name}.png", (216, 106), channel, *look)

with sheet("sheet/shop.plist") as frame:
    _sidebar.tab_frames(frame, "btn_exchange", "🎁", "兑换奖品")
    _sidebar.tab_frames(frame, "btn_exchange_record", "📜", "兑换记录")
    for name, words, tone in [("chaozhi", "超值", PURPLE), ("rexiao", "热销", RED), ("tuijian", "推荐", TEAL)]:
        frame(f"{name}.png", (76, 38), parts.badge, words, tone)


def heap(c, rows, holder=""):
    """Beans, in front of what they came in."""
    if holder:
        parts.icon(c, holder, 136, (c.w / 2, 78))
        c.part((c.w / 2, 152), (190, 84), parts.bean_pile, rows)
    else:
        c.part(c.centre, (110 + 20 * rows, 90 + 20 * rows), parts.bean_pile, rows)


def phone_credit(c):
    parts.icon(c, "📱", 150)
    c.part((126, 146), (110, 54), parts.badge, "¥10")


def deck(c):
    cards.fan(c, [("Q", CLUBS), ("K", HEARTS), ("A", SPADES)], (c.w / 2, 92), 86)


for number, look in enumerate([(heap, 2), (heap, 4), (deck,), (phone_credit,), (parts.icon, "🍵"), (parts.icon, "🎧")], 1):
    picture(f"practice/goods_{number}.png", GOODS, *look)
for number, look in enumerate([(2,), (3,), (4,), (2, "🧧"), (3, "💰"), (3, "👑")], 1):
    picture(f"practice/package_{number}.png", GOODS, heap, *look)
picture("practice/share.png", GOODS, deck)
