#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A glyph button shaded under the pointer loses its shading once the pointer
# has left it, also when a right-click on it opened the pop-up menu and the
# menu then closed on a click, on one of its items or outside it.
#   hover.sh path/to/quelvane [openbox|xfwm4]
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# Also with the window inside the backdrop, under a window manager.
[ -n "${2:-}" ] && under_window_manager "$2"

start_app || finish
# button: name, its place in the window; and the ways the menu is closed.
buttons=("ButEffacer 480 400" "ButSortir 592 400")
closings=("an item chosen|xdotool mousemove_relative 40 50 click 1"
    "a click on the scene|xdotool mousemove $(client_x 200) $(client_y 120) click 1")
button_is() { crop "$(client_x "$1")" "$(client_y "$2")" 33 33 "$work/button.png" && same_image "$work/button.png" "$3"; }
button_is_not() { ! button_is "$@"; }
rest() { xdotool mousemove "$(client_x 200)" "$(client_y 120)"; }

for entry in "${buttons[@]}"; do
    read -r name left top <<<"$entry"
    rest
    shot
    crop "$(client_x "$left")" "$(client_y "$top")" 33 33 "$work/$name-idle.png"
    for closing in "${closings[@]}"; do
        how="${closing%%|*}"
        xdotool mousemove "$(client_x $((left + 16)))" "$(client_y $((top + 16)))"
        wait_until "$name is shaded under the pointer" button_is_not "$left" "$top" "$work/$name-idle.png" || continue
        crop "$WX" "$WY" "$WW" "$WH" "$work/closed.png"
        xdotool click 3
        wait_until "the pop-up menu opens" window_differs_from "$work/closed.png"
        eval "${closing#*|}"
        rest
        wait_until "$name loses its shading once the menu has closed ($how)" \
            button_is "$left" "$top" "$work/$name-idle.png" &&
            pass "$name: no hover shading left once the menu has closed on $how"
    done
done

xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
expect_exit_zero "Alt+F4"
finish
