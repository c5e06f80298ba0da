#!/usr/bin/env bash
# The browser check: builds the page (scripts/build-web.sh) and plays it in headless Chromium.
# JOBS sets the parallel jobs of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's python3 has the websocket module; a python3 earlier on PATH may not.
./scripts/install-deps.sh chromium python3-websocket
./scripts/build-web.sh
/usr/bin/python3 tests/web/play_in_chromium.py --screenshots build/web/screenshots
