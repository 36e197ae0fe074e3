#!/usr/bin/python3
"""Draws the demo's pictures: the frames that go into its sprite sheet (into the folder
given) and the particle picture (beside this script). Everything is drawn four times too
large and scaled down, for smooth edges; the same Pillow gives the same bytes."""

import math
import pathlib
import sys

from PIL import Image, ImageDraw

HERE = pathlib.Path(__file__).resolve().parent
SUPER = 4


def canvas(width, height):
    picture = Image.new("RGBA", (width * SUPER, height * SUPER), (0, 0, 0, 0))
    return picture, ImageDraw.Draw(picture)


def finish(picture, path):
    width, height = picture.width // SUPER, picture.height // SUPER
    picture.resize((width, height), Image.LANCZOS).save(path, "PNG", optimize=False, compress_level=9)


def s(*values):
    """Design pixels to supersampled pixels."""
    return [v * SUPER for v in values]


def arrow(folder):
    """Points right: a thin shaft on the left, a full-height head on the right."""
    picture, draw = canvas(64, 40)
    draw.rectangle(s(2, 15, 36, 25), fill=(240, 110, 40, 255))
    draw.polygon([tuple(s(34, 1)), tuple(s(63, 20)), tuple(s(34, 39))], fill=(240, 110, 40, 255))
    draw.polygon([tuple(s(38, 9)), tuple(s(55, 20)), tuple(s(38, 31))], fill=(255, 190, 90, 255))
    finish(picture, folder / "arrow.png")


def runner(folder, step):
    """A little figure in four strides: legs and arms swing opposite ways."""
    picture, draw = canvas(48, 64)
    swing = math.sin(step * math.pi / 2)
    colour, skin = (90, 220, 120, 255), (250, 225, 190, 255)
    hip, shoulder = (24, 38), (24, 22)

    def limb(start, angle, length, width, fill):
        end = (start[0] + length * math.sin(angle), start[1] + length * math.cos(angle))
        draw.line(s(*start, *end), fill=fill, width=width * SUPER)
        draw.ellipse(s(end[0] - width / 2, end[1] - width / 2, end[0] + width / 2, end[1] + width / 2), fill=fill)

    limb(hip, 0.6 * swing, 22, 6, (60, 160, 90, 255))
    limb(shoulder, -0.7 * swing, 14, 5, (200, 180, 150, 255))
    draw.rounded_rectangle(s(17, 18, 31, 42), radius=6 * SUPER, fill=colour)
    limb(hip, -0.6 * swing, 22, 6, colour)
    limb(shoulder, 0.7 * swing, 14, 5, skin)
    draw.ellipse(s(16, 2, 32, 18), fill=skin)
    draw.ellipse(s(26, 8, 29, 11), fill=(40, 40, 60, 255))
    finish(picture, folder / f"runner_{step}.png")


def coin(folder):
    picture, draw = canvas(24, 24)
    draw.ellipse(s(1, 1, 23, 23), fill=(200, 140, 20, 255))
    draw.ellipse(s(3, 3, 21, 21), fill=(250, 200, 50, 255))
    draw.ellipse(s(7, 5, 12, 10), fill=(255, 245, 190, 255))
    finish(picture, folder / "coin.png")


def rounded(folder, name, fill, border):
    """A 48 x 48 rounded box whose corners fit in 16 pixels: a nine-patch's picture."""
    picture, draw = canvas(48, 48)
    draw.rounded_rectangle(s(1, 1, 47, 47), radius=12 * SUPER, fill=border)
    draw.rounded_rectangle(s(4, 4, 44, 44), radius=9 * SUPER, fill=fill)
    finish(picture, folder / f"{name}.png")


def spark(path):
    """A soft white dot: bright in the middle, fading out to the edge."""
    size = 16
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for y in range(size):
        for x in range(size):
            distance = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
            alpha = max(0.0, 1 - distance) ** 1.5
            picture.putpixel((x, y), (255, 255, 255, round(255 * alpha)))
    picture.save(path, "PNG", optimize=False, compress_level=9)


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    arrow(folder)
    for step in range(4):
        runner(folder, step)
    coin(folder)
    rounded(folder, "panel", (20, 24, 48, 210), (150, 170, 230, 255))
    rounded(folder, "button", (40, 90, 200, 255), (170, 200, 255, 255))
    rounded(folder, "button_on", (90, 150, 255, 255), (255, 255, 255, 255))
    spark(HERE / "spark.png")


if __name__ == "__main__":
    sys.exit(main())
