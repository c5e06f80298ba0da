#!/usr/bin/env bash
# The browser build's figures for docs/web.md, measured in one run: first frame in headless
# Chromium (cold and warm cache), download size gzipped, and a frame's logic in the browser's
# engine (node runs the same wasm as Chromium's V8) against the native headless frame.
# Needs build/web (scripts/build-web.sh) and the release build's bench/frame_logic_probe.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${FRAMES:-300000}
export NODE_PATH=/usr/share/nodejs

cmake --build --preset release -j 4 --target frame_logic_probe >/dev/null
cmake --build --preset web -j 4 --target frame_logic_probe >/dev/null

/usr/bin/python3 tests/web/play_in_chromium.py --figures build/web/figures.json >/dev/null
python3 -c 'import json; [print(f"{k}: {v}") for k, v in json.load(open("build/web/figures.json")).items()]'

# What serve-web.py sends is measured by the browser check above (served_bytes).
total=0
for f in purrmerge.wasm purrmerge.data purrmerge.js index.html sw.js manifest.webmanifest icon.svg icon-192.png icon-512.png; do
  size=$(gzip -9c "build/web/$f" | wc -c)
  total=$((total + size))
  echo "gzipped $f: $size bytes"
done
echo "gzipped total: $total bytes"

for run in 1 2 3; do
  native=$(./build/release/bench/frame_logic_probe assets "$frames")
  # Debian's emscripten 3.1.6 loads the .wasm by fetch when node has one; node 18+ does.
  web=$(node --no-experimental-fetch build/web/frame_logic_probe.js assets "$frames")
  echo "frame logic run $run: native $native, wasm $web"
done
