"""The thirteen emotions: a still for the chat panel, and an animation that plays at the sender's seat."""

from build.pictures import sheet
from kit.effects import loop, wave

FRAMES = 6

# A motion gives (shift upwards, turn, scale) for a swing between -1 and 1.
MOTIONS = {
    "bounce": lambda swing: (6 * swing, 0, (1 - 0.04 * swing, 1 + 0.04 * swing)),
    "rock": lambda swing: (0, 14 * swing, 1),
    "throb": lambda swing: (0, 0, 1 + 0.1 * swing),
}

# The face, the face that it changes to half-way, and its motion.
EMOTIONS = [
    ("😄", "😆", "bounce"), ("😂", "😂", "rock"), ("😎", "😎", "rock"), ("😍", "🥰", "throb"), ("😜", "😝", "rock"),
    ("🤔", "🤔", "rock"), ("😱", "😨", "throb"), ("😭", "😢", "bounce"), ("😡", "😤", "throb"), ("😴", "😪", "rock"),
    ("👍", "👍", "bounce"), ("🤝", "🤝", "bounce"), ("🌹", "🌹", "rock"),
]


def emotion(c, t, first, second, motion):
    lift, turn, scale = MOTIONS[motion](wave(t))
    with c.moved((c.w / 2, c.h / 2 - lift), turn, scale):
        c.emoji(first if t < 0.5 else second, 84, (0, 0))


with sheet("sheet/face.plist") as frame:
    for number, (face, _, _) in enumerate(EMOTIONS, 1):
        frame(f"face_{number}.png", (72, 72), lambda c, symbol: c.emoji(symbol, 68), face)

for number, acting in enumerate(EMOTIONS, 1):
    with sheet(f"sheet/emotion/E{number}.plist") as frame:
        for index, moment in loop(FRAMES):
            frame(f"E{number} ({index}).png", (100, 100), emotion, moment, *acting)
