#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test with CTest under a virtual X server.
#   scripts/test.sh              all tests
#   scripts/test.sh --tsan       the same, built with ThreadSanitizer instead
#   scripts/test.sh -L core      extra arguments go to ctest (labels: core monitor app qml lottie
#                                threads); tests picked with -L build only their programs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# clang builds the instrumented tree in about 60 % of GCC's time and loads the shared
# precompiled header lazily. The ThreadSanitizer build stays with GCC: clang's sanitizer
# reports races across Qt's own (uninstrumented) hand-overs between threads that GCC's
# does not.
sanitizer=(-DSERELUX_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
build="$root/build/test"
if [ "${1:-}" = "--tsan" ]; then
  shift
  sanitizer=(-DSERELUX_TSAN=ON)
  build="$root/build/tsan"
fi

# SERELUX_PHASE_LOG=<file>: each phase appends "<name> <start> <end>" (epoch seconds), so
# that scripts/ci-budget.sh can say where the time of a run goes.
phase_log="${SERELUX_PHASE_LOG:-/dev/null}"
kind=$(basename "$build")

"$root/scripts/install-deps.sh"
started=$(date +%s)
# -O1 with line tables only: sanitizer reports keep their file and line, and a clean
# build on a two-core machine stays well inside the time CI allows.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DSERELUX_BUILD_TESTS=ON -DSERELUX_BUILD_BENCH=ON "${sanitizer[@]}"
# Tests picked by label need only their own programs built (target tests_<label>).
targets=()
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; ++i)); do
  if [ "${args[i]}" = "-L" ]; then
    targets+=(--target "tests_${args[i + 1]}")
  fi
done
cmake --build "$build" "${targets[@]}" --parallel
echo "$kind-build $started $(date +%s)" >>"$phase_log"

# Half as many suites again as cores: many suites spend part of their time waiting on
# real-clock timers (retry intervals, start-up delays), during which another can compute.
jobs=$(($(nproc) * 3 / 2))
cd "$build"
started=$(date +%s)
status=0
# -a picks a free display number, so parallel runs on one machine do not collide.
# -noreset: a server that resets when its last client leaves drops a suite connecting then.
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
    ctest --output-on-failure --parallel "$jobs" "$@" || status=$?
echo "$kind-tests $started $(date +%s)" >>"$phase_log"
failed=Testing/Temporary/LastTestsFailed.log
if [ "$status" -ne 0 ] && [ -f "$failed" ]; then
  # A failed suite's log can run to thousands of lines; its failed checks and sanitizer
  # reports are repeated here, at the end, where a truncated CI log still shows them.
  # Only the failed suites' parts of CTest's log are read: some suites expect a report.
  echo "Failed checks:"
  awk -F: 'NR == FNR { failed[$2] = 1; next }
           /^[0-9]+\/[0-9]+ Testing: / { suite = $0; sub(/^[^:]*: /, "", suite) }
           suite in failed' "$failed" Testing/Temporary/LastTest.log \
    | grep -E -A3 '^(FAIL!|XPASS) |ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|runtime error:' || true
fi
exit "$status"
