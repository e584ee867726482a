#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one file of browser tests under node's test runner, once what it needs
# is there: node, the system's browser of QUELVANE_ENGINE, the drivers, the
# page, and the programs the file names on a line "// needs: PROGRAM...".
# What is missing is said, and the test skipped, or failed under ./dev test
# (see ../needs.sh; a missing page fails the web-page step itself).
#   run.sh NAME.test.cjs
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../needs.sh
source "$here/../needs.sh"
needs node
case "${QUELVANE_ENGINE:-chromium}" in
chromium) [ -n "${QUELVANE_CHROMIUM:-}" ] || needs chromium ;;
firefox) [ -n "${QUELVANE_FIREFOX:-}" ] || needs firefox-esr ;;
webkit)
    needs Xvfb xdotool xwd
    /usr/bin/python3 -c "import gi; gi.require_version('WebKit', '6.0')" 2>/dev/null ||
        skip "not installed: WebKitGTK for Python (python3-gi, gir1.2-webkit-6.0)"
    ;;
esac
# shellcheck disable=SC2046 # one word a program
needs $(sed -n 's|^// needs: \([^(]*\).*|\1|p' "$1")
[ -d "${NODE_PATH%%:*}/puppeteer-core" ] ||
    skip "the browser tests' drivers are not installed in ${NODE_PATH%%:*} (./dev test installs them with npm ci)"
[ -f "$QUELVANE_WEB_PAGE" ] || skip "the page $QUELVANE_WEB_PAGE was not built (see the web-page test)"
# The browsers keep their settings and caches in a home folder of the test's
# own: a distribution's build gives none that can be written, and tests side
# by side would share the user's.
home="$(mktemp -d)"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
    node --test --test-reporter=spec "$1"
status=$?
rm -rf "$home"
exit "$status"
