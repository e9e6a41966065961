#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on an Xvfb display of its own, driven with xdotool as a
# person drives it: two quick clicks while the program is busy, the warning's
# message box, pastes with nothing copied, pastes of a million characters
# through the real clipboard, ten thousand presses of "Cerca attrattore"
# during the searches they start, the warning box during them, "FINE", and a
# screen closed by the window system. After every step the program must still
# be running and answer a ping through its event loop.
#   real_window.sh PROGRAM X_WINDOW normal|sanitized LAYOUT
# A sanitized build checks the same, but its memory figures are only shown.
# The controls are pressed where the screens put them (LAYOUT, the build's
# layout.json).
set -euo pipefail
program="$1"
x_window="$2"
kind="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib/layout.sh"
layout_file="$4"
source "$root/scripts/lib/xvfb.sh"

name=real_window
# What twelve pastes of a million characters into one box may add, in kB.
most_added_kb=$((50 * 1024))
big_length=1000000
presses=10000

work="$(mktemp -d)"
pid=""
clip_pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$clip_pid" ]; then kill "$clip_pid" 2>/dev/null || true; fi
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$name: FAIL: $*" >&2
  exit 1
}

started=$SECONDS
xvfb_start "$name"
export DISPLAY=":$xvfb_display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

start_program() {
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  window "^Metodo degli attrattori" >/dev/null
}

window() { layout_window "$1" "$pid" || fail "no window '$1'"; }

# The program runs and its event loop answers; prints the answer's time in ms.
answers() {
  local step="$1" caption="$2" ms
  if ! kill -0 "$pid" 2>/dev/null; then
    local status=0
    wait "$pid" || status=$?
    pid=""
    sed -n '1,20p' "$work/program.log" >&2
    fail "$step: the program ended with status $status"
  fi
  ms="$("$x_window" ping "$(window "$caption")")" || fail "$step: no answer"
  echo "$ms"
}

resident_kb() {
  sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status"
}

click() { # window x y [button]
  xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# The end of the program, by "FINE" or a close: status 0.
ends_cleanly() {
  local step="$1" status=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$step: the program did not end"
  wait "$pid" || status=$?
  pid=""
  if [ "$status" -ne 0 ]; then
    # What the program said last, a sanitizer's report among it.
    tail -n 30 "$work/program.log" >&2
    fail "$step: the program ended with status $status"
  fi
  echo "$name: $step: ended with status 0"
}

# The three boxes: the caption of their screen, where they stand, the button
# that reads them, and how to get to the next screen.
attrattori="^Metodo degli attrattori"
oscilla="^Attrattori e curva logistica"
farfalla="^Effetto farfalla"
declare -A box_screen=([Text1]="$attrattori" [txtR]="$oscilla" [txtx0]="$farfalla")
declare -A box_at=([Text1]="$(layout_middle attractor Text1)"
  [txtR]="$(layout_middle sensitivity txtR)" [txtx0]="$(layout_middle butterfly txtx0)")
declare -A reader_at=([Text1]="$(layout_middle attractor CmdInizio)"
  [txtR]="$(layout_middle sensitivity cmdTraccia)" [txtx0]="$(layout_middle butterfly cmdVai)")
declare -A onward_at=([Text1]="$(layout_middle attractor cmdAvanti)"
  [txtR]="$(layout_middle sensitivity Command3)")
declare -A back_at=([txtx0]="$(layout_middle butterfly Command2)"
  [txtR]="$(layout_middle sensitivity CmdIndietro)")
fine_at="$(layout_middle attractor cmdEnd)"
boxes=(Text1 txtR txtx0)

# "Disegna parabola" with R = 5 on the start screen ID: the warning shows in
# its message box (captioned with the program's name), without a loop of its
# own, so the program answers while it is open; Return closes it.
warning_answered_and_closed() {
  local step="$1" id="$2" box='^attrattori$'
  # shellcheck disable=SC2086
  click "$id" ${box_at[Text1]}
  xdotool key --clearmodifiers ctrl+a && xdotool type --delay 20 '5'
  # shellcheck disable=SC2086
  click "$id" ${reader_at[Text1]}
  window "$box" >/dev/null
  answers "$step: the box open" "$attrattori" >/dev/null
  xdotool key --clearmodifiers Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$box" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$step: Return did not close the warning's message box"
}

visit_boxes() { # a function run on each box, going forward over the screens
  local box id
  for box in "${boxes[@]}"; do
    id="$(window "${box_screen[$box]}")"
    "$1" "$box" "$id"
    if [ -n "${onward_at[$box]:-}" ]; then
      # shellcheck disable=SC2086
      click "$id" ${onward_at[$box]}
    fi
  done
  # Back to the start screen.
  for box in txtx0 txtR; do
    # shellcheck disable=SC2086
    click "$(window "${box_screen[$box]}")" ${back_at[$box]}
  done
  window "$attrattori" >/dev/null
}

empty_pastes() { # box window
  # shellcheck disable=SC2086
  click "$2" ${box_at[$1]} 2
  xdotool key --clearmodifiers ctrl+v shift+Insert
  answers "middle click, ctrl+v and shift+Insert into $1 with nothing copied" \
    "${box_screen[$1]}" >/dev/null
  echo "$name: $1: pastes with nothing copied: alive"
}

# The big text, on the real clipboard: a number the handlers read without
# a message, followed by a million digits.
big="$work/big.txt"
{ printf '0.5'; head -c $((big_length - 3)) /dev/zero | tr '\0' '1'; } >"$big"
own_clipboard() {
  if [ -n "$clip_pid" ]; then kill "$clip_pid" 2>/dev/null || true; fi
  xclip -selection clipboard -quiet -i "$big" >/dev/null 2>&1 &
  clip_pid=$!
  sleep 0.2
}

paste_big() { # box window: select all, paste, answer time in ms
  # shellcheck disable=SC2086
  click "$2" ${box_at[$1]}
  xdotool key --clearmodifiers ctrl+a ctrl+v
  answers "paste of $big_length characters into $1" "${box_screen[$1]}"
}

big_pastes() { # box window
  local before after ms read_ms
  before="$(resident_kb)"
  ms="$(paste_big "$1" "$2")"
  # shellcheck disable=SC2086
  click "$2" ${reader_at[$1]}
  read_ms="$(answers "the button that reads $1" "${box_screen[$1]}")"
  after="$(resident_kb)"
  echo "$name: $1: paste answered after $ms ms, its button after $read_ms ms;" \
    "resident $before -> $after kB"
}

# The screens whose window is shown, one caption a line.
screens_shown() {
  local caption
  for caption in "$attrattori" "$oscilla" "$farfalla"; do
    if [ -n "$(xdotool search --onlyvisible --name "$caption" 2>/dev/null)" ]; then
      echo "$caption"
    fi
  done
}

# Two clicks on one screen while the program is busy (held with SIGSTOP),
# 0.1 s apart; the window system sends both to that screen's window. The
# first moves to another screen; the second, read once that window is
# hidden, must do nothing: the program lives and shows one screen.
held_clicks() { # step window x1 y1 x2 y2 caption-shown-after
  local step="$1" id="$2" shown
  kill -STOP "$pid"
  xdotool mousemove --window "$id" "$3" "$4" click 1
  sleep 0.1
  xdotool mousemove --window "$id" "$5" "$6" click 1
  kill -CONT "$pid"
  # The first answer may come before the clicks have been handled, the
  # second comes after.
  answers "$step" "$7" >/dev/null
  answers "$step" "$7" >/dev/null
  shown="$(screens_shown)"
  [ "$shown" = "$7" ] || fail "$step: shown: ${shown//$'\n'/, }; expected $7 alone"
  echo "$name: $step: one screen shown, alive"
}

start_program
answers "start-up" "$attrattori" >/dev/null
held_clicks '"Traccia attrattori", then where "FINE" was' "$(window "$attrattori")" \
  ${onward_at[Text1]} $fine_at "$oscilla"
held_clicks '"Effetto farfalla", then where "Indietro" was' "$(window "$oscilla")" \
  ${onward_at[txtR]} ${back_at[txtR]} "$farfalla"
click "$(window "$farfalla")" ${back_at[txtx0]}
held_clicks '"Indietro", then where "Effetto farfalla" was' "$(window "$oscilla")" \
  ${back_at[txtR]} ${onward_at[txtR]} "$attrattori"

# The warning of "Disegna parabola" in its message box, closed with Return;
# then the start screen takes clicks again.
id="$(window "$attrattori")"
warning_answered_and_closed "the warning" "$id"
click "$id" ${onward_at[Text1]}
answers "the warning closed, then Traccia attrattori" "$oscilla" >/dev/null
click "$(window "$oscilla")" ${back_at[txtR]}
echo "$name: the warning's message box: shown and closed, alive"

visit_boxes empty_pastes

own_clipboard
visit_boxes big_pastes

# Twelve pastes into txtR, each over the whole text.
click "$(window "$attrattori")" ${onward_at[Text1]}
id="$(window "$oscilla")"
before="$(resident_kb)"
slowest=0
for _ in $(seq 12); do
  ms="$(paste_big txtR "$id")"
  slowest="$(echo "$ms $slowest" | awk '{print ($1 > $2) ? $1 : $2}')"
done
after="$(resident_kb)"
added=$((after - before))
echo "$name: txtR: twelve pastes added $added kB (resident $before -> $after kB)," \
  "slowest answer $slowest ms"
if [ "$kind" = normal ] && [ "$added" -ge "$most_added_kb" ]; then
  fail "twelve pastes into txtR added $added kB, at most $most_added_kb allowed"
fi
click "$id" ${back_at[txtR]}

# Searches that run all their steps (R = 3.2 from a start point inside the
# plot), pressed for again and again while they run, then "FINE".
id="$(window "$attrattori")"
click "$id" ${box_at[Text1]}
xdotool key --clearmodifiers ctrl+a && xdotool type --delay 20 '3,2'
# shellcheck disable=SC2046 # the two numbers of the place
click "$id" $(layout_point attractor Pic1 43 85)
answers "R and a start point" "$attrattori" >/dev/null
press_started=$SECONDS
# shellcheck disable=SC2046
xdotool mousemove --window "$id" $(layout_middle attractor CmdSpirale) click --repeat "$presses" --delay 1 1
ms="$(answers "$presses presses of Cerca attrattore" "$attrattori")"
echo "$name: $presses presses of Cerca attrattore in $((SECONDS - press_started)) s:" \
  "alive, answers in $ms ms, resident $(resident_kb) kB"

# "Disegna parabola" with R = 5 during the searches: the warning shows without
# a loop of its own, the program answers while it is open, and Return closes
# it; then "FINE".
warning_answered_and_closed "the warning during the searches" "$id"
answers "the warning closed" "$attrattori" >/dev/null
echo "$name: the warning during the searches: shown, answered, closed with Return"
click "$id" $fine_at
ends_cleanly "FINE during the searches"

# A screen closed by the window system: the program ends as by "FINE".
start_program
click "$(window "$attrattori")" ${onward_at[Text1]}
"$x_window" close "$(window "$oscilla")"
ends_cleanly "the window system's close of the sensitivity screen"

echo "$name: passed in $((SECONDS - started)) s"
