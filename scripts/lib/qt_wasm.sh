# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/web: Qt 6.4.2 for WebAssembly, built once from Debian's
# own source package with Debian's emscripten into a cache folder outside the
# clone, and rebuilt only when it is missing or its recipe below changed.
#   attrattori_qt_wasm CACHE JOBS   builds it if need be; prints nothing else
#   attrattori_emsdk CACHE          the emscripten environment of the build

source "$(dirname "${BASH_SOURCE[0]}")/debian_qt_source.sh"

attrattori_qt_wasm_version=6.4.2
attrattori_qt_wasm_source=qt6-base=6.4.2+dfsg-10

# What the page needs of Qt is Core, Gui and Widgets with the JPEG reader;
# everything the program never uses stays out, which shrinks the page.
attrattori_qt_wasm_configure=(
  -platform wasm-emscripten -qt-host-path /usr -static -release -optimize-size
  -nomake examples -nomake tests
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent
  -no-feature-printsupport -no-feature-testlib -no-feature-xml
  -no-feature-gif -no-feature-ico
  -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  --
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

# Debian's emscripten with what Qt's configure and emcc expect of an SDK:
# NODE_PATH for emcc's acorn, a stand-in $EMSDK (its .emscripten names the
# root, under which emcc is a link to Debian's). Debian ships emscripten's own
# libraries built, in a frozen cache under /usr/share/emscripten.
attrattori_emsdk() {
  local cache="$1"
  export NODE_PATH=/usr/share/nodejs
  export EMSDK="$cache/emsdk"
  mkdir -p "$EMSDK/emscripten"
  printf "EMSCRIPTEN_ROOT = '/emscripten'\n" >"$EMSDK/.emscripten"
  ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
}

# The recipe's fingerprint: the source, the toolchain and every option.
attrattori_qt_wasm_recipe() {
  {
    echo "$attrattori_qt_wasm_source"
    emcc --version | sed -n 1p # to the end: see gmp_mpfr.sh
    printf '%s\n' "${attrattori_qt_wasm_configure[@]}"
  } | sha256sum | cut -d' ' -f1
}

attrattori_qt_wasm() {
  local cache="$1" jobs="$2"
  local prefix="$cache/qt-wasm-$attrattori_qt_wasm_version"
  attrattori_emsdk "$cache"
  local recipe
  recipe="$(attrattori_qt_wasm_recipe)"
  if [ -x "$prefix/bin/qt-cmake" ] && [ "$(cat "$prefix/recipe" 2>/dev/null)" = "$recipe" ]; then
    return 0
  fi
  echo "attrattori: building Qt $attrattori_qt_wasm_version for WebAssembly in $prefix (once; it takes a while)"
  local work="$cache/qt-wasm-work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/build"
  local codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  attrattori_debian_source "$work" "$codename" "$attrattori_qt_wasm_source" qtbase ||
    { tail -n 20 "$work/source.log" >&2; return 1; }
  (cd "$work/build" &&
    "$work/source/qtbase/configure" -prefix "$prefix" "${attrattori_qt_wasm_configure[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; })
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" >/dev/null
  echo "$recipe" >"$prefix/recipe"
  rm -rf "$work"
}
