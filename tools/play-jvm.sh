#!/usr/bin/env bash
# Installs what the project needs, builds libzukdax.so and the Java side, and plays the game
# through a Java VM: the library draws into the desktop GameActivity's GL ES surface.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target zukdax_jni zukdax_java
exec java -Dzukdax.library="$PWD/build/release/hosts/jni/libzukdax.so" \
  -cp build/release/java/classes:/usr/share/java/jogl2.jar:/usr/share/java/gluegen2-rt.jar \
  net.zukdax.game.GameActivity "${1:-assets}"
