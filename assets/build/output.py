"""Where the module that is being run writes its files."""

_folder = None


def begin(folder):
    global _folder
    _folder = folder


def path(name):
    """The place for the package's file of that name, with its folders made."""
    result = _folder / name
    result.parent.mkdir(parents=True, exist_ok=True)
    return result


def text_file(name, text):
    path(name).write_text(text, encoding="utf-8")


def xml_file(name, root):
    from xml.etree import ElementTree

    ElementTree.indent(root)
    text_file(name, ElementTree.tostring(root, encoding="unicode") + "\n")


def add_entry(name, element):
    """Adds an element, given as one line of XML, to a file that several modules fill together."""
    with path(name + ".entries").open("a", encoding="utf-8") as entries:
        entries.write(element + "\n")
