#!/usr/bin/env bash
# The CPU that the game's window takes while shown and while hidden, each over SECONDS, on a
# virtual display: the window is unmapped as a desktop does when it hides or minimises it.
#   bench/hidden_window_cpu.sh [PROGRAM [SECONDS]]   (default: the release build, 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/purrmerge}
seconds=${2:-60}
./scripts/install-deps.sh xdotool >&2
[ -x "$program" ] || { echo "hidden_window_cpu.sh: no program $program (build it first)" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
DISPLAY=$display XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state \
  XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
game=$!
sleep 4
window=$(DISPLAY=$display xdotool search --pid "$game" | head -1)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
measure() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%-7s %6.2f %% of a core over %d s\n", what, 100 * t / (hz * s), s }'
}
measure shown
DISPLAY=$display xdotool windowunmap "$window"
sleep 2
measure hidden
