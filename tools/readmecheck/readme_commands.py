#!/usr/bin/env python3
"""Checks that every command in the README's code blocks is run by a test, so that none can
drift from what the programs do.

Each command (one line of a code block, a line ending in a backslash joined to the next,
comment lines left out) must be in COVERAGE below, under the exact text the README gives,
in one of these ways:

- Run(): run here as written, by bash, from a scratch view of the checkout (every top-level
  entry of the source tree linked, and build/release the build under test), so what it
  writes stays out of the tree; it must exit 0.
- Instead(command, why): long, interactive or with placeholders: the command run here in
  its place, shortened as `why` says.
- CTest(pattern, why): a test of this build runs it or the same program (the pattern must
  match at least one test name of `ctest -N`).
- Proof(path, pattern, why): something else runs it, said by `why` and shown by `pattern`
  matching the file at `path` (tools/test.sh for the test command's own steps).

optimised=True leaves an entry to the optimised build (benchmarks and the Java VM are not in
the sanitizer build), sanitizer=True to the sanitizer build, which is then build/sanitize
as well. A README command missing from COVERAGE, or an entry whose command the
README no longer has, fails the check with the line to fix.

Usage: readme_commands.py --source DIR --build DIR [--sanitize]
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass


@dataclass
class Run:
    timeout: int = 120
    optimised: bool = False
    sanitizer: bool = False


@dataclass
class Instead:
    command: str
    why: str
    timeout: int = 120
    optimised: bool = False
    sanitizer: bool = False


@dataclass
class CTest:
    pattern: str
    why: str
    optimised: bool = False
    sanitizer: bool = False


@dataclass
class Proof:
    path: str
    pattern: str
    why: str
    optimised: bool = False
    sanitizer: bool = False


TEST_COMMAND = "tools/test.sh"
WINDOW = "the window test starts the same program on a virtual display, clicks, presses keys and closes it"
GENERATORS = "make-assets.sh --check remakes the whole tree with every generator in a temporary folder and compares"
CPU = CTest("^DesktopWindowTest", "measures CPU for 18 s; " + WINDOW)

COVERAGE = {
    # Set-up commands
    "./tools/test.sh": Proof(TEST_COMMAND, r"ctest", "the test command itself"),
    "./tools/play.sh": CTest("^DesktopWindowTest", "opens a window until closed; " + WINDOW),
    "./tools/play-jvm.sh # or, once built:": CTest(
        "^JvmLaunchTest", "opens a window until closed; the JVM suite loads the library through the same classes",
        optimised=True),
    "java -Dzukdax.library=build/release/hosts/jni/libzukdax.so -cp "
    "build/release/java/classes:/usr/share/java/jogl2.jar:/usr/share/java/gluegen2-rt.jar "
    "net.zukdax.game.GameActivity assets": CTest(
        "^JvmWindowTest", "the JVM window test reads this command from the README and runs it as written on a "
        "virtual display, to Escape on the menu and to the pause pop-up's exit button", optimised=True),
    "CC=clang CXX=clang++ cmake -S . -B build/clang && cmake --build build/clang": Proof(
        TEST_COMMAND, r"CC=clang CXX=clang\+\+ .*\\\n +run_suite build/sanitize",
        "a whole build; the test command builds the same tree with clang in build/sanitize"),
    # The headless host
    "cmake --build build/release --target zukdax-headless": Run(),
    "build/release/hosts/headless/zukdax-headless --frames 600 --screenshot 600:menu.png": Run(),
    "build/release/hosts/headless/zukdax-headless --demo --frames 120 --tap 20:610,340 --key 40:51 "
    "--screenshot 120:demo.png": Run(),
    "build/release/hosts/headless/zukdax-headless --size 1280x720 --frames 1200 --autoplay --report bot.json "
    "--record run.json": Run(),
    "build/release/hosts/headless/zukdax-headless --size 1280x720 --frames 1200 --never-jump --report idle.json": Run(),
    "build/release/hosts/headless/zukdax-headless --replay run.json --report again.json": Run(),
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 build/sanitize/hosts/headless/zukdax-headless --frames 1200 "
    "--autoplay": Run(sanitizer=True),
    "SDL_VIDEODRIVER=dummy build/release/tests/YIVExtensions_Screens_tests --gtest_filter='LayoutScreenshot*'": CTest(
        "^LayoutScreenshotTest\\.", "the suite runs this very test, which writes the same picture"),
    # Benchmark
    "cmake --build build/release --target render_bench && build/release/bench/render_bench": Proof(
        "bench/CMakeLists.txt", r"render_bench",
        "a benchmark, timed on a quiet machine; built by the test command's optimised build", optimised=True),
    "cmake --build build/release --target game_bench && build/release/bench/game_bench": Proof(
        "bench/CMakeLists.txt", r"game_bench",
        "a benchmark of minutes, timed on a quiet machine; built by the test command's optimised build",
        optimised=True),
    "build/release/bench/gles_bench # a run's frame and the pause pop-up's, 800x480 and 1280x720": Proof(
        "bench/CMakeLists.txt", r"gles_bench",
        "a benchmark, timed on a quiet machine; built by the test command's optimised build", optimised=True),
    "bench/window_cpu.sh # the desktop and JVM windows' CPU on the idle menu": CTest(
        "^(DesktopWindowTest|JvmWindowTest)", "measures CPU for a minute; the window tests start the same "
        "programs on a virtual display", optimised=True),
    "tools/screenshots/compare.sh /tmp/walk-compare": CTest(
        "TheGlesRendererDrawsTheScreensOfAWalkAsTheSoftwareOneDoes",
        "the whole walk in every set with both renderers; the headless test compares the walk's screens of one "
        "set with the same tolerance", optimised=True),
    "/usr/bin/python3 bench/web/page_bench.py build/web/site build/release/hosts/headless/zukdax-headless": Proof(
        TEST_COMMAND, r"tools/build-web.sh",
        "a benchmark of ten minutes, run on a quiet machine; the test command builds the page it measures"),
    # The web page
    "./tools/play-web.sh": Proof(
        TEST_COMMAND, r"tests/web/page_test.py",
        "serves until stopped; the test command builds the same page and plays it in headless Chromium"),
    "/usr/bin/python3 tests/web/page_test.py build/web/site /tmp/web-shots [800x480]": Proof(
        TEST_COMMAND, r"/usr/bin/python3 tests/web/page_test.py build/web/site",
        "the test command's step after the web build, into its own folder"),
    "/usr/bin/python3 tests/web/native_compare.py build/web/site build/release/hosts/headless/zukdax-headless "
    "build/release/tools/picturediff/picturediff /tmp/native-compare": Proof(
        TEST_COMMAND, r"/usr/bin/python3 tests/web/native_compare.py build/web/site",
        "the test command's step after the page test, into its own folder"),
    "/usr/bin/python3 tests/web/scripts_test.py": Proof(
        TEST_COMMAND, r"/usr/bin/python3 tests/web/scripts_test.py", "the test command's last step"),
    # Soak
    "ZUKDAX_SOAK_MINUTES=60 build/release/tests/soak_tests": CTest(
        "^Soak\\.", "an hour of play; the suite runs the same program with its default of four minutes"),
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ZUKDAX_SOAK_MINUTES=60 build/sanitize/tests/soak_tests": CTest(
        "^Soak\\.", "an hour of play; the sanitizer build's suite runs the same program for four minutes"),
    # Fuzzing
    "CC=clang CXX=clang++ cmake -S . -B build/fuzz -DZUKDAX_FUZZ=ON -DZUKDAX_TESTS=OFF -DZUKDAX_BENCH=OFF": Proof(
        TEST_COMMAND, r"-DZUKDAX_SANITIZE=ON -DZUKDAX_FUZZ=ON",
        "the test command's sanitizer build is configured by clang with the same option, the suites kept"),
    "cmake --build build/fuzz -j4": Proof(TEST_COMMAND, r"run_suite build/sanitize",
                                          "the test command builds the same fuzz programs in its sanitizer build"),
    "JOBS=4 fuzz/run-long.sh build/fuzz 600 [TARGET...]": Proof(
        "fuzz/CMakeLists.txt", r"-max_total_time=3",
        "ten minutes a target; the fuzz build's tests fuzz every target for three seconds from its corpus"),
    "build/fuzz/fuzz/fuzz_layout build/fuzz/fuzz/findings/layout-crash-... # replays one finding": CTest(
        "^fuzz\\.layout$", "names a finding; every build's fuzz.<target> test runs the same program over its corpus, "
        "findings included"),
    "fuzz/merge-corpus.sh build/fuzz [TARGET...] # folds what the runs found into the corpora, shrunk": CTest(
        "^fuzz\\.", "rewrites the corpora after a long run; every build's fuzz.<target> tests replay them"),
    # The desktop window
    "SDL_AUDIODRIVER=dummy ctest --test-dir build/release -R DesktopWindow --output-on-failure": CTest(
        "^DesktopWindowTest", "the test command's ctest runs this test"),
    "Xvfb :57 -screen 0 1024x768x24 -nolisten tcp & sleep 1": CPU,
    "DISPLAY=:57 SDL_AUDIODRIVER=dummy build/release/hosts/desktop/zukdax 2>/dev/null & sleep 8": CPU,
    "p=$!; a=$(awk '{print $14+$15}' /proc/$p/stat); m=$(awk '{print $14+$15}' /proc/$p/task/$p/stat)": CPU,
    "sleep 10; echo \"$(( ($(awk '{print $14+$15}' /proc/$p/stat) - a) * 10 / $(getconf CLK_TCK) ))% all,\" "
    "\"$(( ($(awk '{print $14+$15}' /proc/$p/task/$p/stat) - m) * 10 / $(getconf CLK_TCK) ))% main thread\"": CPU,
    "kill $p %1": CPU,
    # Asset generators: they write the committed tree, so they are run into a temporary one.
    "tools/make-assets.sh [--check]": CTest("^assets_reproducible$", GENERATORS),
    "tools/contentmake/contentmake.py assets [Resource800x480 ...]": CTest("^assets_reproducible$", GENERATORS),
    "cmake --build build/release --target assetcheck && build/release/tools/assetcheck/assetcheck assets": Run(),
    "cmake --build build/release --target layoutshot && tools/layoutshot/shots.sh /tmp/shots [ZH]": Instead(
        "cmake --build build/release --target layoutshot && tools/layoutshot/shots.sh shots ZH",
        "into the scratch folder, in Chinese"),
    "tools/sheetpack/sheetpack.py [--trim] [--padding 2] FRAMES_FOLDER "
    "assets/Resource800x480/Sprites/k4vcharacters.plist": CTest(
        "^SheetPackTest\\.", "names a folder of frames; the sheet packer's tests pack folders of their own"),
    "tools/fontmake/fontmake.py --font /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf --size 32 "
    "--chars 0123456789 --colour ffffff --outline 2 --outline-colour 203060 "
    "assets/Resource800x480/Localization/EN/k4vqvscore.fnt": CTest("^assets_reproducible$", GENERATORS),
    "tools/artmake/artmake.py assets": CTest("^assets_reproducible$", GENERATORS),
    "tools/soundmake/soundmake.py assets/Resource800x480 [qvjump qvhit ...]": CTest("^assets_reproducible$",
                                                                                   GENERATORS),
    "tools/iconmake/iconmake.py packaging/icons": CTest(
        "IconMake", "the icon maker's test remakes the icons and compares them with the committed ones"),
    # The Java side and the package
    "ctest --test-dir build/release -R Jvm --output-on-failure": CTest(
        "^Jvm", "the test command's ctest runs these tests", optimised=True),
    "cpack --config build/release/CPackConfig.cmake -B build/release/package": CTest(
        "^PackageTest", "the package test runs cpack on this build and unpacks what it makes", optimised=True),
    "apt install ./build/release/package/zukdax_1.0_amd64.deb # as root (or with sudo)": CTest(
        "^PackageTest", "installs into the system; the package test unpacks the same package into a "
        "temporary root and runs its headless host from elsewhere", optimised=True),
}


def commands(readme):
    """(line number, command) for every command of the README's code blocks: indented blocks
    after a blank line, and fenced ones."""
    found = []
    lines = readme.splitlines()
    in_block = in_fence = False
    pending, start = "", 0
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            in_fence = not in_fence
            continue
        blank = not line.strip()
        if not in_fence:
            indented = line.startswith("    ") and not blank
            previous_blank = number == 1 or not lines[number - 2].strip()
            in_block = indented and (in_block or previous_blank or pending != "")
            if not in_block:
                continue
        text = line.strip()
        if not pending and (not text or text.startswith("#")):
            continue
        if not pending:
            start = number
        pending = (pending + " " + text).strip()
        if pending.endswith("\\"):
            pending = pending[:-1].rstrip()
            continue
        found.append((start, " ".join(pending.split())))
        pending = ""
    return found


def scratch_view(source, build, sanitize):
    """A folder that looks like the checkout to a command, with build/release the build (and
    build/sanitize too, when it is the sanitizer build)."""
    view = pathlib.Path(tempfile.mkdtemp(prefix="readme-commands-"))
    for entry in source.iterdir():
        if entry.name not in ("build", ".git"):
            (view / entry.name).symlink_to(entry)
    (view / "build").mkdir()
    (view / "build" / "release").symlink_to(build)
    if sanitize:
        (view / "build" / "sanitize").symlink_to(build)
    return view


def run(command, view, timeout):
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    try:
        done = subprocess.run(["bash", "-c", command], cwd=view, env=env, capture_output=True, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return f"took more than {timeout} s"
    if done.returncode != 0:
        tail = (done.stdout + done.stderr).strip().splitlines()[-5:]
        return f"exited {done.returncode}: " + " | ".join(tail)
    return None


def ctest_has(build, pattern):
    listed = subprocess.run(["ctest", "--test-dir", str(build), "-N", "-R", pattern], capture_output=True, text=True)
    match = re.search(r"Total Tests: (\d+)", listed.stdout)
    return match is not None and int(match.group(1)) > 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--sanitize", action="store_true")
    args = parser.parse_args()
    source, build = args.source.resolve(), args.build.resolve()
    readme = source / "README.md"

    problems = []
    listed = commands(readme.read_text())
    seen = {command for _, command in listed}
    for command in sorted(set(COVERAGE) - seen):
        problems.append(f"tools/readmecheck/readme_commands.py: `{command}` is no longer in README.md: "
                        "take it out of COVERAGE")

    view = scratch_view(source, build, args.sanitize)
    for number, command in listed:
        where = f"README.md:{number}: `{command}`"
        how = COVERAGE.get(command)
        if how is None:
            problems.append(f"{where} is run by no test: add it to COVERAGE in tools/readmecheck/readme_commands.py "
                            "(Run, Instead, CTest or Proof)")
            continue
        if (how.optimised and args.sanitize) or (how.sanitizer and not args.sanitize):
            print(f"{where}: left to the {'optimised' if how.optimised else 'sanitizer'} build")
            continue
        if isinstance(how, Run):
            failure = run(command, view, how.timeout)
        elif isinstance(how, Instead):
            failure = run(how.command, view, how.timeout)
            if failure:
                failure = f"run instead as `{how.command}`, {failure}"
        elif isinstance(how, CTest):
            failure = None if ctest_has(build, how.pattern) else f"no test of this build matches {how.pattern!r}"
        else:
            path = source / how.path
            text = path.read_text() if path.exists() else ""
            failure = None if re.search(how.pattern, text) else f"{how.path} does not match {how.pattern!r}"
        if failure:
            problems.append(f"{where}: {failure}")
        else:
            print(f"{where}: {type(how).__name__.lower()}" + (f" ({how.why})" if hasattr(how, "why") else ""))
    shutil.rmtree(view)

    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
