#!/usr/bin/env bash
# Fails on an #include that reaches up the layers, naming the file and line.
#   platform < foundation < config < state < board < progression < features < shell < tools
# Only src/platform/sdl includes SDL, and the rest of the platform layer does not reach into
# sdl/ but the browser's backend (src/platform/web), which builds on it. A room tells the rooms
# above it through events, never by including them. Only the page's folder (src/platform/web)
# tests for the browser's build: what the page and the desktop do differently sits in files of
# their own, there and in src/platform/desktop, which CMake chooses per target.
# Nor do any two files of src/ include each other in a circle: a header and its source count as
# one file, and a lower file tells or asks a higher one through an event or an interface it owns.
# The one exception is an object, its components and its transform (platform/GameObject,
# Component, Transform), one thing in three files (src/platform/README.md): they count as one.
#   scripts/check-includes.sh [ROOT]   (ROOT defaults to the project folder)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

status=0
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
/__EMSCRIPTEN__/ && index(FILENAME, "src/platform/web/") != 1 {
  printf "%s:%d: tests for the browser: the page'"'"'s differences sit in src/platform/web/, the desktop'"'"'s in src/platform/desktop/\n", FILENAME, FNR; bad = 1
}
END {
  if (!bad) print "Includes keep to their layers."
  exit bad
}' "${files[@]}" || status=1

# The include graph of src/, a header and its source one node, searched depth first: an include
# back to a file still on the path closes a circle, printed from that file round.
awk '
BEGIN { oneThing["platform/GameObject"]; oneThing["platform/Component"]; oneThing["platform/Transform"] }
function node(file) {
  sub(/^src\//, "", file); sub(/\.(h|cpp|inl)$/, "", file)
  return file in oneThing ? "platform/GameObject+Component+Transform" : file
}
function visit(v,    i, w) {
  state[v] = 1
  path[++depth] = v
  for (i = 1; i <= degree[v]; ++i) {
    w = edge[v, i]
    if (!(w in state)) visit(w)
    else if (state[w] == 1) report(w)
  }
  --depth
  state[v] = 2
}
function report(w,    i, start, line) {
  for (i = depth; i >= 1; --i) if (path[i] == w) start = i
  line = path[start]
  for (i = start + 1; i <= depth; ++i) line = line " -> " path[i]
  printf "circle of includes: %s -> %s\n", line, w
  bad = 1
}
FNR == 1 { from = node(FILENAME); known[from] = 1 }
/^[ \t]*#[ \t]*include[ \t]*"/ {
  target = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target)
  sub(/".*$/, "", target)
  to = node(target)
  if (to != from && !((from, to) in seen)) { seen[from, to] = 1; edge[from, ++degree[from]] = to }
}
END {
  for (v in known) if (!(v in state)) visit(v)
  if (!bad) print "The files include each other in no circle."
  exit bad
}' "${files[@]}" || status=1
exit $status
