#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need; does nothing
# when they are all present. Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libshp-dev
  libgtest-dev libgmock-dev
  fonts-liberation2
  fonts-vlgothic
  poppler-utils
  libxcb1-dev
  xvfb xauth x11-utils openbox xdotool
  cups-daemon  # cupsd, for the printing test beside a CUPS server of its own
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
