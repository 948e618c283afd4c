#!/usr/bin/env bash
# corvexrun --csv DIR in a script: the CSV files of a completed run land in DIR (created when
# missing) under the project's name; a run stopped at the input checks writes none and exits 1.
# Arguments: the corvexrun program, the examples folder.
set -euo pipefail
corvexrun=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/steel_pipe_layered.cx6d "$examples"/steel_pipe_layered.cpt "$work"/
cp "$examples"/too_shallow_profile.cx6d "$examples"/too_shallow_profile.cpt "$work"/

fail() { echo "FAIL: $*" >&2; exit 1; }

"$corvexrun" --csv "$work/tables" "$work/steel_pipe_layered.cx6d" >"$work/out.txt" \
  || fail "exit status $? for a completed run"
for name in capacity load-distribution load-settlement tz-curves qw-curve; do
  [ -s "$work/tables/steel_pipe_layered-$name.csv" ] || fail "no $name file"
done
[ ! -e "$work/tables/steel_pipe_layered-extra-tz-curves.csv" ] || fail "extra t-z file without extra depths"
header=$(head -n 1 "$work/tables/steel_pipe_layered-capacity.csv" | tr -d '\r')
[ "$header" = "Method,Penetration (ft),Total skin friction (kip),End bearing (kip),Ultimate capacity (kip),Unit side friction (ksf)" ] \
  || fail "capacity header: $header"
# One row per method and printed depth: NM x NP from the plot-data file's header.
read -r nm np _ < "$work/steel_pipe_layered.cx6p"
rows=$(($(wc -l < "$work/tables/steel_pipe_layered-capacity.csv") - 1))
[ "$rows" -eq $((nm * np)) ] || fail "capacity rows $rows, expected $((nm * np))"
# The last FHWA row holds the plot file's last row of the first method block.
last=$(sed -n "$((1 + np))p" "$work/steel_pipe_layered.cx6p" | awk '{print $1 "," $4}')
row=$(sed -n "$((1 + np))p" "$work/tables/steel_pipe_layered-capacity.csv" | tr -d '\r' | awk -F, '{print $2 "," $5}')
awk -v a="$last" -v b="$row" 'BEGIN { split(a, x, ","); split(b, y, ","); exit !(x[1] == y[1] && x[2] == y[2]) }' \
  || fail "last row $row against the plot file's $last"
grep -q "CSV file: $work/tables/steel_pipe_layered-qw-curve.csv" "$work/out.txt" || fail "files not listed"

status=0
"$corvexrun" --csv "$work/shallow" "$work/too_shallow_profile.cx6d" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a run stopped at the input checks"
[ -z "$(ls -A "$work/shallow" 2>/dev/null)" ] || fail "CSV files of a stopped run"

status=0
"$corvexrun" --csv >/dev/null 2>&1 || status=$?
[ "$status" -eq 64 ] || fail "a missing folder argument is a usage error, got $status"
echo "corvexrun --csv: ok"
