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
trap xvfb_stop EXIT
xvfb_start on_accessibility_bus

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate" && break
done
[ -n "$launcher" ] || { echo "on_accessibility_bus: at-spi-bus-launcher missing (at-spi2-core)" >&2; exit 1; }

export DISPLAY=":$xvfb_display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ATTRATTORI_ACCESSIBILITY_BUS=1
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
# The session's own daemon says it cannot raise its file limit when not
# root-owned limits allow it; that line says nothing of the test.
dbus-run-session -- bash -c '
  "$0" --launch-immediately &
  launcher_pid=$!
  # The bus is up once it has its name on the session bus.
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$launcher_pid" 2>/dev/null || true
  exit "$status"
' "$launcher" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
