# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by qt_wasm.sh, windows_qt.sh and gmp_mpfr.sh: what the builds from
# Debian's own source (the two Qt, GMP and MPFR) share.
#   attrattori_cache     the cache folder outside the clone that holds them:
#                        ${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}
#   attrattori_debian_source WORK SUITE PACKAGE=VERSION NAME
#       the source package of SUITE unpacked as WORK/source/NAME; what apt and
#       dpkg-source said is in WORK/source.log, and the status says whether
#       it worked
#   attrattori_cached_build LOCK STAMP WANTED BUILD...
#       runs the command BUILD..., which writes WANTED into STAMP when it is
#       done, unless STAMP holds WANTED already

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

# One build at a time, under the lock file LOCK in the cache: a second
# command started meanwhile waits for it, then finds it done.
attrattori_cached_build() {
  local lock_name="$1" stamp="$2" wanted="$3"
  shift 3
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    return 0
  fi
  local lock
  mkdir -p "$attrattori_cache"
  exec {lock}>"$attrattori_cache/$lock_name"
  flock "$lock"
  if ! [ -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
    "$@"
  fi
  exec {lock}>&-
}
