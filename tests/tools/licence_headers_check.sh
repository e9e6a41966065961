#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/licence_headers.sh --check on a checkout of a few files: each header
# form it must refuse fails it, the form it writes passes, and what it adds
# passes the check after.
#   licence_headers_check.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$source_dir/tools/licence_headers.sh" "$work/tools/"
failures=0

# check NAME EXPECTED(pass|fail) CONTENT: a checkout of the script and one file.
check() {
  local name=$1 expected=$2 content=$3 got=pass
  rm -rf "$work/.git" "$work/file.sh" "$work/page.md"
  printf '%s\n' "$content" >"$work/$name"
  git -C "$work" init -q
  git -C "$work" add -A
  bash "$work/tools/licence_headers.sh" --check >/dev/null 2>&1 || got=fail
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $name was expected to $expected the check:" >&2
    printf '%s\n' "$content" >&2
    failures=$((failures + 1))
  fi
  rm -f "$work/$name"
}

header_sh=$(sed -n 2,3p "$source_dir/tools/licence_headers.sh")
check file.sh pass "#!/usr/bin/env bash
$header_sh"
check file.sh fail "#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori # SPDX-License-Identifier: GPL-3.0-or-later"
check file.sh fail "#!/usr/bin/env bash # SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later"
check file.sh fail "#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
SPDX-License-Identifier: GPL-3.0-or-later"
check page.md pass "<!-- SPDX-FileCopyrightText: 2026 Autori di Attrattori -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->"
check page.md fail "<!-- SPDX-FileCopyrightText: 2026 Autori di Attrattori SPDX-License-Identifier: GPL-3.0-or-later -->"

# What the script adds passes its own check.
rm -rf "$work/.git"
printf 'echo hello\n' >"$work/file.sh"
git -C "$work" init -q
git -C "$work" add -A
bash "$work/tools/licence_headers.sh" >/dev/null
if ! bash "$work/tools/licence_headers.sh" --check; then
  echo "FAIL: the header the script adds does not pass its check" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
