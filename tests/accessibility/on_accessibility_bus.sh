#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a screen reader's desktop would: on an Xvfb display of
# its own, in a private D-Bus session with the accessibility bus running, and
# with Qt's accessibility on whether or not a screen reader asks for it.
#   on_accessibility_bus.sh COMMAND [ARGUMENTS...]
# Ends with the command's status.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib/xvfb.sh"
source "$root/tests/accessibility/accessibility_bus.sh"
trap xvfb_stop EXIT
xvfb_start on_accessibility_bus

launcher="$(accessibility_bus_launcher on_accessibility_bus)"

export DISPLAY=":$xvfb_display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ATTRATTORI_ACCESSIBILITY_BUS=1
export ACCESSIBILITY_BUS_LIB="$root/tests/accessibility/accessibility_bus.sh"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
# The session's own daemon says it cannot raise its file limit when not
# root-owned limits allow it; that line says nothing of the test.
dbus-run-session -- bash -c '
  source "$ACCESSIBILITY_BUS_LIB"
  accessibility_bus_start "$0"
  status=0
  "$@" || status=$?
  kill "$accessibility_bus_pid" 2>/dev/null || true
  exit "$status"
' "$launcher" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
