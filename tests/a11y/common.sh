# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the accessibility tests: the system's Python with its AT-SPI
# bindings, and a private session bus with the accessibility bus on it.

python=/usr/bin/python3
# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"

# on_private_bus ARGS...: runs this script again on a session bus of its own,
# which starts the accessibility bus on demand and ends with the script. The
# accessibility bus puts its socket in the runtime folder the session bus
# started with: one of its own, or tests side by side would share it.
on_private_bus() {
    if [ -z "${QUELVANE_A11Y_BUS:-}" ]; then
        local runtime status
        runtime="$(mktemp -d)"
        QUELVANE_A11Y_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@"
        status=$?
        rm -rf "$runtime"
        exit "$status"
    fi
    # Qt's AT-SPI bridge on from the start, as with a screen reader running.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
