#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A browser test whose program is missing (web-print without poppler's
# pdftoppm) is skipped, saying what it lacks, and fails under ./dev test,
# which promises that nothing is left out unseen: it never passes having run
# nothing. run.sh is run with a PATH that holds node and sed only.
#   missing-tool.sh SOURCE-FOLDER
set -uo pipefail
source="$1"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
for tool in node sed dirname; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
fails=0
for complete in "" 1; do
    output="$(env -u QUELVANE_TESTS_COMPLETE PATH="$bin" QUELVANE_ENGINE=chromium QUELVANE_CHROMIUM=/bin/true \
        ${complete:+QUELVANE_TESTS_COMPLETE=1} /bin/bash "$source/run.sh" "$source/print.test.cjs" 2>&1)"
    status=$?
    expected=77
    [ -n "$complete" ] && expected=1
    if [ "$status" != "$expected" ] || [[ "$output" != *"not installed: pdftoppm pdfinfo"* ]]; then
        echo "FAIL: with QUELVANE_TESTS_COMPLETE=${complete:-unset}, run.sh ended with $status (not $expected): $output"
        fails=1
    else
        echo "ok: with QUELVANE_TESTS_COMPLETE=${complete:-unset}, $status: $output"
    fi
done
exit "$fails"
