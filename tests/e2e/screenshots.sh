#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The documents' pictures of the module (docs/images) are what the program
# shows today: tools/screenshots takes them again from the real program, and
# each must match the one in the repository pixel for pixel. When the window
# changes on purpose, `cmake --build build --target screenshots` writes them
# anew.
#   screenshots.sh path/to/quelvane
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
images="$here/../../docs/images"
# shellcheck source=../needs.sh
source "$here/../needs.sh"
needs compare

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$here/../../tools/screenshots" "$app" "$work/taken"
status=$?
[ "$status" -eq 0 ] || exit "$status"

failures=0
for taken in "$work/taken"/*.png; do
    name="$(basename "$taken")"
    if [ ! -f "$images/$name" ]; then
        echo "FAIL: docs/images/$name is missing (the build's target screenshots writes it)" >&2
        failures=$((failures + 1))
        continue
    fi
    differing="$(compare -metric AE "$images/$name" "$taken" "$work/diff-$name" 2>&1)"
    if [ "$differing" = 0 ]; then
        echo "ok: docs/images/$name is what the program shows"
    else
        # Kept for a look: the repository's picture, the program's, and where they differ.
        convert "$images/$name" "$taken" "$work/diff-$name" +append \
            "${E2E_ARTIFACTS:-/tmp}/quelvane-screenshots-$name" 2>/dev/null
        echo "FAIL: docs/images/$name differs from what the program shows in $differing pixels" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
