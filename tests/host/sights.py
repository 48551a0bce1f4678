"""Where things are on the real screen and how they look there, learnt from the headless client."""

import contextlib
import json
import subprocess

import cairo

from desktop import HEIGHT, WIDTH, wait_for

WAY_TO_TABLE = ["btn_game_dg4", "selectRoomPanel/0", "btn_ready"]
# A game pressed before the login has brought the server list is refused with a message box.
REFUSAL = "btn_msg_confirm"
MOVES = ["btn_hard", "btn_option", "btn_outCard"]


def drive(build, script, size=(WIDTH, HEIGHT)):
    """The headless client's answers."""
    command = [build / "bin/drive", "--seed", "3", "--size", "{}x{}".format(*size)]
    output = subprocess.run(command, input=script, capture_output=True, text=True, check=True).stdout
    answers = [json.loads(line) for line in output.splitlines()]
    if errors := [answer["error"] for answer in answers if "error" in answer]:
        raise AssertionError(errors[0])
    return answers


def colours_in(picture, points):
    offsets = (y * picture.get_stride() + x * 4 for x, y in points)
    return [tuple(picture.get_data()[at : at + 3])[::-1] for at in offsets]


class Sight:
    """A node's place, and its colours along a line across it."""

    def __init__(self, rect, screenshot):
        picture = cairo.ImageSurface.create_from_png(screenshot)
        left, bottom, width, height = (length * picture.get_width() / WIDTH for length in rect)
        top = picture.get_height() - bottom - height
        self.centre = (round(left + width / 2), round(top + height / 2))
        self.top = (self.centre[0], round(top) + 4)
        self._points = [(round(left + width * step / 20), self.centre[1]) for step in range(2, 19)]
        self._colours = colours_in(picture, self._points)

    def is_on(self, desktop):
        pairs = zip(self._colours, desktop.colours(self._points))
        return sum(max(abs(a - b) for a, b in zip(*pair)) < 24 for pair in pairs) > 0.8 * len(self._points)


class Player:
    """Plays the main game with the real mouse, after rehearsing it on the headless client."""

    def __init__(self, build, folder, desktop, size=(WIDTH, HEIGHT)):
        self._desktop = desktop
        self._buttons = WAY_TO_TABLE + MOVES
        self.clicked = []

        paths = [REFUSAL, *self._buttons, "playedCards_1"]
        script = f"until {self._buttons[0]} 30000\ntap {self._buttons[0]}\n"  # before the login
        for index, path in enumerate(paths):
            script += f"until {path} 30000\nwait 600\nshot {folder}/{index}.png\nget {path}\n"
            script += f"tap {path}\n" if path in self._buttons or path == REFUSAL else ""
            script += "wait 3000\n" if path == REFUSAL else ""  # for the login
        rects = [answer["rect"] for answer in drive(build, script, size) if "rect" in answer]
        self._sights = {path: Sight(rects[index], f"{folder}/{index}.png") for index, path in enumerate(paths)}

    def sees(self, path):
        return self._sights[path].is_on(self._desktop)

    def sees_own_cards_played(self):
        return min(self._desktop.colours([self._sights["playedCards_1"].top])[0]) > 200

    def act(self):
        """Closes a refusal, or else clicks the button that is furthest on the way, and waits for it to go."""
        name = next((name for name in [REFUSAL, *reversed(self._buttons)] if self.sees(name)), None)
        if not name:
            return
        if name == "btn_outCard":
            self._desktop.click(*self._sights["btn_option"].centre)
        self._desktop.click(*self._sights[name].centre)
        self.clicked.append(name)
        with contextlib.suppress(TimeoutError):
            wait_for(lambda: not self.sees(name), seconds=5)
