#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A test meant to run under a window manager fails when the window manager
# does not start, rather than passing on the bare server: here hover.sh is
# given an openbox that leaves at once.
#   nowindowmanager.sh path/to/quelvane
set -u
app="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
needs Xvfb xdotool xprop import convert compare
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho "openbox: cannot open display" >&2\nexit 1\n' >"$fake/openbox"
chmod +x "$fake/openbox"
said="$(PATH="$fake:$PATH" "$(dirname "${BASH_SOURCE[0]}")/hover.sh" "$app" openbox 2>&1)"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && grep -q 'FAIL: window manager openbox did not start' <<<"$said" &&
    ! grep -q '^ok:' <<<"$said"; then
    echo "ok: with its window manager gone, the test failed (status $status) before checking anything"
    exit 0
fi
echo "FAIL: with its window manager gone, the test ended with status $status, saying:
$said" >&2
exit 1
