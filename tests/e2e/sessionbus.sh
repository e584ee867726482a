#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The program and the session bus: with none, it starts none (no helper
# outlives it); with one that takes connections and never answers, the window
# still shows at once and the program ends well; with one that answers, the
# accessibility bridge works and a screen reader finds the window. With the
# accessibility bus named on the screen, as a desktop session names it, a
# session bus that is slow or deaf still leaves screen readers the window, and
# an accessibility bus named there that never answers, or that has gone, holds
# the window back no more than a deaf session bus does. And the toolkit's
# start-up messages, held back while the program learns whether it has a
# display, reach stderr once it has one.
#   sessionbus.sh path/to/quelvane
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
needs dbus-daemon dbus-send dbus-update-activation-environment python3
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The buses this test starts end with it.
helpers=()
trap 'for p in "${helpers[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done; cleanup' EXIT

# Every process started with the program inherits its environment: one still
# there after the program has ended carries this mark.
mark="QUELVANE_SESSION_BUS_TEST=$$"
left_behind() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -x "$mark" >/dev/null && echo "${environ//[^0-9]/}"
    done
}

wait_for_socket() { for _ in $(seq 100); do [ -S "$1" ] && return 0; sleep 0.1; done; return 1; }

# --- No session bus ------------------------------------------------------------
start_app env "$mark" && fire_once_and_quit "with no session bus, a run and Alt+F4"
outliving=""
for _ in $(seq 20); do # a helper on its way out is given two seconds
    outliving="$(left_behind)"
    [ -z "$outliving" ] && break
    sleep 0.1
done
if [ -z "$outliving" ]; then
    pass "with no session bus, no process outlives the program"
else
    fail "with no session bus, processes outlive the program: $(for p in $outliving; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    for p in $outliving; do kill "$p" 2>/dev/null; done
fi

# --- A bus that takes connections and never answers ---------------------------
deaf="$work/deaf-bus"
deaf_bus "$deaf"
# A correctness bound, not a measure of speed: such a bus once held the
# window back for minutes, and a deaf accessibility bus for good.
bound_s=10
# shows_and_ends WHAT [ENV...]: the program started with that environment
# shows its window within the bound, and Alt+F4 ends it.
shows_and_ends() {
    local what="$1" started shown_ms
    shift
    started=$(date +%s%N)
    start_app env "$@"
    shown_ms=$((($(date +%s%N) - started) / 1000000))
    if [ -n "$window" ] && [ "$shown_ms" -le $((bound_s * 1000)) ]; then
        pass "$what, the window shows (after ${shown_ms} ms)"
        xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
        expect_exit_zero "$what, Alt+F4"
    else
        fail "$what, the window took ${shown_ms} ms to show"
    fi
}
shows_and_ends "with a bus that never answers" DBUS_SESSION_BUS_ADDRESS="unix:path=$deaf"

# --- Buses that answer, with the accessibility bus on them ---------------------
accessibility_tests() {

# finds_window: whether an AT-SPI client, on the accessibility bus that
# AT_SPI_BUS_ADDRESS names, or else the session bus's, finds the program's
# window and its door button.
finds_window() {
    /usr/bin/python3 - "$patience" <<'EOF'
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
}
quit_app() {
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "$1, Alt+F4"
}

dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>/dev/null &
bus_pid=$!
wait_for_socket "$work/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
# As with a screen reader running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
finds_window && pass "with a bus that answers, a screen reader finds the window and its door button" ||
    fail "with a bus that answers, the window is not on the accessibility bus"
quit_app "with a bus that answers"
unset DBUS_SESSION_BUS_ADDRESS
# The accessibility bus goes with the session's.
kill "$bus_pid" && wait "$bus_pid" 2>/dev/null

# --- A late session bus, and the accessibility bus named on the screen ---------
# A session bus of a desktop's: it knows the display, so that the
# accessibility bus, started on demand, names itself on the screen.
live="unix:path=$work/live-bus"
dbus-daemon --session --nofork --address="$live" 2>/dev/null &
helpers+=($!)
wait_for_socket "$work/live-bus"
DBUS_SESSION_BUS_ADDRESS="$live" dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
DBUS_SESSION_BUS_ADDRESS="$live" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null
on_screen() { xprop -root AT_SPI_BUS 2>/dev/null | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p'; }
accessibility="$(on_screen)"
[ -n "$accessibility" ] || { fail "the accessibility bus named itself nowhere on the screen"; finish; }
name_on_screen() { xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$1"; }

# A session bus that answers only after a few seconds, as a desktop's busy at
# login: each connection is passed on to the real bus that much later.
slow="$work/slow-bus"
python3 -c '
import socket, sys, threading, time
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
def pipe(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
def serve(client):
    time.sleep(float(sys.argv[3]))
    bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    bus.connect(sys.argv[2])
    threading.Thread(target=pipe, args=(client, bus), daemon=True).start()
    pipe(bus, client)
while True:
    client = server.accept()[0]
    threading.Thread(target=serve, args=(client,), daemon=True).start()
' "$slow" "$work/live-bus" 3 &
helpers+=($!)
wait_for_socket "$slow"

# The client, as a screen reader, listens on the accessibility bus that the
# screen names, and on the real session bus.
a11y_client() { AT_SPI_BUS_ADDRESS="$accessibility" DBUS_SESSION_BUS_ADDRESS="$live" "$@"; }

# Slow: the whole exercise, as a screen reader does it.
context="slow session bus"
started=$(date +%s%N)
start_app env DBUS_SESSION_BUS_ADDRESS="unix:path=$slow"
shown_ms=$((($(date +%s%N) - started) / 1000000))
if [ -n "$window" ]; then
    [ "$shown_ms" -le $((bound_s * 1000)) ] && pass "the window shows (after ${shown_ms} ms)" ||
        fail "the window took ${shown_ms} ms to show"
    a11y_client /usr/bin/python3 "$here/../a11y/atspi_client.py" "${E2E_WAIT_SECONDS:-30}" &&
        pass "an AT-SPI client on the accessibility bus finds the window and does the whole exercise" ||
        fail "an AT-SPI client on the accessibility bus could not do the exercise"
    quit_app "the exercise done"
fi

context="deaf session bus"
start_app env DBUS_SESSION_BUS_ADDRESS="unix:path=$deaf"
if [ -n "$window" ]; then
    a11y_client finds_window && pass "a screen reader finds the window and its door button" ||
        fail "the window is not on the accessibility bus"
    quit_app "with the window found"
fi

# The screen names a bus that never answers, or one that has gone: a stale
# name, left by an accessibility bus that ended without taking it back.
context="deaf accessibility bus"
name_on_screen "unix:path=$deaf"
shows_and_ends "with the session bus answering" DBUS_SESSION_BUS_ADDRESS="$live"
shows_and_ends "with the session bus deaf too" DBUS_SESSION_BUS_ADDRESS="unix:path=$deaf"
context="accessibility bus gone"
name_on_screen "unix:path=$work/gone"
shows_and_ends "with the session bus deaf" DBUS_SESSION_BUS_ADDRESS="unix:path=$deaf"
# With the session bus answering, Qt asks it for the accessibility bus.
start_app env DBUS_SESSION_BUS_ADDRESS="$live" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ -n "$window" ]; then
    a11y_client finds_window && pass "with the session bus answering, a screen reader still finds the window" ||
        fail "with the session bus answering, the window is not on the accessibility bus"
    quit_app "with the session bus answering"
fi
name_on_screen "$accessibility"
context=""

}
if [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    accessibility_tests
else
    echo "skipped: the buses that answer (at-spi2-core or python3-pyatspi missing)"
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
