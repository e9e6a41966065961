# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/windows and scripts/test: Qt for 64-bit Windows, built
# once from Debian's own source of the Qt the machine has, into a cache
# folder outside the clone that every later build reuses.
#   windows_qt_ensure NAME
#       sets windows_qt_prefix to a finished Windows Qt, and
#       windows_multimedia_prefix to its Qt Multimedia (a prefix of its own),
#       building them first when the cache holds none of this configuration;
#       ends the script with a message prefixed by NAME on failure
# The cache is attrattori_cache (debian_qt_source.sh). A build uses
# ATTRATTORI_QT_JOBS compilers (default: ATTRATTORI_JOBS, else every core).
#
# The source is bookworm's, fetched by attrattori_debian_source into a
# temporary folder, so the machine's apt sources and lists stay as they were.

source "$(dirname "${BASH_SOURCE[0]}")/debian_qt_source.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gmp_mpfr.sh"

# One static, size-optimised Qt for both the installer and the Windows tests:
# Qt Test and the bundled FreeType (for the offscreen platform of the tests)
# cost a few megabytes of cache and nothing in the program, which links
# neither. Debian's +dfsg source has no src/3rdparty/wintab, hence no tablet
# events; the program needs no OpenGL, network, SQL or printing, and Qt Svg
# only in the Linux tools that draw the icons.
windows_qt_version=6.4.2
windows_qt_base_options=(
  -static -release -optimize-size
  -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-pkg-config -no-feature-vulkan
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
  -no-feature-tabletevent -no-feature-sql -no-feature-network
  -no-feature-printsupport -no-feature-concurrent
)

# Qt Multimedia, for the sound's QAudioSink over Windows' own audio (WASAPI,
# in Qt's "Windows Media SDK" back end), from Debian's source cut to the
# library alone (attrattori_qt_multimedia_audio_only) and mended for mingw-w64
# (windows_multimedia_mend); no FFmpeg or spatial audio. mingw-w64's import
# libraries have lower-case names, which Qt's look-up spells with capitals.
windows_multimedia_options=(
  -DFEATURE_ffmpeg=OFF -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF
  -DWMF_MF_LIBRARY=mf -DWMF_MFUUID_LIBRARY=mfuuid -DWMF_MFPLAT_LIBRARY=mfplat
  -DWMF_MFCORE_LIBRARY=mfcore -DWMF_PROPSYS_LIBRARY=propsys
)

# Two headers are named with capitals, which Windows' file names ignore and
# mingw-w64's lower-case files do not. And a fault of Qt 6.4.2 mended: it
# asks for Media Foundation as "Mfplat.dll", to which QSystemLibrary adds
# ".dll" again, so it never loads, and without it the sink cannot convert the
# program's samples to the device's own format: every stream failed to open.
windows_multimedia_mend() {
  local windows="$1/src/multimedia/windows"
  attrattori_source_edit "$windows/qwindowsmediadevices.cpp" '#include <Mferror.h>' \
    's/#include <Mferror.h>/#include <mferror.h>/' &&
    attrattori_source_edit "$windows/qwindowsresampler.cpp" '#include <Wmcodecdsp.h>' \
      's/#include <Wmcodecdsp.h>/#include <wmcodecdsp.h>/' &&
    attrattori_source_edit "$windows/qwindowsmediafoundation_p.h" 'QStringLiteral("Mfplat.dll")' \
      's/QStringLiteral("Mfplat.dll")/QStringLiteral("Mfplat")/'
}
windows_multimedia_prefix="$attrattori_cache/qt-mingw-multimedia-$windows_qt_version"

windows_qt_ensure() {
  local name="$1" stamp base_version wanted multimedia_version
  windows_qt_prefix="$attrattori_cache/qt-mingw-$windows_qt_version"
  stamp="$windows_qt_prefix/attrattori-built"
  base_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  # The configuration the cache was built with; any change builds again.
  wanted="$(printf '%s\n' "${windows_qt_base_options[@]}" "$base_version" | sha256sum | cut -d' ' -f1)"
  attrattori_cached_build "qt-mingw-$windows_qt_version.lock" "$stamp" "$wanted" \
    windows_qt_build "$name" "$base_version" "$stamp" "$wanted"
  # Built again with the Qt under it, or when its own recipe changes.
  multimedia_version="$(dpkg-query -W -f='${Version}' qt6-multimedia-dev)"
  wanted="$({ cat "$stamp"
    printf '%s\n' "${windows_multimedia_options[@]}" "$multimedia_version"
    declare -f attrattori_qt_multimedia_audio_only attrattori_source_edit windows_multimedia_mend
  } | sha256sum | cut -d' ' -f1)"
  attrattori_cached_build "qt-mingw-multimedia-$windows_qt_version.lock" \
    "$windows_multimedia_prefix/attrattori-built" "$wanted" \
    windows_multimedia_build "$name" "$multimedia_version" "$wanted"
}

# Builds the prefix from the source of the machine's Qt, BASE_VERSION, and
# writes WANTED into STAMP when it is done.
windows_qt_build() {
  local name="$1" base_version="$2" stamp="$3" wanted="$4"
  local jobs="${ATTRATTORI_QT_JOBS:-${ATTRATTORI_JOBS:-$(nproc)}}" work
  local toolchain
  toolchain="$(windows_toolchain)"
  case "$base_version" in
  "$windows_qt_version"+*) ;;
  *)
    echo "$name: the machine's Qt is $base_version; the Windows build expects $windows_qt_version" >&2
    exit 1
    ;;
  esac
  echo "$name: building Qt $windows_qt_version for Windows into $windows_qt_prefix (once; $jobs jobs)"
  windows_build_start "$windows_qt_prefix"
  attrattori_debian_source "$work" bookworm "qt6-base=$base_version" qtbase ||
    windows_qt_fail "$name" "$work/source.log"
  local src="$work/source/qtbase"
  mkdir -p "$work/base"
  (cd "$work/base" && "$src/configure" -prefix "$windows_qt_prefix" "${windows_qt_base_options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/base-configure.log" 2>&1 ||
    windows_qt_fail "$name" "$work/base-configure.log"
  (cmake --build "$work/base" --parallel "$jobs" && cmake --install "$work/base") >"$work/base-build.log" 2>&1 ||
    windows_qt_fail "$name" "$work/base-build.log"
  windows_build_end "$stamp" "$wanted"
}

# Builds windows_multimedia_prefix from the source of the machine's Qt
# Multimedia, VERSION, against windows_qt_prefix, and stamps it with WANTED.
windows_multimedia_build() {
  local name="$1" version="$2" wanted="$3"
  local jobs="${ATTRATTORI_QT_JOBS:-${ATTRATTORI_JOBS:-$(nproc)}}" work
  echo "$name: building Qt Multimedia $windows_qt_version for Windows into $windows_multimedia_prefix (once)"
  windows_build_start "$windows_multimedia_prefix"
  attrattori_debian_source "$work" bookworm "qt6-multimedia=$version" qtmultimedia ||
    windows_qt_fail "$name" "$work/source.log"
  local src="$work/source/qtmultimedia"
  { attrattori_qt_multimedia_audio_only "$src" && windows_multimedia_mend "$src"; } \
    >"$work/edit.log" 2>&1 || windows_qt_fail "$name" "$work/edit.log"
  (cmake -S "$src" -B "$work/multimedia" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$(windows_toolchain)" -DATTRATTORI_WINDOWS_QT="$windows_qt_prefix" \
    -DCMAKE_INSTALL_PREFIX="$windows_multimedia_prefix" "${windows_multimedia_options[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
    >"$work/multimedia-configure.log" 2>&1 ||
    windows_qt_fail "$name" "$work/multimedia-configure.log"
  (cmake --build "$work/multimedia" --parallel "$jobs" && cmake --install "$work/multimedia") \
    >"$work/multimedia-build.log" 2>&1 ||
    windows_qt_fail "$name" "$work/multimedia-build.log"
  windows_build_end "$windows_multimedia_prefix/attrattori-built" "$wanted"
}

# A build's start: the caller's work set to a fresh folder in the cache,
# removed however the script ends, and PREFIX emptied.
#   windows_build_start PREFIX
windows_build_start() {
  work="$(mktemp -d "$attrattori_cache/qt-build.XXXXXX")"
  # shellcheck disable=SC2064 # the folder is fixed now
  trap "rm -rf '$work'" EXIT
  rm -rf "$1"
}

# Its end: WANTED written into STAMP, the work folder removed.
#   windows_build_end STAMP WANTED
windows_build_end() {
  echo "$2" >"$1"
  rm -rf "$work"
  trap - EXIT
}

# The repository's toolchain file, which both Qt builds and the program use.
windows_toolchain() {
  echo "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/packaging/windows/mingw-w64.cmake"
}

windows_qt_fail() {
  echo "$1: the Windows Qt did not build; the end of $2:" >&2
  tail -n 40 "$2" >&2
  exit 1
}

# Configures a Windows build of the program in DIR with that Qt and its
# Multimedia, the Windows GMP and MPFR (built first if the cache has none) and the repository's
# toolchain file; the options that follow go to CMake.
#   windows_configure ROOT DIR [CMAKE_OPTION...]
windows_configure() {
  local root="$1" dir="$2"
  shift 2
  gmp_mpfr_ensure windows windows
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DATTRATTORI_WINDOWS_QT="$windows_qt_prefix" -DATTRATTORI_GMP_MPFR="$gmp_mpfr_prefix" \
    -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$windows_multimedia_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" >/dev/null
}
