"""Playing cards at any size, and their suit signs."""

from kit.colours import GOLD_LINE, LACQUER

DIAMONDS, CLUBS, HEARTS, SPADES = range(4)
RANKS = ["A", *map(str, range(2, 11)), "J", "Q", "K"]
COURT = {"J": "🤵", "Q": "👸", "K": "🤴"}
CARD_RED, CARD_BLACK = "#d21f26", "#1c1e26"
FULL_FACE_WIDTH = 60  # narrower cards show their index only


def suit_colour(suit):
    return CARD_RED if suit in (DIAMONDS, HEARTS) else CARD_BLACK


def pip(c, suit, at, size, fill=None):
    fill = fill or suit_colour(suit)
    with c.moved(at, scale=size / 100):
        if suit == DIAMONDS:
            c.cairo.move_to(0, -52)
            for curve in ((12, -32, 26, -14, 42, 0), (26, 14, 12, 32, 0, 52), (-12, 32, -26, 14, -42, 0),
                          (-26, -14, -12, -32, 0, -52)):
                c.cairo.curve_to(*curve)
            c.finish(fill)
        elif suit == HEARTS:
            _heart(c, fill)
        elif suit == SPADES:
            with c.moved((0, -11), 180, (0.96, 0.86)):
                _heart(c, fill)
            _stem(c, fill)
        else:
            for centre in ((0, -26), (-26, 10), (26, 10)):
                c.circle(centre, 23, fill)
            c.circle((0, 0), 12, fill)
            _stem(c, fill)


def _heart(c, fill):
    c.cairo.move_to(0, 48)
    for curve in ((-14, 24, -48, 4, -48, -21), (-48, -50, -8, -54, 0, -24), (8, -54, 48, -50, 48, -21),
                  (48, 4, 14, 24, 0, 48)):
        c.cairo.curve_to(*curve)
    c.finish(fill)


def _stem(c, fill):
    c.cairo.move_to(3, 0)
    c.cairo.curve_to(3, 28, 8, 42, 19, 50)
    c.cairo.line_to(-19, 50)
    c.cairo.curve_to(-8, 42, -3, 28, -3, 0)
    c.finish(fill)


def blank(c):
    c.rect(c.inset(0.6), max(3, c.w * 0.08), ("#ffffff", "#fdfbf6", "#f1ebdc"), "#7d776a", 1.2)


def card(c, rank, suit):
    """The index keeps to the left quarter of a large card, which is all that shows of it in the fullest hand."""
    blank(c)
    colour = suit_colour(suit)
    if c.w < FULL_FACE_WIDTH:
        c.text(rank, c.h * 0.49, (c.w * 0.45, c.h * 0.27), colour, fit=c.w * 0.76)
        pip(c, suit, (c.w * 0.45, c.h * 0.75), c.h * 0.36)
        return
    with c.moved((0, 0), scale=c.w / 118):
        c.text(rank, 37, (16, 24), colour, fit=27 if rank == "10" else 25, spacing=-2 if rank == "10" else 0)
        pip(c, suit, (16, 59), 23)
        if rank in COURT:
            c.rect((51, 70, 60, 86), 8, ("#fff9e6", "#fbd9c8" if colour == CARD_RED else "#d3e0f2"), GOLD_LINE, 1.5)
            c.emoji(COURT[rank], 56, (81, 123))
            pip(c, suit, (81, 84), 15)
        else:
            pip(c, suit, (80, 122), 57)


def joker(c, big):
    blank(c)
    colour = CARD_RED if big else CARD_BLACK
    if c.w < FULL_FACE_WIDTH:
        for word, y in (("大" if big else "小", 0.28), ("王", 0.72)):
            c.text(word, c.h * 0.42, (c.w * 0.45, c.h * y), colour)
        return
    with c.moved((0, 0), scale=c.w / 118):
        for index, letter in enumerate("JOKER"):
            c.text(letter, 24, (16, 18 + 23 * index), colour, serif=True)
        c.emoji("🤡" if big else "🎩", 60, (81, 122))
        c.text("大王" if big else "小王", 22, (81, 76), colour, serif=True)


def back(c):
    blank(c)
    rim = max(2, c.w * 0.05)
    c.rect(c.inset(rim), rim, LACQUER)
    with c.clipped(c.inset(rim * 2)):
        for x in range(-c.h, c.w + c.h, max(6, c.w // 9)):
            for slope in (-1, 1):
                c.line([(x, 0), (x + slope * c.h, c.h)], "#ffd98a30", c.w / 118)
    c.rect(c.inset(rim * 2), rim / 2, edge=GOLD_LINE, line=max(0.7, c.w / 80))
    if c.w >= FULL_FACE_WIDTH:
        c.circle(None, c.w * 0.25, "#8c1414", GOLD_LINE, c.w / 50)
        c.text("聚", c.w * 0.3, fill=("#fff0b8", GOLD_LINE), serif=True)


def fan(c, cards, at=None, width=118, spread=11):
    """Cards, given as (rank, suit), held in a fan around the place."""
    x, y = at or c.centre
    for index, face in enumerate(cards):
        step = index - (len(cards) - 1) / 2
        place = x + step * width * 0.36, y + step**2 * width * spread / 340
        with c.blurred(width / 24) as soft, soft.moved(place, step * spread, width / 118):
            soft.rect((-60, -78, 118, 164), 9, "#00000066")
        c.part(place, (118, 164), card, *face, turn=step * spread, scale=width / 118)
