#!/usr/bin/env python3
"""The game's page in headless Chromium, as a player goes through it: the page loads and
reaches the main menu, a tap on play starts a run, a touch jumps, P pauses and the pause
pop-up's continue goes on, the page hidden stops the game until it is shown again, the
window's focus lost pauses it, the run left alone ends in the game-over pop-up, and help opens
its page in a frame over the canvas, which scrolls under the player's wheel and which back
removes; the menu is drawn again after the browser takes the WebGL context away and gives
it back, and shown whole again in a wider window. Each screen is checked in the page's report (the headless host's report) and in a
screenshot that is not blank and is not the screen before. An integer stored through the
game's storage (the run's distance) survives a reload. The sound is heard as the browser
plays it (tests/web/sound_probe.js): the menu's music looping and loud, the jump's effect,
the music stopped in the background and going on where it stood at the focus change, the
new best's effect at the game over, and silence while the sound switch is off. The page shows
its loading progress before the first frame. Reloaded with the page's configurations of
advertisements and handset keys, the splash's interstitial placeholder covers the page until
closed, the menu's banner placeholder is where the layout puts it, the handset's arrows and
Enter scroll the help frame, and back on the menu ends the game: the page falls silent, says
so, and its button, pressed with the select key, starts the game again, whose interstitial
the select key closes. Screenshots are left in OUTDIR.

    tests/web/page_test.py SITE_FOLDER OUTDIR [WIDTHxHEIGHT[@PIXEL_RATIO]]

A pixel ratio above 1 makes the viewport a phone's (CSS pixels, touch screen), as
640x360@2 is a 1280x720 phone held sideways.
"""

import functools
import http.server
import io
import json
import pathlib
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "contentmake"))
from cdp import Browser  # noqa: E402
from layouts import PLACES  # noqa: E402
from playfield import SETS  # noqa: E402


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def difference(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


def serve(folder):
    handler = functools.partial(Quiet, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# Every text the page's status line shows before the first frame, in order.
STATUS_PROBE = """addEventListener('DOMContentLoaded', () => {
  const status = document.getElementById('status');
  window.statusShown = [status.textContent];
  new MutationObserver(() => statusShown.push(status.textContent))
    .observe(status, { childList: true, characterData: true, subtree: true });
});"""


class Ears:
    """The page's sound as tests/web/sound_probe.js hears it: sounds known by their files' sizes."""

    def __init__(self, browser, site):
        self.browser = browser
        self.site = site

    def size(self, sound):
        folder = self.browser.evaluate("zukdax.resourceSet")
        return (self.site / "assets" / folder / "Audio" / sound).stat().st_size

    def started(self, sound):
        return self.browser.evaluate(f"soundProbe.of({self.size(sound)})")

    def playing(self, sound):
        return self.browser.evaluate(f"soundProbe.playing({self.size(sound)})")

    def heard(self, seconds):
        """Whether the speakers get a sound within `seconds`."""
        return self.browser.wait_for("soundProbe.loudest() > 0.05", seconds, "a sound", raises=False)

    def silent(self, seconds):
        """Whether the speakers get nothing for `seconds`."""
        return not self.browser.wait_for("soundProbe.loudest() > 0.001", seconds, "a sound", raises=False)


class Player:
    def __init__(self, browser, out):
        self.browser = browser
        self.out = out
        self.previous = None

    def report(self):
        return self.browser.evaluate("window.zukdax ? zukdax.report() : null")

    def wait_screen(self, name, seconds):
        self.browser.wait_for(
            f"window.zukdax && zukdax.report() && zukdax.report().screens.slice(-1)[0] === {json.dumps(name)}",
            seconds, f"the {name}")

    def layout(self):
        page = self.browser.evaluate(
            "({set: zukdax.resourceSet, w: canvas.width, h: canvas.height, css: canvas.clientWidth})")
        width, height = (int(n) for n in page["set"].removeprefix("Resource").split("x"))
        scale = min(page["w"] / width, page["h"] / height)
        ratio = page["w"] / page["css"]
        return page["set"], width, height, scale, ratio, page

    def at(self, point):
        """A design point of the set (origin bottom left) in the page's CSS pixels."""
        _, width, height, scale, ratio, page = self.layout()
        x = (page["w"] - width * scale) / 2 + point[0] * scale
        y = (page["h"] - height * scale) / 2 + (height - point[1]) * scale
        return x / ratio, y / ratio

    def box(self, centred):
        """A design box (centre x, centre y, width, height) as screenshot pixels."""
        x, y, w, h = centred
        ratio = self.layout()[4]
        left, top = self.at((x - w / 2, y + h / 2))
        right, bottom = self.at((x + w / 2, y - h / 2))
        return tuple(round(v * ratio) for v in (left, top, right, bottom))

    def shot(self, name, new_screen=True):
        picture = Image.open(io.BytesIO(self.browser.screenshot())).convert("RGB")
        picture.save(self.out / f"{name}.png")
        colours = picture.resize((80, 48)).getcolors(80 * 48)
        assert colours is not None and len(colours) > 40, f"{name}: the screenshot is blank"
        if new_screen and self.previous is not None:
            change = ImageStat.Stat(ImageChops.difference(picture, self.previous)).mean
            assert sum(change) / 3 > 2, f"{name}: the screenshot is the screen before"
        self.previous = picture
        return picture


def play(site, out, width, height, ratio):
    server = serve(site)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(width, height, profile)
        browser.emulate(width, height, ratio, phone=ratio > 1)
        browser.before_every_page((pathlib.Path(__file__).parent / "sound_probe.js").read_text())
        browser.before_every_page(STATUS_PROBE)
        try:
            walk(browser, Player(browser, out), Ears(browser, site), address)
        finally:
            browser.close()
            server.shutdown()


def walk(browser, player, ears, address):
    browser.open(address)
    player.wait_screen("main menu", 60)
    menu = player.report()
    name = menu["resource_set"]
    places = PLACES[name]
    print(f"page: {name} for a canvas of {player.layout()[5]['w']}x{player.layout()[5]['h']}; "
          f"first frame {browser.evaluate('zukdax.firstFrameMs'):.0f} ms")
    assert menu["screens"][:3] == ["splash", "loading", "main menu"], menu["screens"]
    shown = browser.evaluate("statusShown")
    loaded = [int(text[8:-1]) for text in shown if text.startswith("Loading ") and text.endswith("%")]
    assert len(loaded) > 10 and loaded == sorted(loaded) and loaded[0] < 10 and loaded[-1] == 100, \
        f"the page did not show its loading going on: {shown}"
    player.shot("01_menu")
    music = "Music/qvstbg.mp3"
    tune = ears.playing(music)
    assert len(tune) == 1 and tune[0]["loop"], f"the menu's music is not playing, looping: {ears.started(music)}"
    assert ears.heard(2), "the menu's music is silent"

    # An earlier session's best, so that this session's first run beats it.
    browser.evaluate("zukdax.storeInteger('BestDistance', 10)")
    browser.mouse_tap(*player.at(places["menu"]["play"]))
    player.wait_screen("game", 10)
    browser.wait_for("zukdax.report().runs_started >= 1", 10, "a run starting")
    # The pair takes taps once its run has begun, a few seconds in.
    time.sleep(6)
    standing = player.shot("02_run")
    centre = player.at((places["pause"]["panel"][0], places["pause"]["panel"][1]))
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True)
    browser.touch_tap(*centre)
    time.sleep(0.3)
    jumping = player.shot("03_jump", new_screen=False)
    box = player.box(SETS[name].dax_box)
    moved = ImageStat.Stat(ImageChops.difference(standing.crop(box), jumping.crop(box))).mean
    # Dax walking in place changes the box by about 30; leaving it for the sky, by about 100.
    assert sum(moved) / 3 > 60, f"Dax did not leave the ground at {box} after a touch"
    assert ears.started("SFX/qvjump.mp3"), "the jump's sound did not start"

    browser.key("p", "KeyP", 80)
    player.wait_screen("pause pop-up", 5)
    time.sleep(0.5)
    player.shot("04_pause")
    browser.mouse_tap(*player.at((places["pause"]["left"], places["pause"]["rows"][0])))
    player.wait_screen("game", 5)
    time.sleep(0.5)
    player.shot("05_continued")

    # The page hidden is the background: the game stands still until it is shown again.
    visibility = ("for (const [name, value] of [['hidden', %s], ['visibilityState', '%s']])"
                  " Object.defineProperty(document, name, {value, configurable: true});"
                  "document.dispatchEvent(new Event('visibilitychange'))")
    browser.evaluate(visibility % ("true", "hidden"))
    time.sleep(0.3)
    still = player.shot("05a_hidden", new_screen=False)
    assert not ears.playing(music) and ears.silent(0.3), "the music went on in the background"
    time.sleep(0.5)
    assert difference(still, player.shot("05b_still_hidden", new_screen=False)) < 0.5, "the hidden game went on"
    browser.evaluate(visibility % ("false", "visible"))
    time.sleep(0.5)
    assert difference(still, player.shot("05c_shown", new_screen=False)) > 1, "the game shown again stood still"
    # The window losing its focus in a run is the focus change: the game pauses.
    assert not ears.playing(music), "the music came back with the page, before the focus"
    browser.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
    player.wait_screen("pause pop-up", 5)
    tune = ears.playing(music)
    assert len(tune) == 1 and tune[0]["offset"] > 0, f"the music did not go on where it stood: {ears.started(music)}"
    time.sleep(0.5)
    browser.mouse_tap(*player.at((places["pause"]["left"], places["pause"]["rows"][0])))
    player.wait_screen("game", 5)

    player.wait_screen("game-over pop-up", 150)
    time.sleep(1)
    player.shot("06_game_over")
    # The run beat the best: the new best's sound, first asked for now, is heard.
    assert ears.started("SFX/qvbest.mp3"), "the new best's sound did not start"
    best = player.report()["highest_distance"]
    browser.evaluate(f"zukdax.storeInteger('best', {best})")

    browser.mouse_tap(*player.at(places["gameover"]["buttons"][1]))
    player.wait_screen("main menu", 10)
    time.sleep(1)
    player.previous = None
    player.shot("07_menu_again")
    browser.mouse_tap(*player.at(places["menu"]["setting"]))
    time.sleep(1)
    # The sound switch off silences the music, which goes on unheard; on again, it is heard.
    browser.mouse_tap(*player.at(places["menu"]["sound"]))
    time.sleep(0.2)
    assert ears.playing(music) and ears.silent(0.5), "the sound switched off is still heard"
    browser.mouse_tap(*player.at(places["menu"]["sound"]))
    assert ears.heard(1), "the sound switched on again is not heard"
    browser.mouse_tap(*player.at(places["menu"]["help"]))
    player.wait_screen("help pop-up", 10)
    browser.wait_for("document.querySelector('.zukdax-help') && "
                     "document.querySelector('.zukdax-help').contentDocument.readyState === 'complete'",
                     10, "the help page loading in its frame")
    time.sleep(0.5)
    player.shot("08_help")
    frame = browser.evaluate("(() => { const r = document.querySelector('.zukdax-help').getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")
    view = places["help"]["view"]
    left, top = player.at((view[0] - view[2] / 2, view[1] + view[3] / 2))
    assert abs(frame[0] - left) < 3 and abs(frame[1] - top) < 3, f"the help frame {frame} is not at {left},{top}"
    browser.send("Input.dispatchMouseEvent", type="mouseWheel", x=frame[0] + frame[2] / 2, y=frame[1] + frame[3] / 2,
                 deltaX=0, deltaY=200)
    browser.wait_for("document.querySelector('.zukdax-help').contentWindow.scrollY > 0", 5,
                     "the help page scrolling down")
    browser.mouse_tap(*player.at(places["help"]["back"]))
    player.wait_screen("main menu", 10)
    assert browser.evaluate("document.querySelector('.zukdax-help') === null"), "the help frame stayed"

    # The browser takes the WebGL context away: the game stands still; given back, the menu
    # is drawn again, every picture uploaded anew.
    time.sleep(1)
    menu_picture = player.shot("09_menu_after_help", new_screen=False)
    browser.evaluate("window.loseContext = canvas.getContext('webgl').getExtension('WEBGL_lose_context');"
                     "loseContext.loseContext()")
    time.sleep(0.3)
    frames = player.report()["frames"]
    time.sleep(0.5)
    assert player.report()["frames"] == frames, "the game went on stepping without its context"
    browser.evaluate("loseContext.restoreContext()")
    browser.wait_for(f"zukdax.report().frames > {frames + 10}", 10, "the game going on with its context back")
    restored = player.shot("10_context_restored", new_screen=False)
    drift = ImageStat.Stat(ImageChops.difference(menu_picture, restored)).mean
    assert sum(drift) / 3 < 10, f"the menu drawn after the context came back differs from before by {drift}"

    # A wider window (a phone turned, a window resized): the menu is shown whole again,
    # with borders beside it.
    _, width, height, _, ratio, page = player.layout()
    wide = round(page["css"] * 1.25)
    browser.emulate(wide, round(page["h"] / ratio), ratio, phone=ratio > 1)
    browser.wait_for(f"canvas.width === {round(wide * ratio)}", 5, "the canvas following the window")
    time.sleep(0.5)
    widened = player.shot("11_wider", new_screen=False)
    border = round(widened.width * 0.1 / 2.5)
    left = widened.crop((0, 0, border, widened.height)).getextrema()
    middle = ImageStat.Stat(widened.crop((widened.width // 3, 0, 2 * widened.width // 3, widened.height))).mean
    assert all(high < 8 for _, high in left), f"no border beside the menu shown whole: {left}"
    assert sum(middle) / 3 > 40, "the menu is not drawn in the wider window"

    # Reloaded with the page's configurations of advertisements and handset keys: the
    # splash's interstitial covers the page until closed, and its close lets the game go on.
    browser.open(address + "?config=ads&config=handset")
    browser.wait_for("document.querySelector('.zukdax-interstitial') !== null", 60, "the splash's interstitial")
    player.previous = None
    player.shot("12_interstitial")
    assert player.report()["screens"] == ["splash"], "the splash did not wait for its interstitial"
    browser.mouse_tap(*browser.evaluate("[innerWidth / 2, innerHeight / 2]"))
    player.wait_screen("main menu", 20)
    covers = browser.evaluate("document.querySelectorAll('.zukdax-interstitial').length")
    assert covers == 0, f"{covers} interstitials stayed over {player.report()['screens']}"
    again = browser.evaluate("zukdax.storedInteger('best', -1)")
    assert again == best, f"the stored {best} became {again} over a reload"

    # The main menu's banner placeholder shows where its layout puts the banner, in the set
    # the wider window chose.
    places = PLACES[browser.evaluate("zukdax.resourceSet")]
    time.sleep(0.5)
    player.shot("13_banner")
    banner = browser.evaluate("(() => { const ad = document.querySelector('.zukdax-ad'); if (!ad) return null;"
                              " const r = ad.getBoundingClientRect(); return [r.left, r.top, r.width, r.height,"
                              " getComputedStyle(ad).visibility]; })()")
    x, y, w, h = places["menu"]["adview"]
    left, top = player.at((x - w / 2, y + h / 2))
    right, bottom = player.at((x + w / 2, y - h / 2))
    assert banner is not None and banner[4] == "visible", f"no banner shows on the menu: {banner}"
    assert all(abs(a - b) < 2 for a, b in zip(banner, (left, top, right - left, bottom - top))), \
        f"the banner {banner} is not at the layout's {left, top, right - left, bottom - top}"

    # Handset keys: the arrows take the focus to the help's scroll buttons, Enter scrolls.
    browser.mouse_tap(*player.at(places["menu"]["setting"]))
    time.sleep(1)
    browser.mouse_tap(*player.at(places["menu"]["help"]))
    player.wait_screen("help pop-up", 10)
    scrolled = "document.querySelector('.zukdax-help').contentWindow.scrollY"
    browser.wait_for(f"document.querySelector('.zukdax-help') && {scrolled} === 0 && "
                     "document.querySelector('.zukdax-help').contentDocument.readyState === 'complete'",
                     10, "the handset's help page loading in its frame")
    assert browser.evaluate("document.querySelector('.zukdax-help').src").endswith("help_handset.html")
    for key, code in (("ArrowDown", 40), ("ArrowDown", 40), ("Enter", 13)):
        browser.key(key, key, code)
    down = browser.wait_for(scrolled, 5, "the help page scrolling down under the handset's keys")
    player.shot("14_help_keys")
    for key, code in (("ArrowUp", 38), ("Enter", 13)):
        browser.key(key, key, code)
    browser.wait_for(f"{scrolled} < {down}", 5, "the help page scrolling up under the handset's keys")

    # Back on the main menu ends the application: the page says so, silent, and starts again.
    browser.key("Escape", "Escape", 27)
    player.wait_screen("main menu", 10)
    time.sleep(0.5)
    browser.key("Escape", "Escape", 27)
    browser.wait_for("document.querySelector('.zukdax-ended') !== null", 5, "the page saying the game has ended")
    assert "The game has ended" in browser.evaluate("document.querySelector('.zukdax-ended').textContent")
    assert not ears.playing(music) and ears.silent(0.3), "the ended game still sounds"
    player.shot("15_ended", new_screen=False)
    # The ended game takes keys no more: the handset's select key presses the page's button.
    browser.evaluate("window.beforeRestart = true")
    browser.key("Enter", "Enter", 13, "\r")
    browser.wait_for("!window.beforeRestart && document.querySelector('.zukdax-interstitial') !== null", 60,
                     "the game starting again, with its interstitial")
    # A player with a handset's keys only closes it with the select key.
    browser.key("Enter", "Enter", 13)
    browser.wait_for("document.querySelector('.zukdax-interstitial') === null", 1, "the select key closing it")
    player.wait_screen("main menu", 20)
    print(f"page: every screen reached; stored {best}; frames {player.report()['frames']}")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip())
    site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    size, _, ratio = (sys.argv[3] if len(sys.argv) == 4 else "800x480").partition("@")
    width, height = (int(n) for n in size.split("x"))
    out.mkdir(parents=True, exist_ok=True)
    play(site, out, width, height, float(ratio or 1))


if __name__ == "__main__":
    main()
