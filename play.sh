#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (./play.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target purrmerge >&2
exec ./build/release/purrmerge --assets "$PWD/assets" "$@"
