# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test, scripts/windows and scripts/web: GMP and MPFR, the
# libraries of the elementary functions (numeric/elementary.cpp), built once
# for Windows (mingw-w64) or for the browser (emscripten) from Debian's own
# source of the versions the machine has (libgmp-dev, libmpfr-dev), into a
# cache folder outside the clone that every later build reuses.
#   gmp_mpfr_ensure NAME windows|browser
#       sets gmp_mpfr_prefix to a finished static GMP and MPFR for that
#       target, building them first when the cache holds none of this
#       configuration; ends the script with a message prefixed by NAME on
#       failure
# The cache is attrattori_cache (debian_qt_source.sh). A build uses
# ATTRATTORI_JOBS compilers (default 3).

source "$(dirname "${BASH_SOURCE[0]}")/debian_qt_source.sh"

# Static libraries only, so that the program stays one file (Windows) or one
# module (browser). Without assembly for WebAssembly, which GMP has none of.
gmp_mpfr_options_windows=(--host=x86_64-w64-mingw32 --enable-static --disable-shared)
gmp_mpfr_options_browser=(--host=none --disable-assembly --enable-static --disable-shared)

gmp_mpfr_ensure() {
  local name="$1" target="$2" gmp_version mpfr_version wanted stamp compiler
  case "$target" in
  windows) compiler=(x86_64-w64-mingw32-gcc-posix) ;;
  browser) compiler=(emcc) ;;
  *)
    echo "$name: no GMP and MPFR for '$target' (windows or browser)" >&2
    exit 2
    ;;
  esac
  gmp_version="$(dpkg-query -W -f='${Version}' libgmp-dev)"
  mpfr_version="$(dpkg-query -W -f='${Version}' libmpfr-dev)"
  local -n options="gmp_mpfr_options_$target"
  gmp_mpfr_prefix="$attrattori_cache/gmp-mpfr-$target"
  stamp="$gmp_mpfr_prefix/attrattori-built"
  # The configuration the cache was built with; any change builds again.
  wanted="$(
    {
      printf '%s\n' "$gmp_version" "$mpfr_version" "${options[@]}"
      # sed reads to the end: head would leave the compiler writing into a
      # closed pipe, which pipefail takes as a failure.
      "${compiler[@]}" --version 2>/dev/null | sed -n 1p
    } | sha256sum | cut -d' ' -f1
  )"
  attrattori_cached_build "gmp-mpfr-$target.lock" "$stamp" "$wanted" \
    gmp_mpfr_build "$name" "$target" "$gmp_version" "$mpfr_version" "$stamp" "$wanted"
}

# Builds the prefix for TARGET and writes WANTED into STAMP when it is done.
gmp_mpfr_build() {
  local name="$1" target="$2" gmp_version="$3" mpfr_version="$4" stamp="$5" wanted="$6"
  local jobs="${ATTRATTORI_JOBS:-3}" work started=$SECONDS
  local -n options="gmp_mpfr_options_$target"
  local configure=() make=(make)
  if [ "$target" = browser ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/qt_wasm.sh"
    attrattori_emsdk "$attrattori_cache"
    configure=(emconfigure)
    make=(emmake make)
  fi
  echo "$name: building GMP and MPFR for $target into $gmp_mpfr_prefix (once; $jobs jobs)"
  work="$(mktemp -d "$attrattori_cache/gmp-mpfr-build.XXXXXX")"
  # shellcheck disable=SC2064 # the folder is fixed now
  trap "rm -rf '$work'" EXIT
  rm -rf "$gmp_mpfr_prefix"

  attrattori_debian_source "$work/gmp" bookworm "gmp=$gmp_version" gmp ||
    gmp_mpfr_fail "$name" "$work/gmp/source.log"
  attrattori_debian_source "$work/mpfr" bookworm "mpfr4=$mpfr_version" mpfr ||
    gmp_mpfr_fail "$name" "$work/mpfr/source.log"
  # As Debian's own builds do (dh_autoreconf): its gmp source has no doc/,
  # and its patches drop it from the makefiles only.
  (cd "$work/gmp/source/gmp" && autoreconf -fi && cd "$work/mpfr/source/mpfr" && autoreconf -fi) \
    >"$work/autoreconf.log" 2>&1 || gmp_mpfr_fail "$name" "$work/autoreconf.log"
  mkdir -p "$work/gmp/build" "$work/mpfr/build"
  (cd "$work/gmp/build" &&
    "${configure[@]}" "$work/gmp/source/gmp/configure" --prefix="$gmp_mpfr_prefix" "${options[@]}" &&
    "${make[@]}" -j "$jobs" && "${make[@]}" install) >"$work/gmp.log" 2>&1 ||
    gmp_mpfr_fail "$name" "$work/gmp.log"
  # The library and its header only: its manual would need texinfo.
  (cd "$work/mpfr/build" &&
    "${configure[@]}" "$work/mpfr/source/mpfr/configure" --prefix="$gmp_mpfr_prefix" \
      --with-gmp="$gmp_mpfr_prefix" "${options[@]}" &&
    "${make[@]}" -C src -j "$jobs" && "${make[@]}" -C src install) >"$work/mpfr.log" 2>&1 ||
    gmp_mpfr_fail "$name" "$work/mpfr.log"
  echo "$wanted" >"$stamp"
  rm -rf "$work"
  trap - EXIT
  echo "$name: GMP and MPFR for $target built in $((SECONDS - started)) s"
}

gmp_mpfr_fail() {
  echo "$1: GMP and MPFR did not build; the end of $2:" >&2
  tail -n 40 "$2" >&2
  exit 1
}
