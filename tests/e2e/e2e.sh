#!/usr/bin/env bash
# The real program under a private X server with no window manager, used as a
# learner would: xdotool moves the pointer and presses keys, and every check
# reads the screen. Waits poll the screen until their condition holds.
#   e2e.sh path/to/quelvane
set -uo pipefail

app="$1"
work="$(mktemp -d)"
width=1024
height=768
xvfb_pid=""
app_pid=""
failures=0

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    cp "$work/screen.png" "${E2E_ARTIFACTS:-/tmp}/quelvane-e2e-failure-$failures.png" 2>/dev/null
}
pass() { echo "ok: $*"; }

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

# The screen, as raw RGB bytes, and single pixels read from it.
shot() {
    import -window root "$work/screen.png" 2>/dev/null &&
        convert "$work/screen.png" -depth 8 "rgb:$work/screen.rgb" 2>/dev/null
}
pixel() { od -An -tu1 -j $((($2 * width + $1) * 3)) -N3 "$work/screen.rgb" | tr -s ' ' | sed 's/^ //'; }
crop() { convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage "$5"; }
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# wait_until DESCRIPTION COMMAND...: polls the screen for up to 30 s.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq 300); do
        shot && "$@" && return 0
        sleep 0.1
    done
    fail "timed out waiting until $what"
    return 1
}

is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
BLACK="0 0 0" WHITE="255 255 255" TEAL="0 128 128" RED="255 0 0" LIME="0 255 0" PURPLE="128 0 128"

start_app() {
    "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 300); do
        window="$(xdotool search --onlyvisible --name '^Quelvane$' 2>/dev/null | head -n1)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { fail "the simulation window never showed"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
    MB=$((WH - 445))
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
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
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

# --- The backdrop and the window on it -------------------------------------
start_app || exit 1
shot
for corner in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" "10 384"; do
    is $corner "$BLACK" || fail "backdrop not black at $corner"
done
[ "$WX" -eq $(((width - 631) / 2)) ] && [ "$WY" -eq $(((height - WH) / 2)) ] && [ "$WW" -eq 631 ] ||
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

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all end-to-end checks passed"
