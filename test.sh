#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is clang-formatted and that includes keep
# to their layers, then builds and runs every test and builds and checks the Debian package.
# Every check and suite runs even when one before it failed; the end lists each that failed,
# with its failing tests.
#   ./test.sh          the checks and the release build's suite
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
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) echo "test.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh

werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)
failures=()

# Minutes and seconds since a moment ($SECONDS then), for the lines that say what took how long.
since() { echo "$(( (SECONDS - $1) / 60 )) min $(( (SECONDS - $1) % 60 )) s"; }

check() {
  local name=$1 start=$SECONDS
  shift
  "$@" || failures+=("$name")
  echo "test.sh: $name took $(since "$start")"
}

run_suite() {
  local preset=$1 failed start=$SECONDS
  if ! cmake --preset "$preset" -DPURRMERGE_WERROR="$werror" >/dev/null ||
    ! cmake --build --preset "$preset" -j "$jobs"; then
    failures+=("the $preset build")
    return
  fi
  if ! ctest --preset "$preset" -j "$jobs"; then
    failed=build/$preset/Testing/Temporary/LastTestsFailed.log
    if [ -s "$failed" ]; then
      failures+=("the $preset suite: $(cut -d: -f2- "$failed" | paste -sd' ')")
    else
      failures+=("the $preset suite")
    fi
  fi
  echo "test.sh: the $preset build and suite took $(since "$start")"
}

# The quick checks first, so that a slip shows at once and not after the suites.
check "the format check" ./scripts/check-format.sh
check "the include check" ./scripts/check-includes.sh
run_suite release
check "the package check" ./scripts/package-deb.sh --check
[ "$asan" -eq 1 ] && run_suite asan
[ "$tsan" -eq 1 ] && run_suite tsan
[ "$web" -eq 1 ] && check "the browser check" env JOBS="$jobs" ./scripts/check-web.sh

if [ "${#failures[@]}" -gt 0 ]; then
  echo "test.sh: ${#failures[@]} failed (after $(since 0)):" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "test.sh: everything passed (in $(since 0))."
