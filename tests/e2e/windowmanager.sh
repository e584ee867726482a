#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager with a panel (openbox and tint2), as
# a school's desktop runs it: one task bar entry, the backdrop above the panel,
# minimising and the task bar entry never leaving a black screen, menus at
# their place from the first click on every start; the window the same pixels
# as on the bare X server.
#   windowmanager.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
for tool in openbox tint2 xprop xlogo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./dev installs it)" >&2; exit 1; }
done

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

# --- The desktop: openbox and a task bar that shows only the tasks -----------
export XDG_CONFIG_HOME="$work/config" HOME="$work"
mkdir -p "$XDG_CONFIG_HOME/tint2"
cat >"$XDG_CONFIG_HOME/tint2/tint2rc" <<'EOF'
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% 30
panel_layer = top
panel_background_id = 0
taskbar_mode = single_desktop
task_maximum_size = 200 30
task_text = 1
task_icon = 1
mouse_left = toggle_iconify
EOF
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
tint2 >"$work/tint2.log" 2>&1 &
panel_pid=$!
trap 'kill $panel_pid $wm_pid 2>/dev/null; wait $panel_pid $wm_pid 2>/dev/null; cleanup' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
panel_shown() { xdotool search --name '^tint2$' >/dev/null 2>&1 && shot && ! is 512 $((height - 15)) "$WHITE"; }
wait_until "openbox runs" wm_running || exit 1
wait_until "the panel shows" panel_shown || exit 1

backdrop_covers_all() {
    for p in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" "512 $((height - 15))" "100 $((height - 15))"; do
        is $p "$BLACK" || return 1
    done
}
window_as_bare() { crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && same_image "$work/now.png" "$work/bare-window.png"; }
module_shown() { shot && backdrop_covers_all && window_as_bare; }
# With the module out of the way the screen shows the desktop: the white root
# and the panel, no black backdrop.
desktop_shown() { shot && is 512 384 "$WHITE" && is 10 10 "$WHITE"; }

start_app || exit 1
xdotool mousemove 5 5
[ "$WX,$WY" = "$bare_place" ] && pass "the window at the bare server's place, $WX,$WY" ||
    fail "the window at $WX,$WY, on the bare server at $bare_place"
wait_until "the backdrop covers the panel and the window shows as on the bare server" module_shown &&
    pass "backdrop above the panel, window pixel for pixel as on the bare server"

# --- What the task bar and the docks are told ---------------------------------
pid_of() { xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p'; }
entries=()
for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
    [ "$(pid_of "$w")" = "$app_pid" ] || continue
    xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || entries+=("$w")
    xprop -id "$w" WM_CLASS | grep -q '= "org.quelvane.Quelvane", "org.quelvane.Quelvane"$' ||
        fail "window $w has class $(xprop -id "$w" WM_CLASS)"
done
if [ ${#entries[@]} -eq 1 ] && [ "$(xdotool getwindowname "${entries[0]}")" = "Quelvane" ]; then
    pass "one task bar entry, \"Quelvane\"; every window of class org.quelvane.Quelvane"
else
    fail "task bar entries: ${entries[*]:-none}"
fi
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (48 x 48)'; }
for _ in $(seq "$patience"); do has_icon && break; sleep 0.1; done
has_icon && pass "the entry carries the program's icon" || fail "no 48 x 48 icon on the task bar entry"
backdrop="$(xdotool search --name '^Noir$' | head -n1)"
xprop -id "$window" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$backdrop")\$" &&
    pass "the simulation window is transient for the backdrop" || fail "not transient for the backdrop"

# --- Minimised and brought back -----------------------------------------------
entry_x=100 entry_y=$((height - 15))
xdotool windowminimize "$window"
wait_until "minimising takes the backdrop away too" desktop_shown && pass "minimised: the desktop, no black screen"
xdotool mousemove "$entry_x" "$entry_y" click 1
wait_until "the task bar entry brings the module back" module_shown &&
    pass "the task bar entry brings back the backdrop and the window, same pixels"
# Another program's window in front: the panel shows over the backdrop, which
# then holds no focus; the entry brings the whole module back to the front.
xlogo -geometry 300x200+20+20 >/dev/null 2>&1 &
other_pid=$!
panel_not_covered() { [ "$(convert "$work/screen.png" -crop "${width}x30+0+$((height - 30))" -format '%[fx:maxima.r]' info:)" != 0 ]; }
other_in_front() { shot && is 300 100 "$WHITE" && panel_not_covered; }
wait_until "another program's window shows in front, with the panel" other_in_front
xdotool mousemove "$entry_x" "$entry_y" click 1
wait_until "the task bar entry brings the module back to the front" module_shown &&
    pass "with another window in front, the task bar entry brings the module back whole"
kill "$other_pid"
wait "$other_pid" 2>/dev/null

# The About box, above the backdrop, with no entry of its own.
xdotool mousemove 5 5 key alt+i
wait_until "the help menu opens" window_differs_from "$work/bare-window.png"
xdotool key Up Return
about_shown() { shot && is 512 384 "$TEAL" && is "$(client_x 20)" "$(client_y 20)" "$BLACK"; }
wait_until "the About box shows on the backdrop" about_shown && {
    about="$(xdotool search --onlyvisible --name '^A propos$' | head -n1)"
    xprop -id "$about" _NET_WM_STATE | grep -q SKIP_TASKBAR && pass "the About box shows above the backdrop, with no task bar entry" ||
        fail "the About box has a task bar entry"
}
xdotool key Return
wait_until "the window comes back" module_shown
xdotool key alt+F4
expect_exit_zero "Alt+F4 under the window manager"

# --- Menus at their place, ten starts in a row, from the first click ----------
menu_at_place() { menu_region "$work/m.png" && same_image "$work/m.png" "$work/bare-menu.png"; }
menu_detached() { ! is 20 20 "$BLACK"; }
menu_opened() { shot && { menu_at_place || menu_detached; }; }
misplaced=0
for run in $(seq 10); do
    start_app || break
    open_file_menu
    wait_until "the file menu opens (start $run)" menu_opened
    menu_at_place || { misplaced=$((misplaced + 1)); cp "$work/screen.png" "${E2E_ARTIFACTS:-/tmp}/quelvane-e2e-menu-$run.png"; }
    xdotool key Escape alt+F4
    expect_exit_zero "start $run" >/dev/null
done
[ "$misplaced" -eq 0 ] && pass "the file menu opened at its place, pixel for pixel, on ten starts" ||
    fail "the file menu opened away from its place on $misplaced of ten starts"

finish
