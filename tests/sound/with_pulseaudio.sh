#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the command with a PulseAudio of its own: a null sink "attr" (stereo,
# 44.1 kHz) as the default output, whose monitor the command may record, on
# a socket in a private folder. The daemon is ended when the command ends.
#   with_pulseaudio.sh COMMAND [ARG...]
set -euo pipefail
command -v pulseaudio >/dev/null && command -v parec >/dev/null || {
  echo "with_pulseaudio: pulseaudio and parec are needed (pulseaudio, pulseaudio-utils)" >&2
  exit 1
}
dir="$(mktemp -d)"
daemon=""
awake=""
cleanup() {
  if [ -n "$awake" ]; then
    kill "$awake" 2>/dev/null || true
    wait "$awake" 2>/dev/null || true
  fi
  if [ -n "$daemon" ]; then
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
export HOME="$dir" XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir/pulse"
export PULSE_SERVER="unix:$dir/socket"
# The recorder by its full path, for a Windows test under Wine, whose PATH
# holds Windows folders only, and a folder for what it records.
ATTRATTORI_PAREC="$(command -v parec)"
export ATTRATTORI_PAREC ATTRATTORI_RECORDINGS="$dir/recordings"
mkdir "$ATTRATTORI_RECORDINGS"
# Root may run it only as a system-wide-less daemon of its own; -n skips the
# default configuration, so nothing but these two modules is loaded.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/socket" \
  -L "module-null-sink sink_name=attr rate=44100 channels=2" &
daemon=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl set-default-sink attr
# A null sink with no stream sleeps for up to two seconds at a time, and a
# stream that starts then waits for it (1.6 s, measured): a silent stream
# asking for 20 ms keeps it ticking as a sound card's clock does.
pacat --playback --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
  --stream-name=awake </dev/zero &
awake=$!
for _ in $(seq 100); do
  pactl list sink-inputs short | grep -q . && break
  sleep 0.1
done
"$@"
