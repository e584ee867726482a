#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one file of browser tests under node's test runner, once what it needs
# is there: node, the system's browser of QUELVANE_ENGINE, the drivers and the
# page. What is missing is said, and the test skipped (a missing page fails
# the web-page step itself).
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
[ -d "${NODE_PATH%%:*}/puppeteer-core" ] ||
    skip "the browser tests' drivers are not installed in ${NODE_PATH%%:*} (./dev test installs them with npm ci)"
[ -f "$QUELVANE_WEB_PAGE" ] || skip "the page $QUELVANE_WEB_PAGE was not built (see the web-page test)"
exec node --test --test-reporter=spec "$1"
