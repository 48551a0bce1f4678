"""sheet_seeds.py FOLDER: writes the seeds of the sheets fuzzer, each a text, a NUL and a small picture."""

import pathlib
import sys

import cairo

from build.pictures import write_jpeg

TEXTS = {
    "sheet": """<?xml version="1.0"?><sheet texture="picture.png"><frame name="1.png" x="0" y="0" w="8" h="8"/>
        <frame name="2.png" x="8" y="0" w="8" h="12"/><frame name="3.png" x="0.5" y="8" w="1e1" h="4"/></sheet>""",
    "font": '<font texture="picture.png" height="12"><glyph char="&#48;" x="0" y="0" w="8" h="12" advance="7"/></font>',
    "animation": '<animation delay="0.1"><frame name="1.png"/></animation>',
}
PICTURES = {
    "clear.png": (cairo.FORMAT_ARGB32, cairo.ImageSurface.write_to_png),
    "opaque.png": (cairo.FORMAT_RGB24, cairo.ImageSurface.write_to_png),
    "grey.png": (cairo.FORMAT_A8, cairo.ImageSurface.write_to_png),
    "photo.jpg": (cairo.FORMAT_ARGB32, write_jpeg),
}

folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for name, (pixel_format, write) in PICTURES.items():
    surface = cairo.ImageSurface(pixel_format, 16, 12)
    pen = cairo.Context(surface)
    pen.set_source_rgb(0.8, 0.2, 0.1)
    pen.arc(8, 6, 5, 0, 6)
    pen.fill()
    write(surface, str(folder / name))
    picture = (folder / name).read_bytes()
    (folder / name).unlink()
    for kind, text in TEXTS.items():
        (folder / f"{kind}-{name}.seed").write_bytes(text.encode() + b"\0" + picture)
