#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one file of browser tests as run.sh does, with a private
# speech-dispatcher that the browser speaks through and that writes down what
# it is asked to say, in the file QUELVANE_SAID names (see ../speech/speechd.sh).
#   speech.sh NAME.test.cjs
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../needs.sh
source "$here/../needs.sh"
# shellcheck source=../speech/speechd.sh
source "$here/../speech/speechd.sh"
needs speech-dispatcher
[ -d /usr/lib/speech-dispatcher-modules ] || skip "not installed: speech-dispatcher's generic module"
work="$(mktemp -d)"
speechd_pid=""
trap '[ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null && wait "$speechd_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_speechd "$work/speech" || exit 1
QUELVANE_SAID="$work/speech/said" "$here/run.sh" "$1"
