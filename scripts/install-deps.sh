#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, and any packages
# named as arguments (the browser build's). Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  cmake g++ clang clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev openssl libglm-dev libfmt-dev libfast-float-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  dpkg-dev lintian desktop-file-utils appstream
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
