#!/usr/bin/env bash
# Installs every Debian package that building and testing Corvex needs.
# Run as root on Debian 12; does nothing when everything is already present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev
  libgl1-mesa-dev libglu1-mesa-dev
  xvfb xauth
  clang libclang-rt-14-dev clang-format
  fonts-liberation
  poppler-utils librsvg2-bin
  desktop-file-utils shared-mime-info dpkg-dev file xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run this script as root." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
