#!/usr/bin/env bash
# Installs what Dolvane needs to build, run and test on Debian 12.
# As root it installs the missing packages itself; otherwise it prints the line to run.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev libgl-dev libgtest-dev libbenchmark-dev
  xvfb xauth x11-apps x11-utils xdotool imagemagick python3 desktop-file-utils appstream dpkg-dev file
  nlohmann-json3-dev libpng-dev libgif-dev python3-pil clang-format clang-tidy gdb chromium)
# The engine check's Node.js and npm: Debian's, unless the machine already has its own.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
# The random-session driver reads the window's menus over the accessibility bus.
packages+=(dbus-daemon at-spi2-core python3-dbus)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Dolvane needs these packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
