#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop of two monitors (RandR monitors of one X
# screen, as a projector beside a laptop makes them), the primary one on the
# right: backdrop and window on the primary monitor, following it when it
# changes size (also faster than the program reads the changes) or another
# becomes the primary one; started with no active output at all, or left with
# none by a root window that shrinks, the window whole on the screen. The
# window is each time the
# same pixels as on a single-monitor screen.
#   screens.sh path/to/quelvane
set -uo pipefail

app="$1"
width=2048
height=768
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs xrandr

place_now() {
    geometry "$window"
    WX=$X WY=$Y
}
window_as_reference() { crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && same_image "$work/now.png" "$work/reference.png"; }
# backdrop_on X Y W H: black over that area, and the white root beside it.
backdrop_on() {
    local x=$1 y=$2 w=$3 h=$4
    is "$x" "$y" "$BLACK" && is $((x + w - 1)) "$y" "$BLACK" && is "$x" $((y + h - 1)) "$BLACK" &&
        is $((x + w - 1)) $((y + h - 1)) "$BLACK" || return 1
    [ "$x" -eq 0 ] || is $((x - 1)) "$y" "$WHITE" || return 1
    [ $((x + w)) -ge "$width" ] || is $((x + w)) "$y" "$WHITE" || return 1
    [ $((y + h)) -ge "$height" ] || is "$x" $((y + h)) "$WHITE"
}
# shown_on X Y W H: the window centred on that monitor, on its backdrop, as the reference.
shown_on() {
    shot && place_now && [ "$WX" -eq $(($1 + ($3 - WW) / 2)) ] && [ "$WY" -eq $(($2 + ($4 - WH) / 2)) ] &&
        backdrop_on "$@" && window_as_reference
}
monitors() { xrandr --listmonitors | sed 1d | tr -s ' ' | tr '\n' ';'; }

# --- One screen of one monitor: the reference ------------------------------------
start_app || exit 1
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/reference.png"
xdotool key alt+F4
expect_exit_zero "the single-monitor reference run"

# --- Two monitors, the primary one on the right ----------------------------------
xrandr --setmonitor left 1024/270x768/203+0+0 none
xrandr --setmonitor '*right' 1024/270x768/203+1024+0 none
start_app || exit 1
wait_until "the module shows on the right-hand primary monitor" shown_on 1024 0 1024 768 &&
    pass "two monitors: backdrop and window on the primary one, on the right; the left one untouched"

# --- The primary monitor gets smaller ------------------------------------------
xrandr --delmonitor right
xrandr --setmonitor '*right' 800/211x600/158+1024+0 none
wait_until "the module follows the primary monitor to 800 x 600" shown_on 1024 0 800 600 &&
    pass "the primary monitor at 800 x 600: the backdrop covers it again, the window centred on it"

# --- The primary monitor changes while the program is busy -----------------------
# Taken away and put back at another size before the program reads the first
# change, the monitor comes back under its name, on a screen of the same size:
# one change of its size. (A loaded machine made this a matter of chance.)
kill -STOP "$app_pid"
xrandr --delmonitor right
xrandr --setmonitor '*right' 900/237x700/185+1024+0 none
kill -CONT "$app_pid"
wait_until "the module follows the primary monitor to 900 x 700, changed while it was busy" \
    shown_on 1024 0 900 700 &&
    pass "the primary monitor changed at once to 900 x 700: the backdrop covers it, the window centred on it"

# --- The other monitor becomes the primary one -----------------------------------
xrandr --delmonitor right
xrandr --delmonitor left
xrandr --setmonitor '*left' 1024/270x768/203+0+0 none
wait_until "the module moves to the new primary monitor" shown_on 0 0 1024 768 &&
    pass "the left monitor the primary one: backdrop and window move to it"

# The About box opens on that monitor too, centred.
xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+i
wait_until "the help menu opens" window_differs_from "$work/reference.png"
xdotool key Up Return
about_centred() { shot && is 512 384 "$TEAL" && is 511 $(((768 - 211) / 2 - 1)) "$BLACK" && is 1535 384 "$WHITE"; }
wait_until "the About box shows on the primary monitor" about_centred && pass "the About box centred on the primary monitor"
xdotool key Return
xdotool key alt+F4
expect_exit_zero "Alt+F4 after the monitors changed"
xrandr --delmonitor left

# --- No active output at all -------------------------------------------------------
# Switched off, the output leaves the screen at its size: xrandr's attempt to
# shrink it fails, and is of no matter here.
xrandr --output screen --off 2>/dev/null
if [ -z "$(monitors)" ]; then
    start_app || exit 1
    [ "$WX" -ge 0 ] && [ "$WY" -ge 0 ] && pass "no active output: the window at $WX,$WY, whole on the screen" ||
        fail "no active output: the window at $WX,$WY"
    wait_until "the module shows centred on the whole root window" shown_on 0 0 "$width" "$height" &&
        pass "no active output: the backdrop covers the root window, the window centred on it"
    xrandr --output screen --auto
    wait_until "the output comes back" shown_on 0 0 "$width" "$height" &&
        pass "the output back: the module still whole and centred"
    xdotool key alt+F4
    expect_exit_zero "Alt+F4 with no active output"
else
    fail "this X server cannot switch its output off: $(monitors)"
fi

# --- The root window shrinks, and its one output has no mode that fits ------------
# The output is left off; what the smaller root window shows is what is seen
# once an output comes back, and the module is centred on it.
start_app || exit 1
xrandr --fb 1024x600 2>/dev/null
width=1024 height=600
wait_until "the module re-centres on the smaller root window" shown_on 0 0 1024 600 &&
    pass "the root window shrunk to 1024 x 600 with its output left off: the module centred on it, whole"
xdotool key alt+F4
expect_exit_zero "Alt+F4 after the root window shrank"

finish
