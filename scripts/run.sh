#!/usr/bin/env bash
# Installs what is missing, builds Serelux in Release and starts it.
# Set SERELUX_SIMULATED_MONITORS (for example "sensors,lowblue") to run against simulated monitors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSERELUX_BUILD_TESTS=OFF -DSERELUX_BUILD_BENCH=OFF
cmake --build "$build" --parallel
exec "$build/bin/Serelux" "$@"
