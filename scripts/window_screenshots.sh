#!/bin/sh
# Takes the README's window pictures of the desktop program on a virtual X server, at single
# and at double scale: the main window after a run of the steel-pipe example with its graphs
# tiled, the soil-layer window, and the noncircular-section window of the precast example.
# Usage: scripts/window_screenshots.sh [build folder] [picture folder]
set -eu
build=$(cd "${1:-build}" && pwd)
out=$(cd "${2:-docs/images}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/steel_pipe_layered.cx6d examples/steel_pipe_layered.cpt \
   examples/precast_concrete_si.cx6d examples/precast_concrete_si.cpt "$work"

# shoot SCALE SUFFIX: runs inside the virtual X server
shoot() {
  scale=$1 suffix=$2
  export QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME="$work/config$suffix"
  # Without a window manager the keys go to the window that was given the focus last.
  key() { xdotool windowfocus "$w"; xdotool key --clearmodifiers "$@"; sleep 1.5; }
  window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

  "$build/bin/corvexwin" "$work/steel_pipe_layered.cx6d" &
  pid=$!
  w=$(window "Corvex")
  xdotool windowmove "$w" 0 0; xdotool windowfocus "$w"; sleep 2
  key F9
  # The run ends with an information box: OK.
  box=$(xdotool search --sync --onlyvisible --name "Information" | head -1)
  xdotool windowfocus "$box"; xdotool key Return; sleep 1.5
  for letters in "alt+g c" "alt+g s" "alt+g a"; do
    for k in $letters; do key "$k"; done
  done
  key alt+w t
  sleep 1; import -window root "$out/main_window_graphs$suffix.png"
  key alt+t l
  sleep 1; import -window root "$out/soil_layers_window$suffix.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true

  "$build/bin/corvexwin" "$work/precast_concrete_si.cx6d" &
  pid=$!
  w=$(window "Corvex")
  xdotool windowmove "$w" 0 0; xdotool windowfocus "$w"; sleep 2
  key alt+t n
  sleep 1; import -window root "$out/noncircular_window$suffix.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

if [ "${CORVEX_IN_XVFB:-}" = 1 ]; then
  shoot "$CORVEX_SCALE" "$CORVEX_SUFFIX"
  exit 0
fi
CORVEX_IN_XVFB=1 CORVEX_SCALE=1 CORVEX_SUFFIX="" \
  xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$build" "$out"
CORVEX_IN_XVFB=1 CORVEX_SCALE=2 CORVEX_SUFFIX="_2x" \
  xvfb-run -a -s "-screen 0 2800x1800x24" "$0" "$build" "$out"
