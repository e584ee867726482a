#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display, or one that cannot be reached, the program says so in one
# sentence and fails; it must not abort or dump core.
#   nodisplay.sh path/to/quelvane
set -u
app="$1"
failures=0
for display in "" ":4242"; do
    err="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$app" 2>&1 >/dev/null)"
    status=$?
    lines="$(printf '%s\n' "$err" | grep -c .)"
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && printf '%s' "$err" | grep 'DISPLAY' >/dev/null; then
        echo "ok: DISPLAY='$display': status 1, \"$err\""
    else
        echo "FAIL: DISPLAY='$display': status $status, stderr: $err" >&2
        failures=$((failures + 1))
    fi
done
exit "$failures"
