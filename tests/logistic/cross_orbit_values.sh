#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds orbit_values for another target with its own compiler and C library,
# runs it there, and compares its lines with those of the Linux build: the
# same 126 values, bit for bit, and each equal to mpmath's.
#   cross_orbit_values.sh windows|browser SOURCE_DIR WORK_DIR LINUX_PROGRAM
# windows: mingw-w64 (x86_64-w64-mingw32-g++-posix), run under Wine in a
# prefix of its own under WORK_DIR; browser: emscripten, run under node.
set -euo pipefail
target=$1 source=$2 work=$3 linux_program=$4
mkdir -p "$work"

# The flags of the program's own build that bear on the values.
flags=(-std=c++17 -O2 -Wall -Wextra -Wpedantic -Werror -ffp-contract=off -fno-math-errno
  -I"$source/numeric" -I"$source/logistic" -I"$source/tests/logistic")
sources=("$source/tests/logistic/orbit_values.cpp" "$source"/numeric/*.cpp)

# The Linux lines; whether they match mpmath is the orbit_values test's part.
"$linux_program" >"$work/linux.txt" || true

case "$target" in
windows)
  x86_64-w64-mingw32-g++-posix "${flags[@]}" -static "${sources[@]}" -o "$work/orbit_values.exe"
  WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    wine "$work/orbit_values.exe" | tr -d '\r' >"$work/target.txt"
  ;;
browser)
  # Debian's emscripten finds its JavaScript modules only there.
  export NODE_PATH=/usr/share/nodejs
  em++ "${flags[@]}" "${sources[@]}" -o "$work/orbit_values.js"
  # emscripten 3.1.6's loader reads the .wasm with fetch when node has it,
  # which fails for a file path.
  fetch_off=()
  node --no-experimental-fetch -e '' 2>/dev/null && fetch_off=(--no-experimental-fetch)
  node "${fetch_off[@]}" "$work/orbit_values.js" >"$work/target.txt"
  ;;
*)
  echo "usage: cross_orbit_values.sh windows|browser SOURCE_DIR WORK_DIR LINUX_PROGRAM" >&2
  exit 2
  ;;
esac

cat "$work/target.txt"
diff -u "$work/linux.txt" "$work/target.txt"
