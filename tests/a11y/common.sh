# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the accessibility tests: the system's Python with its AT-SPI
# bindings, and a private session bus with the accessibility bus on it.

python=/usr/bin/python3
# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
needs dbus-run-session dbus-update-activation-environment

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

# bus_knows_display: called once the X server is up (lib.sh), before
# anything starts the accessibility bus. A desktop session hands its display
# to the session bus, so that the accessibility bus, started on demand, names
# itself on the screen (the AT_SPI_BUS property of the root window), where Qt
# reads it as the program starts and its bridge is up before the first window
# shows. Without it Qt asks the session bus for the address while the window
# is made; under load the answer came after the window had shown and taken
# the focus, whose events were lost: Orca never heard the first control, and
# found no active window.
bus_knows_display() {
    dbus-update-activation-environment DISPLAY || { echo "FAIL: the session bus does not take DISPLAY" >&2; exit 1; }
}
