#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then checks that every C++ file is
# clang-formatted.
#   ./test.sh          the release build's suite
#   ./test.sh --asan   the same, then the suite again under Address/UB sanitizers
set -euo pipefail
cd "$(dirname "$0")"

asan=0
for arg in "$@"; do
  case "$arg" in
    --asan) asan=1 ;;
    -h|--help) sed -n '2,5p' "$0"; exit 0 ;;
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
[ "$asan" -eq 1 ] && run_suite asan
./scripts/check-format.sh
exit 0
