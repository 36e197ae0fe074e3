#!/usr/bin/env python3
"""The page drawn pixel for pixel as the native game draws it: screens of the page at
800x480 in headless Chromium against the native headless host's GL ES screenshots of the
same screens, compared by picturediff.

The page runs in real time and the host on a fake clock, so only what stands still is
compared. On the main menu the clouds sway, the pair bobs and the stars twinkle: every
pixel that changes between the host's screenshots over twelve seconds of the menu is left
out of both pictures. The help pop-up stands still; its page is the browser's frame on the
page and the host's own HTML drawing, so that rectangle is left out. Labels in the system
font are drawn by the browser's canvas text on the page and by FreeType natively, each
rasterising its glyphs its own way, so their rectangles are left out too. Everything else
must agree within TOLERANCE on every channel of every pixel. What was compared of each pair
is written to OUTDIR, with the pixels left out in magenta.

    tests/web/native_compare.py SITE_FOLDER HEADLESS_PROGRAM PICTUREDIFF OUTDIR
"""

import io
import pathlib
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageFilter

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "contentmake"))
from cdp import Browser  # noqa: E402
from layouts import PLACES  # noqa: E402
from page_test import Player, serve  # noqa: E402

WIDTH, HEIGHT = 800, 480
SET = "Resource800x480"
# The host's menu (it shows at frame 225) for twelve seconds, a screenshot every quarter
# second, then the fold-out and help.
MENU_FRAMES = range(240, 961, 15)
SETTING_FRAME, HELP_FRAME, HELP_SHOT = 962, 1030, 1100
# The two GLs round a blend's result each their own way, a step or two apart at most.
TOLERANCE = 2
LEFT_OUT = (255, 0, 255)


def native(program, folder):
    """The host's screenshots: the menu's, in order, and the help pop-up's."""
    places = PLACES[SET]
    taps = [("--tap", f"{frame}:{x},{HEIGHT - y}")
            for frame, (x, y) in ((SETTING_FRAME, places["menu"]["setting"]), (HELP_FRAME, places["menu"]["help"]))]
    shots = [("--screenshot", f"{frame}:{folder}/menu_{frame}.png") for frame in MENU_FRAMES]
    shots.append(("--screenshot", f"{HELP_SHOT}:{folder}/help.png"))
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([program, "--renderer", "gles", "--size", f"{WIDTH}x{HEIGHT}", "--frames", str(HELP_SHOT),
                        *(word for pair in taps + shots for word in pair)],
                       check=True, stdout=subprocess.DEVNULL, env={"XDG_DATA_HOME": data, "PATH": "/usr/bin:/bin"})
    menus = [Image.open(f"{folder}/menu_{frame}.png").convert("RGB") for frame in MENU_FRAMES]
    return menus, Image.open(f"{folder}/help.png").convert("RGB")


def moving(pictures):
    """Where the pictures differ from the first, grown by two pixels: white on black."""
    changed = Image.new("L", pictures[0].size)
    for picture in pictures[1:]:
        difference = ImageChops.difference(pictures[0], picture).convert("L").point(lambda v: 255 if v else 0)
        changed = ImageChops.lighter(changed, difference)
    return changed.filter(ImageFilter.MaxFilter(5))


def boxes(*centred):
    """Design boxes (centre x, centre y, width, height; origin bottom left): white on black."""
    picture = Image.new("L", (WIDTH, HEIGHT))
    for x, y, w, h in centred:
        picture.paste(255, (round(x - w / 2), round(HEIGHT - y - h / 2), round(x + w / 2), round(HEIGHT - y + h / 2)))
    return picture


def page(site, folder):
    """The page's screenshots of the menu and the help pop-up (its frame hidden)."""
    server = serve(site)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(WIDTH, HEIGHT, profile)
        browser.emulate(WIDTH, HEIGHT)
        player = Player(browser, folder)
        try:
            browser.open(address)
            player.wait_screen("main menu", 60)
            # Its first frames drawn, and the same seconds into the menu as the host's shots.
            time.sleep(2)
            menu = Image.open(io.BytesIO(browser.screenshot())).convert("RGB")
            places = PLACES[SET]["menu"]
            browser.mouse_tap(*player.at(places["setting"]))
            time.sleep(1)
            browser.mouse_tap(*player.at(places["help"]))
            player.wait_screen("help pop-up", 10)
            browser.wait_for("document.querySelector('.zukdax-help') !== null", 10, "the help frame")
            browser.evaluate("document.querySelector('.zukdax-help').style.visibility = 'hidden'")
            time.sleep(1.5)
            help_ = Image.open(io.BytesIO(browser.screenshot())).convert("RGB")
        finally:
            browser.close()
            server.shutdown()
    return menu, help_


def compare(picturediff, folder, name, page_picture, native_picture, left_out):
    """Writes both pictures with `left_out` (white on black) painted over; True when they agree."""
    paths = []
    for source, picture in (("page", page_picture), ("native", native_picture)):
        kept = picture.copy()
        kept.paste(LEFT_OUT, mask=left_out)
        paths.append(folder / f"{name}_{source}.png")
        kept.save(paths[-1])
    result = subprocess.run([picturediff, *map(str, paths), str(TOLERANCE), "0"], capture_output=True,
                            text=True)
    print(f"native compare {name}: {result.stdout.strip() or result.stderr.strip()}")
    return result.returncode == 0


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip())
    site, program, picturediff, out = sys.argv[1], sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4])
    out.mkdir(parents=True, exist_ok=True)
    menus, native_help = native(program, out)
    page_menu, page_help = page(pathlib.Path(site), out)

    places = PLACES[SET]
    menu_left_out = boxes(places["menu"]["tagline"])
    menu_left_out.paste(255, mask=moving(menus))
    help_left_out = boxes(*(places["help"][name] for name in ("view", "title", "version", "caption")))
    agree = [compare(picturediff, out, "menu", page_menu, menus[-1], menu_left_out),
             compare(picturediff, out, "help", page_help, native_help, help_left_out)]
    if not all(agree):
        sys.exit(f"the page draws differently from the native game: see the pictures in {out}")


if __name__ == "__main__":
    main()
