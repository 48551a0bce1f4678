"""Light and motion. The animated parts take `t`, which runs from 0 to 1 over their frames."""

import math
import random

from kit.canvas import Radial, polar

# A ball of fire from the outside in: each layer's share of the radius, and its colours.
FIRE = [(1, ("#ffb02e", "#e2341a")), (0.78, ("#fff07a", "#ff9a1f")), (0.5, ("#ffffff", "#fff3a0"))]


def steps(count, first=1):
    """The (frame number, t) of an animation's frames."""
    return [(first + index, index / (count - 1)) for index in range(count)]


def loop(count, first=1):
    """The same for an animation that repeats: t stops one step short of 1."""
    return steps(count + 1, first)[:-1]


def wave(t):
    return math.sin(t * math.tau)


def pop(t):
    """A scale that grows past 1 and has settled when t is a half."""
    t = min(1, t * 2) - 1
    return 1 + 0.6 * (3.6 * t**3 + 2.6 * t**2)


def glow(c, at=None, radius=None, colour="#ffe48a"):
    c.circle(at, radius or min(c.w, c.h) / 2, Radial(colour + "e6", colour + "59", colour + "00"))


def rays(c, at=None, radius=None, colour="#ffe48ab0", count=14, turn=0):
    """A sunburst that fades outwards."""
    at, radius = at or c.centre, radius or min(c.w, c.h) / 2
    c.cairo.save()
    for index in range(count):
        angle = turn + 360 * index / count
        c.polygon([at, polar(at, 2 * radius, angle - 80 / count), polar(at, 2 * radius, angle + 80 / count)])
    c.cairo.clip()
    c.circle(at, radius, Radial(colour, colour[:7] + "00"))
    c.cairo.restore()


def sparkle(c, at, size, colour="#fffbe0"):
    glow(c, at, size * 0.8)
    c.star(at, size, size * 0.2, 4, colour)


def sparkles(c, t=0, count=8, seed=1):
    """Stars that twinkle all over the canvas."""
    chance, largest = random.Random(seed), min(18, c.h / 7)
    for _ in range(count):
        at = chance.uniform(largest, c.w - largest), chance.uniform(largest, c.h - largest)
        sparkle(c, at, 1 + (largest - 1) * abs(math.sin(math.pi * (t + chance.random()))))


def burst(c, t, at=None):
    """An explosion: a flash, a ball of fire, a ring and flying sparks."""
    at, radius = at or c.centre, min(c.w, c.h) / 2 * (0.55 + 0.42 * math.sqrt(t))
    chance = random.Random(7)
    with c.faded(min(1, 3.4 * (1.08 - t))):
        glow(c, at, radius, "#ff9a2e")
        for share, colours in FIRE:
            reach = [radius * share * (0.66 if i % 2 else chance.uniform(0.8, 1)) for i in range(26)]
            c.polygon([polar(at, each, i * 360 / 26 + share * 40) for i, each in enumerate(reach)], Radial(*colours))
        c.circle(at, radius * 0.94, edge="#fff3c080", line=1 + 5 * (1 - t))
        for _ in range(16):
            spark = polar(at, radius * chance.uniform(0.7, 1), chance.uniform(0, 360))
            c.circle(spark, chance.uniform(1.5, 4), "#ffe98a")
