"""The product's colours. A tuple is a gradient from top to bottom."""

from typing import NamedTuple

WHITE = "#ffffff"
INK = "#5a2d0c"  # lettering on paper and on gold
SHADOW = "#00000073"
GOLD = ("#fff0b8", "#eec25c", "#bd8420")
GOLD_LETTERS = ("#fffbe0", "#ffd95e", "#f59a1c")
GOLD_LINE = "#e6bd5c"
GOLD_EDGE = "#7a4a0e"
PAPER = ("#fffaec", "#f8e8c4")
PAPER_EDGE = "#d9b477"
LACQUER = ("#d8402f", "#921616")
WOOD = ("#a86c36", "#5c3418")
SKY = ("#fdf6d8", "#a5d3ea")
ROSE = ("#fff3e2", "#f7b3c4")


class Tone(NamedTuple):
    """One hue as a glossy thing wears it."""

    light: str
    middle: str
    deep: str
    edge: str

    @property
    def face(self):
        return self.light, self.middle, self.deep


ORANGE = Tone("#ffdf8a", "#f9a832", "#e87a10", "#94480a")
GREEN = Tone("#b4ec7c", "#5dbb38", "#2f9420", "#1b5e12")
BLUE = Tone("#a0d8ff", "#4a9be8", "#2169c4", "#153f80")
RED = Tone("#ff9d86", "#e84a38", "#bb2119", "#72100d")
PURPLE = Tone("#dcb4ff", "#a066e0", "#7038b8", "#41207a")
TEAL = Tone("#9cf0dc", "#2fb9a4", "#13887c", "#0b524c")
GREY = Tone("#e2e2e2", "#adadad", "#8b8b8b", "#5c5c5c")
BROWN = Tone("#b9814a", "#82491f", "#562b10", "#2e1506")
TONES = {"orange": ORANGE, "green": GREEN, "blue": BLUE, "red": RED, "purple": PURPLE, "grey": GREY}
