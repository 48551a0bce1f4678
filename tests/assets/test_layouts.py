"""The layout compiler: sources in, expanded XML or a placed error out."""

import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[2] / "assets"))
from build import layouts

SHARED = {
    "styles.xml": """<library>
        <style name="big" font="30" color="#fc0" slice="8,4"/>
        <style name="huge" style="big" font="40"/>
        <define element="caption" words="?"><text text="{words}"/></define>
    </library>""",
    "dialog.xml": """<part title="?" close="">
        <panel name="{title}"><slot/><button if="close" click="{close}"/><slot name="foot"><node name="none"/></slot></panel>
    </part>""",
    "loop.xml": '<part><include file="loop.xml"/></part>',
    "pages/b.xml": '<part><node name="b"><sheet file="s.plist"/></node></part>',
    "pages/a.xml": '<part><style name="own" z="1"/><sheet file="s.plist"/><node name="a"/></part>',
}


class LayoutsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "package" / "Main.csb"

    def compile(self, body):
        for name, text in (SHARED | {"main.xml": f'<layout output="Main.csb">\n{body}</layout>'}).items():
            path = self.folder / "layouts" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        layouts.build(self.folder / "layouts", self.output.parent)
        return ElementTree.parse(self.output).getroot()

    def test_slots_are_filled_in_the_scope_of_the_includer(self):
        first, second = self.compile("""<repeat title="outer">
            <include file="dialog.xml" title="one" close="btn_close">
                <node name="{title}"/><into slot="foot"><node name="foot"/></into>
            </include></repeat>
            <include file="dialog.xml" title="two"/>""")
        self.assertEqual([child.get("name") for child in first.iter()], ["one", "outer", "btn_close", "foot"])
        self.assertEqual([child.get("name") for child in second.iter()], ["two", "none"])

    def test_repeats_run_side_by_side_and_lengths_are_summed(self):
        root = self.compile('<repeat i="0..1" n="007|b"><node name="{n}" at="50%+{i * 240 - 120},100%-40"/></repeat>')
        self.assertEqual([(node.get("name"), node.get("at")) for node in root],
                         [("007", "0.5 1 -120 -40"), ("b", "0.5 1 120 -40")])

    def test_styles_give_way_to_later_ones_and_to_the_element(self):
        text, image = self.compile('<text style="huge" color="#00000080"/><image style="huge"/>')
        self.assertEqual((text.get("font"), text.get("color"), text.get("slice")), ("40", "0 0 0 128", None))
        self.assertEqual(image.get("slice"), "8 4 8 4")

    def test_a_pattern_includes_in_order_and_sheets_come_first_once(self):
        root = self.compile('<caption words="x"/><include file="pages/*.xml"/>')
        self.assertEqual([node.get("name", node.tag) for node in root.iter()], ["layout", "sheet", "text", "a", "b"])

    def test_an_unchanged_layout_is_not_rewritten(self):
        self.compile("<node/>")
        written = self.output.stat().st_mtime_ns
        self.compile("<node/><!-- a remark -->")
        self.assertEqual(self.output.stat().st_mtime_ns, written)

    def test_mistakes_are_reported_with_file_and_line(self):
        for body, message in [
            ("<buton/>", "unknown element"),
            ('<node click="x"/>', "no attribute 'click'"),
            ('<node style="own"/>', "unknown style 'own'"),
            ('<node name="{i}"/>', "unknown parameter 'i'"),
            ('<node name="{open(1)}"/>', "only arithmetic"),
            ('<node at="50%50,0"/>', "expected a length"),
            ('<text color="red"/>', "expected a colour"),
            ('<include file="dialog.xml"/>', "'title' is required"),
            ('<caption words="a" word="b"/>', "unknown parameter 'word'"),
            ('<caption words="a"><node/></caption>', "no <slot/>"),
            ('<include file="gone.xml"/>', "no part"),
            ('<repeat i="0..2" x="1|2"/>', "one length"),
            ('<key frame="1"/>', "cannot stand in"),
            ("<node>", "mismatched tag"),
        ]:
            with self.subTest(body), self.assertRaisesRegex(layouts.LayoutError, f"^main.xml:2: .*{message}"):
                self.compile(body)

    def test_a_part_cannot_include_itself(self):
        with self.assertRaisesRegex(layouts.LayoutError, "^loop.xml:1: a part includes itself"):
            self.compile('<include file="loop.xml"/>')


if __name__ == "__main__":
    unittest.main()
