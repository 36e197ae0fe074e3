#!/usr/bin/env bash
# Installs what the project needs, builds it twice (optimised by gcc, and by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer) and runs every test suite in
# both builds, then builds the web page, plays it in headless Chromium, compares it with the
# native game and tests its scripts there on their own.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
jobs=$(nproc)

# The generators are Python: remaking the whole tree to compare it with the committed one
# tells nothing more under the sanitizers, so those two checks run in the optimised build.
generators='^(assets_reproducible|ArtMakeTest\..*)$'

# run_suite DIR EXCLUDE [CMAKE OPTION...]: configure, build and test.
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
# The sanitizer build is clang's: its UndefinedBehaviorSanitizer checks more (enumeration
# values among them), it compiles the suites in less time than gcc, and the same build makes
# the fuzz targets libFuzzer programs, each fuzzing for three seconds from its corpus.
# Unoptimised: the instrumentation makes optimising slow to compile, and the suites are
# small enough to run quickly without it. Line tables (-g1) are all a report's stack needs.
echo "== sanitizer build (clang: ASan + UBSan, the fuzz targets on libFuzzer)"
# A sanitizer build configured by another compiler is made afresh.
if [ -f build/sanitize/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build/sanitize/CMakeCache.txt; then
  rm -rf build/sanitize
fi
CC=clang CXX=clang++ ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize "$generators" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DZUKDAX_SANITIZE=ON -DZUKDAX_FUZZ=ON -DZUKDAX_BENCH=OFF
echo "== web build (emscripten) and the page in headless Chromium"
bash tools/build-web.sh
/usr/bin/python3 tests/web/page_test.py build/web/site build/web/screenshots
/usr/bin/python3 tests/web/native_compare.py build/web/site build/release/hosts/headless/zukdax-headless \
  build/release/tools/picturediff/picturediff build/web/native-compare
/usr/bin/python3 tests/web/scripts_test.py
