#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (release) and runs every one of them, each
# several times with the runs of one program interleaved at random, then prints one table of
# the medians and the ratios that were measured side by side in this run (each program times
# both sides in turn: the headless start against the plain program with the same libraries, a
# drawn frame against the plain SDL program, the greedy simulated hour against the game's own),
# and the wall time of a designer's four-run sweep of the simulator.
#   ./bench.sh              every benchmark, 5 runs each
#   ./bench.sh REPETITIONS  another number of runs
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-5}" in
  -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
  ''|*[!0-9]*) echo "bench.sh: the number of runs is a whole number (try --help)" >&2; exit 2 ;;
esac
repetitions=${1:-5}

./scripts/install-deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target frame_bench idle_frame_bench start_bench sdl_frame_bench >&2

echo "Medians of $repetitions interleaved runs; $(nproc) cores, $(uname -m), $(date -u +%Y-%m-%dT%H:%MZ), load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-44s %12s  %s\n' "benchmark" "time" "counters"
table=$(for program in frame_bench idle_frame_bench start_bench sdl_frame_bench; do
  build/release/bench/$program --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_counters_tabular=false 2>/dev/null |
    awk '$1 ~ /_median$/ {
      name = $1; sub(/_median$/, "", name); sub(/\/(manual_time|iterations:[0-9]+)+/, "", name)
      gsub(/\/manual_time|\/iterations:[0-9]+/, "", name)
      rest = ""
      for (i = 7; i <= NF; i++) rest = rest " " $i
      printf "%-44s %9s %-2s %s\n", name, $2, $3, rest
    }'
done)
echo "$table"
echo
echo "Ratios measured side by side (medians):"
echo "$table" | awk '
  function ratio(line) { if (match(line, /ratio=[0-9.e+-]+/)) return substr(line, RSTART + 6, RLENGTH - 6); return "" }
  $1 == "BM_HeadlessStart" { printf "  %-52s %s (goal <= 2)\n", "headless start / plain program, same libraries", ratio($0) }
  $1 ~ /^BM_MainScreen/ { printf "  %-52s %s (goal <= 1.1)\n", "drawn frame / plain SDL, " $1, ratio($0) }
  $1 == "BM_GreedyHourAgainstTheGame" { printf "  %-52s %s (goal <= 2)\n", "greedy simulated hour / the game alone, CPU", ratio($0) }
  $1 == "BM_FourRunSweep" { printf "  %-52s %s %s (goal < 20 s)\n", "4-run 14-hour sweep, wall", $2, $3 }'
