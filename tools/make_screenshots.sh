#!/usr/bin/env bash
# Regenerates the README's pictures of the three screens, docs/*.png, on a
# virtual display of its own that it stops afterwards:
#   tools/make_screenshots.sh [BUILD_FOLDER]     (default: build)
# The build folder must hold tools/screenshots (cmake --build BUILD_FOLDER).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
program="$build/tools/screenshots"

if [ ! -x "$program" ]; then
  echo "make_screenshots: $program not found; build the project first" >&2
  exit 1
fi
if ! command -v Xvfb >/dev/null; then
  echo "make_screenshots: Xvfb is not installed (Debian package xvfb)" >&2
  exit 1
fi

# Xvfb chooses a free display itself and writes its number to the given
# descriptor, so two runs at once never collide.
number_file="$(mktemp)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$number_file"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "make_screenshots: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
display="$(tr -d '[:space:]' <"$number_file")"
if [ -z "$display" ]; then
  echo "make_screenshots: Xvfb gave no display number" >&2
  exit 1
fi

mkdir -p "$root/docs"
# The screens are drawn at a factor of 1 whatever the calling session sets.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR DISPLAY=":$display" "$program" "$root/docs"
echo "make_screenshots: wrote $root/docs/attractor_screen.png, sensitivity_screen.png, butterfly_screen.png"
