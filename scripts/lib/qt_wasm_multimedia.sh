# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/web: Qt Multimedia 6.4.2 for WebAssembly, the page's
# sound (QAudioSink, which Qt plays through emscripten's OpenAL), built once
# from Debian's own source package against the cached Qt for WebAssembly
# (qt_wasm.sh), into a folder of its own in the cache, and rebuilt only when
# that Qt or the recipe below changed.
#   attrattori_qt_wasm_multimedia QT JOBS
#       sets qt_wasm_multimedia_prefix to a finished Qt Multimedia for the Qt
#       for WebAssembly in QT, building it first if need be; a failure ends
#       with the end of the build's log and status 1
# The caller holds QT unchanged meanwhile (scripts/web's shared lock).

source "$(dirname "${BASH_SOURCE[0]}")/debian_qt_source.sh"

qt_wasm_multimedia_version=6.4.2
qt_wasm_multimedia_source=qt6-multimedia=6.4.2-5

# The audio devices and nothing more: no spatial audio, no video back end.
qt_wasm_multimedia_options=(
  -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF
  -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_pulseaudio=OFF -DFEATURE_alsa=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

attrattori_qt_wasm_multimedia() {
  local qt="$1" jobs="$2" stamp wanted
  qt_wasm_multimedia_prefix="$attrattori_cache/qt-wasm-multimedia-$qt_wasm_multimedia_version"
  stamp="$qt_wasm_multimedia_prefix/attrattori-built"
  # The configuration the cache was built with: the Qt under it (its own
  # recipe), the source, the options and the edits; any change builds again.
  wanted="$(
    {
      cat "$qt/recipe"
      echo "$qt_wasm_multimedia_source"
      printf '%s\n' "${qt_wasm_multimedia_options[@]}"
      declare -f attrattori_qt_multimedia_audio_only attrattori_source_edit
    } | sha256sum | cut -d' ' -f1
  )"
  attrattori_cached_build "qt-wasm-multimedia-$qt_wasm_multimedia_version.lock" "$stamp" "$wanted" \
    qt_wasm_multimedia_build "$qt" "$jobs" "$stamp" "$wanted"
}

# Builds the prefix against QT and writes WANTED into STAMP when it is done.
qt_wasm_multimedia_build() {
  local qt="$1" jobs="$2" stamp="$3" wanted="$4" work started=$SECONDS
  echo "attrattori: building Qt Multimedia $qt_wasm_multimedia_version for WebAssembly in $qt_wasm_multimedia_prefix (once)"
  work="$(mktemp -d "$attrattori_cache/qt-wasm-multimedia-build.XXXXXX")"
  rm -rf "$qt_wasm_multimedia_prefix"
  local log="$work/source.log"
  if attrattori_debian_source "$work" bookworm "$qt_wasm_multimedia_source" qtmultimedia &&
    log="$work/build.log" &&
    attrattori_qt_multimedia_audio_only "$work/source/qtmultimedia" 2>"$log" &&
    "$qt/bin/qt-cmake" -S "$work/source/qtmultimedia" -B "$work/build" -G Ninja \
      -DCMAKE_INSTALL_PREFIX="$qt_wasm_multimedia_prefix" "${qt_wasm_multimedia_options[@]}" \
      >"$log" 2>&1 &&
    cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1 &&
    cmake --install "$work/build" >>"$log" 2>&1; then
    echo "$wanted" >"$stamp"
    rm -rf "$work"
    echo "attrattori: Qt Multimedia for WebAssembly built in $((SECONDS - started)) s"
    return 0
  fi
  echo "attrattori: Qt Multimedia for WebAssembly did not build; the end of $log:" >&2
  tail -n 40 "$log" >&2
  rm -rf "$work"
  return 1
}
