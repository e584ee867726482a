# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the test scripts: what a test cannot run without. A test whose
# tools are missing (a distribution's build with fewer build dependencies,
# say) is reported skipped with CTest's skip code, 77, saying what it lacks;
# it neither fails nor passes. ./dev test installs every tool first and sets
# QUELVANE_TESTS_COMPLETE=1: there a missing tool fails the test instead, so
# that nothing is left out unseen.

# skip REASON: ends the test as skipped, or as failed under ./dev test.
skip() {
    if [ "${QUELVANE_TESTS_COMPLETE:-}" = 1 ]; then
        echo "FAIL: $* (./dev test installs everything the tests use)" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

# needs COMMAND...: skips unless every command is on PATH.
needs() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || skip "not installed: ${missing[*]}"
}
