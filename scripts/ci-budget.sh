#!/usr/bin/env bash
# Measures what CI pays for one run: .ci/run on a fresh clone of the committed HEAD, pinned
# to two cores, with the compiler cache off. Prints the wall time of each phase, the total,
# the CPU seconds and the peak memory, with the machine's load before and after.
#   scripts/ci-budget.sh                   cores 0,1
#   CI_BUDGET_CORES=2,3 scripts/ci-budget.sh
#   CI_BUDGET_KEEP=1 scripts/ci-budget.sh  keeps the clone (its path is printed)
# The limit CI sets is 90 minutes; a run should stay well under 40 minutes and 4000 CPU
# seconds, since CI machines are shared.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cores="${CI_BUDGET_CORES:-0,1}"

work=$(mktemp -d "${TMPDIR:-/tmp}/serelux-ci-budget.XXXXXX")
if [ -z "${CI_BUDGET_KEEP:-}" ]; then
  trap 'rm -rf "$work"' EXIT
fi
commit=$(git -C "$root" rev-parse HEAD)
git clone --quiet --no-local "$root" "$work/serelux"
git -C "$work/serelux" checkout --quiet --detach "$commit"

phases="$work/phases"
usage="$work/usage"
log="$work/run.log"
: >"$phases"

echo "commit:     $commit"
echo "cores:      $cores ($(taskset -c "$cores" nproc) usable), compiler cache off"
echo "load before: $(uptime)"
started=$(date +%s)
status=0
CCACHE_DISABLE=1 SERELUX_PHASE_LOG="$phases" \
  /usr/bin/time -v -o "$usage" taskset -c "$cores" "$work/serelux/.ci/run" >"$log" 2>&1 || status=$?
finished=$(date +%s)
echo "load after:  $(uptime)"
echo

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
while read -r name from to; do
  printf '%-16s %6s min\n' "$name" "$(minutes $((to - from)))"
done <"$phases"
printf '%-16s %6s min\n' "total" "$(minutes $((finished - started)))"
user=$(awk -F': ' '/User time/ {print $2}' "$usage")
system=$(awk -F': ' '/System time/ {print $2}' "$usage")
peak=$(awk -F': ' '/Maximum resident/ {print $2}' "$usage")
printf 'CPU seconds:      %.0f (user %.0f + sys %.0f)\n' "$(echo "$user + $system" | bc)" "$user" "$system"
printf 'peak memory:      %d MB (largest single process)\n' $((peak / 1024))
grep -E '^[0-9]+% tests passed|^Total Test time' "$log" || true
if [ "$status" -ne 0 ]; then
  echo ".ci/run failed (exit $status); its output ends:"
  tail -n 60 "$log"
  [ -n "${CI_BUDGET_KEEP:-}" ] && echo "clone and log kept in $work"
  exit "$status"
fi
[ -n "${CI_BUDGET_KEEP:-}" ] && echo "clone and log kept in $work"
exit 0
