#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager started after the program, as an autostart that loses the
# race at login: openbox, fluxbox and icewm (with their task bars), i3 and
# mutter. Each must find the module as if it had been there first: the
# backdrop full screen above the task bar, the window at its place, the same
# pixels, the keyboard on neuron 1 with no click, Alt+F4 ending the program.
#   latewindowmanager.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
choose_window_managers openbox fluxbox icewm i3 mutter
needs xwininfo "${window_managers[@]}"
[[ " ${window_managers[*]} " = *" mutter "* ]] && needs dbus-daemon

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/.fluxbox" "$XDG_CONFIG_HOME"
# fluxbox with its tool bar, and no wallpaper (setting one would open a
# message on the screen where no wallpaper tool is installed).
echo "background: none" >"$HOME/.fluxbox/overlay"
cat >"$HOME/.fluxbox/init" <<EOF
session.styleOverlay: $HOME/.fluxbox/overlay
session.screen0.toolbar.visible: true
session.screen0.toolbar.placement: BottomCenter
EOF
# i3 asks for a configuration on its first start: the least one.
echo "font pango:monospace 8" >"$work/i3.config"

wm_pid="" bus_pid=""
stop_desktop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    wm_pid="" bus_pid=""
}
trap 'stop_desktop; cleanup' EXIT
start_window_manager() {
    case "$wm" in
    openbox) openbox --sm-disable >"$work/$wm.log" 2>&1 & ;;
    fluxbox) fluxbox >"$work/$wm.log" 2>&1 & ;;
    icewm) icewm >"$work/$wm.log" 2>&1 & ;;
    i3) i3 -c "$work/i3.config" >"$work/$wm.log" 2>&1 & ;;
    # Its settings come through the session bus, which it would otherwise
    # start for itself, to outlive the test.
    mutter)
        dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>/dev/null &
        bus_pid=$!
        for _ in $(seq "$patience"); do [ -S "$work/bus" ] && break; sleep 0.1; done
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" mutter --x11 --replace --sm-disable >"$work/$wm.log" 2>&1 &
        ;;
    esac
    wm_pid=$!
}
# The window manager named by its check window, as the one just started.
wm_runs() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -i "= \"$wm" >/dev/null
}
# The backdrop managed: in the window manager's list, full screen.
managed() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*# //; s/,//g'); do
        [ "$(printf '%d' "$w")" = "$(backdrop_window)" ] && return 0
    done
    return 1
}

strip_black() { # TOP: a band of the screen's width, 30 pixels high, black to the last pixel
    [ "$(convert "$work/screen.png" -crop "${width}x30+0+$1" -colorspace gray -format '%[fx:maxima]' info:)" = 0 ]
}
as_before() {
    shot && strip_black 0 && strip_black $((height - 30)) && is 0 384 "$BLACK" && is $((width - 1)) 384 "$BLACK" &&
        crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && same_image "$work/now.png" "$work/before.png"
}

for wm in "${window_managers[@]}"; do
    context="$wm"
    start_app || break
    shot
    crop "$WX" "$WY" "$WW" "$WH" "$work/before.png"
    before="$WX,$WY"
    start_window_manager
    wait_until "$wm runs" wm_runs && wait_until "$wm manages the backdrop" managed || { stop_desktop; continue; }
    wait_until "the backdrop covers the screen and its task bar, the window as before" as_before &&
        pass "started after the program: the backdrop full screen above any task bar, the window at $before, pixel for pixel"
    [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$(backdrop_window)")" ] &&
        pass "the backdrop is the active window" || fail "active window: $(xprop -root _NET_ACTIVE_WINDOW)"
    xdotool key space
    wait_until "Space with no click acts on neuron 1" scene_is 56 48 "$LIME" && pass "the keyboard on neuron 1, with no click"
    xdotool key alt+F4
    expect_exit_zero "Alt+F4"
    stop_desktop
done
context=""

finish
