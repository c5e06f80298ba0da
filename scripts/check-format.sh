#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it (the check; it rewrites
# nothing). `scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'src/*.inl' 'app/*.h' 'app/*.cpp' \
  'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 2>/dev/null ||
  find src app tests bench -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \))
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/purrmerge-format.$$; then
  grep -E '^[^ ].*: error:' /tmp/purrmerge-format.$$ | sed -E 's/:[0-9]+:[0-9]+: error:.*$//' |
    sort -u | sed 's/$/: not clang-formatted (scripts\/check-format.sh --fix formats it)/'
  rm -f /tmp/purrmerge-format.$$
  exit 1
fi
rm -f /tmp/purrmerge-format.$$
echo "Every C++ file is clang-formatted."
