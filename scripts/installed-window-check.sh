#!/usr/bin/env bash
# Run on a virtual display by install-check.sh: starts the installed corvexwin with a project on
# its command line, as a file manager does, and checks that the main window opened that project
# (its title names it); then F9 runs the analysis from the installed program and the report
# appears beside the project; File > Exit then closes it.
# usage: installed-window-check.sh PREFIX PROJECT.cx6d
set -euo pipefail
prefix=$1
project=$2
name=$(basename "$project")
title="Corvex 2014.6.7 - ${name^}"

"$prefix/bin/corvexwin" "$project" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The first visible window of the program whose title is exactly $1, waited for up to 60 s.
find_window() {
  for _ in $(seq 1 120); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || { echo "corvexwin ended early" >&2; return 1; }
    sleep 0.5
  done
  echo "no window titled '$1'" >&2
  return 1
}

main=$(find_window "$title")
echo "opened: $(xdotool getwindowname "$main")"

report="${project%.*}.cx6o"
rm -f "$report"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers F9
box=$(find_window "Information")
[ -s "$report" ] || { echo "Run Analysis wrote no report $report" >&2; exit 1; }
echo "Run Analysis wrote $(basename "$report")"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return

# File > Exit closes the program the ordinary way, which stores the settings.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers x
for _ in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
  echo "corvexwin did not close on File > Exit" >&2
  exit 1
fi
wait "$pid" || { echo "corvexwin ended with status $?" >&2; exit 1; }
trap - EXIT
echo "closed by File > Exit"
