#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The suite's offscreen tests, built for Windows by build.sh, run under Wine
# by that build's CTest in a fresh Wine prefix, with no display.
#   offscreen.sh BUILD_FOLDER JOBS
set -euo pipefail
dir="$1"
jobs="$2"
source "$(dirname "$0")/wine_prefix.sh"
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true' EXIT
wine_prefix_fresh "$dir/wine-prefix"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
