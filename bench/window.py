"""The real client beside a bare Java program with the same window, both in software under Xvfb."""

import contextlib
import operator
import pathlib
import re
import statistics
import subprocess
import tempfile
import time

import cairo

from desktop import HEIGHT, WIDTH, Desktop, running, wait_for
from figure import Figure
from sights import Player, colours_in, drive

LAUNCHES = 9
SETTLING_SECONDS = 3
IDLE_SECONDS = 30
PLAYING_SECONDS = 30
GRID = [(x, y) for x in range(80, WIDTH, 160) for y in range(60, HEIGHT, 120)]
# The client's window opens centred in nine tenths of the screen; on this one it takes the design size, as the bare
# window does.
SCREEN = (1424, 800)
WINDOW_AT = ((SCREEN[0] - WIDTH) // 2, (SCREEN[1] - HEIGHT) // 2)


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", pathlib.Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def cpu_seconds(process):
    threads = pathlib.Path(f"/proc/{process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


class Contestant:
    """A command, and the pictures that show that it has arrived."""

    def __init__(self, desktop, command, *screenshots):
        self._desktop = desktop
        self._command = command
        self._pictures = [colours_in(cairo.ImageSurface.create_from_png(file), GRID) for file in screenshots]
        self.launch_seconds = []

    def _has_arrived(self):
        seen = self._desktop.colours(GRID)
        return any(sum(map(operator.eq, picture, seen)) > 0.7 * len(GRID) for picture in self._pictures)

    @contextlib.contextmanager
    def launch(self):
        wait_for(lambda: set(self._desktop.colours(GRID)) == {(0, 0, 0)})
        environment = self._desktop.environment | {"SDL_RENDER_DRIVER": "software"}
        start = time.monotonic()
        with running(self._command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as process:
            wait_for(self._has_arrived, interval=0.002)
            self.launch_seconds.append(time.monotonic() - start)
            yield process


def compare_launches(bare, client):
    """The two take turns, so that a busy machine slows both alike."""
    for _ in range(LAUNCHES):
        for contestant in (bare, client):
            with contestant.launch():
                pass
    bare_seconds, client_seconds = (statistics.median(each.launch_seconds) for each in (bare, client))
    yield Figure("launch to the picture, bare", bare_seconds, "s")
    yield Figure("launch to the lobby's first frame", client_seconds, "s")
    yield Figure("  against bare", client_seconds / bare_seconds, "x", most=3)


def idle(client):
    time.sleep(SETTLING_SECONDS)
    before = cpu_seconds(client)
    time.sleep(IDLE_SECONDS)
    yield Figure("idle lobby, of a core", 100 * (cpu_seconds(client) - before) / IDLE_SECONDS, "%", most=2)


def compare_memory(bare_megabytes, client, player):
    wait_for(lambda: player.act() or "btn_outCard" in player.clicked, seconds=120)
    end = time.monotonic() + PLAYING_SECONDS
    wait_for(lambda: player.act() or time.monotonic() > end, seconds=2 * PLAYING_SECONDS)
    yield Figure("peak memory, bare", bare_megabytes, "MB")
    yield Figure("peak memory, playing the main game", peak_megabytes(client), "MB")
    yield Figure("  against bare", peak_megabytes(client) / bare_megabytes, "x", most=2.5)


def measure(build):
    with contextlib.ExitStack() as stack:
        folder = stack.enter_context(tempfile.TemporaryDirectory())
        desktop = stack.enter_context(Desktop.open(folder, SCREEN, WINDOW_AT))
        command = [build / "bin/practice-server", "--data", folder, "--seed", "3"]
        server = stack.enter_context(running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        login, web = (field.split("=")[1] for field in server.stdout.readline().split())

        # The lobby's first frame is dimmed for the login, which may be over before anyone looks.
        moments = {"splash": "until splash 1000", "first": "until lobbyPanel 1000", "lobby": "wait 3000"}
        drive(build, "".join(f"{command}\nshot {folder}/{name}.png\n" for name, command in moments.items()))
        command = [build / "bin/bare-window", build / "package/Default@2x.jpg"]
        bare = Contestant(desktop, command, f"{folder}/splash.png")
        command = [build / "bin/cardhall", "--data", folder, "--server", login, "--practice", web]
        client = Contestant(desktop, command, f"{folder}/first.png", f"{folder}/lobby.png")

        yield from compare_launches(bare, client)
        with bare.launch() as process:
            time.sleep(SETTLING_SECONDS)
            bare_megabytes = peak_megabytes(process)
        player = Player(build, folder, desktop)
        with client.launch() as process:
            yield from idle(process)
            yield from compare_memory(bare_megabytes, process, player)
