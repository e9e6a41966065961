#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed menu entry's "Schermo grande" action, started as a desktop
# starts it: its Exec line, run on a display of its own with the installed
# program first on PATH, opens the attractor screen at twice the size that the
# entry's own Exec line opens it at.
#   check_desktop_action.sh SOURCE_DIR STAGE_DIR LAYOUT_JSON
# The screen's size is the program's own, from the build's layout.json.
set -euo pipefail
source_dir=$1 stage=$2
entry=$stage/usr/share/applications/org.example.attrattori.desktop

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipped" >&2
    exit 77
  fi
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The value of KEY in the group GROUP of the entry.
value() {
  awk -v group="[$1]" -v key="$2" '
    /^\[/ { inGroup = ($0 == group) }
    inGroup && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$entry"
}

case ";$(value 'Desktop Entry' Actions)" in
*";SchermoGrande;"*) ;;
*) fail "Actions= does not list SchermoGrande" ;;
esac
[ "$(value 'Desktop Action SchermoGrande' Name)" = "Schermo grande" ] ||
  fail "the action is not named \"Schermo grande\""
plain=$(value 'Desktop Entry' Exec)
large=$(value 'Desktop Action SchermoGrande' Exec)
[ -n "$plain" ] && [ -n "$large" ] || fail "an Exec line is missing"
# Split at blanks below, as a desktop would split these lines.
case "$plain$large" in
*[\"\'\\%\`\$]*) fail "an Exec line needs quoting or field codes, which this test does not expand" ;;
esac

source "$source_dir/scripts/lib/xvfb.sh"
source "$source_dir/scripts/lib/layout.sh"
layout_file=$3
size=$(layout_screen attractor)
large_expected=$(( ${size%x*} * 2 ))x$(( ${size#*x} * 2 ))
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  xvfb_stop
}
trap cleanup EXIT
# Room for the screen at twice its size.
xvfb_start check_desktop_action 2560x2048x24

# Runs an Exec line and prints the size of the attractor screen it opens.
screen_size() {
  local words window
  read -r -a words <<<"$1"
  env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORM PATH="$stage/usr/bin:$PATH" \
    DISPLAY=":$xvfb_display" "${words[@]}" >/dev/null 2>&1 &
  program_pid=$!
  window=$(DISPLAY=":$xvfb_display" timeout 60 \
    xdotool search --sync --onlyvisible --name '^Metodo degli attrattori') ||
    fail "\"$1\" showed no attractor screen"
  DISPLAY=":$xvfb_display" xdotool getwindowgeometry --shell "${window%%$'\n'*}" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }'
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

plain_size=$(screen_size "$plain")
large_size=$(screen_size "$large")
echo "Exec=$plain: $plain_size; Exec=$large: $large_size"
[ "$plain_size" = "$size" ] || fail "the menu entry opens the screen at $plain_size, not $size"
[ "$large_size" = "$large_expected" ] ||
  fail "\"Schermo grande\" opens the screen at $large_size, not $large_expected"
