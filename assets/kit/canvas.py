"""The drawing surface: shapes, lettering and emoji, in design units with y down.

A paint is a colour ("#rrggbb" or "#rrggbbaa"), a tuple of colours (a gradient from the top of the shape to its
bottom), or a Radial or Across. A box is (x, y, width, height) and a place is (x, y); left out, they are the whole
canvas and its centre.
"""

import contextlib
import functools
import math

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

EMOJI_FONT_SIZE = 109  # the only size that the emoji font holds
EMOJI_SIZE = (136, 128)
BASELINE = 0.375  # from the middle of digits and hanzi down to their baseline, in font sizes


def rgba(colour):
    return [channel / 255 for channel in bytes.fromhex(colour[1:].ljust(8, "f"))]


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *rgba(colour))
    return gradient


class Across:
    """A gradient from the left of a shape to its right."""

    def __init__(self, *colours):
        self.colours = colours

    def pattern(self, left, _top, right, _bottom):
        return _with_stops(cairo.LinearGradient(left, 0, right, 0), self.colours)


class Radial(Across):
    """A gradient from the middle of a shape to the ellipse that fits into it."""

    def pattern(self, left, top, right, bottom):
        gradient = _with_stops(cairo.RadialGradient(0, 0, 0, 0, 0, 1), self.colours)
        matrix = cairo.Matrix((right - left) / 2, 0, 0, (bottom - top) / 2, (left + right) / 2, (top + bottom) / 2)
        matrix.invert()
        gradient.set_matrix(matrix)
        return gradient


def _layout(words, family, size, spacing=0):
    context = PangoCairo.FontMap.get_default().create_context()
    context.set_round_glyph_positions(False)
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(context, options)
    description = Pango.FontDescription(family)
    description.set_absolute_size(size * Pango.SCALE)
    attributes = Pango.AttrList()
    attributes.insert(Pango.attr_letter_spacing_new(int(spacing * Pango.SCALE)))
    layout = Pango.Layout(context)
    layout.set_font_description(description)
    layout.set_attributes(attributes)
    layout.set_text(words)
    return layout


@functools.cache
def _lettering(words, size, serif, spacing=0):
    return _layout(words, f"Noto {'Serif' if serif else 'Sans'} CJK SC Bold", size, spacing)


def text_width(words, size, serif=False, spacing=0):
    return _lettering(words, size, serif, spacing).get_size()[0] / Pango.SCALE


@functools.cache
def _emoji_image(symbol):
    image = cairo.ImageSurface(cairo.FORMAT_ARGB32, *EMOJI_SIZE)
    PangoCairo.show_layout(cairo.Context(image), _layout(symbol, "Noto Color Emoji", EMOJI_FONT_SIZE))
    return image


class Canvas:
    """Every shape takes a `fill`, and an `edge` that is stroked `line` wide. `cairo` is there for anything else."""

    def __init__(self, w, h, density):
        self.w, self.h, self.density = w, h, density
        self.centre = (w / 2, h / 2)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, math.ceil(w * density), math.ceil(h * density))
        self.cairo = cairo.Context(self.surface)
        self.cairo.scale(density, density)
        self.cairo.set_line_join(cairo.LINE_JOIN_ROUND)
        self.cairo.set_line_cap(cairo.LINE_CAP_ROUND)

    def inset(self, by, by_y=None):
        """The canvas's box less a margin."""
        by_y = by if by_y is None else by_y
        return by, by_y, self.w - 2 * by, self.h - 2 * by_y

    def rect(self, box=None, radius=0, fill=None, edge=None, line=1):
        x, y, w, h = box or self.inset(0)
        r = min(radius, w / 2, h / 2)
        self.cairo.new_sub_path()
        corners = [(x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)]
        for quarter, corner in enumerate(corners):
            self.cairo.arc(*corner, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.cairo.close_path()
        self.finish(fill, edge, line)

    def circle(self, at, radius, fill=None, edge=None, line=1):
        self.ellipse(at, radius, radius, fill, edge, line)

    def ellipse(self, at, radius_x, radius_y, fill=None, edge=None, line=1):
        with self.moved(at or self.centre, scale=(radius_x, radius_y)):
            self.cairo.new_sub_path()
            self.cairo.arc(0, 0, 1, 0, math.tau)
        self.finish(fill, edge, line)

    def arc(self, at, radius, start, end, edge, line):
        """Angles are in degrees, clockwise from twelve o'clock."""
        self.cairo.arc(*(at or self.centre), radius, math.radians(start - 90), math.radians(end - 90))
        self.finish(None, edge, line)

    def polygon(self, points, fill=None, edge=None, line=1):
        for point in points:
            self.cairo.line_to(*point)
        self.cairo.close_path()
        self.finish(fill, edge, line)

    def line(self, points, edge, line=1):
        for point in points:
            self.cairo.line_to(*point)
        self.finish(None, edge, line)

    def star(self, at, outer, inner, points=5, fill=None, edge=None, line=1):
        corners = [polar(at or self.centre, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
        self.polygon(corners, fill, edge, line)

    def text(self, words, size, at=None, fill="#ffffff", edge=None, outline=0, *, serif=False, spacing=0,
             align=0.5, fit=None, shadow=None):
        """One bold line. `align` 0 puts its left end at the place, 1 its right; it is squeezed into `fit`."""
        x, y = at or self.centre
        if shadow:
            self.text(words, size, (x, y + max(1, size / 20)), shadow, shadow, outline,
                      serif=serif, spacing=spacing, align=align, fit=fit)
        layout, width = _lettering(words, size, serif, spacing), text_width(words, size, serif, spacing)
        with self.moved((x, y), scale=(min(1, fit / width) if fit else 1, 1)):
            self.cairo.move_to(-width * align, size * BASELINE - layout.get_baseline() / Pango.SCALE)
            PangoCairo.layout_path(self.cairo, layout)
        if edge and outline:
            self._use(edge)
            self.cairo.set_line_width(2 * outline)
            self.cairo.stroke_preserve()
        self.finish(fill)

    def emoji(self, symbol, size=None, at=None, turn=0, alpha=1, flip=False):
        """Sharp up to a size of about 130 on the 1x picture."""
        scale = (size or min(self.w, self.h)) / EMOJI_SIZE[1]
        with self.moved(at or self.centre, turn, (-scale if flip else scale, scale)):
            self.cairo.set_source_surface(_emoji_image(symbol), -EMOJI_SIZE[0] / 2, -EMOJI_SIZE[1] / 2)
            self.cairo.paint_with_alpha(alpha)

    def finish(self, fill=None, edge=None, line=1):
        """Paints the current path. With neither paint the path stays, to be added to or clipped by."""
        if fill:
            self._use(fill)
            self.cairo.fill_preserve()
        if edge:
            self._use(edge)
            self.cairo.set_line_width(line)
            self.cairo.stroke_preserve()
        if fill or edge:
            self.cairo.new_path()

    @contextlib.contextmanager
    def moved(self, to, turn=0, scale=1):
        """Draws with the origin at that place, turned clockwise by degrees and scaled by one factor or two."""
        self.cairo.save()
        self.cairo.translate(*to)
        self.cairo.rotate(math.radians(turn))
        self.cairo.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
        yield
        self.cairo.restore()

    @contextlib.contextmanager
    def clipped(self, box, radius=0):
        self.cairo.save()
        self.rect(box, radius)
        self.cairo.clip()
        yield
        self.cairo.restore()

    @contextlib.contextmanager
    def faded(self, alpha):
        self.cairo.push_group()
        yield
        self.cairo.pop_group_to_source()
        self.cairo.paint_with_alpha(alpha)

    @contextlib.contextmanager
    def blurred(self, radius):
        """Gives a second canvas; what is drawn on it lands on this one as a shadow or a glow."""
        coarse = Canvas(self.w, self.h, 3 / radius)
        coarse.cairo.transform(self.cairo.get_matrix().multiply(cairo.Matrix(1 / self.density, 0, 0, 1 / self.density)))
        yield coarse
        image = coarse.surface
        for shift in (0.5, -0.5) * 4:  # each half-pixel shift averages neighbours; many approach a Gaussian
            source, image = image, cairo.ImageSurface(cairo.FORMAT_ARGB32, image.get_width(), image.get_height())
            context = cairo.Context(image)
            context.set_source_surface(source, shift, shift)
            context.paint()
        self.cairo.save()
        self.cairo.identity_matrix()
        self.cairo.scale(self.density / coarse.density, self.density / coarse.density)
        self.cairo.set_source_surface(image)
        self.cairo.paint()
        self.cairo.restore()

    def part(self, at, size, draw, /, *args, turn=0, scale=1, **options):
        """Runs a drawing function on a canvas of its own size and lays the result down, centred on the place."""
        part = Canvas(*size, self.density * scale)
        draw(part, *args, **options)
        with self.moved(at or self.centre, turn, 1 / self.density):
            self.cairo.set_source_surface(part.surface, -size[0] * part.density / 2, -size[1] * part.density / 2)
            self.cairo.paint()

    def _use(self, paint):
        extents = self.cairo.path_extents()
        if isinstance(paint, str):
            self.cairo.set_source_rgba(*rgba(paint))
        elif isinstance(paint, tuple):
            self.cairo.set_source(_with_stops(cairo.LinearGradient(0, extents[1], 0, extents[3]), paint))
        else:
            self.cairo.set_source(paint.pattern(*extents))


def polar(at, distance, degrees):
    """The place at that distance from another, clockwise from twelve o'clock."""
    return at[0] + distance * math.sin(math.radians(degrees)), at[1] - distance * math.cos(math.radians(degrees))
