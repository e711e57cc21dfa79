#!/usr/bin/env bash
# The game for a browser. Everything comes from Debian: emscripten from its package, and the
# libraries the game links (SDL2, SDL2_image, SDL2_ttf with freetype, SDL2_mixer, pugixml)
# from their Debian source packages, built for WebAssembly once into build-web/.deps. The
# source packages need a deb-src entry: one is added beside the system's own entries, for the
# same mirrors and suites. Emscripten's own ports are not used: they would be downloaded.
#
#   tools/web.sh          installs what is missing, builds the page into build-web/
#   tools/web.sh serve    serves build-web/ on http://127.0.0.1:${PORT:-8080}/ (HOST to change)
#
# The page: index.html, vellmora.js/.wasm/.data (the resources packed), a web app manifest and
# a service worker, so it installs to a phone's home screen and plays offline.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
deps=$out/.deps
jobs=$(nproc)
# Emscripten's JavaScript tools use Debian's node modules (acorn), which a node from outside
# Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

if [ "${1:-}" = "serve" ]; then
  [ -f "$out/index.html" ] || { echo "build-web/ has no page yet: run tools/web.sh first" >&2; exit 1; }
  host=${HOST:-127.0.0.1}
  port=${PORT:-8080}
  echo "Serving build-web/ on http://$host:$port/ (Ctrl-C stops)"
  exec python3 "$root/web/serve.py" "$out" "$host" "$port"
fi

install_packages() {
  local packages=(emscripten dpkg-dev cmake ninja-build python3 nlohmann-json3-dev xz-utils)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# A deb-src twin of each deb entry of the system's sources (deb822 or one-line form).
add_source_entries() {
  local list=/etc/apt/sources.list.d/vellmora-web-src.sources
  [ -f "$list" ] && return
  local found=0 entries=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    if grep -q '^Types:.*\bdeb\b' "$f" && ! grep -q '^Types:.*deb-src' "$f"; then
      entries+="$(sed 's/^Types:.*/Types: deb-src/' "$f")"$'\n\n'
      found=1
    fi
  done
  if [ -f /etc/apt/sources.list ]; then
    while read -r kind rest; do
      [ "$kind" = "deb" ] || continue
      entries+="$(python3 - "$rest" <<'PY'
import sys
words = sys.argv[1].split()
options = []
if words and words[0].startswith("["):
    while not words[0].endswith("]"):
        options.append(words.pop(0))
    options.append(words.pop(0))
uri, suite, components = words[0], words[1], words[2:]
print(f"Types: deb-src\nURIs: {uri}\nSuites: {suite}\nComponents: {' '.join(components)}")
PY
)"$'\n\n'
      found=1
    done < /etc/apt/sources.list
  fi
  [ "$found" -eq 1 ] || { echo "No Debian deb entry in apt's sources to pair a deb-src with" >&2; exit 1; }
  printf '%s' "$entries" | "${as_root[@]}" tee "$list" >/dev/null
  "${as_root[@]}" apt-get update -q
}

# One Debian source package unpacked under .deps/src (patched as Debian ships it).
fetch_source() {
  local package=$1
  mkdir -p "$deps/src"
  local found
  found=$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -1)
  if [ -z "$found" ]; then
    (cd "$deps/src" && apt-get source -q "$package" >/dev/null 2>&1) ||
      (cd "$deps/src" && apt-get source "$package")
    found=$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -1)
  fi
  echo "$found"
}

# Configures, builds and installs one CMake project into .deps/prefix, once.
build_library() {
  local name=$1 package=$2
  shift 2
  [ -f "$deps/stamps/$name" ] && return
  local source
  source=$(fetch_source "$package")
  echo "Building $name for WebAssembly from $(basename "$source")"
  emcmake cmake -S "$source" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DCMAKE_FIND_ROOT_PATH="$deps/prefix" \
    -DCMAKE_PREFIX_PATH="$deps/prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/build/$name.log" 2>&1 ||
    { tail -40 "$deps/build/$name.log" >&2; exit 1; }
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build/$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1 ||
    { tail -40 "$deps/build/$name.log" >&2; exit 1; }
  mkdir -p "$deps/stamps"
  touch "$deps/stamps/$name"
}

# Runs the builds given as arguments side by side (a configure step tests one compile at a
# time, so that is what the machine's cores are for); fails when any of them fails.
side_by_side() {
  local pids=() failed=0
  for step in "$@"; do
    eval "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
}

build_libraries() {
  mkdir -p "$deps/build"
  # Sources first, one apt-get at a time.
  for package in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype pugixml; do
    fetch_source "$package" >/dev/null
  done
  side_by_side \
    "build_library SDL2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF" \
    "build_library freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
       -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON" \
    "build_library pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF"
  # PNG through stb_image and SVG through nanosvg, both inside SDL2_image's own source; the
  # game's fonts need no shaping beyond freetype's, so SDL2_ttf goes without harfbuzz; the
  # sounds are WAV and Ogg Vorbis (stb_vorbis, inside SDL2_mixer's source).
  side_by_side \
    "build_library SDL2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
       -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
       -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF \
       -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
       -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=ON" \
    "build_library SDL2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF" \
    "build_library SDL2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
       -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
       -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF"
  # nlohmann-json is headers only: Debian's own, seen through a folder of its own so that the
  # rest of the system's headers stay out of the WebAssembly build.
  mkdir -p "$deps/prefix/include" "$deps/prefix/share/cmake"
  ln -sfn /usr/include/nlohmann "$deps/prefix/include/nlohmann"
  cp -r /usr/share/cmake/nlohmann_json "$deps/prefix/share/cmake/"
}

build_game() {
  emcmake cmake -S "$root" -B "$out/.cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$deps/prefix" -DCMAKE_PREFIX_PATH="$deps/prefix" \
    -DVELLMORA_TESTS=OFF -DVELLMORA_BENCH=OFF >"$out/.cmake.log" 2>&1 ||
    { tail -40 "$out/.cmake.log" >&2; exit 1; }
  cmake --build "$out/.cmake" --target vellmora -j "$jobs"
  "$root/web/page.sh" "$out/.cmake/app" "$out"
}

install_packages
add_source_entries
build_libraries
build_game
echo "The page is in build-web/ (tools/web.sh serve to play it)"
