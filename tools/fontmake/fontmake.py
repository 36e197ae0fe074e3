#!/usr/bin/python3
"""Renders a character set of an installed font into a bitmap font: an AngelCode text .fnt
file and its one page PNG."""

import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont, features

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "sheetpack"))
import pngfile
from shelf import pack

PRINTABLE_ASCII = "".join(chr(code) for code in range(32, 127))


def colour(text):
    if len(text) != 6:
        raise argparse.ArgumentTypeError(f"colour {text!r} is not RRGGBB")
    try:
        return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4)) + (255,)
    except ValueError:
        raise argparse.ArgumentTypeError(f"colour {text!r} is not RRGGBB") from None


class Glyph:
    """One character drawn on its own: the cropped picture and where it sits on the line."""

    def __init__(self, font, char, outline, fill, outline_fill, base):
        self.code = ord(char)
        # Outlines widen every glyph by their width on each side; the pen moves on by as much.
        self.xadvance = round(font.getlength(char)) + 2 * outline
        left, top, right, bottom = font.getbbox(char, anchor="ls", stroke_width=outline)
        picture = Image.new("RGBA", (max(right - left, 1), max(bottom - top, 1)), (0, 0, 0, 0))
        ImageDraw.Draw(picture).text((-left, -top), char, font=font, anchor="ls", fill=fill,
                                     stroke_width=outline, stroke_fill=outline_fill)
        box = picture.getchannel("A").getbbox()
        if box is None:  # a blank such as the space: nothing to put on the page
            self.picture, self.xoffset, self.yoffset = None, 0, 0
            return
        self.picture = picture.crop(box)
        self.xoffset = left + box[0] + outline
        self.yoffset = base + top + box[1]

    @property
    def size(self):
        return self.picture.size if self.picture else (0, 0)


def kernings(font, chars):
    """Pairs whose laid-out width differs from the sum of their advances, in whole pixels."""
    advance = {c: font.getlength(c) for c in chars}
    pairs = []
    for first in chars:
        for second in chars:
            amount = round(font.getlength(first + second) - advance[first] - advance[second])
            if amount:
                pairs.append((ord(first), ord(second), amount))
    return pairs


def fnt_text(font, args, glyphs, places, page_size, line_height, base, pairs, page_file):
    family, style = font.getname()
    bold = int("Bold" in style)
    italic = int("Italic" in style or "Oblique" in style)
    lines = [f'info face="{family}" size={args.size} bold={bold} italic={italic} charset="" unicode=1 '
             f'stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing={args.padding},{args.padding} outline={args.outline}',
             f'common lineHeight={line_height} base={base} scaleW={page_size[0]} scaleH={page_size[1]} pages=1 packed=0',
             f'page id=0 file="{page_file}"',
             f'chars count={len(glyphs)}']
    for g in glyphs:
        x, y = places.get(g.code, (0, 0))
        width, height = g.size
        lines.append(f'char id={g.code} x={x} y={y} width={width} height={height} '
                     f'xoffset={g.xoffset} yoffset={g.yoffset} xadvance={g.xadvance} page=0 chnl=15')
    if pairs:
        lines.append(f'kernings count={len(pairs)}')
        lines += [f'kerning first={a} second={b} amount={amount}' for a, b, amount in pairs]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Makes a bitmap font from an installed font file.")
    parser.add_argument("--font", required=True, type=pathlib.Path, help="TrueType or OpenType font file")
    parser.add_argument("--size", required=True, type=int, help="em size in pixels")
    parser.add_argument("--chars", default=PRINTABLE_ASCII, help="characters to include (default: printable ASCII)")
    parser.add_argument("--colour", type=colour, default=colour("ffffff"), help="glyph colour RRGGBB (default ffffff)")
    parser.add_argument("--outline", type=int, default=0, help="outline width in pixels (default 0: none)")
    parser.add_argument("--outline-colour", type=colour, default=colour("000000"), help="outline colour RRGGBB (default 000000)")
    parser.add_argument("--padding", type=int, default=2, help="transparent pixels between glyphs (default 2)")
    parser.add_argument("output", type=pathlib.Path, help=".fnt file to write; the page goes beside it as .png")
    args = parser.parse_args()
    if args.size <= 0 or args.outline < 0 or args.padding < 0:
        parser.error("size must be positive, outline and padding not negative")
    if args.output.suffix == ".png":
        parser.error("the output names the .fnt file, not its page")
    # The layout engine decides advances and kerning; falling back to another would change them.
    if not features.check_feature("raqm"):
        raise SystemExit("fontmake: Pillow has no raqm text layout")
    try:
        font = ImageFont.truetype(str(args.font), args.size, layout_engine=ImageFont.Layout.RAQM)
        covered = TTFont(args.font, fontNumber=0, lazy=True).getBestCmap() or {}
    except Exception as error:  # a missing, unreadable or corrupt file: all the same to the user
        raise SystemExit(f"fontmake: cannot read font {args.font}: {error}")

    chars = sorted(set(args.chars))
    if not chars:
        parser.error("no characters to include")
    missing = [f"U+{ord(c):04X}" for c in chars if ord(c) not in covered]
    if missing:
        raise SystemExit(f"fontmake: {args.font} has no glyph for {' '.join(missing)}")

    ascent, descent = font.getmetrics()
    base = ascent + args.outline
    line_height = ascent + descent + 2 * args.outline
    glyphs = [Glyph(font, c, args.outline, args.colour, args.outline_colour, base) for c in chars]
    width, height, places = pack([(g.code, *g.size) for g in glyphs], args.padding)
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for g in glyphs:
        if g.picture:
            page.paste(g.picture, places[g.code])

    page_path = args.output.with_suffix(".png")
    text = fnt_text(font, args, glyphs, places, (width, height), line_height, base, kernings(font, chars), page_path.name)
    try:
        pngfile.save(page, page_path)
        args.output.write_text(text, encoding="utf-8")
    except OSError as error:
        raise SystemExit(f"fontmake: cannot write {error.filename or page_path}: {error.strerror or error}")


if __name__ == "__main__":
    sys.exit(main())
