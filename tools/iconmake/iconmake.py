#!/usr/bin/python3
"""Draws the game's desktop icon: the HUD's round badge of Zuk riding Dax ("k4vbtnzukdax" of
the interface sheet), from the art generator's own code, at every size of the freedesktop
"hicolor" icon theme and once as scalable SVG. Same code, same bytes.

    tools/iconmake/iconmake.py packaging/icons

writes OUT/<N>x<N>/apps/zukdax.png for each size and OUT/scalable/apps/zukdax.svg."""

import pathlib
import sys

import cairo

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "artmake"))
import ui  # noqa: E402  (the art generator's interface sheet)

SIZES = (16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512)
EXTENT = 72  # design units the icon shows: the 60-unit badge and the shadow beneath it
NAME = "zukdax"


def draw(ctx, pixels):
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.scale(pixels / EXTENT, pixels / EXTENT)
    ctx.translate(EXTENT / 2, EXTENT / 2 - 2)  # the shadow hangs below the face
    ui.button("k4vbtnzukdax").draw(ctx)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    for size in SIZES:
        folder = out / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
        draw(cairo.Context(surface), size)
        surface.write_to_png(str(folder / f"{NAME}.png"))
    folder = out / "scalable" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    surface = cairo.SVGSurface(str(folder / f"{NAME}.svg"), EXTENT, EXTENT)
    surface.set_document_unit(cairo.SVGUnit.PX)
    draw(cairo.Context(surface), EXTENT)
    surface.finish()


if __name__ == "__main__":
    main()
