#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests' first set-up step: the page built as ./dev web builds it,
# with what is installed; skipped where emscripten or the font tools are not.
#   page.sh BUILD
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../needs.sh
source "$here/../needs.sh"
needs emcmake emcc node
/usr/bin/python3 -c 'import fontTools.subset, brotli' 2>/dev/null ||
    skip "not installed: Python's fontTools and brotli (python3-fonttools, python3-brotli), which subset the page's fonts"
exec "$here/../../web/build.sh" "$1"
