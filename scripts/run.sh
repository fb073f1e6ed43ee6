#!/usr/bin/env bash
# Installs what is missing, builds Serelux in Release and starts it.
# Set SERELUX_SIMULATED_MONITORS (for example "sensors,lowblue") to run against simulated monitors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
configured="$build/.configured"

"$root/scripts/install-deps.sh"
# Configuring takes a while: only for a new build folder or after a CMake file changed.
changed=""
if [ -f "$configured" ]; then
  changed=$(find "$root" -path "$root/build" -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) \
                 -newer "$configured" -print -quit)
fi
if [ ! -f "$configured" ] || [ -n "$changed" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSERELUX_BUILD_TESTS=OFF -DSERELUX_BUILD_BENCH=OFF
  touch "$configured"
fi
cmake --build "$build" --parallel
exec "$build/bin/Serelux" "$@"
