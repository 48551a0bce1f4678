"""Where things are on the real screen and how they look there, learnt from the headless client."""

import json
import subprocess

import cairo

from desktop import HEIGHT


class Sight:
    """A node's place, and its colours along a line across it."""

    def __init__(self, rect, screenshot):
        left, bottom, width, height = rect
        self.centre = (round(left + width / 2), round(HEIGHT - bottom - height / 2))
        self.top = (self.centre[0], round(HEIGHT - bottom - height) + 4)
        self._points = [(round(left + width * step / 20), self.centre[1]) for step in range(2, 19)]
        picture = cairo.ImageSurface.create_from_png(screenshot)
        offsets = (y * picture.get_stride() + x * 4 for x, y in self._points)
        self._colours = [tuple(picture.get_data()[at : at + 3])[::-1] for at in offsets]

    def is_on(self, desktop):
        pairs = zip(self._colours, desktop.colours(self._points))
        return sum(max(abs(a - b) for a, b in zip(*pair)) < 24 for pair in pairs) > 0.8 * len(self._points)


def rehearse(drive, folder, taps, last):
    """Taps each of the paths in turn, and gives the sight of each, and that of `last` afterwards."""
    paths = [*taps, last]
    script = "wait 3000\n"  # for the login
    for index, path in enumerate(paths):
        script += f"until {path} 30000\nwait 600\nshot {folder}/{index}.png\nget {path}\n"
        script += f"tap {path}\n" if path in taps else ""
    output = subprocess.run([drive, "--seed", "3"], input=script, capture_output=True, text=True, check=True).stdout
    answers = [json.loads(line) for line in output.splitlines()]
    if errors := [answer["error"] for answer in answers if "error" in answer]:
        raise AssertionError(errors[0])
    rects = [answer["rect"] for answer in answers if "rect" in answer]
    return {path: Sight(rect, f"{folder}/{index}.png") for index, (path, rect) in enumerate(zip(paths, rects))}
