"""The turn clocks. Their digits stand four units below the middle of the picture."""

from build.pictures import picture, sheet
from kit.canvas import polar
from kit.colours import GOLD, GOLD_EDGE, PAPER, RED
from kit.effects import loop, wave
from kit.parts import drop_shadow

SIZE = (80, 84)


def dial(c, ring):
    drop_shadow(c, (-31, -31, 62, 62), 31, 2, 2)
    c.circle((0, 0), 32, GOLD, GOLD_EDGE, 1.5)
    c.circle((0, 0), 27, PAPER, ring, 2.5)


def alarm_clock(c, t):
    """At rest when t is 0; the other frames ring."""
    with c.moved((c.w / 2, c.h / 2 + 4), 7 * wave(t)):
        for angle in (-36, 36):
            c.line([(0, 0), polar((0, 0), 37, 180 + angle)], GOLD_EDGE, 5)
            c.circle(polar((0, 0), 31, angle), 11, RED.face, RED.edge, 1.5)
        c.rect((-5, -38, 10, 8), 2, GOLD, GOLD_EDGE)
        dial(c, RED.middle)


for name in ("clock.plist", "sheet/animation/clock.plist"):
    with sheet(name) as frame:
        for number, moment in loop(16, first=0):
            frame(f"clock_{number}.png", SIZE, alarm_clock, moment)


@picture("res/TimeStepBg.png", SIZE)
def plain_clock(c):
    with c.moved((c.w / 2, c.h / 2 + 4)):
        dial(c, "#e8d3a4")
