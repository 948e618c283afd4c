#!/usr/bin/env bash
# corvexrun --pdf FILE on the steel-pipe and the offshore examples: a report of four pages or
# more, every page headed by the project's title and footed by "Page i of N", every font
# embedded, and the text holds each method's tip capacity as corvexrun prints it, the pile's
# outside diameter, the soil types and the graphs' axis captions; with a study, its section.
# A bad paper name is a usage error.
# Arguments: the corvexrun program, the examples folder.
set -euo pipefail
corvexrun=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v pdftotext >/dev/null || { echo "pdftotext missing (poppler-utils)"; exit 1; }

check() {
  local name=$1 diameter=$2
  shift 2
  cp "$examples/$name.cx6d" "$examples/$name.cpt" "$work/"
  "$corvexrun" --pdf "$work/$name.pdf" --paper A4 "$work/$name.cx6d" >"$work/$name.out" 2>&1 \
    || fail "$name: exit status $?"
  [ -s "$work/$name.pdf" ] || fail "$name: no PDF"
  local pages
  pages=$(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" -ge 4 ] || fail "$name: $pages pages"
  pdfinfo "$work/$name.pdf" | grep -q "(A4)" || fail "$name: not A4"
  local title
  title=$(head -n 1 "$work/$name.cx6d" | tr -d '\r')
  for ((i = 1; i <= pages; i++)); do
    pdftotext -f "$i" -l "$i" -layout "$work/$name.pdf" "$work/page.txt"
    grep -qF "$title" "$work/page.txt" || fail "$name: page $i without the title"
    grep -qF "Page $i of $pages" "$work/page.txt" || fail "$name: page $i without Page $i of $pages"
  done
  # Every font embedded: the "emb" column of each font row says yes.
  pdffonts "$work/$name.pdf" | tail -n +3 | awk '{ if ($(NF-4) != "yes") bad = 1 } END { exit bad }' \
    || fail "$name: a font is not embedded"
  pdftotext -layout "$work/$name.pdf" "$work/all.txt"
  # Each "Method  273.5 kip at ..." line of corvexrun: its capacity is in the report.
  local found=0
  while read -r capacity; do
    grep -qF "$capacity" "$work/all.txt" || fail "$name: tip capacity $capacity missing"
    found=$((found + 1))
  done < <(sed -n 's/^  .* \([0-9][0-9.]*\) k[Ni][Np]* at a penetration.*/\1/p' "$work/$name.out")
  [ "$found" -ge 1 ] || fail "$name: corvexrun printed no capacities"
  grep -qF "Outside diameter" "$work/all.txt" && grep -qF "$diameter" "$work/all.txt" \
    || fail "$name: outside diameter $diameter missing"
  for word in "$@"; do grep -qF "$word" "$work/all.txt" || fail "$name: $word missing"; done
}

check steel_pipe_layered 18.00 Sand Clay "Total Capacity" "Axial Load" "Tip Resistance"
check offshore_cpt "$(awk 'NR == 5 {printf "%.2f", $3}' "$examples/offshore_cpt.cx6d")" \
  "Total Capacity" "Axial Load"

# With a study, the report holds its table (the penetration below which the capacity stays at
# the need, as the study alone prints it), its chart and the settlement at the study's load;
# the table is not printed. A refused study writes no report.
printf 'label,outside diameter,inside diameter\n18 x 0.5,18,17\n' >"$work/one.csv"
"$corvexrun" --pdf "$work/study.pdf" --study "$work/one.csv" --load 150 --fs 2 \
  "$work/steel_pipe_layered.cx6d" >"$work/study.out" 2>&1 || fail "study report: exit status $?"
pdftotext -layout "$work/study.pdf" "$work/study.txt"
for word in "Design study" "factor of safety 2" "67.59" "48.10" "61.76 to" \
  "Settlement at the design load of 150.0"; do
  grep -qF "$word" "$work/study.txt" || fail "study report: $word missing"
done
grep -qF "required penetration" "$work/study.out" && fail "study report: the table was printed"
set +e
"$corvexrun" --pdf "$work/refused.pdf" --study "$work/one.csv" --load -5 --fs 2 \
  "$work/steel_pipe_layered.cx6d" >/dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "refused study: exit status $rc"
[ ! -e "$work/refused.pdf" ] || fail "a refused study wrote a report"

# A paper the report does not know is a usage error, and nothing is written.
set +e
"$corvexrun" --pdf "$work/bad.pdf" --paper A3 "$work/steel_pipe_layered.cx6d" >/dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 64 ] || fail "--paper A3: exit status $rc"
[ ! -e "$work/bad.pdf" ] || fail "--paper A3 wrote a PDF"
echo "corvexrun --pdf: ok"
