# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by qt_wasm.sh and windows_qt.sh: what the two builds of Qt from
# Debian's own source share.
#   attrattori_cache     the cache folder outside the clone that holds them:
#                        ${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}
#   attrattori_debian_source WORK SUITE PACKAGE=VERSION NAME
#       the source package of SUITE unpacked as WORK/source/NAME; what apt and
#       dpkg-source said is in WORK/source.log, and the status says whether
#       it worked

attrattori_cache="${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}"

# Through an apt configuration of its own under WORK: one deb-src entry, its
# own package lists and downloads, so that nothing under /etc/apt or
# /var/lib/apt changes.
attrattori_debian_source() {
  local work="$1" suite="$2" package="$3" name="$4"
  local apt="$work/apt"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$work/source"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    >"$apt/sources.list"
  local options=(
    -o Dir::Etc::SourceList="$apt/sources.list"
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt"
    -o Dir::Cache::Archives="$apt/archives"
    -o Debug::NoLocking=1
    -o APT::Sandbox::User="$(id -un)"
  )
  # apt checks the files against the signed index; dpkg-source checks their
  # sums again as it unpacks (the uploader's own signature needs keys of
  # Debian's developers, which the machine need not have).
  (apt-get "${options[@]}" -qq update &&
    cd "$work/source" && apt-get "${options[@]}" -qq source --download-only "$package" &&
    dpkg-source -x ./*.dsc "$name") >"$work/source.log" 2>&1
}
