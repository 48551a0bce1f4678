"""A desktop to test on: a virtual X server whose pixels can be read, and a real mouse and keyboard."""

import contextlib
import mmap
import os
import pathlib
import struct
import subprocess
import time

WIDTH, HEIGHT = 1280, 720


def wait_for(condition, seconds=60, interval=0.05):
    """The first true answer of `condition`."""
    deadline = time.monotonic() + seconds
    while not (answer := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s in vain")
        time.sleep(interval)
    return answer


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Desktop:
    """A screen of WIDTH x HEIGHT unless told otherwise. A test that plays has the game's window fill it, so that screen
    and window coordinates are the same; or it names the window's corner as the origin of its clicks and colours."""

    def __init__(self, display, folder, origin=(0, 0)):
        self._origin = origin
        with open(pathlib.Path(folder) / "Xvfb_screen0", "rb") as file:
            self._dump = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        self.environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": str(folder)}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)

    @classmethod
    @contextlib.contextmanager
    def open(cls, folder, size=(WIDTH, HEIGHT), origin=(0, 0)):
        """`origin` is the point of the screen that `click` and `colours` take for (0, 0)."""
        screen = "{}x{}x24".format(*size)
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir", folder]
        with running(command, stdout=subprocess.PIPE) as server:
            yield cls(":" + server.stdout.readline().strip(), folder, origin)

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, stdout=subprocess.PIPE, text=True).stdout.strip()

    @contextlib.contextmanager
    def window_manager(self):
        """One that lets a window fill the screen, as desktops do. It frames windows, which moves their corners."""
        with running(["openbox", "--sm-disable"], env=self.environment, stderr=subprocess.DEVNULL):
            wait_for(lambda: "window id" in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"))
            yield

    def xprop(self, *arguments):
        command = ["xprop", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, stdout=subprocess.PIPE, text=True).stdout

    def press(self, window, key):
        """In the window, which is brought to the front first."""
        self.xdotool("windowactivate", "--sync", window, "key", key)

    def set_work_area(self, x, y, width, height):
        """What a window manager says is left of the screen for windows."""
        area = f"{x}, {y}, {width}, {height}"
        subprocess.run(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area],
                       env=self.environment, check=True)

    def windows_of(self, pid):
        return self.xdotool("search", "--onlyvisible", "--pid", pid).split()

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        shell = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines())
        return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def fill(self, window, size=(WIDTH, HEIGHT)):
        """Puts the window in the top left corner with that size, and waits until it is there."""
        self.xdotool("windowmove", window, 0, 0, "windowsize", window, *size)
        wait_for(lambda: self.geometry(window) == (0, 0, *size))

    def click(self, x, y):
        self.xdotool("mousemove", x + self._origin[0], y + self._origin[1], "click", 1)

    def colours(self, points):
        """(red, green, blue) at each (x, y). The file is in XWD format: a header, a colour map and the pixels."""
        header = struct.unpack_from(">20I", self._dump)
        start, stride = header[0] + 12 * header[19], header[12]
        x0, y0 = self._origin
        return [struct.unpack_from("3B", self._dump, start + (y0 + y) * stride + (x0 + x) * 4)[::-1] for x, y in points]
