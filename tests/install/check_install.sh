#!/bin/sh
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty staging root under the prefix /usr, as a
# package build does, and checks what arrives there.
#   check_install.sh CMAKE SOURCE_DIR BUILD_DIR STAGE_DIR EXPECTED_LIST SITE_URL
set -eu
cmake=$1 source=$2 build=$3 stage=$4 expected=$5 site=$6

# The staging root is emptied first; never anything outside the build tree.
case $stage in
"$build"/?*) ;;
*)
    echo "staging root $stage is not inside the build tree $build" >&2
    exit 2
    ;;
esac
rm -rf "$stage"
mkdir -p "$stage"

DESTDIR=$stage "$cmake" --install "$build" --prefix /usr

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# Exactly the expected files: no tool, test or library of the build slips in.
grep -Ev '^(#|$)' "$expected" | LC_ALL=C sort >"$stage.wanted"
(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$stage.actual"
if ! diff -u "$stage.wanted" "$stage.actual"; then
    fail "installed files differ from $expected (- expected, + installed)"
fi
rm -f "$stage.wanted" "$stage.actual"

program=$stage/usr/bin/attrattori
if [ -f "$program" ]; then
    [ -x "$program" ] || fail "$program is not executable"
    # Qt comes from the system library path; a search path relative to the
    # program would only let stray libraries beside it be picked up.
    if readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)'; then
        fail "$program carries a run-time search path"
    fi
fi

# The theme icons are the program's own emblem, renamed to the application id.
icons=$stage/usr/share/icons/hicolor
cmp "$source/assets/icon16.png" "$icons/16x16/apps/org.example.attrattori.png" ||
    fail "16x16 icon is not assets/icon16.png"
for png in "$source"/assets/icons/*x*.png; do
    size=$(basename "$png" .png)
    cmp "$png" "$icons/$size/apps/org.example.attrattori.png" ||
        fail "$size icon is not assets/icons/$size.png"
done
cmp "$source/assets/icon.svg" "$icons/scalable/apps/org.example.attrattori.svg" ||
    fail "scalable icon is not assets/icon.svg"

# The configured site address is the description's homepage.
grep -Fq "<url type=\"homepage\">$site</url>" \
    "$stage/usr/share/metainfo/org.example.attrattori.metainfo.xml" ||
    fail "the description's homepage is not $site"

exit $status
