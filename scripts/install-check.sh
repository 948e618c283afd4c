#!/usr/bin/env bash
# Checks Corvex installed like a desktop program, from a build folder that is already built
# (scripts/test.sh): installs it into a scratch prefix, checks the installed files, the desktop
# entry and the project file types, makes the prefix read-only and runs the installed
# corvexrun and corvexwin as the unprivileged user nobody, checks that nothing was written into
# the prefix, and builds the Debian package and checks its Depends line.
# usage: install-check.sh [BUILD_DIR]     (as root, it runs the programs as the user nobody)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(realpath "${1:-${CORVEX_BUILD_DIR:-build}}")

scratch=$(mktemp -d /tmp/corvex-install-check-XXXXXX)
cleanup() {
  chmod -R u+w "$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "install-check: $*" >&2
  exit 1
}

# A prefix other than /usr: the programs find the engine and the documents relative to
# themselves.
prefix=$scratch/opt/corvex
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/corvexwin bin/corvexrun
  share/doc/corvex/corvex_help.html share/doc/corvex/corvex_users_manual.html
  share/doc/corvex/corvex_technical_manual.html
  share/corvex/examples/steel_pipe_layered.cx6d share/corvex/examples/steel_pipe_layered.cpt
  share/applications/corvex.desktop share/mime/packages/corvex.xml
  share/icons/hicolor/scalable/apps/corvex.svg
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/corvex.png"); done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
ls "$prefix"/lib*/libcorvexcalc.so >/dev/null 2>&1 || fail "the engine library is not installed"
for size in 16 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/corvex.png" | grep -q "$size x $size" ||
    fail "the ${size}x${size} icon has another size"
done
echo "install-check: every file installed under $prefix"

desktop-file-validate "$prefix/share/applications/corvex.desktop" ||
  fail "desktop-file-validate rejects corvex.desktop"
# The file types, compiled in a copy as the desktop's MIME database would compile them.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/corvex.xml" "$mime/packages/"
mime_log=$(update-mime-database "$mime" 2>&1) || fail "update-mime-database rejects corvex.xml: $mime_log"
grep -q "application/x-corvex-project:\*\.cx6d" "$mime/globs2" || fail "no glob for *.cx6d"
grep -q "application/x-corvex-legacy-project:\*\.cxd" "$mime/globs2" || fail "no glob for *.cxd"
echo "install-check: desktop entry and project file types valid"

# Read-only from here on; the user nobody works in a folder of its own.
stamp=$scratch/stamp
touch "$stamp"
chmod -R a-w "$prefix"
work=$scratch/work
mkdir -p "$work/.config"
cp "$prefix"/share/corvex/examples/steel_pipe_layered.{cx6d,cpt} "$work/"
cp "$source_dir/scripts/installed-window-check.sh" "$work/"
chmod u+w "$work"/*
chmod a+x "$scratch" "$scratch/opt"
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$work"
else
  echo "install-check: not root, so the installed programs run as $(id -un) instead of nobody"
fi
# As root, the programs run as nobody, since root would write into a read-only folder anyway;
# as another user, they run as that user, for whom the prefix is just as read-only.
as_nobody() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- env HOME="$work" XDG_CONFIG_HOME="$work/.config" TMPDIR="$work" "$@"
  else
    env HOME="$work" XDG_CONFIG_HOME="$work/.config" TMPDIR="$work" "$@"
  fi
}

out=$(as_nobody "$prefix/bin/corvexrun" "$work/steel_pipe_layered.cx6d" 2>&1) ||
  fail "the installed corvexrun failed as nobody: $out"
grep -q "Run status: 0" <<<"$out" || fail "the installed corvexrun did not complete: $out"
[ -s "$work/steel_pipe_layered.cx6o" ] || fail "the installed corvexrun wrote no report"
echo "install-check: installed corvexrun ran an example as $(as_nobody id -un)"

# corvexwin opens the project named on its command line, runs it and closes.
rm -f "$work"/steel_pipe_layered.{cx6o,cx6p,gwi}
as_nobody xvfb-run -a bash "$work/installed-window-check.sh" "$prefix" "$work/steel_pipe_layered.cx6d" \
  >"$work/window.log" 2>&1 || {
  cat "$work/window.log" >&2
  fail "the installed corvexwin failed"
}
grep -E "^(opened|Run Analysis|closed)" "$work/window.log" | sed 's/^/install-check: corvexwin /'
[ -f "$work/.config/Halvorn/Corvex.conf" ] || fail "corvexwin kept no settings in the user's folder"

written=$(find "$prefix" -newer "$stamp")
[ -z "$written" ] || fail "written into the install folder at run time: $written"
echo "install-check: nothing written into the install folder"

# The Debian package: installs into /usr, its Depends computed from the linked libraries.
package_dir=$scratch/package
cpack_log=$(cd "$build" && cpack -G DEB -B "$package_dir" 2>&1) || fail "cpack -G DEB failed: $cpack_log"
deb=$(ls "$package_dir"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "install-check: $(basename "$deb") Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends" || fail "the package's Depends names no Qt 6 library"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/corvexwin ./usr/bin/corvexrun ./usr/share/applications/corvex.desktop \
  ./usr/share/mime/packages/corvex.xml; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
# The package's files work where it puts them.
dpkg-deb -x "$deb" "$scratch/deb-root"
deb_work=$(mktemp -d "$scratch/deb-run-XXXXXX")
cp "$source_dir"/examples/steel_pipe_layered.{cx6d,cpt} "$deb_work/"
"$scratch/deb-root/usr/bin/corvexrun" "$deb_work/steel_pipe_layered.cx6d" | grep -q "Run status: 0" ||
  fail "corvexrun from the package's files did not complete a run"
for script in postinst postrm; do
  dpkg-deb -I "$deb" "$script" | sh -n || fail "the package's $script is missing or malformed"
done
echo "install-check: passed"
