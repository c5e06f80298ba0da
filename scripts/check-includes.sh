#!/usr/bin/env bash
# Fails on an #include that reaches up the layers, naming the file and line.
#   platform < foundation < config < state < game (board, progression, features, shell) < tools
# Only src/platform/sdl includes SDL, and the rest of the platform layer does not reach into
# sdl/; the game layer's parts may include each other.
#   scripts/check-includes.sh [ROOT]   (ROOT defaults to the project folder)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sort)
awk '
BEGIN {
  rank["platform"] = 0; rank["foundation"] = 1; rank["config"] = 2; rank["state"] = 3
  rank["board"] = 4; rank["progression"] = 4; rank["features"] = 4; rank["shell"] = 4; rank["tools"] = 5
  bad = 0
}
FNR == 1 { split(FILENAME, parts, "/"); layer = parts[2] }
/^[ \t]*#[ \t]*include/ {
  target = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", target)
  sub(/[">].*$/, "", target)
  sdlBackend = index(FILENAME, "src/platform/sdl/") == 1
  if (target ~ /^SDL/ || target ~ /\/SDL[^\/]*$/) {
    if (!sdlBackend) { printf "%s:%d: includes %s: only src/platform/sdl may include SDL\n", FILENAME, FNR, target; bad = 1 }
    next
  }
  split(target, path, "/")
  if (!(path[1] in rank) || !(layer in rank)) next
  if (rank[path[1]] > rank[layer]) {
    printf "%s:%d: includes %s: %s may not include %s, a layer above it\n", FILENAME, FNR, target, layer, path[1]; bad = 1
  } else if (layer == "platform" && !sdlBackend && target ~ /^platform\/sdl\//) {
    printf "%s:%d: includes %s: only the SDL backend itself includes its headers\n", FILENAME, FNR, target; bad = 1
  }
}
END {
  if (!bad) print "Includes keep to their layers."
  exit bad
}' "${files[@]}"
