# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows tests: the Wine set-up they share.
#   wine_prefix_fresh FOLDER   a new 64-bit prefix there, made and settled,
#                              as WINEPREFIX, with Wine quiet

# No offer to download Wine's .NET and HTML engines into a fresh prefix, and
# no copy of a program's Start-menu entries or file types in the Linux
# desktop's menus of the user who runs the test.
wine_dll_overrides="mscoree=;mshtml=;winemenubuilder.exe=d"

wine_prefix_fresh() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="$wine_dll_overrides"
  rm -rf "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
}
