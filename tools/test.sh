#!/usr/bin/env bash
# Installs what the project needs, builds it twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test suite in both builds, then builds the
# web page, plays it in headless Chromium and tests its scripts there on their own.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
jobs=$(nproc)

# The generators are Python: remaking the whole tree to compare it with the committed one
# tells nothing more under the sanitizers, so those two checks run in the optimised build.
generators='^(assets_reproducible|ArtMakeTest\..*)$'

# run_suite DIR EXCLUDE [CMAKE OPTION...]: configure, build (only $targets when set) and test.
run_suite() {
  local dir=$1 exclude=$2; shift 2
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
  # Headless runs: no display or audio device is needed or used (the window test starts
  # a virtual display of its own).
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${exclude:+-E "$exclude"}
}

echo "== optimised build"
run_suite build/release "" -DCMAKE_BUILD_TYPE=Release
# Unoptimised: the sanitizers' instrumentation makes optimising slow to compile, and the
# suites are small enough to run quickly without it. Line tables (-g1) are all a report's
# stack needs, and a fifth quicker to compile than full debugging information.
echo "== sanitizer build (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize "$generators" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DZUKDAX_SANITIZE=ON -DZUKDAX_BENCH=OFF
# With clang, the fuzz targets are also built with libFuzzer and each fuzzes for a few
# seconds from its corpus (the builds above replay the corpora once).
if command -v clang++ >/dev/null; then
  echo "== fuzz build (clang, libFuzzer)"
  # Its tests are the fuzz programs' alone, so it makes only those and what they need.
  CC=clang CXX=clang++ targets=fuzz_programs run_suite build/fuzz "" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZUKDAX_FUZZ=ON -DZUKDAX_TESTS=OFF -DZUKDAX_BENCH=OFF
fi
echo "== web build (emscripten) and the page in headless Chromium"
bash tools/build-web.sh
/usr/bin/python3 tests/web/page_test.py build/web/site build/web/screenshots
/usr/bin/python3 tests/web/scripts_test.py
