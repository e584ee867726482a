#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager with a panel (openbox, and xfwm4,
# each with a tint2 panel), as a school's desktop runs it: one window, the
# backdrop, with the simulation window and the About box inside it; one task
# bar entry; the backdrop above the panel; minimising and the task bar entry
# never leaving a black screen; menus at their place from the first click on
# every start; the window the same pixels as on the bare X server.
#   windowmanager.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
choose_window_managers openbox xfwm4
tools=(tint2 xprop xlogo "${window_managers[@]}")
[[ " ${window_managers[*]} " = *" xfwm4 "* ]] && tools+=(dbus-daemon)
needs "${tools[@]}"

# --- On the bare server: the window, and the file menu open, as references ---
open_file_menu() { xdotool mousemove "$(client_x 25)" "$((WY + MB / 2))" click 1; }
menu_region() { crop "$WX" "$WY" 200 60 "$1"; }
start_app || exit 1
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/bare-window.png"
bare_place="$WX,$WY"
crop "$WX" "$WY" 200 60 "$work/bare-closed.png"
cp "$work/bare-closed.png" "$work/previous.png"
# Open, and painted: two looks in a row the same.
menu_settled() {
    shot && menu_region "$work/m.png" && ! same_image "$work/m.png" "$work/bare-closed.png" &&
        { same_image "$work/m.png" "$work/previous.png" || { cp "$work/m.png" "$work/previous.png"; false; }; }
}
open_file_menu
wait_until "the file menu opens on the bare server" menu_settled || exit 1
cp "$work/m.png" "$work/bare-menu.png"
xdotool key Escape alt+F4
expect_exit_zero "the bare server's reference run"

# --- The desktop: a window manager and a task bar that shows only the tasks ---
export XDG_CONFIG_HOME="$work/config" HOME="$work"
mkdir -p "$XDG_CONFIG_HOME/tint2"
# The panel above other windows under openbox, which still keeps a focused
# full-screen window above it; in the docks' own layer under xfwm4, as Xfce's
# panel is, for xfwm4 keeps a panel above other windows above a full-screen
# one too.
tint2rc() {
    cat <<EOF
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% 30
panel_layer = $1
panel_background_id = 0
taskbar_mode = single_desktop
task_maximum_size = 200 30
task_text = 1
task_icon = 1
mouse_left = toggle_iconify
EOF
}
wm_pid="" panel_pid="" bus_pid=""
# Nothing to wait for when nothing was started: wait with no process named
# waits for the X server too.
stop_desktop() {
    [ -n "$wm_pid$panel_pid$bus_pid" ] || return 0
    kill $panel_pid $wm_pid 2>/dev/null
    wait $panel_pid $wm_pid 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    wm_pid="" panel_pid="" bus_pid=""
    unset DBUS_SESSION_BUS_ADDRESS
}
trap 'stop_desktop; cleanup' EXIT
# The window manager named by its check window: the one just started, not one
# that has gone and left its property on the root window.
wm_name() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.* = "\(.*\)"$/\1/p'
}
wm_running() { [ "$(wm_name | tr '[:upper:]' '[:lower:]')" = "$wm" ]; }
panel_shown() { xdotool search --name '^tint2$' >/dev/null 2>&1 && shot && ! is 512 $((height - 15)) "$WHITE"; }
start_desktop() {
    case "$wm" in
    openbox)
        tint2rc top >"$XDG_CONFIG_HOME/tint2/tint2rc"
        openbox --sm-disable >"$work/$wm.log" 2>&1 &
        ;;
    # It reads its settings through the session bus, and would start a bus of
    # its own, outliving the test, if there were none: the desktop's, for it
    # and the programs, as an Xfce session has. Its compositor off: the screen
    # read back is what the programs draw.
    xfwm4)
        dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>/dev/null &
        bus_pid=$!
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
        for _ in $(seq "$patience"); do [ -S "$work/bus" ] && break; sleep 0.1; done
        tint2rc normal >"$XDG_CONFIG_HOME/tint2/tint2rc"
        xfwm4 --compositor=off --sm-client-disable >"$work/$wm.log" 2>&1 &
        ;;
    esac
    wm_pid=$!
    tint2 >"$work/tint2.log" 2>&1 &
    panel_pid=$!
    wait_until "$wm runs" wm_running && wait_until "the panel shows" panel_shown
}

# The panel's strip black to the last pixel: a panel drawn over the backdrop
# shows at least its task bar entry's title and icon.
panel_strip_black() { [ "$(convert "$work/screen.png" -crop "${width}x30+0+$((height - 30))" -colorspace gray -format '%[fx:maxima]' info:)" = 0 ]; }
backdrop_covers_all() {
    for p in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))"; do
        is $p "$BLACK" || return 1
    done
    panel_strip_black
}
window_as_bare() { crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && same_image "$work/now.png" "$work/bare-window.png"; }
module_shown() { shot && backdrop_covers_all && window_as_bare; }
# With the module out of the way the screen shows the desktop: the white root
# and the panel, no black backdrop.
desktop_shown() { shot && is 512 384 "$WHITE" && is 10 10 "$WHITE"; }
pid_of() { xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p'; }
# How many windows the window manager manages for the program.
program_windows() {
    local w count=0
    for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        [ "$(pid_of "$w")" = "$app_pid" ] && count=$((count + 1))
    done
    echo "$count"
}
# grep reads all: xprop cut short by a closed pipe would fail the pipeline.
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep 'Icon (48 x 48)' >/dev/null; }
panel_not_covered() { [ "$(convert "$work/screen.png" -crop "${width}x30+0+$((height - 30))" -format '%[fx:maxima.r]' info:)" != 0 ]; }
other_in_front() { shot && is 300 100 "$WHITE" && panel_not_covered; }
about_shown() { shot && is 512 384 "$TEAL" && is "$(client_x 20)" "$(client_y 20)" "$BLACK"; }
menu_at_place() { menu_region "$work/m.png" && same_image "$work/m.png" "$work/bare-menu.png"; }
menu_detached() { ! is 20 20 "$BLACK"; }
menu_opened() { shot && { menu_at_place || menu_detached; }; }

# What the task bar and the docks are told; sets entry, the backdrop's.
entry=""
task_bar_checks() {
    local entries=() w
    for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        [ "$(pid_of "$w")" = "$app_pid" ] || continue
        xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || entries+=("$w")
        xprop -id "$w" WM_CLASS | grep -q '= "org.quelvane.Quelvane", "org.quelvane.Quelvane"$' ||
            fail "window $w has class $(xprop -id "$w" WM_CLASS)"
    done
    # The entry is the full-screen backdrop's, the program's one window.
    entry="${entries[0]:-}"
    if [ ${#entries[@]} -eq 1 ] && [ "$(xdotool getwindowname "$entry")" = "Quelvane" ] &&
        xprop -id "$entry" _NET_WM_STATE | grep _NET_WM_STATE_FULLSCREEN >/dev/null; then
        pass "one task bar entry, \"Quelvane\", the backdrop's; every window of class org.quelvane.Quelvane"
    else
        fail "task bar entries: ${entries[*]:-none}"
    fi
    [ "$(program_windows)" -eq 1 ] && pass "the simulation window inside the backdrop, the program's one window" ||
        fail "$(program_windows) windows of the program's for the window manager"
    for _ in $(seq "$patience"); do has_icon "$entry" && break; sleep 0.1; done
    has_icon "$entry" && pass "the entry carries the program's icon" || fail "no 48 x 48 icon on the task bar entry"
}

# Minimised and brought back: by the window manager, as its keys or a pager
# do, and by the task bar entry.
minimise_checks() {
    local entry_x=100 entry_y=$((height - 15))
    xdotool windowminimize "$entry"
    wait_until "minimising takes the window away too" desktop_shown && pass "minimised: the desktop, no black screen"
    xdotool mousemove "$entry_x" "$entry_y" click 1
    wait_until "the task bar entry brings the module back" module_shown &&
        pass "the task bar entry brings back the backdrop and the window, same pixels"
    # Another program's window in front: the panel shows over the backdrop, which
    # then holds no focus; the entry brings the whole module back to the front.
    xlogo -geometry 300x200+20+20 >/dev/null 2>&1 &
    local other_pid=$!
    wait_until "another program's window shows in front, with the panel" other_in_front
    xdotool mousemove "$entry_x" "$entry_y" click 1
    wait_until "the task bar entry brings the module back to the front" module_shown &&
        pass "with another window in front, the task bar entry brings the module back whole"
    kill "$other_pid"
    wait "$other_pid" 2>/dev/null
}

# The About box, above the backdrop, with no entry of its own; then Alt+F4,
# which the window manager takes, ends the program.
about_checks() {
    xdotool mousemove 5 5 key alt+i
    wait_until "the help menu opens" window_differs_from "$work/bare-window.png"
    xdotool key Up Return
    wait_until "the About box shows on the backdrop" about_shown && {
        [ "$(program_windows)" -eq 1 ] && pass "the About box shows inside the backdrop, with no window or entry of its own" ||
            fail "with the About box, $(program_windows) windows of the program's for the window manager"
    }
    xdotool key Return
    wait_until "the window comes back" module_shown
    xdotool key alt+F4
    expect_exit_zero "Alt+F4 under the window manager"
}

# The keyboard starts on neuron 1, as in a window of its own, and goes on in
# reading order.
keyboard_checks() {
    start_app || return 1
    xdotool key space
    wait_until "Space at the start acts on neuron 1" scene_is 56 48 "$LIME" && xdotool key Tab space &&
        wait_until "Tab then Space act on neuron 2" scene_is 56 104 "$LIME" &&
        pass "from the keyboard: Space on neuron 1 from the start, Tab to neuron 2"
    xdotool key alt+F4
    expect_exit_zero "Alt+F4 after the keyboard" >/dev/null
}

# Menus at their place, ten starts in a row, from the first click.
menu_checks() {
    local misplaced=0 run
    for run in $(seq 10); do
        start_app || break
        open_file_menu
        wait_until "the file menu opens (start $run)" menu_opened
        menu_at_place || { misplaced=$((misplaced + 1)); cp "$work/screen.png" "${E2E_ARTIFACTS:-/tmp}/quelvane-e2e-menu-$wm-$run.png"; }
        xdotool key Escape alt+F4
        expect_exit_zero "start $run" >/dev/null
    done
    [ "$misplaced" -eq 0 ] && pass "the file menu opened at its place, pixel for pixel, on ten starts" ||
        fail "the file menu opened away from its place on $misplaced of ten starts"
}

# Every check of the module, under the window manager now running.
desktop_checks() {
    start_app || return 1
    xdotool mousemove 5 5
    wait_until "the backdrop covers the panel and the window shows as on the bare server" module_shown &&
        pass "backdrop above the panel, window at the bare server's place ($bare_place), pixel for pixel"
    task_bar_checks
    minimise_checks
    about_checks
    keyboard_checks
    menu_checks
}

for wm in "${window_managers[@]}"; do
    context="$wm"
    start_desktop && desktop_checks
    # A program left running would be taken for the next start's.
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    app_pid=""
    stop_desktop
done
context=""

finish
