#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command beside the real screen reader, as a blind student's desktop
# would have it: an Xvfb display of its own with a window manager, a private
# D-Bus session with the accessibility bus, speech-dispatcher speaking into
# libao's null driver, and Orca recording every utterance in its debug file;
# everything in Italian (it_IT.UTF-8, built into a private folder), in a home
# of its own so that no user setting is read.
#   with_orca.sh COMMAND [ARGUMENTS...]
# The command finds Orca's debug file in ORCA_DEBUG_FILE. Ends with the
# command's status.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib/xvfb.sh"
source "$root/tests/accessibility/accessibility_bus.sh"

work="$(mktemp -d)"
cleanup() {
  # WITH_ORCA_KEEP=DIR keeps the logs of the run (Orca's debug file among them).
  [ -n "${WITH_ORCA_KEEP:-}" ] && cp -r "$work/log/." "$WITH_ORCA_KEEP/" 2>/dev/null
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

launcher="$(accessibility_bus_launcher with_orca)"

# The locale, without touching the system's list of locales.
mkdir -p "$work/locale"
localedef -i it_IT -f UTF-8 "$work/locale/it_IT.UTF-8" 2>/dev/null ||
  [ -d "$work/locale/it_IT.UTF-8" ] || { echo "with_orca: localedef it_IT.UTF-8 failed" >&2; exit 1; }

mkdir -p "$work/home" "$work/run" "$work/speechd/modules" "$work/log"
chmod 700 "$work/run"
# speech-dispatcher ends at start-up when it finds no sound device; libao's
# null driver keeps it up and swallows the sound.
echo "default_driver=null" >"$work/home/.libao"
cat >"$work/speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "it"
CONF
: >"$work/speechd/modules/espeak-ng.conf"

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
# This shell cannot load the private locale (it read LOCPATH at its start);
# the programs it starts can.
export LOCPATH="$work/locale" LANGUAGE=it
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 2>/dev/null
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
export ORCA_DEBUG_FILE="$work/log/orca.debug"
export WITH_ORCA_WORK="$work" WITH_ORCA_HERE="$root/tests/screen_reader"
export ACCESSIBILITY_BUS_LIB="$root/tests/accessibility/accessibility_bus.sh"

xvfb_start with_orca
export DISPLAY=":$xvfb_display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
# Xvfb starts with Num Lock on, which turns Orca's keypad keys into digits.
xdotool key Num_Lock

private_pids=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -ne 0 ] && private_pids=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
export WITH_ORCA_PRIVATE_PIDS="${private_pids[*]}"

dbus-run-session -- bash -c '
  set -u
  read -r -a private_pids <<<"$WITH_ORCA_PRIVATE_PIDS"
  launcher="$1"
  shift
  pids=()
  stop_all() {
    # unshare ignores SIGTERM while it waits for its child; SIGKILL ends it,
    # and Orca with it (--kill-child).
    [ -n "${orca_pid:-}" ] && kill -KILL "$orca_pid" 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  }
  trap stop_all EXIT
  source "$ACCESSIBILITY_BUS_LIB"
  accessibility_bus_start "$launcher"
  pids+=("$accessibility_bus_pid")
  openbox --sm-disable >"$WITH_ORCA_WORK/log/openbox.log" 2>&1 &
  pids+=($!)
  # Started before Orca, which otherwise starts the system'\''s own.
  speech-dispatcher -s -t 0 -C "$WITH_ORCA_WORK/speechd" -c unix_socket \
    -S "$WITH_ORCA_WORK/speechd.sock" -L "$WITH_ORCA_WORK/log" >"$WITH_ORCA_WORK/log/speechd.out" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [ -S "$WITH_ORCA_WORK/speechd.sock" ] && break
    sleep 0.1
  done
  # Orca will not start beside another Orca of the same user, anywhere on the
  # machine: in a process namespace of its own it sees none. Another Orca
  # started with --replace kills every process named orca: this one is named
  # otherwise (process_name/). Orca writes its debug file through a full
  # buffer, which holds the last lines back; to a terminal it writes each line
  # as it comes: script gives it one and keeps what it writes.
  PYTHONPATH="$WITH_ORCA_HERE/process_name" "${private_pids[@]}" \
    script -qfec "orca --debug-file=/dev/stdout" "$ORCA_DEBUG_FILE" </dev/null >/dev/null 2>&1 &
  orca_pid=$!
  pids+=($orca_pid)
  status=0
  "$@" || status=$?
  exit "$status"
' with_orca "$launcher" "$@" 2> >(grep --line-buffered -v "Failed to set fd limit" >&2)
