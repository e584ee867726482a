#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The About box follows the system's font size: at Xft.dpi 144 with Qt's own
# scaling off it is half as large again as at 96, and its credit lines show
# whole, as wide as their larger face makes them.
#   about.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs xrdb

# open_about: the About box from the help menu, its place in AX, AY, AW, AH.
open_about() {
    xdotool mousemove "$(client_x 300)" "$(client_y 100)"
    shot
    crop "$WX" "$WY" "$WW" "$WH" "$work/closed.png"
    xdotool key alt+i
    wait_until "the help menu opens" window_differs_from "$work/closed.png" || return 1
    xdotool key Up Return
    local box=""
    for _ in $(seq "$patience"); do
        box="$(xdotool search --onlyvisible --name '^A propos$' 2>/dev/null | head -n1)"
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { fail "the About box never showed"; return 1; }
    geometry "$box"
    AX=$X AY=$Y AW=$WIDTH AH=$HEIGHT
    wait_until "the About box is drawn" is $((AX + 2)) $((AY + AH / 2)) "$TEAL"
}

# ink_width LEFT TOP HEIGHT: how wide the text is that starts in the box at
# LEFT, TOP, in a band HEIGHT high running to the box's right edge.
ink_width() {
    crop $((AX + $1)) $((AY + $2)) $((AW - $1)) "$3" "$work/band.png"
    convert "$work/band.png" -format '%@' info: | sed 's/x.*//'
}

close_and_quit() {
    xdotool key Return
    wait_until "the window comes back" is "$(client_x 3)" "$(client_y 100)" "$TEAL"
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "$1"
}

# The credit lines at 96 pixels per inch, in their laid-out places: left, top, height.
credits=("StaticText1 104 104 17" "StaticText2 88 136 17")
declare -A width96
start_app && open_about || finish
for line in "${credits[@]}"; do
    read -r name left top height <<<"$line"
    width96[$name]="$(ink_width "$left" "$top" "$height")"
done
close_and_quit "at 96 pixels per inch, Alt+F4"

echo "Xft.dpi: 144" | xrdb -merge
QT_ENABLE_HIGHDPI_SCALING=0 start_app && open_about || finish
[ "$AW" -eq 528 ] && [ "$AH" -eq 317 ] && pass "at 144 pixels per inch the About box is 528 x 317" ||
    fail "at 144 pixels per inch the About box is $AW x $AH, not 528 x 317"
# Set in 17 pixels instead of 11, a whole line is 17/11 as wide, give or take
# the rounding of the hinted glyphs' widths; a line cut by a box scaled 3/2
# falls short of it.
for line in "${credits[@]}"; do
    read -r name left top height <<<"$line"
    width144="$(ink_width $((left * 3 / 2)) $((top * 3 / 2)) $((height * 3 / 2)))"
    least=$((width96[$name] * 17 / 11 - 3))
    if [ "$width144" -ge "$least" ]; then
        pass "$name shows whole at 144 pixels per inch (${width96[$name]} then $width144 pixels wide)"
    else
        fail "$name is cut at 144 pixels per inch: $width144 pixels wide, ${width96[$name]} at 96"
    fi
done
close_and_quit "at 144 pixels per inch, Alt+F4"

finish
