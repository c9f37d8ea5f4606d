#!/usr/bin/env bash
# Installs the Debian packages the build and its tests need (a virtual display, a pointer and a
# window grabber for the window test), only when one is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config git
  libsqlite3-dev libcurl4-openssl-dev libpng-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libicu-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
