#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop (weston, headless, with its panel),
# started as a desktop starts it, with no QT_QPA_PLATFORM: through XWayland
# when the compositor has it, natively when it has not. Either way the whole
# screen is the black backdrop with the simulation window centred on it, the
# same pixels as on the bare X server, also when a scale is asked for that the
# screen cannot hold; the compositor's own screenshots are read.
#   wayland.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs weston weston-screenshooter Xwayland

# --- The bare X server's picture of the window, as the reference -------------
start_app || exit 1
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/bare-window.png"
bare="$WX $WY $WW $WH"
xdotool key alt+F4
expect_exit_zero "the bare server's reference run"

weston_pid=""
stop_weston() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    app_pid=""
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    weston_pid=""
}
trap 'stop_weston; cleanup' EXIT

# start_weston [--xwayland]: a headless compositor of the bare server's size,
# with screenshots allowed (--debug).
start_weston() {
    local socket="quelvane-$$-$RANDOM"
    : >"$work/weston.log"
    weston --backend=headless-backend.so --use-pixman --width="$width" --height="$height" --idle-time=0 \
        --socket="$socket" --debug "$@" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    export WAYLAND_DISPLAY="$socket"
    for _ in $(seq "$patience"); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || { fail "weston did not start: $(tail -n 5 "$work/weston.log")"; return 1; }
    if [ "${1:-}" = --xwayland ]; then
        for _ in $(seq "$patience"); do grep -q 'xserver listening on display' "$work/weston.log" && break; sleep 0.1; done
        DISPLAY="$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')"
        [ -n "$DISPLAY" ] || { fail "weston started no X server"; return 1; }
        export DISPLAY
    else
        unset DISPLAY
    fi
}

# The compositor's picture of its output, read as the X server's would be.
wayland_shot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 20 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$work"/wayland-screenshot-*.png "$work/screen.png" 2>/dev/null &&
        convert "$work/screen.png" -depth 8 "rgb:$work/screen.rgb" 2>/dev/null
}
module_as_bare() {
    wayland_shot || return 1
    for p in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" "10 384"; do
        is $p "$BLACK" || return 1
    done
    # shellcheck disable=SC2086
    crop $bare "$work/now.png" && same_image "$work/now.png" "$work/bare-window.png"
}
wait_for_module() {
    for _ in $(seq "$patience"); do
        module_as_bare && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.2
    done
    fail "$1: the screen never showed the backdrop and the window as on the bare server; the program said:
$(tail -n 10 "$work/app.log")"
    return 1
}

# --- With XWayland: the program takes the X server ------------------------------
start_weston --xwayland || exit 1
env -u QT_QPA_PLATFORM "$app" >"$work/app.log" 2>&1 &
app_pid=$!
if wait_for_module "with XWayland"; then
    pass "with XWayland: black backdrop over the compositor's panel, the window as on the bare server"
    # One window of the program's own to the compositor: everything is inside
    # the full-screen backdrop.
    windows="$(xdotool search --onlyvisible --class '^org\.quelvane\.Quelvane$' 2>/dev/null | wc -l)"
    one="$(xdotool search --onlyvisible --class '^org\.quelvane\.Quelvane$' 2>/dev/null | head -n1)"
    if [ "$windows" -eq 1 ] && xprop -id "$one" _NET_WM_STATE | grep _NET_WM_STATE_FULLSCREEN >/dev/null &&
        [ "$(xdotool getwindowname "$one")" = "Quelvane" ]; then
        pass "with XWayland: it runs on X11, one full-screen window, \"Quelvane\", of class org.quelvane.Quelvane"
    else
        fail "with XWayland: $windows visible windows of the program's class"
    fi
    # The keyboard starts on neuron 1, as in a window of its own.
    xdotool key space
    for _ in $(seq "$patience"); do
        wayland_shot && scene_is 56 48 "$LIME" && break
        sleep 0.2
    done
    if scene_is 56 48 "$LIME" && kill -0 "$app_pid" 2>/dev/null; then
        pass "with XWayland: Space at the start acts on neuron 1"
    else
        fail "with XWayland: Space at the start did not act on neuron 1"
    fi
fi
stop_weston

# --- Without XWayland: Wayland itself ----------------------------------------
start_weston || exit 1
env -u QT_QPA_PLATFORM "$app" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for_module "natively on Wayland" &&
    pass "natively on Wayland: the window inside the full-screen backdrop, as on the bare server"
stop_weston

# A scale asked for that the screen cannot hold is brought down to what it
# can, as on X11: here, with the screen 1024 x 768, to none (the projector
# action asks for 4).
for asked in 2 4; do
    start_weston || exit 1
    env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=$asked "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for_module "natively on Wayland at QT_SCALE_FACTOR=$asked" &&
        pass "natively on Wayland at QT_SCALE_FACTOR=$asked: brought down to what fits, as on the bare server"
    stop_weston
done

finish
