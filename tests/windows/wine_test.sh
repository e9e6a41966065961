#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's test emulator: runs a Windows test executable under
# Wine as CTest would run it on Windows.
#   wine_test.sh PROGRAM.exe [ARGUMENT...]
# Wine passes no QT_* variable to a Windows program, but WINEQT_X arrives as
# QT_X, so each QT_* of the test's environment goes over by that name. With
# ATTRATTORI_QT_TEST_REPORT=1 (every Qt Test executable) Qt Test writes its
# report to a file, since its own output does not reach a pipe through
# Wine, and the file is shown here. The Wine prefix is WINEPREFIX, which
# tests/windows/CMakeLists.txt sets to one of the build's own.
set -euo pipefail
program="$1"
shift

while IFS='=' read -r name _; do
  case "$name" in
  QT_*) export "WINE$name=${!name}" ;;
  esac
done < <(env)
source "$(dirname "$0")/wine_prefix.sh"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-$wine_dll_overrides}"

if [ "${ATTRATTORI_QT_TEST_REPORT:-}" != 1 ]; then
  exec wine "$program" "$@"
fi
report="$(mktemp --suffix=.txt)"
trap 'rm -f "$report"' EXIT
status=0
# The report's Windows name through the prefix's Z: drive, which Wine maps to
# /: winepath would start Wine itself, and beside other tests starting at
# the same moment it prints nothing.
wine "$program" "$@" -o "Z:${report//\//\\},txt" || status=$?
cat "$report"
exit "$status"
