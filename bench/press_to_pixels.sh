#!/usr/bin/env bash
# From a press on "Disegna Logistica" to the whole diagram on the screen,
# against the bare chain of map steps measured on the same machine in the
# same run:
#   bench/press_to_pixels.sh [BUILD_FOLDER] [PRESSES]   (defaults: build-bench, 15)
# Starts attrattori on an Xvfb of its own, waits for its window (xdotool),
# and runs attrattori-press-to-pixels, which presses the button through the X
# server and reads the screen until Pic2 shows the diagram. Prints
# "press-to-pixels/chain = R" (target: at most 2.2).
# Needs xvfb and xdotool, and libxtst-dev for the build of the measuring program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
presses="${2:-15}"
program="$build/app/attrattori"
measure="$build/bench/attrattori-press-to-pixels"

for executable in "$program" "$measure"; do
  if [ ! -x "$executable" ]; then
    echo "press-to-pixels: $executable not found; build it with" >&2
    echo "  cmake --build $build --target attrattori attrattori-press-to-pixels" >&2
    exit 1
  fi
done
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "press-to-pixels: $tool not found (Debian packages xvfb, xdotool)" >&2
    exit 1
  fi
done
case "$presses" in
  '' | *[!0-9]* | 0) echo "press-to-pixels: PRESSES must be a positive whole number" >&2; exit 1 ;;
esac

# "Disegna Logistica" (Command1) and Pic2 as the attractor screen places them,
# in twips: the button's centre from Pic2's top left corner, in pixels.
twips_per_pixel=15
button_left=240 button_top=5760 button_width=1335 button_height=615
pic2_left=4320 pic2_top=360
button_dx=$(( (button_left + button_width / 2 - pic2_left) / twips_per_pixel ))
button_dy=$(( (button_top + button_height / 2 - pic2_top) / twips_per_pixel ))

source "$root/scripts/xvfb.sh"
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  xvfb_stop
}
trap cleanup EXIT

xvfb_start press-to-pixels
export DISPLAY=":$xvfb_display"
env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORM "$program" >/dev/null 2>&1 &
app_pid=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name 'Metodo degli attrattori' >/dev/null; then
  echo "press-to-pixels: the attractor screen did not appear" >&2
  exit 1
fi
"$measure" "$button_dx" "$button_dy" "$presses"
