"""Compiles assets/layouts into the plain XML that the engine loads. docs/layouts.md describes the format."""

from dataclasses import dataclass, field, replace
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

from .layout_expressions import evaluate, substitute
from .layout_schema import CHILDREN, ELEMENTS, NODES, with_defaults

MAX_NESTING = 40
REQUIRED = "?"


class LayoutError(Exception):
    """A mistake in a layout source; its text begins with the file and line."""


@dataclass
class Source:
    """An element as it was written."""

    tag: str
    attributes: dict
    file: str
    line: int
    children: list = field(default_factory=list)

    def error(self, message):
        return LayoutError(f"{self.file}:{self.line}: {message}")


@dataclass(frozen=True)
class Scope:
    """What the elements of one use of a part can see. Each slot holds its elements and the scope they came from."""

    values: dict
    slots: dict
    depth: int = 0


def parse(path, name):
    parser = expat.ParserCreate()
    stack = [Source("", {}, name, 0)]

    def start(tag, attributes):
        element = Source(tag, attributes, name, parser.CurrentLineNumber)
        stack[-1].children.append(element)
        stack.append(element)

    def characters(data):
        if data.strip():
            raise stack[-1].error(f"stray text {data.strip()!r}")

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: stack.pop()
    parser.CharacterDataHandler = characters
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise LayoutError(f"{name}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return stack[0].children[0]


def slot_names(source):
    own = {source.attributes.get("name", "")} if source.tag == "slot" else set()
    return own.union(*map(slot_names, source.children))


def repeat_values(text):
    first, dots, last = text.partition("..")
    if dots and "|" not in text:
        return [str(number) for number in range(int(first), int(last) + 1)]
    return [value.strip() for value in text.split("|")]


def only(source, attributes, *known):
    for name in attributes.keys() - set(known):
        raise source.error(f"<{source.tag}> has no attribute '{name}'")


class Compiler:
    def __init__(self, folder):
        self.folder = folder
        names = sorted(path.relative_to(folder).as_posix() for path in folder.rglob("*.xml"))
        self.files = {name: parse(folder / name, name) for name in names}
        self.declared = {}  # (kind, name, file or None for all files) -> Source
        for root in self.files.values():
            self.collect_declarations(root)

    def collect_declarations(self, root):
        if root.tag not in ("layout", "part", "library"):
            raise root.error("the root must be <layout>, <part> or <library>")
        body = []
        for child in root.children:
            if child.tag in ("style", "define"):
                self.declare(child, None if root.tag == "library" else root.file)
            elif root.tag == "library":
                raise child.error("a library holds only <style> and <define>")
            else:
                body.append(child)
        root.children = body

    def declare(self, source, file):
        naming = "name" if source.tag == "style" else "element"
        name = source.attributes.pop(naming, None)
        if not name:
            raise source.error(f"<{source.tag}> needs '{naming}'")
        if source.tag == "style":
            only(source, source.attributes, "style", *(known for kind in NODES for known in ELEMENTS[kind]))
        elif name in ELEMENTS:
            raise source.error(f"<{name}> is built in")
        earlier = self.declared.setdefault((source.tag, name, file), source)
        if earlier is not source:
            raise source.error(f"'{name}' is already declared at {earlier.file}:{earlier.line}")

    def find(self, kind, name, user):
        return self.declared.get((kind, name, user.file)) or self.declared.get((kind, name, None))

    def outputs(self):
        """The text of every <layout>, by output name."""
        texts = {}
        for source in (root for root in self.files.values() if root.tag == "layout"):
            only(source, source.attributes, "output", "class")
            attributes = dict(source.attributes)
            output = attributes.pop("output", None)
            if not output or output in texts:
                raise source.error("<layout> needs an 'output' of its own")
            root = ElementTree.Element("layout", attributes)
            root.extend(self.expand_all(source.children, Scope({}, {}), "layout"))
            hoist_sheets(root)
            ElementTree.indent(root, " ")
            texts[output] = ElementTree.tostring(root, encoding="unicode") + "\n"
        return texts

    def expand_all(self, sources, scope, parent):
        return [element for source in sources for element in self.expand(source, scope, parent)]

    def expand(self, source, scope, parent):
        """The plain elements that `source` stands for, inside an element of the kind `parent`."""
        written = dict(source.attributes)
        try:
            if "if" in written and not evaluate(written.pop("if").strip("{}"), scope.values):
                return []
            attributes = {name: substitute(value, scope.values) for name, value in written.items()}
            directive = self.DIRECTIVES.get(source.tag, Compiler.element if source.tag in ELEMENTS else Compiler.defined)
            return directive(self, source, attributes, scope, parent)
        except ValueError as error:
            raise source.error(error) from None

    def group(self, source, attributes, scope, parent):
        only(source, attributes)
        return self.expand_all(source.children, scope, parent)

    def repeat(self, source, attributes, scope, parent):
        lists = [repeat_values(text) for text in attributes.values()]
        if len({len(values) for values in lists}) != 1:
            raise source.error("<repeat> needs lists of one length")
        rounds = [replace(scope, values=scope.values | dict(zip(attributes, row))) for row in zip(*lists)]
        return [element for inner in rounds for element in self.expand_all(source.children, inner, parent)]

    def slot(self, source, attributes, scope, parent):
        only(source, attributes, "name")
        children, origin = scope.slots.get(attributes.get("name", ""), (source.children, scope))
        return self.expand_all(children, origin, parent)

    def include(self, source, attributes, scope, parent):
        pattern = attributes.pop("file", "")
        if "*" in pattern:
            names = sorted(path.relative_to(self.folder).as_posix() for path in self.folder.glob(pattern))
            parts = [self.files[name] for name in names if name in self.files and self.files[name].tag == "part"]
        elif pattern in self.files and self.files[pattern].tag == "part":
            parts = [self.files[pattern]]
        else:
            raise source.error(f"no part in the file '{pattern}'")
        return [element for part in parts for element in self.use(part, source, attributes, scope, parent)]

    def defined(self, source, attributes, scope, parent):
        part = self.find("define", source.tag, source)
        if not part:
            raise source.error(f"unknown element <{source.tag}>")
        return self.use(part, source, attributes, scope, parent)

    DIRECTIVES = {"group": group, "repeat": repeat, "slot": slot, "include": include}

    def use(self, part, source, arguments, scope, parent):
        if scope.depth >= MAX_NESTING:
            raise source.error("a part includes itself")
        for name in arguments.keys() - part.attributes.keys():
            raise source.error(f"unknown parameter '{name}' (known: {', '.join(part.attributes)})")
        for name, default in part.attributes.items():
            if default == REQUIRED and name not in arguments:
                raise source.error(f"the parameter '{name}' is required")
        inner = Scope(part.attributes | arguments, self.fill_slots(part, source, scope), scope.depth + 1)
        try:
            return self.expand_all(part.children, inner, parent)
        except LayoutError as error:
            raise LayoutError(f"{error}\n  used at {source.file}:{source.line}") from None

    @staticmethod
    def fill_slots(part, source, scope):
        slots = {}
        for child in source.children:
            name, content = (child.attributes.get("slot", ""), child.children) if child.tag == "into" else ("", [child])
            if name not in slot_names(part):
                raise child.error(f"unknown slot '{name}'" if name else "the part has no <slot/> for children")
            slots.setdefault(name, ([], scope))[0].extend(content)
        return slots

    def styled(self, source, names, depth=0):
        """The attributes that those styles give, as seen from the file of `source`."""
        attributes = {}
        for name in names.split():
            style = self.find("style", name, source)
            if not style:
                raise source.error(f"unknown style '{name}'")
            if depth >= MAX_NESTING:
                raise style.error(f"the style '{name}' builds on itself")
            attributes |= self.styled(style, style.attributes.get("style", ""), depth + 1) | style.attributes
        return attributes

    def element(self, source, attributes, scope, parent):
        if source.tag not in CHILDREN[parent]:
            raise source.error(f"<{source.tag}> cannot stand in <{parent}>")
        known = ELEMENTS[source.tag]
        defaults = self.styled(source, attributes.pop("style", ""))
        only(source, attributes, *known)
        given = {name: value for layer in (defaults, attributes) for name, value in layer.items() if value}
        element = ElementTree.Element(source.tag)
        for name, value in with_defaults(source.tag, given).items():
            try:
                if name in known:
                    element.set(name, known[name](value))
            except ValueError as error:
                raise source.error(f'{name}="{value}": {error}') from None
        element.extend(self.expand_all(source.children, scope, source.tag))
        return [element]


def hoist_sheets(root):
    """Moves the <sheet>s to the top, each once, so that their frames are there when the first picture is looked up."""
    files = dict.fromkeys(sheet.get("file") for sheet in root.iter("sheet"))
    for parent in list(root.iter()):
        parent[:] = [child for child in parent if child.tag != "sheet"]
    root[:0] = [ElementTree.Element("sheet", file=file) for file in files]


def build(source_folder: Path, package_folder: Path):
    """Writes every layout that changed into the package. Raises LayoutError at the first mistake."""
    for name, text in Compiler(source_folder).outputs().items():
        path = package_folder / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
