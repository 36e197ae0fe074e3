#!/usr/bin/env bash
# Builds the game's web page with emscripten into build/web/site (the page, zukdax.js,
# zukdax.wasm, the asset tree and its manifest).
set -euo pipefail
cd "$(dirname "$0")/.."

export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web -j "$(nproc)"
