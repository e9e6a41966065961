# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that draw on a virtual display of their own.
#   xvfb_start NAME [SCREEN]
#                     starts Xvfb on a free display (Xvfb picks the number and
#                     writes it to a descriptor, so two runs never collide),
#                     with a screen of SCREEN (default 1280x1024x24);
#                     sets xvfb_pid and xvfb_display, or ends the script with
#                     a message prefixed by NAME
#   xvfb_stop         stops it again; safe to call when none runs

xvfb_pid=""
xvfb_display=""

xvfb_start() {
  local name="$1" screen="${2:-1280x1024x24}" number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      rm -f "$number_file"
      echo "$name: Xvfb did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
  xvfb_display="$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
  if [ -z "$xvfb_display" ]; then
    echo "$name: Xvfb gave no display number" >&2
    exit 1
  fi
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
