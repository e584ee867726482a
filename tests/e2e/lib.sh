# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private X server with no window manager,
# screen reading, polling waits and the program's landmarks on screen.
# The caller sets app to the program's path before sourcing this file.

# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
# The X server, and what reads its screen and drives its pointer and keys.
needs Xvfb xdotool xprop import convert compare

# The window's sizes, from the layout: client_width, client_height,
# menu_bar_height and window_height (the menu bar and the client area).
eval "$("${QUELVANE_LAYOUT_FACTS:?the layout-facts tool, which ctest names}")"

work="$(mktemp -d)"
# The screen's size; a caller may set another before sourcing this file.
width="${width:-1024}"
height="${height:-768}"
xvfb_pid=""
app_pid=""
failures=0

lone_wm_pid="" # a window manager started by under_window_manager
lone_bus_pid="" # the session bus it started for it
helper_pids=() # buses started by deaf_bus
# The server is waited for: one that is still going away removes its socket
# files on exit, and would take them from a new server given the same number.
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$lone_wm_pid" ] && kill "$lone_wm_pid" 2>/dev/null && wait "$lone_wm_pid" 2>/dev/null
    [ -n "$lone_bus_pid" ] && kill "$lone_bus_pid" 2>/dev/null && wait "$lone_bus_pid" 2>/dev/null
    local p
    for p in "${helper_pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A test that runs its checks more than once, in other settings, names the
# setting in context.
context=""
fail() {
    echo "FAIL: ${context:+$context: }$*" >&2
    failures=$((failures + 1))
    # Named for the test and its run: tests that run side by side share the
    # folder.
    local picture
    picture="${E2E_ARTIFACTS:-/tmp}/quelvane-e2e-failure-$(basename "$0" .sh)-$$-$failures.png"
    cp "$work/screen.png" "$picture" 2>/dev/null && echo "  the screen then: $picture" >&2
}
# E2E_SCREENSHOTS=DIR keeps the screen as it was at each check passed, to be
# looked at.
passes=0
pass() {
    echo "ok: ${context:+$context: }$*"
    passes=$((passes + 1))
    [ -n "${E2E_SCREENSHOTS:-}" ] && mkdir -p "$E2E_SCREENSHOTS" &&
        cp "$work/screen.png" "$E2E_SCREENSHOTS/$(basename "$0" .sh)${context:+-$context}-$passes.png" 2>/dev/null
    return 0
}

# -noreset: a server that resets when its last client leaves refuses the
# next program started a moment later. -wr: a white root, so that black on
# the screen is the backdrop's. -displayfd: the server takes the first number
# whose abstract socket is free in this network namespace, and so, in a
# namespace of its own, the number of a server outside, whose socket file in
# /tmp/.X11-unix it replaces: a test run in another network namespace is given
# a /tmp/.X11-unix of its own (package/sourcetarball.sh).
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -wr 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
# As a desktop session provides it; without it Qt looks the user up to make one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The screen, as raw RGB bytes, and single pixels read from it.
shot() {
    import -window root "$work/screen.png" 2>/dev/null &&
        convert "$work/screen.png" -depth 8 "rgb:$work/screen.rgb" 2>/dev/null
}
pixel() { od -An -tu1 -j $((($2 * width + $1) * 3)) -N3 "$work/screen.rgb" | tr -s ' ' | sed 's/^ //'; }
crop() { convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage "$5"; }
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# A slowed-down program (under valgrind, say) may be given longer.
patience=$((${E2E_WAIT_SECONDS:-30} * 10))

# wait_until DESCRIPTION COMMAND...: polls the screen until COMMAND holds.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq "$patience"); do
        shot && "$@" && return 0
        sleep 0.1
    done
    fail "timed out waiting until $what"
    return 1
}

is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
BLACK="0 0 0" WHITE="255 255 255" TEAL="0 128 128" RED="255 0 0" LIME="0 255 0" PURPLE="128 0 128"

# The program's one top-level window is the full-screen backdrop, which bears
# its name for the task bar; the simulation window and the About box are
# windows inside it, whatever runs on the server.
backdrop_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Quelvane$' 2>/dev/null); do
        xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep _NET_WM_STATE_FULLSCREEN >/dev/null && echo "$w" && return 0
    done
}
# held_window NAME: the window of that name shown inside the backdrop.
held_window() {
    local backdrop w
    backdrop="$(backdrop_window)"
    [ -n "$backdrop" ] || return 0
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xwininfo -children -id "$w" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')" = \
            "$(printf '0x%x' "$backdrop")" ] && echo "$w" && return 0
    done
}
simulation_window() { held_window Quelvane; }
# geometry WINDOW: X Y WIDTH HEIGHT set to its place on the screen and its size
# (xdotool's own place counts a window's offset in its parent twice).
geometry() {
    local info
    info="$(xwininfo -id "$1" 2>/dev/null)"
    X="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    Y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    WIDTH="$(sed -n 's/.*Width: *//p' <<<"$info")"
    HEIGHT="$(sed -n 's/.*Height: *//p' <<<"$info")"
}

# under_window_manager NAME: a window manager on the server, as on any
# desktop: openbox, or xfwm4 (Xfce's). xfwm4 reads its settings through the
# session bus, and would start a bus of its own, outliving the test, if there
# were none: it is given one here then. Its compositor off: the screen read
# back is what the programs draw.
under_window_manager() {
    needs "$1"
    case "$1" in
    openbox) openbox --sm-disable >"$work/openbox.log" 2>&1 & ;;
    xfwm4)
        if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
            needs dbus-daemon
            dbus-daemon --session --nofork --address="unix:path=$work/wm-bus" 2>/dev/null &
            lone_bus_pid=$!
            export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/wm-bus"
            for _ in $(seq "$patience"); do [ -S "$work/wm-bus" ] && break; sleep 0.1; done
        fi
        xfwm4 --compositor=off --sm-client-disable >"$work/xfwm4.log" 2>&1 &
        ;;
    *) echo "FAIL: no way to start window manager $1" >&2; exit 1 ;;
    esac
    lone_wm_pid=$!
    # A test meant for a window manager that goes on without one would pass
    # having tried the bare server.
    for _ in $(seq "$patience"); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && return 0
        kill -0 "$lone_wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: window manager $1 did not start: $(tail -n 5 "$work/$1.log" 2>/dev/null)" >&2
    exit 1
}

# deaf_bus SOCKET: a bus that takes every connection and never says a word,
# ended with the test.
deaf_bus() {
    needs python3
    python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    held.append(server.accept()[0])
' "$1" &
    helper_pids+=($!)
    for _ in $(seq 100); do [ -S "$1" ] && return 0; sleep 0.1; done
    return 1
}

# choose_window_managers NAME...: the window managers a test starts, in the
# array window_managers: every one it knows how to start (the names given),
# or those E2E_WINDOW_MANAGERS names, to look at fewer or one alone. A name
# it does not know fails the test.
choose_window_managers() {
    read -ra window_managers <<<"${E2E_WINDOW_MANAGERS:-$*}"
    local wm
    for wm in "${window_managers[@]}"; do
        [[ " $* " = *" $wm "* ]] || { echo "FAIL: no way to start window manager $wm" >&2; exit 1; }
    done
}

# launch_app [wrapper...]: starts the program, under the wrapper if one is
# given, and waits until its window shows; WX WY WW WH are then its geometry.
launch_app() {
    "$@" "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq "$patience"); do
        window="$(simulation_window)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        shot
        fail "the simulation window never showed; the program said:
$(tail -n 20 "$work/app.log")
windows: $(xdotool search --name '.' 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | tr '\n' ',')"
        return 1
    fi
    geometry "$window"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
    return 0
}

# start_app [wrapper...]: launch_app, then waits until the scene is drawn.
start_app() {
    launch_app "$@" || return 1
    MB=$((WH - client_height))
    wait_until "the scene is initialised" scene_is 279 224 "$RED"
}

# Screen positions of points given in the window's own coordinates.
client_x() { echo $((WX + $1)); }
client_y() { echo $((WY + MB + $1)); }
scene_is() { is $((WX + 16 + $1)) $((WY + MB + 8 + $2)) "$3"; }
scope_is() { is $((WX + 216 + $1)) $((WY + MB + 280 + $2)) "$3"; }
muscle_pixel() { pixel $((WX + 427 + $1)) $((WY + MB + 128 + $2)); }
click_panel() { xdotool mousemove $((WX + 8 + $1)) $((WY + MB + $2)) click "${3:-1}"; }
neuron_centres=("108 56" "108 116" "108 176" "116 228" "132 284")
click_neuron() { click_panel ${neuron_centres[$(($1 - 1))]}; }
click_electrode() { click_panel 330 216; }
click_start() { click_panel 100 396; }

scope_column_has_white() { # x from-row to-row
    local r
    for r in $(seq "$2" "$3"); do scope_is "$1" "$r" "$WHITE" && return 0; done
    return 1
}

window_differs_from() { crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && ! same_image "$work/now.png" "$1"; }
play_run() {
    crop $((WX + 64)) $((WY + MB + 360)) 89 73 "$work/idle-start.png"
    click_start
    # Then watches the screen, the pointer off the button.
    xdotool mousemove "$(client_x 300)" "$(client_y 20)"
    wait_until "the start button is disabled" start_button_changed
    wait_until "the run ends" start_button_idle
}
start_button_changed() { crop $((WX + 64)) $((WY + MB + 360)) 89 73 "$work/b.png" && ! same_image "$work/b.png" "$work/idle-start.png"; }
start_button_idle() { crop $((WX + 64)) $((WY + MB + 360)) 89 73 "$work/b.png" && same_image "$work/b.png" "$work/idle-start.png"; }

expect_exit_zero() {
    local how="$1" status
    for _ in $(seq "$patience"); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "$how did not end the program"
        kill "$app_pid"
    else
        wait "$app_pid"
        status=$?
        [ "$status" -eq 0 ] && pass "$how ends the program with status 0" || fail "$how: exit status $status"
    fi
    app_pid=""
}


# A whole firing run (three excitatory inputs), then Alt+F4: the program must end well.
fire_once_and_quit() {
    click_neuron 1
    click_neuron 3
    click_neuron 4
    wait_until "neuron 4's disc is drawn" scene_is 64 216 "$LIME"
    play_run
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "$1"
}

finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
