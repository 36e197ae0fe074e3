#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the desktop host.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zukdax
exec build/hosts/desktop/zukdax "$@"
