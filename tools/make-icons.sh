#!/usr/bin/env bash
# Draws the desktop icons (packaging/icons/NxN.png) from the cat the page also uses as its icon,
# through SDL2_image, the loader the game draws with.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(mktemp -d)/svg2png
trap 'rm -rf "$(dirname "$tool")"' EXIT
gcc tools/svg2png.c -o "$tool" $(pkg-config --cflags --libs SDL2_image sdl2)
for size in 16 22 24 32 48 64 128 256 512; do
  "$tool" assets/art/cats/cat_03.svg "packaging/icons/${size}x${size}.png" "$size" >/dev/null
done
