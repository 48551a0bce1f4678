"""What there is to make. A job fills an empty folder, and its key is a digest of every source that it reads."""

import functools
import hashlib
import re
import runpy
import shutil

IMPORT = re.compile(r"^\s*(?:from\s+([\w.]+)\s+import\s+(\([^)]*\)|.*)|import\s+([\w.]+))", re.MULTILINE)


class BuildError(Exception):
    """A fault in the sources, told in one line."""


class Job:
    def __init__(self, root, source, inputs, make):
        self.name = str(source.relative_to(root))
        self.run = functools.partial(make, source)
        digest = hashlib.sha256(self.name.encode())
        for path in sorted(inputs):
            digest.update(str(path.relative_to(root)).encode() + hashlib.sha256(path.read_bytes()).digest())
        self.key = digest.hexdigest()[:32]


def find_jobs(root):
    """One job for each module of art/ and sound/ (but those named _*.py, which others import), one for data/
    and one for layouts/."""
    modules = [path for folder in ("art", "sound") for path in sorted((root / folder).rglob("[!_]*.py"))]
    jobs = [Job(root, module, _with_imports(root, module), _run_module) for module in modules]
    data, layouts = root / "data", root / "layouts"
    if data.is_dir():
        jobs.append(Job(root, data, files_below(data), _copy_data))
    if layouts.is_dir():
        inputs = {*files_below(layouts), *_with_imports(root, root / "build" / "layouts.py")}
        jobs.append(Job(root, layouts, inputs, _expand_layouts))
    return jobs


def files_below(folder):
    return [path for path in folder.rglob("*") if path.is_file()]


def _with_imports(root, module):
    """The module and every module of this tree that it imports, directly or not."""
    found, pending = set(), [module]
    while pending:
        path = pending.pop()
        if path not in found:
            found.add(path)
            pending += _imports(root, path)
    return found


@functools.cache
def _imports(root, module):
    names = []
    for parent, members, plain in IMPORT.findall(module.read_text(encoding="utf-8")):
        names += [plain] if plain else [parent] + [f"{parent}.{member}" for member in re.findall(r"\w+", members)]
    stems = [(module.parent if name.startswith(".") else root).joinpath(*name.split(".")) for name in names]
    files = [path for stem in stems for path in (stem.with_suffix(".py"), stem / "__init__.py")]
    return [path for path in files if path.is_file()]


def _run_module(module, folder):
    from build import output

    output.begin(folder)
    runpy.run_path(str(module))


def _copy_data(source, folder):
    shutil.copytree(source, folder, dirs_exist_ok=True)


def _expand_layouts(source, folder):
    from build import layouts

    try:
        layouts.build(source, folder)
    except layouts.LayoutError as error:
        raise BuildError(str(error)) from None
