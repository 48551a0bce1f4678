"""./play and the real Java host, from outside. HALL_BUILD names the build folder."""

import contextlib
import ctypes
import fcntl
import os
import pathlib
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest

import cairo

from desktop import HEIGHT, WIDTH, Desktop, running, wait_for
from sights import Player, colours_in

PLAY = pathlib.Path(__file__).resolve().parents[2] / "play"
BUILD = pathlib.Path(os.environ["HALL_BUILD"])
GRID = [(x, y) for x in range(20, WIDTH, 40) for y in range(20, HEIGHT, 40)]


def picture_colours(jpeg):
    """cairo reads no JPEG, so SDL_image converts it."""
    png = jpeg.with_suffix(".png")
    sdl = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.IMG_Load.restype = ctypes.c_void_p
    sdl.IMG_SavePNG(ctypes.c_void_p(sdl.IMG_Load(bytes(jpeg))), bytes(png))
    picture = cairo.ImageSurface.create_from_png(png)
    scale = picture.get_width() / WIDTH
    return colours_in(picture, [(int(x * scale), int(y * scale)) for x, y in GRID])


def look_alike(first, second):
    close = sum(max(abs(a - b) for a, b in zip(one, other)) < 12 for one, other in zip(first, second))
    return close > 0.95 * len(GRID)


def children_of(process):
    return pathlib.Path(f"/proc/{process.pid}/task/{process.pid}/children").read_text().split()


class PlayTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.desktop = self.enterContext(Desktop.open(self.folder))

    def start(self, *command):
        return self.enterContext(running(command, env=self.desktop.environment))

    def start_filling_the_screen(self, *command, size=(WIDTH, HEIGHT)):
        """The window opens smaller than the screen: a test that plays by the screen's coordinates widens it."""
        process = self.start(*command)
        self.desktop.fill(self.window_of(process), size)
        return process

    def window_of(self, process):
        """The first that it shows. ./play runs the host in a child process."""
        def shown():
            pids = children_of(process) if process.args[0] == PLAY else [process.pid]
            return next((window for pid in pids for window in self.desktop.windows_of(pid)), None)

        return wait_for(shown)

    def assert_refused(self, arguments, reason, files=None, **environment):
        """`files` maps system files, such as /etc/hosts, to what ./play reads in their place."""
        command = [PLAY, *arguments]
        for system, ours in (files or {}).items():
            command = ["unshare", "-rm", "sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"', ours, system, *command]
        result = subprocess.run(
            command, env=self.desktop.environment | environment, capture_output=True, text=True, timeout=60
        )
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout + result.stderr, rf"\Aplay: .*{reason}.*\n\Z")

    def address_of(self, server):
        return "%s:%d" % server.getsockname()

    def closed_address(self):
        with socket.create_server(("127.0.0.1", 0)) as server:
            return self.address_of(server)

    def unanswered_address(self):
        """A port whose queue of connections is full, so that the system leaves the next one waiting."""
        server = self.enterContext(socket.create_server(("127.0.0.1", 0), backlog=0))
        for _ in range(3):
            try:
                self.enterContext(socket.create_connection(server.getsockname(), timeout=0.5))
            except TimeoutError:
                return self.address_of(server)
        self.skipTest("this system answers past a full queue")

    def hold_back(self, path):
        """Makes whoever else opens the file wait, as a slow disk would."""
        signal.signal(signal.SIGIO, signal.SIG_IGN)
        file = self.enterContext(open(path, "ab"))
        try:
            fcntl.fcntl(file, fcntl.F_SETLEASE, fcntl.F_WRLCK)
        except OSError:
            self.skipTest("this file system has no leases")
        return file

    def test_the_host_shows_the_splash_while_the_lobby_loads(self):
        package = shutil.copytree(BUILD / "package", self.folder / "package")
        splash = picture_colours(package / "Default@2x.jpg")
        with self.hold_back(package / "LobbyScene.csb"):
            host = self.start(BUILD / "bin/cardhall", "--package", package, "--data", self.folder, "--server", "localhost:1")
            left, top, width, height = self.desktop.geometry(self.window_of(host))
            points = [(left + x * width // WIDTH, top + y * height // HEIGHT) for x, y in GRID]
            wait_for(lambda: look_alike(self.desktop.colours(points), splash), seconds=40)
        self.assertTrue(self.desktop.xdotool("search", "--pid", host.pid))
        host.send_signal(signal.SIGINT)
        self.assertEqual(host.wait(timeout=30), 0)

    def test_play_runs_once_at_a_time_and_leaves_nothing_behind(self):
        play = self.start(PLAY)
        wait_for(lambda: len(set(self.desktop.colours(GRID))) > 20)
        self.assert_refused([], "already running")

        children = children_of(play)
        self.assertEqual(len(children), 2)
        play.terminate()
        self.assertEqual(play.wait(timeout=30), 0)
        self.assertEqual([pid for pid in children if os.path.exists(f"/proc/{pid}")], [])
        self.assertEqual(os.listdir(self.folder / "cardhall"), ["practice"])

    def test_a_newcomer_gets_to_a_table_and_plays_a_hint_with_the_mouse(self):
        player = Player(BUILD, self.folder, self.desktop)
        self.start_filling_the_screen(PLAY)

        def has_played():
            """A bot may roar first, and then the hint may pass for a turn or two."""
            player.act()
            return "btn_outCard" in player.clicked and player.sees_own_cards_played()

        wait_for(has_played, seconds=150)

    def test_picture_and_mouse_follow_a_resized_window(self):
        size = (960, 720)
        player = Player(BUILD, self.folder, self.desktop, size)
        play = self.start_filling_the_screen(PLAY)
        wait_for(lambda: len(set(self.desktop.colours(GRID))) > 20)
        self.desktop.fill(self.window_of(play), size)
        wait_for(lambda: player.act() or "btn_ready" in player.clicked)

    def test_each_mistake_gets_one_clear_line(self):
        for address in ("", "host", "host:0", "host:65536", ":80", "../up:80", "a|b:80"):
            self.assert_refused(["--server", address], "not an address")
        self.assert_refused(["--fast"], "--help")
        self.assert_refused([], "no display", DISPLAY="")
        with socket.create_server(("127.0.0.1", 0)) as server:
            self.assert_refused(["--server", self.address_of(server)], "no display", DISPLAY=":64999")

    def test_a_server_that_does_not_answer_is_named_before_anything_is_set_up(self):
        for address in (self.closed_address(), self.unanswered_address()):
            started = time.monotonic()
            self.assert_refused(["--server", address], f"nothing answers at {address}")
            self.assertLess(time.monotonic() - started, 10)
        self.assertFalse((self.folder / "cardhall").exists())

    def name_lookup_of_our_own(self):
        if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode != 0:
            self.skipTest("this system lets no one have a name lookup of their own")

    def test_a_name_is_tried_as_the_client_dials_it(self):
        """The client dials the first IPv4 address of a name: a server that listens on IPv6 alone never hears it."""
        self.name_lookup_of_our_own()
        hosts = self.folder / "hosts"
        hosts.write_text("::1 both.test\n127.0.0.1 both.test\n2001:db8::1 six.test\n")
        files = {"/etc/hosts": hosts}
        with socket.create_server(("::1", 0), family=socket.AF_INET6) as server:
            port = server.getsockname()[1]
            # Without a display ./play ends right after the probe, whichever way it goes.
            self.assert_refused(["--server", f"both.test:{port}"], f"nothing answers at both.test:{port}", files, DISPLAY="")
            self.assert_refused(["--server", f"six.test:{port}"], "six.test is not a name that resolves", files, DISPLAY="")
        self.assert_refused(["--server", "nowhere.invalid:80"], "nowhere.invalid is not a name that resolves")

    def test_a_slow_name_lookup_is_not_taken_for_a_silent_server(self):
        self.name_lookup_of_our_own()
        try:
            silent = self.enterContext(socket.socket(socket.AF_INET, socket.SOCK_DGRAM))
            silent.bind(("127.0.0.1", 53))
        except OSError:
            self.skipTest("cannot stand in for the name server")
        resolver = self.folder / "resolv.conf"
        resolver.write_text("nameserver 127.0.0.1\n")
        started = time.monotonic()
        self.assert_refused(["--server", "slow.test:80"], "slow.test did not resolve within", {"/etc/resolv.conf": resolver})
        self.assertLess(time.monotonic() - started, 10)

class WindowTest(unittest.TestCase):
    def test_the_window_opens_wide_and_centred_and_grows_with_the_screen(self):
        cases = (
            ((1024, 768), None, (56, 127, 912, 513)),
            ((2560, 1440), None, (128, 72, 2304, 1296)),
            # The work area of a desktop whose other monitor has it.
            ((1280, 800), (3000, 3000, 200, 200), (64, 76, 1152, 648)),
        )
        for screen, work_area, place in cases:
            with self.subTest(screen=screen, work_area=work_area), contextlib.ExitStack() as stack:
                folder = stack.enter_context(tempfile.TemporaryDirectory())
                desktop = stack.enter_context(Desktop.open(folder, screen))
                if work_area:
                    desktop.set_work_area(*work_area)
                command = [BUILD / "bin/cardhall", "--data", folder, "--server", "localhost:1"]
                host = stack.enter_context(running(command, env=desktop.environment))
                x, y, width, height = desktop.geometry(wait_for(lambda: desktop.windows_of(host.pid))[0])
                self.assertEqual((x, y, width, height), place)
                self.assertTrue(x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1])
                self.assertEqual(width * 9, height * 16)

    def test_f11_fills_the_screen_and_then_gives_the_window_back(self):
        screen = (1280, 800)
        with contextlib.ExitStack() as stack:
            folder = stack.enter_context(tempfile.TemporaryDirectory())
            desktop = stack.enter_context(Desktop.open(folder, screen))
            stack.enter_context(desktop.window_manager())
            command = [BUILD / "bin/cardhall", "--data", folder, "--server", "localhost:1"]
            host = stack.enter_context(running(command, env=desktop.environment))
            window = wait_for(lambda: desktop.windows_of(host.pid))[0]
            placed = desktop.geometry(window)

            def picture():
                """A grid over the window, which the desktop's black shows through where the game does not paint."""
                left, top, width, height = desktop.geometry(window)
                return desktop.colours([(left + x * width // WIDTH, top + y * height // HEIGHT) for x, y in GRID])

            splash = wait_for(lambda: next((shown for shown in [picture()] if len(set(shown)) > 20), None))
            seen = [splash]

            def in_the_lobby():
                """Past the splash, and as a second before: the loading mark is all that moves."""
                seen.append(picture())
                return not look_alike(seen[-1], splash) and look_alike(seen[-2], seen[-1])

            wait_for(in_the_lobby, interval=1)

            desktop.press(window, "F11")
            wait_for(lambda: desktop.geometry(window) == (0, 0, *screen))
            edges = [(x, y) for x in (2, screen[0] // 2, screen[0] - 3) for y in (2, screen[1] // 2, screen[1] - 3)]
            wait_for(lambda: (0, 0, 0) not in desktop.colours(edges))

            desktop.press(window, "F11")
            wait_for(lambda: desktop.geometry(window) == placed)
            wait_for(lambda: look_alike(picture(), seen[-1]))


if __name__ == "__main__":
    unittest.main()
