"""The deck in its three sizes. A frame's letter is the suit, or "e" for the jokers and the back."""

from build.pictures import sheet
from kit import cards

DECKS = [
    ("sheet/bigCard.plist", "bigCard", (118, 164)),
    ("sheet/smallCard.plist", "smallCard", (23, 31)),
    ("sheet/smallJiaoCard.plist", "S_Card", (39, 52)),
]

for name, prefix, size in DECKS:
    with sheet(name) as frame:
        for suit, letter in enumerate("abcd"):
            for point, rank in enumerate(cards.RANKS, 1):
                frame(f"{prefix}_{letter}{point:02}.png", size, cards.card, rank, suit)
        frame(f"{prefix}_e01.png", size, cards.joker, big=False)
        frame(f"{prefix}_e02.png", size, cards.joker, big=True)
        frame(f"{prefix}_e03.png", size, cards.back)
