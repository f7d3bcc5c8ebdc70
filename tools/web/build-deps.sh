#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer, freetype, SQLite, zlib) with Emscripten from Debian's source packages
# into one static prefix. Emscripten's own ports would download from the
# internet; Debian's sources are what apt already trusts.
#
#   tools/web/build-deps.sh PREFIX WORKDIR
#
# PREFIX receives include/, lib/ and the CMake configs; WORKDIR holds the
# downloaded sources and the build folders. Called by scripts/web, which
# skips it when PREFIX is complete for this script and this Emscripten.
set -euo pipefail
prefix="$1"
work="$2"
jobs="$(nproc)"
mkdir -p "$prefix/lib" "$prefix/include" "$work/src"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cd "$work/src"
if ! ls libsdl2_*.orig.tar.* >/dev/null 2>&1 || ! ls sqlite3_*.dsc >/dev/null 2>&1 ||
   ! ls zlib_*.dsc >/dev/null 2>&1; then
  apt-get source --download-only libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 zlib
fi

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_INSTALL_PREFIX="$prefix")

# unpack_tar GLOB DIR: the upstream tarball as it is.
unpack_tar() {
  local tarball
  tarball="$(ls $1 | head -n1)"
  rm -rf "$work/$2" && mkdir -p "$work/$2"
  tar -xf "$tarball" -C "$work/$2" --strip-components=1
}
# unpack_dsc GLOB DIR: with Debian's patches applied.
unpack_dsc() {
  local dsc
  dsc="$(ls $1 | head -n1)"
  rm -rf "$work/$2"
  dpkg-source -x "$dsc" "$work/$2" >/dev/null
}
# cmake_lib DIR FLAGS...: configure, build and install one CMake project.
cmake_lib() {
  local dir="$1"
  shift
  emcmake cmake -S "$work/$dir" -B "$work/$dir/build-web" "${common[@]}" "$@" >"$work/$dir.log" 2>&1 ||
    { tail -n 40 "$work/$dir.log"; return 1; }
  cmake --build "$work/$dir/build-web" -j "$jobs" >>"$work/$dir.log" 2>&1 || { tail -n 40 "$work/$dir.log"; return 1; }
  cmake --install "$work/$dir/build-web" >>"$work/$dir.log" 2>&1
}

echo "web deps: zlib" >&2
unpack_dsc "$work/src/zlib_*.dsc" zlib
mkdir -p "$work/zlib/build-web"
(
  # Only what the PNG writer uses (deflate, crc); its CMake wants Windows
  # files that Debian's tarball leaves out.
  cd "$work/zlib/build-web"
  cp ../zconf.h.in zconf.h
  objects=()
  for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -I. -I.. -c "../$f.c" -o "$f.o"
    objects+=("$f.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp zconf.h ../zlib.h "$prefix/include/"
) >"$work/zlib.log" 2>&1 || { tail -n 20 "$work/zlib.log"; exit 1; }

echo "web deps: SDL2" >&2
unpack_tar "$work/src/libsdl2_*.orig.tar.*" sdl2
cmake_lib sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

echo "web deps: freetype" >&2
unpack_dsc "$work/src/freetype_*.dsc" freetype
# On the zlib above: its own copy would clash with it at link time.
cmake_lib freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "web deps: SDL2_image" >&2
unpack_tar "$work/src/libsdl2-image_*.orig.tar.*" sdl2-image
cmake_lib sdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON

echo "web deps: SDL2_ttf" >&2
unpack_tar "$work/src/libsdl2-ttf_*.orig.tar.*" sdl2-ttf
cmake_lib sdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

echo "web deps: SDL2_mixer" >&2
unpack_tar "$work/src/libsdl2-mixer_*.orig.tar.*" sdl2-mixer
cmake_lib sdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

echo "web deps: SQLite" >&2
unpack_dsc "$work/src/sqlite3_*.dsc" sqlite3
mkdir -p "$work/sqlite3/build-web"
(
  cd "$work/sqlite3/build-web"
  ../configure --disable-tcl >"$work/sqlite3.log" 2>&1
  make sqlite3.c >>"$work/sqlite3.log" 2>&1
  # One connection on one thread; no extensions to load in a page.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c sqlite3.c -o sqlite3.o >>"$work/sqlite3.log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
)
echo "web deps: done in $prefix" >&2
