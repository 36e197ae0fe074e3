"""Writes the game's pictures as PNG files with no row filters, at the highest compression.

The art is flat colour with sharp edges: unfiltered rows compress smaller than libpng's
adaptive filters choose, and decode about twice as fast, which the game waits on at launch
and while loading."""

import io

import png
from PIL import Image


def save(picture, path):
    """Writes a Pillow picture in RGB or RGBA (anything else is converted to RGBA)."""
    if picture.mode not in ("RGB", "RGBA"):
        picture = picture.convert("RGBA")
    width, height = picture.size
    stride = width * len(picture.mode)
    pixels = picture.tobytes()
    rows = (pixels[y * stride:(y + 1) * stride] for y in range(height))
    writer = png.Writer(width, height, greyscale=False, alpha=picture.mode == "RGBA", bitdepth=8, compression=9)
    with open(path, "wb") as out:
        writer.write(out, rows)


def save_cairo(surface, path):
    """Writes a cairo surface: cairo turns its premultiplied pixels into plain PNG colours."""
    buffer = io.BytesIO()
    surface.write_to_png(buffer)
    buffer.seek(0)
    with Image.open(buffer) as picture:
        picture.load()
        save(picture, path)
