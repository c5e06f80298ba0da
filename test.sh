#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, builds and checks the Debian package,
# then checks that every C++ file is clang-formatted and that includes keep to their layers.
#   ./test.sh          the release build's suite
#   ./test.sh --asan   the same, then the suite again under Address/UB sanitizers
#   ./test.sh --tsan   the same, then the suite again under ThreadSanitizer
#   ./test.sh --web    the same, then the browser build played in headless Chromium
set -euo pipefail
cd "$(dirname "$0")"

asan=0
tsan=0
web=0
for arg in "$@"; do
  case "$arg" in
    --asan) asan=1 ;;
    --tsan) tsan=1 ;;
    --web) web=1 ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) echo "test.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh

werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)

run_suite() {
  local preset=$1
  cmake --preset "$preset" -DPURRMERGE_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

run_suite release
./scripts/package-deb.sh --check
[ "$asan" -eq 1 ] && run_suite asan
[ "$tsan" -eq 1 ] && run_suite tsan
./scripts/check-format.sh
./scripts/check-includes.sh
if [ "$web" -eq 1 ]; then
  # Debian's python3 has the websocket module; a python3 earlier on PATH may not.
  ./scripts/install-deps.sh chromium python3-websocket
  JOBS=$jobs ./scripts/build-web.sh
  /usr/bin/python3 tests/web/play_in_chromium.py --screenshots build/web/screenshots
fi
exit 0
