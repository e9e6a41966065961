# Sourced by the set-up scripts: installs the Debian packages the build needs
# when they are missing, with sudo when not root.

attrattori_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-liberation fonts-dejavu-core locales
  desktop-file-utils appstream dpkg-dev file lintian xvfb xdotool
)

# What the real-window test needs on top: an X server of its own, a hand on
# the mouse and keys, the real clipboard, and the X headers of its helper;
# and the accessibility tests: a private D-Bus session, the accessibility bus
# and the client library a screen reader reads the tree with.
attrattori_test_packages=(
  xvfb xdotool xclip libx11-dev
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi
)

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
