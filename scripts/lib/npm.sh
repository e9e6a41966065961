# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test: the npm packages of a folder,
# exactly as its committed package-lock.json pins them (each checked against
# the lock's hash), installed again only when the lock changed. Their install
# scripts never run: the packages used need none, and a dependency's script
# would be code run unchecked.
#   attrattori_npm_ci FOLDER

attrattori_npm_ci() {
  local folder="$1"
  local stamp="$folder/node_modules/.attrattori-lock"
  if cmp -s "$folder/package-lock.json" "$stamp"; then
    return 0
  fi
  echo "attrattori: installing the npm packages of $folder"
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$folder/package-lock.json" "$stamp"
}
