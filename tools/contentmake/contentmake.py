#!/usr/bin/python3
"""Writes the hand-made part of every resource set: the set's "res.cfg" and "01config.xml",
the layouts and tab files, the text tables, language probes and help pages of the seven
languages, the tuning and position files and the tracts. The same sources always give the
same bytes."""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import helppages
import layouts
import plist
import texts
import tracts
import tuning
from playfield import SETS

CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The desktop build: the splash picture, then the loading screen; no handset keys, no
     advertisements. The splash is one picture so that the first frame comes quickly. -->
<config>
    <ads support="off"/>
    <splash support="on"/>
    <splash-timeout timeout="2"/>
    <splash-path path="Sprites/k4vsplash.png"/>
    <handset support="off"/>
</config>
"""


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.encode("utf-8"))


def make_set(root, name):
    field = SETS[name]
    folder = root / name
    write(folder / "res.cfg", plist.dumps({"ResWidth": field.width, "ResHeight": field.height,
                                           "GameWidth": field.width, "GameHeight": field.height}))
    write(folder / "01config.xml", CONFIG)
    for language in texts.LANGUAGES:
        local = folder / "Localization" / language
        write(local / "test.lang", texts.LANGUAGE_NAMES[language] + "\n")
        write(local / "formating.xml", plist.dumps(texts.formatting_table(language, field.scale)))
        write(local / "string.xml", plist.dumps(texts.string_table()))
        pages = folder / "Localization" / "Text" / language
        write(pages / "data.xml", plist.dumps(texts.data_table(language)))
        write(pages / "help.html", helppages.page(language, handset=False))
        write(pages / "help_handset.html", helppages.page(language, handset=True))
    write(folder / "Raw" / "Generic" / "qvconfig.txt", tuning.CONFIG)
    write(folder / "Raw" / "qvplaypos.txt", tuning.position_file(field))
    for file_name, text in tracts.tract_files(field).items():
        write(folder / "Raw" / file_name, text)
    for file_name, document in layouts.layout_files(name, field).items():
        write(folder / "Layouts" / file_name, plist.dumps(document))


def main():
    parser = argparse.ArgumentParser(description="Writes the layouts, texts, tuning and tracts of the resource sets.")
    parser.add_argument("assets", type=pathlib.Path, help="the asset folder holding the Resource... sets")
    parser.add_argument("sets", nargs="*", help=f"sets to write (default all: {' '.join(SETS)})")
    args = parser.parse_args()
    unknown = [name for name in args.sets if name not in SETS]
    if unknown:
        parser.error(f"unknown set {' '.join(unknown)}")
    try:
        for name in args.sets or SETS:
            make_set(args.assets, name)
    except OSError as error:
        raise SystemExit(f"contentmake: cannot write {error.filename}: {error.strerror}")


if __name__ == "__main__":
    sys.exit(main())
