# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the rigs that press the program's controls: where the screens
# put them, as the native build's layout.json has it (tools/layout_json), in
# pixels from a screen's top left corner.
#   layout_file=FILE                the file the functions read
#   layout_middle SCREEN NAME       prints "X Y", the middle of the control
#   layout_point SCREEN NAME X Y    prints "X Y" of the point (X, Y) of a
#                                   plot's drawing area
#   layout_rect SCREEN NAME         prints WxH+X+Y, the control's rectangle,
#                                   as ImageMagick crops
#   layout_area SCREEN NAME         the same of a plot's drawing area, inside
#                                   its border
#   layout_screen SCREEN            prints WxH, the screen's client size
#   layout_window CAPTION [PID]     prints the id of the visible window whose
#                                   caption matches, once it is mapped; fails
#                                   after 20 s, or as soon as process PID ends
# SCREEN is attractor, sensitivity or butterfly; a name the file lacks ends
# the script.

layout_file=""

layout_query() { # what SCREEN NAME [X Y]
  python3 - "$layout_file" "$@" <<'PY' || exit 1
import json, sys
path, what, screen, name, *point = sys.argv[1:]
place = json.load(open(path)).get(screen, {}).get(name)
if place is None:
    sys.exit(f"layout: {path} has no control {name} on the {screen} screen")
client = place.get("client", {"x": place["x"], "y": place["y"]})
border = client["x"] - place["x"]
if what == "middle":
    print(place["x"] + place["width"] // 2, place["y"] + place["height"] // 2)
elif what == "point":
    print(client["x"] + int(point[0]), client["y"] + int(point[1]))
elif what == "rect":
    print(f'{place["width"]}x{place["height"]}+{place["x"]}+{place["y"]}')
else:
    print(f'{place["width"] - 2 * border}x{place["height"] - 2 * border}+{client["x"]}+{client["y"]}')
PY
}
layout_middle() { layout_query middle "$@"; }
layout_point() { layout_query point "$@"; }
layout_rect() { layout_query rect "$@"; }
layout_area() { layout_query area "$@"; }
layout_screen() {
  python3 - "$layout_file" "$1" <<'PY' || exit 1
import json, sys
path, screen = sys.argv[1:]
shape = json.load(open(path)).get("screens", {}).get(screen)
if shape is None:
    sys.exit(f"layout: {path} has no {screen} screen")
print(f'{shape["width"]}x{shape["height"]}')
PY
}

layout_window() {
  local id
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
    [ -z "$id" ] || { echo "$id" && return 0; }
    if [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null; then
      echo "the program ended while waiting for '$1'" >&2
      return 1
    fi
    sleep 0.1
  done
  return 1
}
