#!/usr/bin/env bash
# Builds the Debian package build/release/package/purrmerge_VERSION_ARCH.deb from the release
# build (its installed files, laid out as Debian keeps a game), and with --check checks it: lintian, the desktop entry, the AppStream metadata, and
# the unpacked files run from a temporary root.
#   scripts/package-deb.sh            build the package (and the release build if needed)
#   scripts/package-deb.sh --check    the same, then check it
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

check=0
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
    *) echo "package-deb.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-$(nproc)}" --target purrmerge purrmerge_window purrmerge_packaging
out=$build/package
stage=$out/root
rm -rf "$out"
mkdir -p "$stage/DEBIAN"
cmake --install "$build" --prefix "$stage/usr" --strip >/dev/null
# Debian keeps games in /usr/games; the program finds ../share and ../lib from there too.
mkdir -p "$stage/usr/games"
mv "$stage/usr/bin/purrmerge" "$stage/usr/games/"
rmdir "$stage/usr/bin"

# The packages of the libraries the program and its window module link.
shlibs=$(mktemp -d)
mkdir "$shlibs/debian"
printf 'Source: purrmerge\n\nPackage: purrmerge\nArchitecture: any\n' >"$shlibs/debian/control"
(cd "$shlibs" && dpkg-shlibdeps -O -e "$OLDPWD/$stage/usr/games/purrmerge" \
  -e "$OLDPWD/$stage/usr/lib/purrmerge/purrmerge-window.so" 2>/dev/null) >"$shlibs/vars"
libraries=$(sed -n 's/^shlibs:Depends=//p' "$shlibs/vars")
rm -rf "$shlibs"
[ -n "$libraries" ] || { echo "package: no library dependencies found" >&2; exit 1; }

arch=$(dpkg --print-architecture)
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
{
  sed '/^Description:/,$d' "$build/packaging/control"
  echo "Architecture: $arch"
  echo "Installed-Size: $size"
  echo "Depends: $libraries, fonts-dejavu-core"
  sed -n '/^Description:/,$p' "$build/packaging/control"
} >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
find "$stage" -type d -exec chmod 755 {} +
find "$stage/usr" -type f -exec chmod 644 {} +
chmod 755 "$stage/usr/games/purrmerge"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
version=$(sed -n 's/^Version: //p' "$stage/DEBIAN/control")
deb=$out/purrmerge_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "Package: $deb"
[ "$check" -eq 1 ] || exit 0

# Root's lintian warns about running as root; the checks are the same.
lintian --fail-on error --allow-root --suppress-tags-from-file /dev/null "$deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
id=org.purrmerge.Purrmerge
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic --explain "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml"

game=$root/usr/games/purrmerge
version=$(sed -n 's/^project(purrmerge VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$("$game" --version)" = "purrmerge $version" ] || { echo "package: --version is not $version" >&2; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "package: its version is not $version" >&2; exit 1; }
# No --assets: the game must find them through the installed layout, not the source folder.
data=$root/data
"$game" --headless --frames 60 --data-dir "$data" >"$root/out" 2>&1 || { cat "$root/out" >&2; exit 1; }
[ -s "$data/(GameData).ea" ] || { echo "package: the installed game saved no game" >&2; exit 1; }
# And the same run without an installed asset stops, naming it: it read no other copy.
rm "$root/usr/share/purrmerge/assets/Device.json"
if "$game" --headless --frames 1 --data-dir "$data" 2>"$root/err"; then
  echo "package: the installed game ran without its Device.json" >&2; exit 1
fi
grep -q "share/purrmerge/assets/Device.json\|Device" "$root/err" || { cat "$root/err" >&2; exit 1; }
for size in 16 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || { echo "package: no ${size}px icon" >&2; exit 1; }
done
echo "The package installs, validates and runs."
