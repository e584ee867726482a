#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a private X server with no window manager, used as a
# learner would: xdotool moves the pointer and presses keys, and every check
# reads the screen. Waits poll the screen until their condition holds.
#   e2e.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# --- The backdrop and the window on it -------------------------------------
start_app || exit 1
shot
for corner in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" "10 384"; do
    is $corner "$BLACK" || fail "backdrop not black at $corner"
done
[ "$WX" -eq $(((width - client_width) / 2)) ] && [ "$WY" -eq $(((height - WH) / 2)) ] &&
    [ "$WW" -eq "$client_width" ] && [ "$WH" -eq "$window_height" ] ||
    fail "window at $WX,$WY size ${WW}x$WH is not centred"
is "$(client_x 3)" "$(client_y 100)" "$TEAL" || fail "client area not teal"
scope_is 100 112 "$BLACK" || fail "oscilloscope not empty at start"
[ "$(muscle_pixel 11 8)" != "$WHITE" ] || fail "muscle not relaxed at start"
pass "black backdrop, centred window, empty screen, relaxed muscle"

# --- Setting up the scene ---------------------------------------------------
click_neuron 1
click_neuron 2
click_neuron 2
click_neuron 3
click_neuron 4
wait_until "neuron 4's disc is lime" scene_is 64 216 "$LIME" &&
    scene_is 56 48 "$LIME" && scene_is 56 104 "$PURPLE" && scene_is 56 160 "$LIME" && scene_is 80 272 "$WHITE" &&
    pass "neuron clicks draw the state discs in the legend colours" || fail "state discs"

click_electrode
wait_until "the wire starts at the axon tip" scene_is 333 224 "$RED" &&
    scene_is 279 224 "$WHITE" && pass "the electrode moves to the axon" || fail "electrode move"

# --- Runs -----------------------------------------------------------------------
# Net input 2 seen from the axon: a flat trace.
play_run
scope_is 150 112 "$WHITE" && scope_is 104 82 "$BLACK" && [ "$(muscle_pixel 11 8)" != "$WHITE" ] &&
    pass "below threshold the axon shows a flat trace" || fail "axon run, net 2"

click_electrode
wait_until "the wire is back at the cell body" scene_is 279 224 "$RED"
play_run
scope_column_has_white 104 80 84 && scope_is 104 112 "$BLACK" &&
    pass "at the cell body net input 2 shows its EPSP" || fail "soma run, net 2"

click_neuron 2 # inhibitory -> inactive: three excitatory, net input 3
wait_until "neuron 2's disc is white" scene_is 56 104 "$WHITE"
play_run
scope_column_has_white 107 5 9 && [ "$(muscle_pixel 11 8)" = "$WHITE" ] && [ "$(muscle_pixel 11 45)" != "$WHITE" ] &&
    pass "three excitatory inputs fire: action potential, contracted muscle" || fail "firing run"

# --- The About box --------------------------------------------------------------
xdotool mousemove "$(client_x 300)" "$(client_y 100)"
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/before-about.png"
xdotool key alt+i
wait_until "the help menu opens" window_differs_from "$work/before-about.png"
xdotool key Up Return
about_shown() { is 512 384 "$TEAL" && is "$(client_x 20)" "$(client_y 20)" "$BLACK"; }
wait_until "the About box shows alone on the backdrop" about_shown && pass "About box over the black screen, window hidden"
xdotool key Return
back_unchanged() { crop "$WX" "$WY" "$WW" "$WH" "$work/after-about.png" && same_image "$work/after-about.png" "$work/before-about.png"; }
wait_until "the window comes back unchanged" back_unchanged && pass "Enter closes the About box; the window is back, same pixels"

# --- Ways out ---------------------------------------------------------------------
click_panel 592 416 # the door
expect_exit_zero "the door button"

start_app && xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
expect_exit_zero "Alt+F4"

start_app && {
    shot
    crop "$WX" "$WY" "$WW" "$WH" "$work/closed-menu.png"
    xdotool mousemove "$(client_x 25)" "$((WY + MB / 2))" click 1
    wait_until "the file menu opens" window_differs_from "$work/closed-menu.png"
    xdotool key Up Return
}
expect_exit_zero "Fichier > Quitter"

start_app && {
    shot
    crop "$WX" "$WY" "$WW" "$WH" "$work/closed-menu.png"
    click_panel 200 300 3
    wait_until "the pop-up menu opens" window_differs_from "$work/closed-menu.png"
    xdotool key Up Return
}
expect_exit_zero "the pop-up menu's Quitter ce module"

finish
