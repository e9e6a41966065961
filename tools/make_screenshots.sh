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

source "$root/scripts/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start make_screenshots

mkdir -p "$root/docs"
# The screens are drawn at a factor of 1 whatever the calling session sets.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR DISPLAY=":$xvfb_display" "$program" "$root/docs"
echo "make_screenshots: wrote $root/docs/attractor_screen.png, sensitivity_screen.png, butterfly_screen.png"
