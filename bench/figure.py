"""What each group of measurements gives."""

import dataclasses


@dataclasses.dataclass
class Figure:
    name: str
    value: float
    unit: str = ""
    most: float | None = None
    least: float | None = None

    def is_missed(self):
        too_high = self.most is not None and self.value > self.most
        return too_high or (self.least is not None and self.value < self.least)

    def __str__(self):
        limit = f"at most {self.most:g}" if self.most is not None else f"at least {self.least:g}" if self.least else ""
        value = f"{self.value:.3g}" if self.value < 1000 else f"{self.value:.0f}"
        return f"  {self.name:<58}{value:>9} {self.unit:<4}{limit:<16}{'MISSED' if self.is_missed() else ''}".rstrip()
