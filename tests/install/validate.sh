#!/bin/sh
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a validator on an installed file and fails on any error or warning it
# reports, not only on those it turns into its exit status.
#   validate.sh TOOL ARGUMENTS...
# A validator that is not installed skips the test (scripts/lib/deps.sh lists it).
set -u
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipped" >&2
    exit 77
fi
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ $status -eq 0 ] || exit $status
if printf '%s\n' "$output" | grep -Eq '(error|warning):'; then
    exit 1
fi
exit 0
