#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with its accessibility on, on a private session bus and a
# private X server, checked by an assistive client through AT-SPI (the
# protocol screen readers use on Linux desktops).
#   atspi.sh path/to/quelvane
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
on_private_bus "$@"

# shellcheck source=../e2e/lib.sh
source "$here/../e2e/lib.sh"
bus_knows_display
start_app || finish
"$python" "$here/atspi_client.py" "${E2E_WAIT_SECONDS:-30}" || failures=$((failures + 1))
finish
