# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the commands in scripts/ and .ci/run: the Debian packages each
# of them needs, and the function that installs the missing ones, with sudo
# when not root.
#   attrattori_install_missing PACKAGE...

# To build the program and run it: compiler, build tools, Qt (Multimedia for
# the plots' sound), the headers of the number conversions, MPFR and GMP
# (the elementary functions), and the fonts and locales its screens are
# drawn with.
attrattori_number_packages=(libfmt-dev libfast-float-dev)
attrattori_build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-multimedia-dev libmpfr-dev libgmp-dev
  "${attrattori_number_packages[@]}"
  fonts-liberation fonts-dejavu-core locales
)

# What builds GMP and MPFR for Windows and the browser from Debian's source
# of the machine's libgmp-dev and libmpfr-dev (scripts/lib/gmp_mpfr.sh):
# dpkg-source, and the autotools that regenerate their build files as
# Debian's own builds do. The versions must be the build packages'.
attrattori_gmp_mpfr_source_packages=(
  libmpfr-dev libgmp-dev dpkg-dev m4 autoconf automake libtool
)

# What the test suite needs on top: the validators of the menu entry and of
# the description, the tools that build and check the Debian package, and for
# the real-window and projector-action tests an X server of their own, a hand
# on the mouse and keys, the real clipboard, and the X headers of a helper;
# and for the accessibility tests a private D-Bus session, the accessibility
# bus and the client library a screen reader reads the tree with; and for the
# screen-reader test the real screen reader, a window manager, and the speech
# server with its espeak-ng module and libao, whose null driver swallows the
# sound.
attrattori_test_packages=(
  desktop-file-utils appstream
  dpkg-dev file lintian
  xvfb x11-utils xdotool xclip libx11-dev
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi
  orca openbox speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
  espeak-ng libao4
  # The plots' sound, played into a PulseAudio of the test's own and recorded.
  pulseaudio pulseaudio-utils
  # The orbit's values and the elementary functions built for Windows and for
  # the browser with those targets' own compilers and C libraries, and run
  # under Wine and node (tests/targets/).
  g++-mingw-w64-x86-64-posix wine wine64 emscripten nodejs
  "${attrattori_gmp_mpfr_source_packages[@]}"
)

# For the page (scripts/web): emscripten, the host Qt whose tools the
# WebAssembly Qt reuses, the headers of the number conversions, what unpacks
# and builds Debian's Qt, GMP and MPFR sources, the subsetter that cuts the
# fonts, and zip for the archive.
attrattori_web_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools "${attrattori_number_packages[@]}"
  emscripten dpkg-dev xz-utils "${attrattori_gmp_mpfr_source_packages[@]}"
  fonts-liberation fonts-dejavu-core python3-fonttools zip
)

# To build the Windows installer (scripts/windows) and to test it under Wine:
# the cross-compiler with POSIX threads, Wine with its 64-bit loader and
# NSIS. Qt, GMP and MPFR for Windows are built from Debian's source, which
# dpkg-dev unpacks (scripts/lib/windows_qt.sh, gmp_mpfr.sh).
attrattori_windows_packages=(
  g++-mingw-w64-x86-64-posix wine wine64 nsis dpkg-dev "${attrattori_gmp_mpfr_source_packages[@]}"
)
# The Windows tests take their screenshots and compare them with ImageMagick.
attrattori_windows_test_packages=(imagemagick)

# For the browser test and its benchmark: Chromium, driven through the
# DevTools protocol by the npm package puppeteer-core under Node.js
# (tests/browser/package-lock.json). npm comes with some builds of Node.js
# and is Debian's package npm otherwise. The other engines: Firefox ESR,
# headed on Xvfb, and WebKitGTK for Debian's Python (its snapshots through
# cairo), whose keys and pointer xdotool gives; openssl makes the offline
# test's certificate for https. Firefox ESR also shows the page to the
# screen reader (browser_screen_reader).
attrattori_browser_packages=(
  chromium nodejs
  firefox-esr gir1.2-webkit2-4.1 python3-gi python3-gi-cairo xvfb xdotool openssl
)

attrattori_install_browser_tools() {
  attrattori_install_missing "${attrattori_browser_packages[@]}"
  command -v npm >/dev/null || attrattori_install_missing npm
}

attrattori_install_missing() {
  local wanted=("$@") missing=() pkg
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "attrattori: installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
