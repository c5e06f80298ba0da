#!/usr/bin/env bash
# Fails on an #include that reaches up the layers, naming the file and line.
#   platform < foundation < config < state < board < progression < features < shell < tools
# Only src/platform/sdl includes SDL, and the rest of the platform layer does not reach into
# sdl/ but the browser's backend (src/platform/web), which builds on it. A room tells the rooms above it through events, never by including them.
#   scripts/check-includes.sh [ROOT]   (ROOT defaults to the project folder)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sort)
awk '
BEGIN {
  rank["platform"] = 0; rank["foundation"] = 1; rank["config"] = 2; rank["state"] = 3
  rank["board"] = 4; rank["progression"] = 5; rank["features"] = 6; rank["shell"] = 7; rank["tools"] = 8
  bad = 0
}
FNR == 1 { split(FILENAME, parts, "/"); layer = parts[2] }
/^[ \t]*#[ \t]*include/ {
  target = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", target)
  sub(/[">].*$/, "", target)
  sdlBackend = index(FILENAME, "src/platform/sdl/") == 1
  webBackend = index(FILENAME, "src/platform/web/") == 1
  if (target ~ /^SDL/ || target ~ /\/SDL[^\/]*$/) {
    if (!sdlBackend) { printf "%s:%d: includes %s: only src/platform/sdl may include SDL\n", FILENAME, FNR, target; bad = 1 }
    next
  }
  split(target, path, "/")
  if (!(path[1] in rank) || !(layer in rank)) next
  if (rank[path[1]] > rank[layer]) {
    printf "%s:%d: includes %s: %s may not include %s, a layer above it\n", FILENAME, FNR, target, layer, path[1]; bad = 1
  } else if (layer == "platform" && !sdlBackend && !webBackend && target ~ /^platform\/sdl\//) {
    printf "%s:%d: includes %s: only the SDL backend itself includes its headers\n", FILENAME, FNR, target; bad = 1
  }
}
END {
  if (!bad) print "Includes keep to their layers."
  exit bad
}' "${files[@]}"
