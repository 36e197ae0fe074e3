#!/usr/bin/env bash
# Installs what the project needs, builds it twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test suite in both builds, then builds the
# web page and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
jobs=$(nproc)

# The generators are Python: remaking the whole tree to compare it with the committed one
# tells nothing more under the sanitizers, so those two checks run in the optimised build.
generators='^(assets_reproducible|ArtMakeTest\..*)$'

run_suite() {
  local dir=$1 exclude=$2; shift 2
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # Headless runs: no display or audio device is needed or used (the window test starts
  # a virtual display of its own).
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${exclude:+-E "$exclude"}
}

echo "== optimised build"
run_suite build/release "" -DCMAKE_BUILD_TYPE=Release
# Unoptimised: the sanitizers' instrumentation makes optimising slow to compile, and the
# suites are small enough to run quickly without it.
echo "== sanitizer build (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize "$generators" -DCMAKE_BUILD_TYPE=Debug -DZUKDAX_SANITIZE=ON -DZUKDAX_BENCH=OFF
# With clang, the fuzz targets are also built with libFuzzer and each fuzzes for a few
# seconds from its corpus (the builds above replay the corpora once).
if command -v clang++ >/dev/null; then
  echo "== fuzz build (clang, libFuzzer)"
  CC=clang CXX=clang++ run_suite build/fuzz "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUKDAX_FUZZ=ON -DZUKDAX_TESTS=OFF \
    -DZUKDAX_BENCH=OFF
fi
echo "== web build (emscripten) and the page in headless Chromium"
bash tools/build-web.sh
/usr/bin/python3 tests/web/page_test.py build/web/site build/web/screenshots
