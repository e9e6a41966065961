#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a test program that links no Qt for another target, with that
# target's own compiler and C library, runs it there, and compares what it
# prints with what the Linux build of the same program prints: line for line.
#   run_on_target.sh windows|browser SOURCE_DIR WORK_DIR LINUX_PROGRAM SOURCE...
# SOURCE... are the program's own files, relative to SOURCE_DIR; the numeric/
# and logistic/ libraries are built with them, on the target's GMP and MPFR.
# windows: mingw-w64 (x86_64-w64-mingw32-g++-posix), run under Wine in a
# prefix of its own under WORK_DIR; browser: emscripten, run under node.
set -euo pipefail
[ $# -ge 5 ] || {
  echo "usage: run_on_target.sh windows|browser SOURCE_DIR WORK_DIR LINUX_PROGRAM SOURCE..." >&2
  exit 2
}
target=$1 source=$2 work=$3 linux_program=$4
shift 4
mkdir -p "$work"
name="$(basename "$linux_program")"

# GMP and MPFR for the target, built once into the cache (scripts/test has
# normally built them already).
source "$source/scripts/lib/gmp_mpfr.sh"
gmp_mpfr_ensure run_on_target.sh "$target"

# The flags of the program's own build that bear on the values, and the
# orbit's steps as tests/numeric/CMakeLists.txt reads them.
flags=(-std=c++17 -O2 -Wall -Wextra -Wpedantic -Werror -ffp-contract=off -fno-math-errno
  -I"$source/numeric" -I"$source/logistic" -isystem "$gmp_mpfr_prefix/include"
  -DATTRATTORI_ORBIT_STEPS="${ATTRATTORI_ORBIT_STEPS:?}")
sources=("$source"/numeric/*.cpp "$source"/logistic/*.cpp)
for file in "$@"; do
  sources+=("$source/$file")
  flags+=(-I"$(dirname "$source/$file")")
done
libraries=(-L"$gmp_mpfr_prefix/lib" -lmpfr -lgmp)

# Whether the Linux lines are right is the Linux test's part; here only that
# the target prints the same.
"$linux_program" >"$work/linux.txt" || true

case "$target" in
windows)
  x86_64-w64-mingw32-g++-posix "${flags[@]}" -static "${sources[@]}" "${libraries[@]}" -o "$work/$name.exe"
  # Through the Windows tests' runner: no Mono or Gecko installer, no menu
  # entries written from the fresh prefix.
  WINEPREFIX="$work/wine" bash "$source/tests/windows/wine_test.sh" "$work/$name.exe" |
    tr -d '\r' >"$work/target.txt"
  ;;
browser)
  # Debian's emscripten finds its JavaScript modules only there.
  export NODE_PATH=/usr/share/nodejs
  em++ "${flags[@]}" "${sources[@]}" "${libraries[@]}" -o "$work/$name.js"
  # emscripten 3.1.6's loader reads the .wasm with fetch when node has it,
  # which fails for a file path.
  fetch_off=()
  node --no-experimental-fetch -e '' 2>/dev/null && fetch_off=(--no-experimental-fetch)
  node "${fetch_off[@]}" "$work/$name.js" >"$work/target.txt"
  ;;
*)
  echo "run_on_target.sh: no target '$target' (windows or browser)" >&2
  exit 2
  ;;
esac

cat "$work/target.txt"
diff -u "$work/linux.txt" "$work/target.txt"
