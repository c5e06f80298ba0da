#!/usr/bin/env bash
# The browser check: builds the page (scripts/build-web.sh) and plays it in headless Chromium.
# JOBS sets the parallel jobs of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's python3 has the websocket module; a python3 earlier on PATH may not.
./scripts/install-deps.sh chromium python3-websocket
./scripts/build-web.sh
# The desktop build (./test.sh builds it first) moves save codes to and from the page.
desktop=build/release/purrmerge
[ -x "$desktop" ] || { echo "check-web.sh: no $desktop: build the release preset first (./test.sh does)" >&2; exit 1; }
/usr/bin/python3 tests/web/play_in_chromium.py --screenshots build/web/screenshots --desktop "$desktop"
