# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that draw on a virtual display of their own.
#   xvfb_start NAME [SCREEN]
#                     starts Xvfb on a free display (Xvfb picks the number and
#                     writes it to a descriptor), with a screen of SCREEN
#                     (default 1280x1024x24), and returns once a client can
#                     connect to it; sets xvfb_pid and xvfb_display, or ends
#                     the script with a message prefixed by NAME and Xvfb's
#                     own words
#   xvfb_stop         stops it again; safe to call when none runs

xvfb_pid=""
xvfb_display=""

# With -displayfd Xvfb takes no lock file: it tries display numbers in turn,
# and each try replaces that number's socket in /tmp/.X11-unix and removes it
# again on giving up, so two servers starting at once (or one starting while
# another stops) can leave a number written out that no client reaches. One
# start at a time on this machine, across users and worktrees, until its
# server answers, closes that window; -noreset keeps the server up between the
# rig's clients. A slow machine gets a minute for each step.
xvfb_lock="/tmp/.attrattori-xvfb.lock"

xvfb_start() {
  local name="$1" screen="${2:-1280x1024x24}" number_file log lock_fd
  xvfb_display=""
  number_file="$(mktemp)"
  log="$(mktemp)"
  [ -e "$xvfb_lock" ] || (umask 0 && : >>"$xvfb_lock") 2>/dev/null
  exec {lock_fd}<"$xvfb_lock"
  if ! flock -w 300 "$lock_fd"; then
    echo "$name: waited 5 minutes for another Xvfb to start ($xvfb_lock)" >&2
    exit 1
  fi
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" 2>"$log" {lock_fd}<&- &
  xvfb_pid=$!
  local waited=0
  until [ -n "$xvfb_display" ] && xdpyinfo -display ":$xvfb_display" >/dev/null 2>&1; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -ge 600 ]; then
      echo "$name: Xvfb did not start${xvfb_display:+ on :$xvfb_display}:" >&2
      cat "$log" >&2
      xvfb_stop
      rm -f "$number_file" "$log"
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
    [ -n "$xvfb_display" ] || xvfb_display="$(tr -d '[:space:]' <"$number_file")"
  done
  exec {lock_fd}<&-
  rm -f "$number_file" "$log"
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
