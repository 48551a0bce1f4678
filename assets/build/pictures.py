"""Declares pictures, sheets and bitmap fonts. Each is drawn at two densities: as <name> and as 2x/<name>.

A drawing function takes a Canvas of the declared size, and then whatever else the declaration was given.
"""

import contextlib
import ctypes
import math
from dataclasses import dataclass
from pathlib import PurePosixPath
from typing import Callable
from xml.etree.ElementTree import Element, SubElement

import cairo

from build import output
from kit.canvas import Canvas, text_width

DENSITIES = {1: "", 2: "2x/"}
DOWNLOADS = "practice/"  # what the practice server hands out, which has one density
FRAME_GAP = 2  # keeps a scaled frame from bleeding into its neighbours
JPEG_QUALITY = 92


@dataclass
class Frame:
    name: str
    w: int
    h: int
    draw: Callable
    x: int = 0
    y: int = 0

    def place(self):
        return {side: str(getattr(self, side)) for side in "xywh"}


def picture(name, size, draw=None, /, *args, **options):
    """One picture; a *.jpg is opaque. Without a drawing function it is a decorator for one."""
    if draw is None:
        return lambda function: picture(name, size, function, *args, **options)
    _write_texture(name, size, [_frame(name, size, draw, *args, **options)])
    return draw


@contextlib.contextmanager
def sheet(name):
    """A sheet of named frames: `with sheet("x.plist") as frame:`, where frame() is called like picture()."""
    frames = []
    yield lambda *args, **options: frames.append(_frame(*args, **options))
    root = Element("sheet", texture=_write_packed(name, frames))
    for frame in frames:
        SubElement(root, "frame", name=frame.name, **frame.place())
    output.xml_file(name, root)


def font(name, size, characters, **style):
    """A bitmap font of those characters, lettered as by Canvas.text() with that size and style."""
    margin = math.ceil(style.get("outline", 0)) + 2
    height = math.ceil(size * 1.1) + 2 * margin
    widths = {each: round(text_width(each, size, style.get("serif", False))) for each in characters}
    frames = [_frame(each, (width + 2 * margin, height), Canvas.text, each, size, **style)
              for each, width in widths.items()]
    root = Element("font", texture=_write_packed(name, frames), height=str(height))
    for frame in frames:
        SubElement(root, "glyph", char=frame.name, **frame.place(), advance=str(widths[frame.name] + margin // 2 - 1))
    output.xml_file(name, root)


def _frame(name, size, draw, /, *args, **options):
    return Frame(name, *size, lambda canvas: draw(canvas, *args, **options))


def _write_packed(name, frames):
    """Writes the frames into the smallest texture found, beside the named file; gives the texture's file name."""
    widest = max(frame.w for frame in frames) + 2 * FRAME_GAP
    square = math.isqrt(sum((frame.w + FRAME_GAP) * (frame.h + FRAME_GAP) for frame in frames))
    widths = range(max(widest, square // 2), max(widest, square * 3 // 2) + 1, 4)
    best = min(widths, key=lambda width: math.prod(_shelve(frames, width)))
    texture = PurePosixPath(name).with_suffix(".png")
    _write_texture(str(texture), _shelve(frames, best), frames)
    return texture.name


def _shelve(frames, width):
    """Places the frames in rows no wider than that, tallest first; gives the size that they cover."""
    x = y = bottom = right = FRAME_GAP
    for frame in sorted(frames, key=lambda each: -each.h):
        if x + frame.w + FRAME_GAP > width:
            x, y = FRAME_GAP, bottom
        frame.x, frame.y = x, y
        x += frame.w + FRAME_GAP
        right, bottom = max(right, x), max(bottom, y + frame.h + FRAME_GAP)
    return right, bottom


def _write_texture(name, size, frames):
    for density, folder in DENSITIES.items():
        if density > 1 and name.startswith(DOWNLOADS):
            continue
        texture = cairo.ImageSurface(cairo.FORMAT_ARGB32, size[0] * density, size[1] * density)
        context = cairo.Context(texture)
        for frame in frames:
            canvas = Canvas(frame.w, frame.h, density)
            frame.draw(canvas)
            context.set_source_surface(canvas.surface, frame.x * density, frame.y * density)
            context.paint()
        write = write_jpeg if name.endswith(".jpg") else cairo.ImageSurface.write_to_png
        write(texture, str(output.path(folder + name)))


def write_jpeg(surface, path):
    """cairo writes no JPEG, but SDL_image, which the client needs anyway, does."""
    sdl = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_CreateRGBSurfaceFrom.restype = ctypes.c_void_p
    surface.flush()
    pixels = bytes(surface.get_data())
    image = ctypes.c_void_p(sdl.SDL_CreateRGBSurfaceFrom(
        pixels, surface.get_width(), surface.get_height(), 32, surface.get_stride(), 0xFF0000, 0xFF00, 0xFF, 0))
    failed = sdl.IMG_SaveJPG(image, path.encode(), JPEG_QUALITY)
    sdl.SDL_FreeSurface(image)
    if failed:
        raise OSError(f"cannot write {path}")
