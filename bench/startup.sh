#!/usr/bin/env bash
# Start-up and memory of attrattori against a bare Qt Widgets window of the
# same size (attrattori-empty), measured in one run:
#   bench/startup.sh [BUILD_FOLDER] [RUNS]     (defaults: build-bench, 10)
# Each run lasts from the process's start to its first painted window (both
# programs end there when ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1) and records the
# peak resident memory. The two programs take turns, after one unmeasured
# run each; the medians are compared. Prints "startup/empty = R" and
# "memory/empty = R" (targets: at most 1.3 both).
# Needs GNU time (Debian package time) and, for a real display, Xvfb; without
# Xvfb the programs run on Qt's offscreen platform, and the script says so.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
runs="${2:-10}"
program="$build/app/attrattori"
empty="$build/bench/attrattori-empty"

for executable in "$program" "$empty"; do
  if [ ! -x "$executable" ]; then
    echo "startup: $executable not found; build it with" >&2
    echo "  cmake --build $build --target attrattori attrattori-empty" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "startup: /usr/bin/time not found (Debian package time)" >&2
  exit 1
fi
case "$runs" in
  '' | *[!0-9]* | 0) echo "startup: RUNS must be a positive whole number" >&2; exit 1 ;;
esac

source "$root/scripts/xvfb.sh"
work="$(mktemp -d)"
cleanup() {
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

# The display: an Xvfb of our own on a free display, or the offscreen platform.
run_env=(env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORM ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1)
if command -v Xvfb >/dev/null; then
  xvfb_start startup
  run_env+=(DISPLAY=":$xvfb_display")
  echo "display: Xvfb :$xvfb_display"
else
  run_env+=(QT_QPA_PLATFORM=offscreen)
  echo "display: Qt offscreen platform (Xvfb is not installed)"
fi

# One run: appends "milliseconds kilobytes" to the named file.
measure() {
  local executable="$1" results="$2"
  local start end
  start="$(date +%s%N)"
  "${run_env[@]}" /usr/bin/time -f '%M' -o "$work/peak" "$executable" >"$work/out" 2>"$work/err" ||
    { echo "startup: $executable failed:" >&2; cat "$work/err" >&2; exit 1; }
  end="$(date +%s%N)"
  if ! grep -q 'first paint' "$work/out"; then
    echo "startup: $executable ended without painting its window" >&2
    exit 1
  fi
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/peak")" >>"$results"
}

# The median of one column of a results file.
median() {
  cut -d ' ' -f "$2" "$1" | sort -n | awk '
    { v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/warm-up"
measure "$program" "$work/warm-up"
measure "$empty" "$work/warm-up"
: >"$work/program"
: >"$work/empty"
for _ in $(seq "$runs"); do
  measure "$program" "$work/program"
  measure "$empty" "$work/empty"
done

program_us="$(median "$work/program" 1)"
empty_us="$(median "$work/empty" 1)"
program_kb="$(median "$work/program" 2)"
empty_kb="$(median "$work/empty" 2)"
awk -v runs="$runs" -v pu="$program_us" -v eu="$empty_us" -v pk="$program_kb" -v ek="$empty_kb" '
  BEGIN {
    printf "medians of %d runs        first paint   peak memory\n", runs
    printf "  attrattori         %10.1f ms  %8d KiB\n", pu / 1000, pk
    printf "  attrattori-empty   %10.1f ms  %8d KiB\n", eu / 1000, ek
    printf "startup/empty = %.2f\n", pu / eu
    printf "memory/empty = %.2f\n", pk / ek
  }'
