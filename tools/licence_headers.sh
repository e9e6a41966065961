#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The two SPDX lines at the top of every tracked file that can hold a comment:
# who holds the copyright and under which licence.
#   tools/licence_headers.sh          adds them where they are missing
#   tools/licence_headers.sh --check  lists the files without them and fails
# Either way it fails on a file whose lines name another copyright holder:
# code taken from another project is used as a dependency, never carried.
# The lines go after a "#!" line or an XML declaration, in the file's own
# comment syntax, followed by a blank line (not in manual pages, where a blank
# line is printed). Files that cannot hold a comment are named below; the
# "Files: *" paragraph of packaging/copyright states their licence.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

authors="Autori di Attrattori"
year=2026

mode=add
case "${1:-}" in
"") ;;
--check) mode=check ;;
*)
  echo "usage: tools/licence_headers.sh [--check]" >&2
  exit 2
  ;;
esac

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "licence_headers: $root is not a git checkout, so its tracked files are unknown; skipped" >&2
  exit 77
fi

# The comment syntax of a file, or "none" for a file that cannot hold one.
syntax() {
  case "$1" in
  LICENSE | packaging/copyright) echo none ;; # licence statements themselves
  *.png | *.jpg | *.ico) echo none ;;
  */package.json | */package-lock.json | *.webmanifest) echo none ;; # JSON holds no comment; package.json names its licence
  fuzz/corpus/*) echo none ;; # every byte is the fuzzer's input
  *.cpp | *.h | *.h.in | *.rc.in | *.mjs | *.js) echo '//' ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | scripts/* | .ci/* | *.py | *.nsi.in) echo '#' ;;
  tools/make_screenshots | bench/startup | bench/press_to_pixels | bench/browser | bench/sound) echo '#' ;; # commands, without an extension
  *.desktop | .clang-format | .clang-tidy | .gitignore | .npmrc | */.npmrc | *.supp | *.txt) echo '#' ;;
  *.xml | *.xml.in | *.svg | *.md | *.html) echo '<!--' ;;
  *.1 | *.1.in) echo '.\"' ;;
  *) echo unknown ;;
  esac
}

# The software-centre description is CC0, as AppStream asks of metadata.
licence() {
  case "$1" in
  *.metainfo.xml | *.metainfo.xml.in) echo CC0-1.0 ;;
  *) echo GPL-3.0-or-later ;;
  esac
}

# The SPDX copyright lines at the top that name someone else.
foreign_holders() {
  head -n 5 "$1" | grep -E "SPDX-FileCopyrightText:" | grep -Ev "SPDX-FileCopyrightText: [0-9]{4}.* $authors( -->)?\$"
}

# A line's text inside the comment syntax, or nothing when the line is not
# one comment of that syntax.
comment_text() {
  local comment=$1 line=$2
  if [ "$comment" = '<!--' ]; then
    [[ "$line" == '<!-- '*' -->' ]] || return 0
    line=${line#'<!-- '}
    line=${line%' -->'}
  else
    [[ "$line" == "$comment "* ]] || return 0
    line=${line#"$comment "}
  fi
  printf '%s\n' "$line"
}

# Each SPDX line a whole comment line of its own among the first four: a
# reader of SPDX takes the identifier to the end of its line, so one folded
# onto the line before it is no header.
has_header() {
  local file=$1 comment=$2 line texts=""
  while IFS= read -r line; do
    texts+=$(comment_text "$comment" "$line")$'\n'
  done < <(head -n 4 "$file")
  grep -Eqx "SPDX-FileCopyrightText: [0-9]{4}(-[0-9]{4})? $authors" <<<"$texts" &&
    grep -Fqx "SPDX-License-Identifier: $(licence "$file")" <<<"$texts"
}

# The header in the file's syntax.
header() {
  local comment=$1 file=$2 line
  for line in "SPDX-FileCopyrightText: $year $authors" \
    "SPDX-License-Identifier: $(licence "$file")"; do
    if [ "$comment" = '<!--' ]; then
      printf '<!-- %s -->\n' "$line"
    else
      printf '%s %s\n' "$comment" "$line"
    fi
  done
  [ "$comment" = '.\"' ] || printf '\n'
}

add_header() {
  local file=$1 comment=$2 first new
  new=$(mktemp)
  first=$(head -n 1 "$file")
  case "$first" in
  '#!'* | '<?xml'*)
    {
      printf '%s\n' "$first"
      header "$comment" "$file"
      tail -n +2 "$file"
    } >"$new"
    ;;
  *)
    {
      header "$comment" "$file"
      cat "$file"
    } >"$new"
    ;;
  esac
  # Written over the file, so that its mode (executable or not) stays.
  cat "$new" >"$file"
  rm -f "$new"
}

# One compound command, read whole before it runs: the loop rewrites this
# script too, and bash would otherwise go on reading the changed file.
{
status=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  comment=$(syntax "$file")
  case "$comment" in
  none) continue ;;
  unknown)
    echo "licence_headers: $file: no comment syntax known; name it in tools/licence_headers.sh" >&2
    status=1
    continue
    ;;
  esac
  if foreign_holders "$file" >/dev/null; then
    echo "licence_headers: $file names another copyright holder: $(foreign_holders "$file" | head -n 1)" >&2
    status=1
  fi
  has_header "$file" "$comment" && continue
  if [ "$mode" = check ]; then
    echo "licence_headers: $file lacks its SPDX lines (tools/licence_headers.sh adds them)" >&2
    status=1
  else
    add_header "$file" "$comment"
    echo "licence_headers: added to $file"
  fi
done < <(git ls-files -z)
exit $status
}
