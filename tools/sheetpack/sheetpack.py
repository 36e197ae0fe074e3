#!/usr/bin/python3
"""Packs a folder of PNG frames into one sprite sheet: a PNG picture and the property list
that names its frames (the format SpriteFrameCache reads)."""

import argparse
import pathlib
import sys
from xml.sax.saxutils import escape

from PIL import Image

import pngfile
from shelf import pack


class Frame:
    def __init__(self, name, picture, trim):
        self.name = name
        self.original = picture.size
        self.offset = (0, 0)
        box = picture.getchannel("A").getbbox() if trim else None
        # A fully transparent picture has nothing to trim to and stays whole.
        if box and box != (0, 0) + picture.size:
            picture = picture.crop(box)
            self.offset = box[:2]
        self.picture = picture
        self.trimmed = picture.size != self.original


def load_frames(folder, trim):
    frames = []
    for path in sorted(folder.glob("*.png")):
        try:
            with Image.open(path) as image:
                picture = image.convert("RGBA")
        except OSError as error:
            raise SystemExit(f"sheetpack: cannot read {path}: {error}")
        frames.append(Frame(path.name[:-len(".png")], picture, trim))
    return frames


def plist_text(texture_name, frames, places):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<plist version="1.0">',
             '<dict>',
             f'    <key>texture</key><string>{escape(texture_name)}</string>',
             '    <key>frames</key>',
             '    <dict>']
    for frame in frames:
        x, y = places[frame.name]
        fields = [("x", x), ("y", y), ("width", frame.picture.width), ("height", frame.picture.height)]
        if frame.trimmed:
            fields += [("originalWidth", frame.original[0]), ("originalHeight", frame.original[1]),
                       ("offsetX", frame.offset[0]), ("offsetY", frame.offset[1])]
        lines.append(f'        <key>{escape(frame.name)}</key>')
        lines.append('        <dict>')
        lines += [f'            <key>{key}</key><integer>{value}</integer>' for key, value in fields]
        lines.append('        </dict>')
    lines += ['    </dict>', '</dict>', '</plist>', '']
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description="Packs the PNG frames of a folder into a sprite sheet.")
    parser.add_argument("frames", type=pathlib.Path, help="folder of PNG files; each becomes a frame named after its file")
    parser.add_argument("sheet", type=pathlib.Path, help="property list to write; the picture goes beside it as .png")
    parser.add_argument("--padding", type=int, default=2, help="transparent pixels between frames (default 2)")
    parser.add_argument("--trim", action="store_true", help="cut the transparent border off each frame")
    args = parser.parse_args()
    if args.padding < 0:
        parser.error("padding must not be negative")
    if args.sheet.suffix == ".png":
        parser.error("the output names the property list, not its picture")
    if not args.frames.is_dir():
        raise SystemExit(f"sheetpack: {args.frames} is not a folder")
    frames = load_frames(args.frames, args.trim)
    if not frames:
        raise SystemExit(f"sheetpack: no PNG files in {args.frames}")

    width, height, places = pack([(f.name, *f.picture.size) for f in frames], args.padding)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for frame in frames:
        sheet.paste(frame.picture, places[frame.name])

    texture = args.sheet.with_suffix(".png")
    try:
        pngfile.save(sheet, texture)
        args.sheet.write_text(plist_text(texture.name, frames, places), encoding="utf-8")
    except OSError as error:
        raise SystemExit(f"sheetpack: cannot write {error.filename or texture}: {error.strerror or error}")


if __name__ == "__main__":
    sys.exit(main())
