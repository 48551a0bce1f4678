"""What crosses the table when a strong play is made, and the alarm of a player's last card."""

from build.pictures import picture, sheet
from kit import cards
from kit.effects import burst, glow, loop, pop, rays, sparkles, steps, wave
from kit.parts import title


def streaks(c, start, end, y):
    """Speed lines that thin out from `start` to `end`."""
    for offset, share in ((-26, 0.7), (-8, 1), (10, 0.85), (28, 0.55)):
        with c.moved((start, y + offset)):
            c.polygon([(0, -2.5), ((end - start) * share, 0), (0, 2.5)], "#ffffffa0")


def blade(c, t):
    streaks(c, 110, c.w, 75)
    for lag, alpha in ((50, 0.2), (25, 0.4), (0, 1)):
        c.emoji("🗡️", 104, (75, 75), lag - 540 * t, alpha)
    title(c, "连对", 56, (220, 75))


def five_ten_king(c, t):
    with c.faded(min(1, 5 * (1.1 - t))):
        rays(c, turn=30 * t)
        cards.fan(c, [("5", cards.HEARTS), ("10", cards.SPADES), ("K", cards.DIAMONDS)], (c.w / 2, 96), 88 * pop(t), 16)
        title(c, "五十K", 58 * pop(t), (c.w / 2, 178))
        sparkles(c, t)


def bomb(c, t):
    """The bomb swells for the first quarter, and then goes off."""
    if t < 0.25:
        glow(c, None, 70 + 200 * t, "#ff9a2e")
        c.emoji("💣", 110 + 160 * t, turn=-80 * t)
        return
    t = (t - 0.25) / 0.75
    burst(c, t)
    title(c, "炸弹", 76 * pop(t))


def rocket(c, t):
    length = 104 + 22 * wave(t)
    glow(c, (c.w / 2, 160), 56, "#ff9a2e")
    for width, share, colours in ((19, 1, ("#ffb02e", "#e2341a00")), (10, 0.7, ("#ffffff", "#ffe45a40"))):
        c.ellipse((c.w / 2, 122 + length * share / 2), width, length * share / 2, colours)
    c.emoji("🚀", 120, (c.w / 2, 84), -45)


def alarm(c, t):
    with c.faded(0.6 + 0.4 * wave(t)):
        glow(c, colour="#ff4a30")
    rays(c, colour="#ffe48aff", count=6, turn=60 * t)
    c.emoji("🚨", 40, turn=6 * wave(t))


def mascot(c, symbol, words):
    rays(c, (c.w / 2, 110), 110)
    glow(c, (c.w / 2, 104), 96)
    c.emoji(symbol, 136, (c.w / 2, 98))
    title(c, words, 54, (c.w / 2, 192))


def flyer(c, symbol, words, heading, **pose):
    """Something that flies to the left (-1) or right (1) with its name in tow."""
    nose = c.w / 2 + heading * (c.w / 2 - 84)
    streaks(c, nose - heading * 40, c.w / 2 - heading * c.w / 2, c.h / 2)
    c.emoji(symbol, 124, (nose, c.h / 2), **pose)
    title(c, words, 56, (nose - heading * 152, c.h / 2))


@picture("sheet/animation/Yaobaibobm.png", (300, 260))
def bomb_string(c):
    burst(c, 0.55)
    for x, y, turn in ((78, 116, -35), (222, 116, 25), (150, 92, 0)):
        c.emoji("💣", 92, (x, y), turn)
    title(c, "摇摆", 64, (c.w / 2, 188))


picture("sheet/animation/feiji.png", (360, 170), flyer, "✈️", "飞机", -1, turn=-45, flip=True)
picture("sheet/animation/jiefeng.png", (360, 170), flyer, "⛵", "接风", 1)
picture("sheet/animation/chick.png", (230, 230), mascot, "🐔", "明鸡")
picture("sheet/animation/hema.png", (230, 230), mascot, "🦛", "河马")

for name, size, draw, moments in [("Dao", (320, 150), blade, steps(9)), ("baozi", (250, 230), five_ten_king, steps(9)),
                                  ("Bobm", (280, 280), bomb, steps(9)), ("rocket", (130, 256), rocket, loop(3)),
                                  ("warning", (68, 68), alarm, loop(6))]:
    with sheet(f"sheet/animation/{name}.plist") as frame:
        for number, moment in moments:
            frame(f"{name}_{number}.png", size, draw, moment)
