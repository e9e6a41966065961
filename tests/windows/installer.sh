#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer as a lab administrator uses it, in a fresh Wine
# prefix on an Xvfb display of its own: a silent install; the files, the
# Start-menu entries and the uninstall entry it leaves; the lesson driven
# with xdotool through the Start-menu entry, each screen compared with the
# Linux program driven the same way (the plots pixel for pixel, the rest
# counted); the warning box, the link through the desktop's URL handler and
# FINE with status 0; a start without DISPLAY, as on Windows; "Schermo
# grande" at twice the size; and a silent uninstall after which the prefix
# holds what it held before.
# The controls are pressed where the screens put them (LAYOUT, the native
# build's layout.json).
#   installer.sh SETUP.exe LINUX_PROGRAM SITE_URL WORK_FOLDER LAYOUT
set -euo pipefail
setup="$(realpath "$1")"
linux_program="$(realpath "$2")"
site_url="$3"
work="$4"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/lib/layout.sh"
layout_file="$(realpath "$5")"
source "$root/scripts/lib/xvfb.sh"
source "$root/tests/windows/wine_prefix.sh"

name=windows_installer
fail() {
  echo "$name: FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/shots"
work="$(realpath "$work")"
linux_pid=""
cleanup() {
  if [ -n "$linux_pid" ]; then kill "$linux_pid" 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  xvfb_stop
}
trap cleanup EXIT

# Room for "Schermo grande", twice the start screen: Wine keeps a window
# inside the screen.
xvfb_start "$name" 2560x1600x24
export DISPLAY=":$xvfb_display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
started=$SECONDS

wine_prefix_fresh "$work/prefix"
# The desktop's URL handler: Wine hands an address to the first of these
# programs, here one that writes it down.
# shellcheck disable=SC2016 # "$1" is the recording program's own argument
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/urls"\n' "$work" >"$work/browser"
chmod +x "$work/browser"
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null 2>&1
wineserver --wait

# What the prefix holds: its files, the temporary folder's among them, and the
# names of its registry keys, with every value that names the program. Not
# the list of sound devices, which Wine writes, as Windows keeps it, when a
# program first looks for one (the program does when a plot takes the focus).
prefix_state() {
  wineserver --wait
  (cd "$WINEPREFIX/drive_c" && find . -print | LC_ALL=C sort)
  cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' |
    grep -v -e '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\MMDevices\\\\Audio' \
      -e '^\[Software\\\\Wine\\\\Drivers\\\\' | LC_ALL=C sort
  cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | grep -i attrattori | grep -v -F "$work/browser" || true
}
prefix_state >"$work/before"

# The silent install, as a deployment tool runs it.
wine "$setup" /S || fail "the silent install ended with status $?"
wineserver --wait
program_files="$WINEPREFIX/drive_c/Program Files/Attrattori"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Attrattori"
expected_files="Disinstalla.exe GPL-2.txt LGPL-3.txt LICENSE-DejaVu.txt LICENSE-GMP.txt LICENSE-Liberation.txt LICENSE-MPFR.txt LICENSE.txt attrattori-schermo-grande.exe attrattori.exe"
installed="$(cd "$program_files" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | xargs)" ||
  fail "nothing in Program Files\\Attrattori"
[ "$installed" = "$expected_files" ] || fail "Program Files\\Attrattori holds '$installed', not '$expected_files'"
entries="$(cd "$start_menu" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | xargs)" ||
  fail "no Start-menu folder Attrattori"
[ "$entries" = "Attrattori.lnk Schermo grande.lnk" ] || fail "the Start-menu folder holds '$entries'"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\attrattori'
version="$(basename "$setup" | sed -n 's/^attrattori-\(.*\)-setup\.exe$/\1/p')"
wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ[[:space:]]*$version\$" ||
  fail "no uninstall entry with DisplayVersion $version"
echo "$name: installed silently: $installed; Start menu: $entries"

window() { layout_window "$1" || fail "no window '$1'"; }
click_at() { # caption x y
  xdotool mousemove --window "$(window "$1")" "$2" "$3" click 1
  sleep 0.3
}
# The window of each screen, by the caption it starts with, and the screen's
# name in the layout file.
attrattori="^Metodo degli attrattori"
oscilla="^Attrattori e curva logistica"
farfalla="^Effetto farfalla"
declare -A screen_of=([$attrattori]=attractor [$oscilla]=sensitivity [$farfalla]=butterfly)
click() { # caption control
  # shellcheck disable=SC2046 # the two numbers of the place
  click_at "$1" $(layout_middle "${screen_of[$1]}" "$2")
}
click_plot() { # caption plot x y: a point of the plot's drawing area
  # shellcheck disable=SC2046
  click_at "$1" $(layout_point "${screen_of[$1]}" "$2" "$3" "$4")
}
type_into() { # caption control text
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 "$3"
  sleep 0.3
}
shot() { # caption file
  import -window "$(window "$1")" "$2"
}
# How many pixels differ between two pictures of one size.
pixels_differing() {
  local ae
  ae="$(compare -metric AE "$1" "$2" null: 2>&1 || true)"
  [[ "$ae" =~ ^[0-9]+$ ]] || fail "compare: $ae"
  echo "$ae"
}
# Until the window shows the same pixels twice a second and a half apart,
# longer than a cobweb step (searchStepWait, attractor_screen/cobweb.h).
settled() { # caption
  local previous="$work/settle-a.png" current="$work/settle-b.png"
  shot "$1" "$previous"
  for _ in $(seq 240); do
    sleep 1.5
    shot "$1" "$current"
    [ "$(pixels_differing "$previous" "$current")" = 0 ] && return 0
    mv "$current" "$previous"
  done
  fail "'$1' never settled"
}

# The lesson of the README, shortened: a cobweb search that ends by itself.
# Shots: KIND-start, KIND-attractor, KIND-sensitivity, KIND-butterfly.
lesson() { # kind
  local kind="$1"
  window "$attrattori" >/dev/null
  sleep 1
  shot "$attrattori" "$work/shots/$kind-start.png"
  type_into "$attrattori" Text1 '2,5'
  click "$attrattori" CmdInizio
  click_plot "$attrattori" Pic1 43 85 # the start point on the parabola
  click "$attrattori" CmdSpirale
  click "$attrattori" Command1
  settled "$attrattori"
  shot "$attrattori" "$work/shots/$kind-attractor.png"
  click "$attrattori" cmdAvanti
  type_into "$oscilla" txtR '3,57'
  click "$oscilla" cmdTraccia
  click "$oscilla" cmdLogistica
  settled "$oscilla"
  shot "$oscilla" "$work/shots/$kind-sensitivity.png"
  click "$oscilla" Command3
  type_into "$farfalla" txtx0 '0,123'
  click "$farfalla" cmdVai
  click "$farfalla" optVerde
  type_into "$farfalla" txtx0 '0,1231'
  click "$farfalla" cmdVai
  settled "$farfalla"
  shot "$farfalla" "$work/shots/$kind-butterfly.png"
  click "$farfalla" Command2
  click "$oscilla" CmdIndietro
  window "$attrattori" >/dev/null
}

# The warning box of the parabola: shown, then closed with Return.
warning_box() {
  type_into "$attrattori" Text1 '5'
  click "$attrattori" CmdInizio
  local box
  box="$(window '^attrattori$')"
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^attrattori$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the warning box did not close"
}

# The Linux program first, as the reference.
env -u QT_QPA_PLATFORM "$linux_program" >"$work/linux.log" 2>&1 &
linux_pid=$!
lesson linux
click "$attrattori" cmdEnd
wait "$linux_pid" || fail "the Linux program ended with status $?"
linux_pid=""

# The Windows program through its Start-menu entry; start /wait hands on its status.
start_entry() { # entry name
  wine start /wait "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Attrattori\\$1.lnk"
}
start_entry Attrattori >"$work/windows.log" 2>&1 &
windows_pid=$!
lesson windows
warning_box
click "$attrattori" lblsito
for _ in $(seq 100); do
  [ -s "$work/urls" ] && break
  sleep 0.1
done
grep -qxF "$site_url/FRATTALI/farfalla.htm" "$work/urls" 2>/dev/null ||
  fail "the link handed '$(cat "$work/urls" 2>/dev/null)' to the URL handler, not $site_url/FRATTALI/farfalla.htm"
echo "$name: the link handed $(head -n 1 "$work/urls") to the desktop's URL handler"
click "$attrattori" cmdEnd
status=0
wait "$windows_pid" || status=$?
[ "$status" -eq 0 ] || fail "FINE ended the Windows program with status $status"
echo "$name: the warning box, the link and FINE (status 0) as on Linux"

# Each screen against Linux: the plots (box and border) pixel for pixel, the
# rest (captions, buttons, help texts: text drawn by each system's own
# rasteriser) counted.
# The orbit at R = 4 goes through the program's own elementary functions
# (numeric/elementary.h), so the butterfly plot is exact on Windows too.
# The butterfly plot's sunken border is the style's drawing: its drawing area only.
attractor_plots="$(layout_rect attractor Pic1) $(layout_rect attractor Pic2)"
declare -A plots=(
  [start]="$attractor_plots"
  [attractor]="$attractor_plots"
  [sensitivity]="$(layout_rect sensitivity Picture1)"
  [butterfly]="$(layout_area butterfly pic1)"
)
differing_plots=0
for screen in start attractor sensitivity butterfly; do
  l="$work/shots/linux-$screen.png"
  w="$work/shots/windows-$screen.png"
  [ "$(identify -format '%wx%h' "$l")" = "$(identify -format '%wx%h' "$w")" ] ||
    fail "$screen: the windows differ in size: Linux $(identify -format '%wx%h' "$l"), Windows $(identify -format '%wx%h' "$w")"
  plot_ae=0
  plot_report=""
  masked_l="$work/masked-l.png"
  masked_w="$work/masked-w.png"
  cp "$l" "$masked_l"
  cp "$w" "$masked_w"
  for rect in ${plots[$screen]}; do
    convert "$l" -crop "$rect" +repage "$work/plot-l.png"
    convert "$w" -crop "$rect" +repage "$work/plot-w.png"
    ae="$(pixels_differing "$work/plot-l.png" "$work/plot-w.png")"
    plot_ae=$((plot_ae + ae))
    plot_report+=" $rect: $ae"
    IFS='x+' read -r width height x y <<<"$rect"
    for masked in "$masked_l" "$masked_w"; do
      convert "$masked" -fill black -draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))" "$masked"
    done
  done
  rest="$(pixels_differing "$masked_l" "$masked_w")"
  total="$(identify -format '%w %h' "$l" | awk '{print $1 * $2}')"
  echo "$name: $screen screen: plots AE $plot_ae ($plot_report ); the rest: $rest of $total pixels differ"
  [ "$plot_ae" -eq 0 ] || differing_plots=$((differing_plots + 1))
done

# Windows sets no DISPLAY: started without it in its environment (Wine's X
# driver keeps its own), the program still shows its start screen.
# (A batch file outside the prefix: Wine quotes a command line given whole.)
printf '@set DISPLAY=\r\n@start "" /wait "C:\\Program Files\\Attrattori\\attrattori.exe"\r\n@exit /b %%ERRORLEVEL%%\r\n' \
  >"$work/no_display.cmd"
wine cmd /c "$(winepath -w "$work/no_display.cmd")" >"$work/no-display.log" 2>&1 &
no_display_pid=$!
click "$attrattori" cmdEnd
status=0
wait "$no_display_pid" || status=$?
[ "$status" -eq 0 ] || fail "without DISPLAY: FINE ended the program with status $status"
echo "$name: started without DISPLAY, as on Windows: the start screen, FINE with status 0"

# "Schermo grande": the same program at twice the size.
start_entry 'Schermo grande' >"$work/large.log" 2>&1 &
large_pid=$!
large="$(identify -format '%w %h' "$work/shots/linux-start.png" | awk '{print 2 * $1 "x" 2 * $2}')"
id="$(window "$attrattori")"
sleep 1
geometry="$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')"
[ "$geometry" = "$large" ] || fail "Schermo grande: the window is $geometry, not $large"
read -r fine_x fine_y <<<"$(layout_middle attractor cmdEnd)"
xdotool mousemove --window "$id" $((2 * fine_x)) $((2 * fine_y)) click 1 # FINE, at twice its place
status=0
wait "$large_pid" || status=$?
[ "$status" -eq 0 ] || fail "Schermo grande: FINE ended the program with status $status"
echo "$name: Schermo grande: the start screen at $geometry"

# The silent uninstall; after a restart, which deletes the uninstaller's own
# copy in the temporary folder as Windows does, the prefix is as it was.
wine "C:\\Program Files\\Attrattori\\Disinstalla.exe" /S || fail "the silent uninstall ended with status $?"
wineserver --wait
wineboot --restart >/dev/null 2>&1
prefix_state >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  head -n 40 "$work/left" >&2
  fail "the uninstall left the differences above behind"
fi
echo "$name: uninstalled silently, nothing left behind"

[ "$differing_plots" -eq 0 ] || fail "$differing_plots screens with plots that differ from Linux ($work/shots)"
echo "$name: passed in $((SECONDS - started)) s"
