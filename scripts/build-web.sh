#!/usr/bin/env bash
# Builds the browser version into build/web/ (page, .wasm, asset package).
#   scripts/build-web.sh            install what is missing, build the libraries once, build the game
#   scripts/build-web.sh --libs     only the libraries (into the cache folder)
#   scripts/build-web.sh --libs-ready  exits 0 when the cache holds every library already built
#                                   for the installed emscripten (it builds and fetches nothing)
# The libraries come from Debian's source packages, built static with emscripten into
# $PURRMERGE_WEB_CACHE (default ~/.cache/purrmerge-web), reused while their versions match.
# JOBS sets the parallel jobs (default 4).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

only_libs=0
libs_ready=0
for arg in "$@"; do
  case "$arg" in
    --libs) only_libs=1 ;;
    --libs-ready) libs_ready=1 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "build-web.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

jobs=${JOBS:-4}
cache=${PURRMERGE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/purrmerge-web}
# Debian's emscripten tools look for their node modules here.
export NODE_PATH=/usr/share/nodejs

# The source packages of the libraries, in the order they are built.
libraries=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer openssl)
emscripten_version() { emcc --version | sed -n '1s/.* \([0-9][0-9.]*\).*/\1/p'; }

if [ "$libs_ready" -eq 1 ]; then
  command -v emcc >/dev/null || exit 1
  stamps=$cache/sysroot-$(emscripten_version)/stamps
  for pkg in "${libraries[@]}"; do
    compgen -G "$stamps/$pkg-[0-9]*" >/dev/null || exit 1
  done
  exit 0
fi

./scripts/install-deps.sh emscripten dpkg-dev

emver=$(emscripten_version)
mkdir -p "$cache"

# A private source list beside the cache, so the machine's apt setup stays untouched.
aptdir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$aptdir/sources.list" -o "Dir::Etc::SourceParts=$aptdir/sources.list.d"
  -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)")
apt_ready() { [ -n "$(find "$aptdir/lists" -name '*Sources*' -mtime -7 2>/dev/null | head -1)" ]; }
if ! apt_ready; then
  mkdir -p "$aptdir/sources.list.d" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
  : >"$aptdir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$f" >>"$aptdir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q debian "$f" &&
      sed 's/^Types: deb$/Types: deb-src/' "$f" >"$aptdir/sources.list.d/$(basename "$f")"
  done
  apt-get "${apt_opts[@]}" update -qq
fi
src_versions() { apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -rV; }

# Unpacks source package $1 into $cache/src (newest version first, the next when a mirror
# misses one) and prints its folder.
fetch_source() {
  local pkg=$1 version versions
  versions=$(src_versions "$pkg")
  [ -n "$versions" ] || { echo "build-web.sh: no source package $pkg" >&2; return 1; }
  for version in $versions; do
    [ -d "$cache/src/$pkg-$version" ] && { echo "$cache/src/$pkg-$version"; return 0; }
  done
  for version in $versions; do
    local dl=$cache/src/dl-$pkg
    rm -rf "$dl" && mkdir -p "$dl"
    # apt checks the files against the signed index; dpkg-source checks them against the .dsc
    # (its own signature check only warns without Debian's keyring).
    if (cd "$dl" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg=$version" >&2 &&
      dpkg-source -x ./*.dsc "$cache/src/$pkg-$version" >"$cache/src/$pkg.unpack.log" 2>&1); then
      rm -rf "$dl" "$cache/src"/*.orig*.tar.*
      echo "$cache/src/$pkg-$version"
      return 0
    fi
    rm -rf "$dl" "$cache/src/$pkg-$version"
  done
  echo "build-web.sh: cannot download the source of $pkg" >&2
  return 1
}

prefix=$cache/sysroot-$emver
mkdir -p "$prefix/stamps"
# Runs build function $2 for source package $1 unless this version was built already.
build_lib() {
  local pkg=$1 fn=$2 dir stamp
  dir=$(fetch_source "$pkg")
  stamp=$prefix/stamps/$(basename "$dir")
  [ -f "$stamp" ] && return 0
  echo "Building $(basename "$dir") for the browser"
  local work=$cache/work/$pkg
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && "$fn" "$dir" >"$work/build.log" 2>&1) || {
    echo "build-web.sh: building $pkg failed, see $work/build.log" >&2
    exit 1
  }
  touch "$stamp"
}

cmake_lib() {
  local src=$1
  shift
  emcmake cmake -S "$src" -B . -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build . -j "$jobs"
  cmake --install .
}

build_sdl2() {
  cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
}
build_freetype() {
  cmake_lib "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_image() {
  cmake_lib "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_sdl2_ttf() {
  cmake_lib "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}
build_sdl2_mixer() {
  cmake_lib "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_openssl() {
  local src=$1
  # Only libcrypto: the game hashes and encrypts its records, it opens no connections.
  CC=emcc AR=emar RANLIB=emranlib "$src/Configure" linux-generic32 no-asm no-threads no-shared \
    no-dso no-engine no-afalgeng no-async no-sock no-tests no-ui-console \
    --prefix="$prefix" --libdir=lib --openssldir="$prefix/ssl"
  make -j "$jobs" build_generated
  make -j "$jobs" libcrypto.a
  mkdir -p "$prefix/lib" "$prefix/include"
  cp libcrypto.a "$prefix/lib/"
  cp -r "$src/include/openssl" include/openssl "$prefix/include/"
}

# Package libsdl2-image is built by build_sdl2_image, and so on.
for pkg in "${libraries[@]}"; do
  name=${pkg#lib}
  build_lib "$pkg" "build_${name//-/_}"
done

# Header-only libraries from the host packages, without the rest of /usr/include.
mkdir -p "$prefix/hostinclude"
for h in nlohmann glm fmt fast_float; do ln -sfn "/usr/include/$h" "$prefix/hostinclude/$h"; done

[ "$only_libs" -eq 1 ] && exit 0

cmake --preset web -DPURRMERGE_WEB_SYSROOT="$prefix" >/dev/null
cmake --build --preset web -j "$jobs"
echo "Built build/web/ (serve it with ./play.sh --web)"
