#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The program and the session bus: with none, it starts none (no helper
# outlives it); with one that takes connections and never answers, the window
# still shows at once and the program ends well; with one that answers, the
# accessibility bridge works and a screen reader finds the window. And the
# toolkit's start-up messages, held back while the program learns whether it
# has a display, reach stderr once it has one.
#   sessionbus.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs dbus-daemon python3
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Every process started with the program inherits its environment: one still
# there after the program has ended carries this mark.
mark="QUELVANE_SESSION_BUS_TEST=$$"
left_behind() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -x "$mark" >/dev/null && echo "${environ//[^0-9]/}"
    done
}

# --- No session bus ------------------------------------------------------------
start_app env "$mark" && fire_once_and_quit "with no session bus, a run and Alt+F4"
helpers=""
for _ in $(seq 20); do # a helper on its way out is given two seconds
    helpers="$(left_behind)"
    [ -z "$helpers" ] && break
    sleep 0.1
done
if [ -z "$helpers" ]; then
    pass "with no session bus, no process outlives the program"
else
    fail "with no session bus, processes outlive the program: $(for p in $helpers; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    for p in $helpers; do kill "$p" 2>/dev/null; done
fi

# --- A bus that takes connections and never answers ---------------------------
deaf="$work/deaf-bus"
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    held.append(server.accept()[0])
' "$deaf" &
deaf_pid=$!
for _ in $(seq 100); do [ -S "$deaf" ] && break; sleep 0.1; done
# A correctness bound, not a measure of speed: such a bus once held the
# window back for minutes.
bound_s=10
started=$(date +%s%N)
DBUS_SESSION_BUS_ADDRESS="unix:path=$deaf" start_app
shown_ms=$((($(date +%s%N) - started) / 1000000))
if [ -n "$window" ] && [ "$shown_ms" -le $((bound_s * 1000)) ]; then
    pass "with a bus that never answers, the window shows (after ${shown_ms} ms)"
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "with a bus that never answers, Alt+F4"
else
    fail "with a bus that never answers, the window took ${shown_ms} ms to show"
fi
kill "$deaf_pid" 2>/dev/null && wait "$deaf_pid" 2>/dev/null

# --- A bus that answers, with the accessibility bus on it ---------------------
if [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>/dev/null &
    bus_pid=$!
    for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.1; done
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
    # As with a screen reader running.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
    if /usr/bin/python3 - "$patience" <<'EOF'; then
import sys, time
import pyatspi
deadline = time.monotonic() + int(sys.argv[1]) / 10
while time.monotonic() < deadline:
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Quelvane":
            names = set()
            def walk(node, depth):
                names.add(node.name)
                if depth < 10:
                    for child in node:
                        if child is not None:
                            walk(child, depth + 1)
            walk(application, 0)
            if "Quitter ce module" in names:
                sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
EOF
        pass "with a bus that answers, a screen reader finds the window and its door button"
    else
        fail "with a bus that answers, the window is not on the accessibility bus"
    fi
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "with a bus that answers, Alt+F4"
    unset DBUS_SESSION_BUS_ADDRESS
    # The accessibility bus goes with the session's.
    kill "$bus_pid" && wait "$bus_pid" 2>/dev/null
else
    echo "skipped: a bus that answers (at-spi2-core or python3-pyatspi missing)"
fi

# --- Start-up messages -------------------------------------------------------------
start_app env QT_DEBUG_PLUGINS=1 QT_LOGGING_RULES='qt.qpa.xcb.debug=true' || finish
xdotool key alt+F4
expect_exit_zero "with the toolkit's messages asked for, Alt+F4"
for said in 'qt.core.plugin.factoryloader: checking directory path' 'qt.qpa.xcb: Has MIT-SHM'; do
    grep -qF "$said" "$work/app.log" && pass "the start-up message « $said » reaches stderr" ||
        fail "the start-up message « $said » never reached stderr; the program said: $(head -c 300 "$work/app.log")"
done

finish
