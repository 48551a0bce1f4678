"""Includes point down the tree. The linker holds that rule for compiled code; this holds it for headers too."""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[1]

RUNTIME = ["engine", "runtime"]
FRAMEWORK = [*RUNTIME, "framework"]
CLIMBING = [*FRAMEWORK, "games/climbing"]

# What a folder may include besides its own files.
MAY_INCLUDE = {
    "engine/base": [],
    "engine": [],
    "runtime": ["engine"],
    "framework": RUNTIME,
    "games/climbing/rules": ["framework/ui/PokerDef.h"],
    "games/climbing": FRAMEWORK,
    **{f"games/{game}": CLIMBING for game in ("main4", "three", "sy", "ts")},
    "games/bull": FRAMEWORK,
    "lobby": FRAMEWORK,
    "app": [*FRAMEWORK, "games", "lobby"],
}


class Layers(unittest.TestCase):
    def test_no_include_points_up_or_sideways(self):
        offences = []
        for folder, lower in MAY_INCLUDE.items():
            sources = [path for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp")]
            self.assertTrue(sources, folder)
            for source in sources:
                for header in re.findall(r'^#include "(.+)"', source.read_text(), re.MULTILINE):
                    if not any(pathlib.PurePath(header).is_relative_to(allowed) for allowed in [folder, *lower]):
                        offences.append(f"{source.relative_to(ROOT)} includes {header}")
        self.assertEqual(offences, [])


if __name__ == "__main__":
    unittest.main()
