#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build of the program, its test suite and its installer, for
# the Windows tests after it: the same Qt and toolchain file as
# scripts/windows, with Wine as the emulator that runs the tests.
#   build.sh BUILD_FOLDER JOBS WINDOWS_QT
set -euo pipefail
dir="$1"
jobs="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib/windows_qt.sh"
windows_qt_prefix="$3"
windows_configure "$root" "$dir" -DATTRATTORI_BUILD_TESTS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=bash;$root/tests/windows/wine_test.sh"
cmake --build "$dir" -j "$jobs"
cmake --build "$dir" -j "$jobs" --target windows_packages
