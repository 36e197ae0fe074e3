#!/usr/bin/env python3
"""Prints the headless host's script that walks a player's way through the game in one
resource set, with screenshots named after each step: splash, loading, the main menu, the
fold-out, sound off, help, the menu again, a run with two taps, pause, continue and the
game-over pop-up of the run left alone, then back to the menu. The taps land on the
buttons where the set's layouts put them (tools/contentmake/layouts.py)."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "contentmake"))
from layouts import PLACES  # noqa: E402

# Frames are 1/60 s. The splash lasts 2 s, then loading; a run left alone ends well before
# GAME_OVER in every set.
GAME_OVER = 4200


def main():
    set_name = sys.argv[1]
    width, height = (int(n) for n in set_name.removeprefix("Resource").split("x"))
    p = PLACES[set_name]

    def at(point):
        x, y = point[0], point[1]
        return f"{x},{height - y}"

    menu, help_, hud, pause, over = p["menu"], p["help"], p["hud"], p["pause"], p["gameover"]
    steps = [
        (60, "screenshot", "01_splash.png"),
        (150, "screenshot", "02_loading.png"),
        (300, "screenshot", "03_menu.png"),
        (301, "tap", at(menu["setting"])),
        (360, "screenshot", "04_foldout.png"),
        (361, "tap", at(menu["sound"])),
        (364, "screenshot", "05_sound_off.png"),
        (365, "tap", at(menu["sound"])),
        (370, "tap", at(menu["help"])),
        (400, "screenshot", "06_help.png"),
        (401, "tap", at(help_["back"])),
        (410, "screenshot", "07_help_closed.png"),
        (411, "tap", at(menu["play"])),
        (440, "screenshot", "08_run_starts.png"),
        (760, "tap", f"{width // 2},{height // 2}"),
        (790, "tap", f"{width // 2},{height // 2}"),
        (800, "screenshot", "09_jump.png"),
        (820, "tap", at(hud["pause"])),
        (880, "screenshot", "10_pause.png"),
        (881, "tap", at((pause["left"], pause["rows"][0]))),
        (900, "screenshot", "11_continued.png"),
        (GAME_OVER - 100, "screenshot", "12_game_over.png"),
        (GAME_OVER - 90, "tap", at(over["buttons"][1])),
        (GAME_OVER, "screenshot", "13_menu_again.png"),
    ]
    print(f"# {set_name}: the window is the set's size, so the set is chosen")
    print(f"size {width}x{height}")
    print(f"frames {GAME_OVER}")
    for frame, command, value in steps:
        print(f"{command} {frame}:{value}")


if __name__ == "__main__":
    main()
