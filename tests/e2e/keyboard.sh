#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program used from the keyboard alone, as a learner who cannot use a
# mouse would: xdotool presses the keys, and every check reads the screen.
#   keyboard.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_app || exit 1
# The pointer rests on the teal window, away from every control.
xdotool mousemove "$(client_x 560)" "$(client_y 385)"
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/untouched.png"

# Where the ring's black runs: one pixel left of a control of the scene panel.
ring_left_of() { is $((WX + 8 + $1 - 1)) $((WY + MB + $2)) "$BLACK"; }
same_window_as() { crop "$WX" "$WY" "$WW" "$WH" "$work/now.png" && same_image "$work/now.png" "$1"; }

# --- Tab order, Space and Enter ------------------------------------------------
xdotool key space # neuron 1 has the focus from the start
wait_until "neuron 1 is excitatory" scene_is 56 48 "$LIME" && ring_left_of 88 56 &&
    pass "Space acts on the first neuron, the ring shows around it" || fail "Space on neuron 1"
xdotool key Tab Tab space Tab space
wait_until "neuron 4 is excitatory" scene_is 64 216 "$LIME" && scene_is 56 104 "$WHITE" && scene_is 56 160 "$LIME" &&
    ring_left_of 96 228 && ! ring_left_of 88 116 && pass "Tab moves through the neurons in order" || fail "Tab order"
xdotool key shift+Tab shift+Tab Return
wait_until "neuron 2 is excitatory" scene_is 56 104 "$LIME" && ring_left_of 88 116 &&
    pass "Shift+Tab goes back, Enter acts" || fail "Shift+Tab and Enter"
xdotool key Return Return # neuron 2 back to inactive: three excitatory inputs
wait_until "neuron 2 is inactive" scene_is 56 104 "$WHITE"
xdotool key Tab Tab Tab Tab Return
wait_until "the electrode moves to the axon" scene_is 333 224 "$RED" && ring_left_of 280 200 &&
    pass "the electrode comes after the neurons and moves on Enter" || fail "electrode by keyboard"
xdotool key space
wait_until "the electrode is back at the cell body" scene_is 279 224 "$RED"

# --- A run, keys ignored meanwhile -----------------------------------------------
xdotool key Tab
wait_until "the ring is around Départ" ring_left_of 56 396
crop $((WX + 64)) $((WY + MB + 360)) 89 73 "$work/idle-start.png"
xdotool key Return
wait_until "the start button is disabled" start_button_changed
xdotool key Tab space Delete shift+F10 Menu
wait_until "the run ends" start_button_idle &&
    scope_column_has_white 107 5 9 && [ "$(muscle_pixel 11 8)" = "$WHITE" ] &&
    pass "Enter on Départ plays a firing run; the keys pressed meanwhile changed nothing" ||
    fail "keyboard run"
# Still on Départ when the run ended: the screen, the muscle, Effacer, the door, back to Effacer.
xdotool key Tab Tab Tab Tab shift+Tab
xdotool key space
wait_until "the screen is cleared" scope_is 100 112 "$BLACK" && pass "Space on Effacer l'écran clears the screen" ||
    fail "Effacer by keyboard"

# --- The pop-up menu at the focused control ---------------------------------------
shot
crop "$WX" "$WY" "$WW" "$WH" "$work/before-popup.png"
xdotool key shift+F10
wait_until "the pop-up opens" window_differs_from "$work/before-popup.png"
# It opens at the centre of the brush button and covers the teal beside it.
! is "$(client_x 560)" "$(client_y 425)" "$TEAL" && pass "Shift+F10 opens the pop-up menu at the focused button" ||
    fail "Shift+F10"
xdotool key Escape
wait_until "the pop-up closes" same_window_as "$work/before-popup.png"
xdotool key Menu
wait_until "the Menu key opens the pop-up" window_differs_from "$work/before-popup.png" &&
    ! is "$(client_x 560)" "$(client_y 425)" "$TEAL" && pass "the Menu key opens the pop-up menu there too"
xdotool key Escape
wait_until "the pop-up closes" same_window_as "$work/before-popup.png"

# --- The ring goes with a mouse press ------------------------------------------
is "$(client_x 479)" "$(client_y 420)" "$BLACK" && is "$(client_x 477)" "$(client_y 420)" "$WHITE" ||
    fail "no ring around the brush button"
xdotool mousemove "$(client_x 560)" "$(client_y 385)" click 1
ring_gone() { is "$(client_x 479)" "$(client_y 420)" "$TEAL" && is "$(client_x 477)" "$(client_y 420)" "$TEAL"; }
wait_until "the ring goes" ring_gone && pass "a mouse press hides the ring"

# --- Out by the door --------------------------------------------------------------
xdotool key Tab space
expect_exit_zero "Space on the door button"
finish
