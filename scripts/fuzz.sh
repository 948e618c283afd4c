#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in their own build folder, seeds each
# from the examples and runs each for a bounded time. Any crash, sanitizer report or failed
# check of a target ends the script with a failure; the input that caused it is kept in
# <build>/fuzz-crashes/ and can be replayed with `<build>/bin/<target> <file>`.
#
#   bash scripts/fuzz.sh                 every target, CORVEX_FUZZ_SECONDS (20) each, seed 1
#   bash scripts/fuzz.sh fuzz_evaluator  the named targets only
#
# The targets and their seeds are listed in tests/fuzz/CMakeLists.txt, one line each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${CORVEX_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${CORVEX_FUZZ_SECONDS:-20}
# A fixed seed makes a run repeatable: from the same seeds the mutations come in the same order,
# so a shorter run tries a prefix of what a longer one tried (CORVEX_FUZZ_SEED=0 picks one).
fuzz_seed=${CORVEX_FUZZ_SEED:-1}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVEX_BUILD_FRONTEND=OFF -DCORVEX_BUILD_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target corvex_fuzz

# Absolute paths: the targets work in a private folder of their own.
build=$(cd "$build" && pwd)
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
# The targets' private folders go into a folder of this script, in memory where there is
# /dev/shm (a target writes its files thousands of times a second), removed at the end.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm="$build"
TMPDIR=$(mktemp -d "$shm/corvex-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
failed=()
while IFS='|' read -r name max_len seeds; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  for seed in $seeds; do
    [ -f "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true
  done
  echo "== $name: ${seconds} s, inputs up to $max_len bytes, $(ls "$corpus" | wc -l) in the corpus"
  log="$build/fuzz-$name.log"
  if "$build/bin/$name" -max_total_time="$seconds" -max_len="$max_len" -seed="$fuzz_seed" -rss_limit_mb=2048 \
      -timeout=20 -dict="$PWD/tests/fuzz/numbers.dict" -print_final_stats=1 -artifact_prefix="$crashes/$name-" "$corpus" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$log" | tail -1 || true
  else
    echo "!! $name failed; the end of its log ($log):"
    tail -40 "$log"
    failed+=("$name")
  fi
done <"$build/fuzz_targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]} (inputs in $crashes)" >&2
  exit 1
fi
echo "Every fuzz target ran without a finding."
