#!/usr/bin/env bash
# Instructions of one analysis of the maximum-size project (bench/capacity_run_bench.cpp),
# counted by callgrind: in process (ICORVEX alone) for 50, 100, 250 and 500 increments, and
# corvexrun end to end (the whole program) for 500 increments; and in process for the
# peer-site project (examples/api_pipe_layered_si: a 30 m pipe in layered soil, API).
#   bash bench/count_instructions.sh [BUILD_DIR]     (default build; needs -DCORVEX_BUILD_BENCH=ON)
set -euo pipefail
build=${1:-build}
bench="$build/bin/capacity_run_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Total instructions of the events line of a callgrind output file.
total() { awk '/^(summary|totals):/ {print $2; exit}' "$1"; }

printf '%-12s %16s %22s\n' increments "in process (Ir)" "per increment (Ir)"
for n in 50 100 250 500; do
  "$bench" --write-project "$work/p$n" "$n"
  valgrind --tool=callgrind --callgrind-out-file="$work/in$n.out" --toggle-collect=ICORVEX \
    "$bench" --run-once "$work/p$n" >/dev/null 2>&1
  ir=$(total "$work/in$n.out")
  printf '%-12s %16s %22s\n' "$n" "$ir" "$((ir / n))"
done

"$bench" --write-project "$work/peer" peer
valgrind --tool=callgrind --callgrind-out-file="$work/peer.out" --toggle-collect=ICORVEX \
  "$bench" --run-once "$work/peer" >/dev/null 2>&1
printf '%-12s %16s\n' "peer site" "$(total "$work/peer.out")"

valgrind --tool=callgrind --callgrind-out-file="$work/run.out" --trace-children=no \
  "$build/bin/corvexrun" "$work/p500/max.cx6d" >/dev/null 2>&1
printf '%-12s %16s\n' "corvexrun" "$(total "$work/run.out")"
