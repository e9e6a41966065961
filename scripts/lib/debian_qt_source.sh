# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by qt_wasm.sh, qt_wasm_multimedia.sh, windows_qt.sh and gmp_mpfr.sh:
# what the builds from Debian's own source (the two Qt, their Multimedia, GMP
# and MPFR) share.
#   attrattori_cache     the cache folder outside the clone that holds them:
#                        ${ATTRATTORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/attrattori}
#   attrattori_debian_source WORK SUITE PACKAGE=VERSION NAME
#       the source package of SUITE unpacked as WORK/source/NAME; what apt and
#       dpkg-source said is in WORK/source.log, and the status says whether
#       it worked
#   attrattori_cached_build LOCK STAMP WANTED BUILD...
#       runs the command BUILD..., which writes WANTED into STAMP when it is
#       done, unless STAMP holds WANTED already
#   attrattori_source_edit FILE PATTERN SED_SCRIPT
#       edits FILE with sed where it holds PATTERN; fails, saying so, where
#       it does not, so that a changed source fails here and not later
#   attrattori_qt_multimedia_audio_only SOURCE
#       Debian's qt6-multimedia in SOURCE cut to the library QAudioSink needs,
#       for the cache's two static Qts (Windows, WebAssembly)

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

attrattori_source_edit() {
  local file="$1" pattern="$2" script="$3"
  grep -q -- "$pattern" "$file" || {
    echo "attrattori: '$pattern' is not in $file" >&2
    return 1
  }
  sed -i -e "$script" "$file"
}

# What the cached Qts lack and sound does not need, taken out of Qt
# Multimedia's build: Qt Network serves only QSoundEffect's sample cache
# (files from URLs); Qt Shader Tools only the video frames' shaders; the
# bundled Resonance Audio only the spatial audio; the plugins only the media
# player and the camera; the Quick and widget modules only their own users.
attrattori_qt_multimedia_audio_only() {
  local src="$1"
  attrattori_source_edit "$src/CMakeLists.txt" 'if(NOT TARGET Qt::Network)' \
    '/if(NOT TARGET Qt::Network)/,/endif()/d' &&
    attrattori_source_edit "$src/src/CMakeLists.txt" 'add_subdirectory(resonance-audio)' \
      '/add_subdirectory(\(resonance-audio\|plugins\|multimediaquick\|multimediawidgets\))/d' &&
    attrattori_source_edit "$src/src/multimedia/CMakeLists.txt" 'audio/qsamplecache_p.cpp' \
      '/audio\/qsamplecache_p.cpp\|audio\/qsoundeffect.cpp\|^ *Qt::Network$/d' &&
    attrattori_source_edit "$src/src/multimedia/CMakeLists.txt" \
      'find_package(Qt6 COMPONENTS ShaderTools)' \
      's/^find_package(Qt6 COMPONENTS ShaderTools)$/function(qt_internal_add_shaders)\nendfunction()/' &&
    attrattori_source_edit "$src/src/multimedia/video/qvideoframeformat.cpp" \
      'Q_INIT_RESOURCE(shaders);' '/Q_INIT_RESOURCE(shaders);/d'
}
