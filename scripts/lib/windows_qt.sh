# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/windows and scripts/test: Qt for 64-bit Windows, built
# once from Debian's own source of the Qt the machine has, into a cache
# folder outside the clone that every later build reuses.
#   windows_qt_ensure NAME
#       sets windows_qt_prefix to a finished Windows Qt, building it first
#       when the cache holds none of this configuration; ends the script
#       with a message prefixed by NAME on failure
# The cache is ${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}.
# A build uses ATTRATTORI_QT_JOBS compilers (default: ATTRATTORI_JOBS, else
# every core).
#
# The source comes through apt with a configuration of its own: a deb-src
# entry for Debian's bookworm, package lists and downloads in a temporary
# folder, so the machine's apt sources and lists stay as they were. apt
# checks what it downloads against Debian's signed index.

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

windows_qt_ensure() {
  local name="$1" root cache stamp wanted
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  cache="${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}"
  windows_qt_prefix="$cache/qt-mingw-$windows_qt_version"
  stamp="$windows_qt_prefix/attrattori-built"
  # The configuration the cache was built with; any change builds again.
  wanted="$(printf '%s\n' "${windows_qt_base_options[@]}" "$(dpkg-query -W -f='${Version}' qt6-base-dev)" |
    sha256sum | cut -d' ' -f1)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    return 0
  fi
  # One build at a time: a second command started meanwhile waits for it,
  # then finds it done.
  local lock
  mkdir -p "$cache"
  exec {lock}>"$cache/qt-mingw-$windows_qt_version.lock"
  flock "$lock"
  if ! [ -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
    windows_qt_build "$name" "$root" "$cache" "$wanted"
  fi
  exec {lock}>&-
}

windows_qt_build() {
  local name="$1" root="$2" cache="$3" wanted="$4"
  local jobs="${ATTRATTORI_QT_JOBS:-${ATTRATTORI_JOBS:-$(nproc)}}" work
  local toolchain="$root/packaging/windows/mingw-w64.cmake"
  local base_version src
  base_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  case "$base_version" in
  "$windows_qt_version"+*) ;;
  *)
    echo "$name: the machine's Qt is $base_version; the Windows build expects $windows_qt_version" >&2
    exit 1
    ;;
  esac
  echo "$name: building Qt $windows_qt_version for Windows into $windows_qt_prefix (once; $jobs jobs)"
  mkdir -p "$cache"
  work="$(mktemp -d "$cache/qt-build.XXXXXX")"
  # shellcheck disable=SC2064 # the folder is fixed now
  trap "rm -rf '$work'" EXIT
  rm -rf "$windows_qt_prefix"

  windows_qt_fetch_source "$name" "$work" "qt6-base=$base_version"
  src="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')"
  mkdir -p "$work/base"
  (cd "$work/base" && "$src/configure" -prefix "$windows_qt_prefix" "${windows_qt_base_options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/base-configure.log" 2>&1 ||
    windows_qt_fail "$name" "$work/base-configure.log"
  (cmake --build "$work/base" --parallel "$jobs" && cmake --install "$work/base") >"$work/base-build.log" 2>&1 ||
    windows_qt_fail "$name" "$work/base-build.log"
  echo "$wanted" >"$windows_qt_prefix/attrattori-built"
  rm -rf "$work"
  trap - EXIT
}

windows_qt_fail() {
  echo "$1: the Windows Qt did not build; the end of $2:" >&2
  tail -n 40 "$2" >&2
  exit 1
}

# apt-get source with a private configuration: only a bookworm deb-src entry,
# lists and downloads under WORK. Nothing under /etc/apt or /var/lib/apt changes.
windows_qt_fetch_source() {
  local name="$1" work="$2"
  shift 2
  local apt="$work/apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$work/src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  local options=(
    -o Dir::Etc::SourceList="$apt/sources.list"
    -o Dir::Etc::SourceParts="$apt/sources.list.d"
    -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt"
    -o Dir::Cache::Archives="$apt/archives"
    -o Debug::NoLocking=1
    -o APT::Sandbox::User="$(id -un)"
  )
  (apt-get "${options[@]}" update -qq &&
    cd "$work/src" && apt-get "${options[@]}" source -qq "$@") >"$work/source.log" 2>&1 ||
    windows_qt_fail "$name" "$work/source.log"
}

# Configures a Windows build of the program in DIR with that Qt and the
# repository's toolchain file; the options that follow go to CMake.
#   windows_configure ROOT DIR [CMAKE_OPTION...]
windows_configure() {
  local root="$1" dir="$2"
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DATTRATTORI_WINDOWS_QT="$windows_qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" >/dev/null
}
