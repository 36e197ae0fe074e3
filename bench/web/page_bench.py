#!/usr/bin/env python3
"""Figures of the web page, printed from one run:
- the download: zukdax.wasm, zukdax.js, the page's own files and the resource set a canvas
  of the size chosen fetches, raw and as a server sends them (gzip -9, brotli at 11);
- in headless Chromium at that size: the time from navigation to the first drawn frame and
  to the main menu, against the native headless host's wall time to its first frame and
  to the menu (the same frames, run on its fake clock as fast as it can);
- the page's frame time (logic and drawing of the program, mean and worst) while the bot
  plays, against the 16.67 ms of a 60 Hz frame, and the browser's mean time from one
  animation frame to the next;
- the page's memory (WebAssembly memory and the JavaScript heap) after one minute of the bot
  and after MINUTES.

    bench/web/page_bench.py SITE_FOLDER HEADLESS_PROGRAM [--size 800x480] [--minutes 10]
"""

import argparse
import gzip
import json
import pathlib
import subprocess
import sys
import tempfile
import time

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from cdp import Browser  # noqa: E402
from page_test import serve  # noqa: E402


def sizes(site, resource_set):
    manifest = json.loads((site / "manifest.json").read_text())
    groups = {
        "zukdax.wasm": [site / "zukdax.wasm"],
        "zukdax.js": [site / "zukdax.js"],
        "page": [site / n for n in ("index.html", "page.js", "page.css", "manifest.json")]
        + sorted((site / "fonts").iterdir()),
        resource_set: [site / "assets" / resource_set / f for f in manifest["files"][resource_set]]
        + [site / "assets" / f / "res.cfg" for f in manifest["folders"] if "res.cfg" in manifest["files"][f]
           and f != resource_set],
    }
    total = [0, 0, 0]
    for name, files in groups.items():
        raw = gz = br = 0
        for path in files:
            data = path.read_bytes()
            raw += len(data)
            gz += len(gzip.compress(data, 9))
            br += len(brotli.compress(data, quality=11))
        total = [total[0] + raw, total[1] + gz, total[2] + br]
        print(f"download {name:18} {raw / 1024:9.0f} KiB raw {gz / 1024:9.0f} KiB gzip {br / 1024:9.0f} KiB brotli")
    print(f"download {'all':18} {total[0] / 1024:9.0f} KiB raw {total[1] / 1024:9.0f} KiB gzip "
          f"{total[2] / 1024:9.0f} KiB brotli")


def native_times(program, width, height, menu_frame):
    def wall(frames):
        best = None
        for _ in range(5):
            began = time.perf_counter()
            subprocess.run([program, "--size", f"{width}x{height}", "--frames", str(frames)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            took = (time.perf_counter() - began) * 1000
            best = took if best is None else min(best, took)
        return best
    return wall(1), wall(menu_frame)


def page_memory(browser):
    return browser.evaluate("({wasm: zukdax.memoryBytes(), js: performance.memory ? performance.memory.usedJSHeapSize : 0})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("headless")
    parser.add_argument("--size", default="800x480")
    parser.add_argument("--minutes", type=float, default=10)
    options = parser.parse_args()
    width, height = (int(n) for n in options.size.split("x"))

    server = serve(options.site)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(width, height, profile)
        browser.emulate(width, height)
        try:
            browser.open(address + "?autoplay")
            # The page's own clock: navigation starts at 0.
            browser.wait_for("window.zukdax && zukdax.firstFrameMs !== null", 60, "the first frame")
            first = browser.evaluate("zukdax.firstFrameMs")
            menu = None
            while menu is None:
                report = browser.evaluate("zukdax.report()")
                if "main menu" in report["screens"]:
                    menu = browser.evaluate("performance.now()")
                    menu_frame = report["frames"]
                time.sleep(0.01)
            resource_set = browser.evaluate("zukdax.resourceSet")
            sizes(options.site, resource_set)
            native_first, native_menu = native_times(options.headless, width, height, menu_frame)
            print(f"start page first frame {first:7.0f} ms, main menu {menu:7.0f} ms (frame {menu_frame}); "
                  f"native headless first frame {native_first:5.0f} ms, main menu {native_menu:5.0f} ms; "
                  f"ratio {first / native_first:.1f} and {menu / native_menu:.1f}")
            began = time.monotonic()
            marks = {1: None, options.minutes: None}
            for minutes in sorted(marks):
                time.sleep(max(0, began + minutes * 60 - time.monotonic()))
                marks[minutes] = (page_memory(browser), browser.evaluate("zukdax.report()"))
            for minutes, (memory, report) in marks.items():
                frame = report["frame_time"]["frame"]
                print(f"after {minutes:4.1f} min of the bot: {report['frames']} frames, {report['runs_ended']} runs "
                      f"ended; frame mean {frame['mean_ms']:.2f} ms worst {frame['worst_ms']:.2f} ms "
                      f"({frame['mean_ms'] / 16.67:.2f} of 16.67 ms), one frame every "
                      f"{1000 * report['simulated_seconds'] / report['frames']:.2f} ms of the browser's; memory wasm {memory['wasm'] / 2**20:.1f} MiB "
                      f"js heap {memory['js'] / 2**20:.1f} MiB")
            (m1, _), (m10, _) = marks[1], marks[options.minutes]
            print(f"memory after {options.minutes:g} min / after 1 min: wasm {m10['wasm'] / m1['wasm']:.2f}, "
                  f"js heap {m10['js'] / max(1, m1['js']):.2f}")
        finally:
            browser.close()
            server.shutdown()


if __name__ == "__main__":
    main()
