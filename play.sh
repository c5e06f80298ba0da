#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (./play.sh --help lists them).
#   ./play.sh --web [--host ADDR] [--port N]   builds the browser version and serves it
#                                              (on 127.0.0.1 unless --host says otherwise)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  ./scripts/build-web.sh >&2
  exec ./scripts/serve-web.py "$@"
fi
./scripts/install-deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target purrmerge >&2
exec ./build/release/purrmerge --assets "$PWD/assets" "$@"
