#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the desktop host.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target zukdax
exec build/release/hosts/desktop/zukdax "$@"
