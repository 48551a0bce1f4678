"""A frame's own work, and the same painted in software at 1280 x 720, and with its decoding at 2560 x 1440.

Runs are seeded, so each frame counts with the fastest of its passes, and the worst is not the scheduler's. At 2560 x
1440 rasterising is left out: a real window's graphics card does it there, not the client.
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


LARGE = "2560x1440"


def play(build, kind, size="1280x720"):
    """For each frame, the milliseconds of its own work, of decoding and of rasterising."""
    environment = os.environ | {"SDL_AUDIODRIVER": "dummy"}
    command = [build / "bin/table-bench", str(kind), "--size", size]
    result = subprocess.run(command, env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr)
    return [[int(field) / 1000 for field in line.split()] for line in result.stdout.splitlines()]


def measure(build):
    for game, kind in KINDS.items():
        frames = list(zip(*(play(build, kind) for _ in range(PASSES)), strict=True))
        own = [min(work for work, _, _ in passes) for passes in frames]
        entering, hand = own[:SECOND], own[SECOND:]
        busiest = max(statistics.median(hand[start : start + SECOND]) for start in range(len(hand) - SECOND))
        yield Figure(f"{game}, entering the room: worst frame", max(entering), "ms", most=WORST_MS)
        yield Figure("  median of that second", statistics.median(entering), "ms", most=MEDIAN_MS)
        yield Figure(f"{game}, a hand of {len(hand)} frames: worst frame", max(hand), "ms", most=WORST_MS)
        yield Figure("  median of the busiest second", busiest, "ms", most=MEDIAN_MS)
        painted = [min(map(sum, passes)) for passes in frames[SECOND:]]
        yield Figure("  painted in software, decoding included: worst frame", max(painted), "ms", most=WORST_MS)
        yield Figure(f"  painted frames over {WORST_MS:g} ms", sum(frame > WORST_MS for frame in painted), most=0)
        large = list(zip(*(play(build, kind, LARGE) for _ in range(PASSES)), strict=True))
        decoded = [min(work + decoding for work, decoding, _ in passes) for passes in large[SECOND:]]
        yield Figure(f"  at {LARGE.replace('x', ' x ')}, own work and decoding: worst frame", max(decoded), "ms", most=WORST_MS)
        yield Figure(f"  frames over {WORST_MS:g} ms", sum(frame > WORST_MS for frame in decoded), most=0)
