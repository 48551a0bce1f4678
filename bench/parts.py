"""The parts by themselves: engine, network frames and rules."""

import json
import subprocess

from figure import Figure

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}


def measure(build):
    command = [build / "bin/bench", "--benchmark_format=json"]
    output = subprocess.run(command, capture_output=True, check=True).stdout
    runs = {run["name"]: run for run in json.loads(output)["benchmarks"]}

    def times(slow, fast):
        first, second = (runs[name]["cpu_time"] * SECONDS[runs[name]["time_unit"]] for name in (slow, fast))
        return first / second

    update = runs["updateAndTraversal"]["percent_of_frame"]
    yield Figure("300 nodes, 50 actions: update and traversal, of a frame", update, "%", most=2)
    frame = runs["softwareFrameAgainstBareSdl"]
    yield Figure("  a whole frame in software", frame["engine_ms"], "ms")
    yield Figure("  against a bare SDL loop", frame["times_bare"], "x", most=1.25)
    yield Figure("unchanged scene: frames drawn", runs["unchangedScene"]["frames_drawn"], most=0)
    yield Figure("unchanged text: rasterised again", runs["unchangedTextInAMovingScene"]["rasterised_again"], most=0)

    for verb, name in (("scrambling", "ScrambleFrame"), ("unscrambling", "UnscrambleFrame")):
        yield Figure(f"{verb} 8 KB", runs[name]["bytes_per_second"] / 1e6, "MB/s")
        yield Figure("  time against the bare key chain", times(name, "BareKeyChain"), "x", most=3)
    for size in (48, 8192):
        allocations = runs[f"ReceiveFrame/{size}"]["allocations"]
        yield Figure(f"receiving a frame of {size} bytes: allocations", allocations, most=0)

    jokers = "Classify/fourJokers24"
    yield Figure("classifying 24 cards with four jokers", runs[jokers]["cpu_time"], "ns")
    yield Figure("  time against 24 natural cards", times(jokers, "Classify/natural24"), "x", most=2)
    gain = times("ClassifyExhaustively/fourJokers24", jokers)
    yield Figure("  the exhaustive search against it", gain, "x", least=10000)
    for game in ("main", "three", "sy", "ts"):
        yield Figure(f"hint list, {game}: median", runs[f"HintLists/{game}"]["median_us"], "us", most=5)
        yield Figure("  worst", runs[f"HintLists/{game}"]["worst_us"], "us", most=167)
