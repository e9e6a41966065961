#!/bin/sh
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree and checks its control fields,
# its contents and its version, and runs lintian on it.
#   check_package.sh CPACK BUILD_DIR OUTPUT_DIR EXPECTED_LIST VERSION
set -eu
cpack=$1 build=$2 out=$3 expected=$4 version=$5

case $out in
"$build"/?*) ;;
*)
    echo "package directory $out is not inside the build tree $build" >&2
    exit 2
    ;;
esac
for tool in dpkg-deb dpkg-shlibdeps file readelf lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed; skipped (scripts/lib/deps.sh lists its package)" >&2
        exit 77
    fi
done
rm -rf "$out"
mkdir -p "$out"

cd "$build"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out"

set -- "$out"/attrattori_"$version"_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: expected one attrattori_${version}_<arch>.deb in $out" >&2
    exit 1
fi
deb=$1

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
field() {
    dpkg-deb -f "$deb" "$1"
}

dpkg-deb -f "$deb"
[ "$(field Package)" = attrattori ] || fail "Package is not attrattori"
[ "$(field Version)" = "$version" ] || fail "Version is not $version"
[ "$(field Section)" = education ] || fail "Section is not education"
# The Qt library's package, under its name before or after the 64-bit time
# transition.
field Depends | grep -Eq '(^|, )libqt6widgets6(t64)?( |,|$)' ||
    fail "Depends does not name libqt6widgets6"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' ||
    fail "Maintainer is not a name and an address"
# A summary line and an extended description, not the packager's template.
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || fail "Description has no extended part"
if printf '%s\n' "$description" | grep -q 'built using CMake'; then
    fail "Description is the CPack default"
fi

# The same files as an installation under /usr, owned by root.
contents=$(dpkg-deb -c "$deb")
grep -Ev '^(#|$)' "$expected" | sed 's|^|./|' | LC_ALL=C sort >"$out/wanted"
printf '%s\n' "$contents" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort >"$out/actual"
if ! diff -u "$out/wanted" "$out/actual"; then
    fail "package files differ from $expected (- expected, + packaged)"
fi
if printf '%s\n' "$contents" | awk '$2 != "root/root"' | grep .; then
    fail "entries not owned by root"
fi
printf '%s\n' "$contents" | grep -Eq '^-rwxr-xr-x .* \./usr/bin/attrattori$' ||
    fail "./usr/bin/attrattori is not mode 0755"

# The packaged program is stripped: debugging data stays in the build tree.
dpkg-deb -x "$deb" "$out/root"
if readelf -S "$out/root/usr/bin/attrattori" | grep -q '\.debug_info'; then
    fail "the packaged program is not stripped"
fi

# One version throughout: the package's, its changelog's and the description's.
root=$out/root
changelog=$root/usr/share/doc/attrattori/changelog.gz
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" | head -n 1 | grep -Fqx "attrattori ($version) unstable; urgency=medium" ||
        fail "changelog.gz does not start with the entry of $version"
fi
grep -Fq "<release version=\"$version\" " "$root/usr/share/metainfo/org.example.attrattori.metainfo.xml" ||
    fail "the description's release is not $version"
head -n 1 "$root/usr/share/doc/attrattori/copyright" |
    grep -Fqx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"

# Debian's own checker: any error or warning fails; its notes are only shown.
lintian_output=$(lintian --display-info "$deb" 2>&1) || true
printf '%s\n' "$lintian_output"
if printf '%s\n' "$lintian_output" | grep -E '^[EW]: '; then
    fail "lintian reports errors or warnings (above)"
fi

exit $status
