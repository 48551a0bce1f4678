"""The package holds all that the client can ask for, and nothing else.

    test_package.py PACKAGE

What the code asks for is read from its string literals. A literal that is only a format or a piece of a name has a row
in `formats()`, which spells out the names that the code makes of it.
"""

import functools
import itertools
import re
import sys
import unittest
from pathlib import Path, PurePosixPath
from xml.etree import ElementTree

import cairo

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = Path(sys.argv.pop(1))
DENSE = "2x/"
DOWNLOADS = "practice/"

# The sheets that one side loads are no help to the other.
SIDES = {"lobby": ["lobby"], "tables": ["app", "runtime", "framework", "games"]}

RESOURCE = re.compile(r".*\.(png|jpg|plist|fnt|csb|xml|json|txt)|game\.snd_.*")
TOKEN = re.compile(r"""//.*|/\*[\s\S]*?\*/|(?<!\w)'(?:\\.|[^'\\])'|"((?:\\.|[^"\\\n])*)\"""")
# Downloads and photos, which go into the writable folder.
WRITTEN = {"FeedbackTemp.jpg", "activity%d.png", "test%d.png", "recharge%d.png", "_price%d.png", "%s_%d.png", "_bg.png",
           "_9.plist"}
# What a layout's attributes name.
LAYOUT_RESOURCES = ("file", "image", "pressed", "disabled", "mark", "bar", "thumb", "fnt")
CLIMBING_SOUNDS = ("music.xml", "music_cy.xml", "music_ts.xml")
BULL_SOUNDS = "music.xml"


@functools.cache
def code(*places):
    paths = (path for place in places for path in [ROOT / place, *sorted((ROOT / place).rglob("*"))])
    return "\n".join(path.read_text() for path in paths if path.suffix in (".h", ".cpp"))


def literals(*places):
    return set(TOKEN.findall(code(*places)))


def figure(pattern, places=("runtime", "framework", "games", "lobby")):
    """What the pattern's group matches at its one place in the code."""
    (found,) = re.findall(pattern, code(*places))
    return found


@functools.cache
def files():
    return {str(path.relative_to(PACKAGE)) for path in PACKAGE.rglob("*") if path.is_file()}


@functools.cache
def xml(name):
    """Empty for a missing file, which is reported as such."""
    return ElementTree.parse(PACKAGE / name).getroot() if name in files() else ElementTree.Element("missing")


def frames(*sheets):
    return {frame.get("name") for sheet in sheets for frame in xml(sheet)}


def sounds(configuration):
    return {"game." + sound.get("resname"): sound.get("filename") for sound in xml(configuration)}


def spelled(pattern, *values):
    return [pattern.format(*each) for each in itertools.product(*values)]


def upto(last):
    return range(1, int(last) + 1)


def animation(sheet, pattern, first=1):
    """An animation goes on for as long as it finds a next frame."""
    following = (pattern.format(number) for number in itertools.count(first + 1))
    return [pattern.format(first), *itertools.takewhile(frames(sheet).__contains__, following)]


def voices_of_every_game():
    named = re.findall(r'(?:PlayOtherSound\(|kVoice\w+ = )"(\w+)"', code("games"))
    return named + spelled("{}_{}", ["one", "two", "three"], upto(13))


def voices_in_tables():
    """PresentationTest checks that each game finds those of its own tables."""
    tables = (f"games/{game}/Presentation.cpp" for game in ("main4", "three", "sy", "ts"))
    return re.findall(r'(?:[)}]|AlertKind::\w+), "(\w+)"}', code("games/climbing/SharedPresentation.h", *tables))


@functools.cache
def formats():
    """By literal, the names that the code makes of it."""
    emotions = upto(figure(r"kEmotionCount = (\d+)"))
    rooms = upto(figure(r"kRoomSlots\[\] = \{(.*)\};").count("{"))
    bets = figure(r"kBets = \{(.*)\};").split(", ")
    bull_types = range(14)
    cards = spelled("{}{:02}", "abcd", upto(13)) + ["e01", "e02", "e03"]
    tabs = re.findall(r'"(\w+%d\.png)"', code("lobby/shell/Tabs.cpp"))
    shows = re.findall(r'\.file = "(.+?)"(?:,\s+\.framePrefix = "(\w+)")?', code("games/climbing/Shows.cpp"))
    flashes = re.findall(r'SheetAnimation \w+\{"(.+?)", "(\w+)"(?:, (\d+))?', code("games/bull"))
    voices = voices_of_every_game() + voices_in_tables()
    folder = "sheet/animation/"
    return {
        # Animations go by their sheet or prefix.
        "%d.png": [],
        "1.png": [],
        "%02d.png": animation("sheet/loading.plist", "loading_{:02}.png"),
        "sz": animation(folder + "saizi.plist", "sz{}.png"),
        folder + "blink.plist": [folder + "blink.plist", *animation(folder + "blink.plist", "{}.png")],
        "clock_": animation("clock.plist", "clock_{}.png", first=0),
        "warning_": animation(folder + "warning.plist", "warning_{}.png"),
        **{sheet: [sheet, *animation(sheet, prefix + "{}.png", int(first or 1))] for sheet, prefix, first in flashes},
        **{file: [folder + file, *(animation(folder + file, prefix + "{}.png") if prefix else [])]
           for file, prefix in shows},
        "sheet/emotion/E%d.plist": spelled("sheet/emotion/E{}.plist", emotions),
        " (%d).png": [name for n in emotions for name in animation(f"sheet/emotion/E{n}.plist", f"E{n} ({{}}).png")],

        **{tab: [tab % 1, tab % 2] for tab in tabs},
        "m%d.png": spelled("m{}.png", rooms),
        "room%d.png": spelled("room{}.png", rooms),
        "liebiao (%d).png": spelled("liebiao ({}).png", upto(7)),
        "icon_xitong_%d.png": spelled("icon_xitong_{}.png", range(int(figure(r"(\d+)> kSystemTaskLevels")))),

        **{f"{size}_%c%02d.png": spelled(size + "_{}.png", cards) for size in ("bigCard", "smallCard", "S_Card")},
        "face_%d.png": spelled("face_{}.png", emotions),
        "game.snd_m_": spelled("game.snd_m_{}", voices),
        "game.snd_g_": spelled("game.snd_g_{}", voices),

        "x%d.png": spelled("x{}.png", bets),
        "bi_": spelled("bi_x{}.png", bets),
        "qiang_%d.png": spelled("qiang_{}.png", range(int(figure(r"kHighestBid = (\d+)")) + 1)),
        "img_niu_%d.png": spelled("img_niu_{}.png", bull_types),
        "game.snd_m_niu_%d": spelled("game.snd_m_niu_{}", bull_types),
        "game.snd_w_niu_%d": spelled("game.snd_w_niu_{}", bull_types),
    }


def named_in_code(*places):
    names = set()
    for literal in literals(*places) - WRITTEN:
        names.update(formats().get(literal, [literal] if RESOURCE.fullmatch(literal) else []))
    return names


def named_in_file(name):
    path = PurePosixPath(name)
    if path.suffix in (".plist", ".fnt"):
        return {str(path.with_name(xml(name).get("texture")))} if name in files() else set()
    keys = {".csb": LAYOUT_RESOURCES, ".xml": ("filename", "talkm", "talkw")}.get(path.suffix, ())
    return {element.get(key) for key in keys for element in xml(name).iter() if element.get(key)}


@functools.cache
def asked_by(side):
    """The files, frames and sounds that the code names, and those that the files name in turn."""
    names, new = set(), named_in_code(*SIDES[side])
    while new:
        names |= new
        new = set().union(*map(named_in_file, new)) - names
    return names


def offered_for_download():
    """The pictures whose addresses the practice server gives out, and those of its lottery board."""
    server = ["tools/practice"]

    def numbered(picture, table):
        return spelled(picture + "_{}.png", re.findall(r"\{(\d+), ", figure(table + r"\[\] = \{([^;]*)", server)))

    board, cards = figure(r'kBoardNames\[\] = "\|(\w+)\|(\w+)"', server)
    prizes = upto(len(numbered("prize", "kPrizes")) - 1)  # the first is the blank
    return {*re.findall(r'pictureAddress\("(.+?)"', code(*server)), *numbered("goods", "kGoods"),
            *numbered("package", "kPackages"), *spelled("prize_{}.png", prizes),
            f"{board}_bg.png", *spelled(cards + "_{}.png", range(10)), f"{cards}_9.plist"}


def ending_in(suffix, names):
    return sorted(name for name in names if name.endswith(suffix))


def pixels(name):
    picture = cairo.ImageSurface.create_from_png(str(PACKAGE / name))
    return picture.get_width(), picture.get_height()


class Package(unittest.TestCase):
    maxDiff = None

    def assert_none(self, names, what):
        self.assertEqual(sorted(names), [], what)

    def test_holds_every_file_and_frame_that_can_be_asked_for(self):
        for side in SIDES:
            asked = {name for name in asked_by(side) if not name.startswith("game.")}
            self.assert_none(asked - files() - frames(*ending_in(".plist", asked)), f"not found by the {side}")

    def test_each_table_finds_its_sounds_in_its_own_configuration(self):
        def sounds_in(*places):
            return {name for name in named_in_code(*places) if name.startswith("game.")}

        for_bull = sounds_in("framework", "games/bull")
        for_climbing = {name for name in sounds_in("framework", "games/climbing") if "_niu_" not in name}
        for_some = set(spelled("game.snd_{}_{}", "mg", voices_in_tables()))
        self.assert_none(for_bull.difference(sounds(BULL_SOUNDS)), BULL_SOUNDS)
        for configuration in CLIMBING_SOUNDS:
            self.assert_none(for_climbing.difference(for_some, sounds(configuration)), configuration)
        self.assert_none(for_some.difference(*map(sounds, CLIMBING_SOUNDS)), "in no configuration")

    def test_every_picture_has_a_twin_of_twice_the_density(self):
        pictures = {name for name in ending_in((".png", ".jpg"), files()) if not name.startswith((DENSE, DOWNLOADS))}
        twins = {name.removeprefix(DENSE) for name in files() if name.startswith(DENSE)}
        self.assert_none(pictures ^ twins, "at one density only")
        self.assert_none((name for name in ending_in(".png", pictures)
                          if pixels(DENSE + name) != tuple(2 * side for side in pixels(name))), "of another size")

    def test_holds_nothing_that_cannot_be_asked_for(self):
        asked = set().union(*map(asked_by, SIDES))
        own = {name for name in files() if not name.startswith((DENSE, DOWNLOADS))}
        self.assert_none(own - asked, "files")
        self.assert_none(frames(*ending_in(".plist", own)) - asked, "frames")
        self.assert_none(set().union(*map(sounds, CLIMBING_SOUNDS)) - asked, "sounds")

    def test_holds_just_the_downloads_that_the_practice_server_offers(self):
        self.assertEqual({name.removeprefix(DOWNLOADS) for name in files() if name.startswith(DOWNLOADS)},
                         offered_for_download())

    def test_the_lists_above_speak_of_code_that_is_still_there(self):
        self.assert_none({*formats(), *WRITTEN} - literals(*itertools.chain(*SIDES.values())), "in no source file")


if __name__ == "__main__":
    unittest.main()
