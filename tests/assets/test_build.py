"""The package build, run as CMake runs it, on a small tree of sources."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

import cairo

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def writes(name, value="'text'"):
    return f"from build.output import text_file\ntext_file('{name}', {value})\n"


class PackageBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.root / "package"
        for folder in ("build", "kit"):
            shutil.copytree(ASSETS / folder, self.root / folder)

    def source(self, name, text):
        (self.root / name).parent.mkdir(exist_ok=True)
        (self.root / name).write_text(text)

    def run_build(self, package="package"):
        return subprocess.run([sys.executable, "-B", "-m", "build", package], cwd=self.root, text=True,
                              capture_output=True, env={**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")})

    def build(self, package="package"):
        """Gives the sources that had to be run."""
        result = self.run_build(package)
        self.assertEqual(result.returncode, 0, result.stderr)
        return sorted(line.removeprefix("Making assets/") for line in result.stdout.splitlines())

    def test_remakes_only_what_a_change_reaches_and_removes_what_is_stale(self):
        self.source("art/_word.py", "WORD = 'old'")
        self.source("art/_relay.py", "from ._word import WORD")
        self.source("art/a.py", "from art import _relay\n" + writes("a.txt", "_relay.WORD"))
        self.source("art/b.py", writes("b.txt"))
        self.assertEqual(self.build(), ["art/a.py", "art/b.py"])
        self.assertEqual(self.build(), [])

        self.source("art/_word.py", "WORD = 'new'")
        self.assertEqual(self.build(), ["art/a.py"])
        self.assertEqual((self.package / "a.txt").read_text(), "new")

        self.assertEqual(self.build("second"), [])
        self.assertEqual(sorted(os.listdir(self.root / "second")), ["a.txt", "b.txt"])

        (self.root / "art/b.py").unlink()
        self.build()
        self.assertEqual(os.listdir(self.package), ["a.txt"])

    def test_a_failed_module_leaves_no_result_and_a_name_has_one_maker(self):
        self.source("art/a.py", writes("a.txt") + "raise ValueError('half done')")
        for _ in range(2):
            self.assertIn("half done", self.run_build().stderr)
        self.source("art/a.py", writes("a.txt"))
        self.source("art/b.py", writes("a.txt"))
        self.assertIn("a.txt is made by both art/a.py and art/b.py", self.run_build().stderr)

    def test_modules_fill_one_sound_configuration_together(self):
        for name in "ab":
            self.source(f"sound/{name}.py", f"from build.sounds import voices\nvoices({{'{name}': 'hao3'}})")
        self.build()
        entries = ElementTree.parse(self.package / "music.xml").getroot()
        files = {each.get("resname"): each.get("filename") for each in entries}
        self.assertEqual(sorted(files), ["snd_g_a", "snd_g_b", "snd_m_a", "snd_m_b"])
        self.assertTrue(all((self.package / file).read_bytes().startswith(b"OggS") for file in files.values()))

    def test_frames_lie_where_the_sheet_says_at_both_densities(self):
        self.source("art/a.py", "from build.pictures import sheet\nwith sheet('in/a.plist') as frame:\n"
                                "    for n in range(10, 60, 7):\n"
                                "        frame(str(n), (n, 70 - n), lambda c, n: c.rect(fill=f'#0000{n:02x}'), n)")
        self.build()
        frames = ElementTree.parse(self.package / "in/a.plist").getroot()
        self.assertEqual(len(frames), 8)
        for density, folder in ((1, "in"), (2, "2x/in")):
            texture = cairo.ImageSurface.create_from_png(str(self.package / folder / frames.get("texture")))
            blue = texture.get_data()[::4]
            for frame in frames:
                x, y, w, h = (int(frame.get(side)) * density for side in "xywh")
                diagonal = [(x - 1, y - 1), (x, y), (x + w - 1, y + h - 1), (x + w, y + h)]
                shade = int(frame.get("name"))
                found = [blue[row * texture.get_width() + column] for column, row in diagonal]
                self.assertEqual(found, [0, shade, shade, 0])


if __name__ == "__main__":
    unittest.main()
