# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run commands on a private accessibility bus.
#   accessibility_bus_launcher NAME
#                     prints the path of at-spi-bus-launcher, or says with
#                     NAME that at-spi2-core is missing and fails
#   accessibility_bus_start LAUNCHER
#                     inside a D-Bus session: starts the accessibility bus and
#                     returns once it has its name on the session bus (or
#                     after 5 s); sets accessibility_bus_pid

accessibility_bus_launcher() {
  local candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && echo "$candidate" && return 0
  done
  echo "$1: at-spi-bus-launcher missing (at-spi2-core)" >&2
  return 1
}

accessibility_bus_start() {
  "$1" --launch-immediately &
  accessibility_bus_pid=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && return 0
    sleep 0.1
  done
}
