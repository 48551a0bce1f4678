"""A frame's own work, and the same painted in software at 1280 x 720, over a hand at each table.

Runs are seeded, so each frame counts with the fastest of its passes, and the worst is not the scheduler's.
"""

import os
import statistics
import subprocess

from figure import Figure

KINDS = {"main": 997, "three": 998, "sy": 987, "ts": 986, "bull": 994}
PASSES = 3
SECOND = 60
FRAME_MS = 1000 / SECOND
WORST_MS, MEDIAN_MS = round(FRAME_MS, 2), round(0.02 * FRAME_MS, 3)


def play(build, kind):
    """For each frame, the milliseconds of its own work and of rasterising."""
    environment = os.environ | {"SDL_AUDIODRIVER": "dummy"}
    result = subprocess.run([build / "bin/table-bench", str(kind)], env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr)
    return [[int(field) / 1000 for field in line.split()] for line in result.stdout.splitlines()]


def measure(build):
    for game, kind in KINDS.items():
        frames = list(zip(*(play(build, kind) for _ in range(PASSES)), strict=True))
        own = [min(work for work, _ in passes) for passes in frames]
        entering, hand = own[:SECOND], own[SECOND:]
        busiest = max(statistics.median(hand[start : start + SECOND]) for start in range(len(hand) - SECOND))
        yield Figure(f"{game}, entering the room: worst frame", max(entering), "ms", most=WORST_MS)
        yield Figure("  median of that second", statistics.median(entering), "ms", most=MEDIAN_MS)
        yield Figure(f"{game}, a hand of {len(hand)} frames: worst frame", max(hand), "ms", most=WORST_MS)
        yield Figure("  median of the busiest second", busiest, "ms", most=MEDIAN_MS)
        painted = [min(map(sum, passes)) for passes in frames[SECOND:]]
        yield Figure("  painted in software, decoding included: worst frame", max(painted), "ms", most=WORST_MS)
        yield Figure(f"  painted frames over {WORST_MS:g} ms", sum(frame > WORST_MS for frame in painted), most=0)
