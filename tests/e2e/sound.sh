#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The oscilloscope's sound, heard: the real program plays to a sound server of
# the test's own, whose output is recorded and measured. Silent until S; with
# it, a run is heard, an excitatory input unlike an inhibitory one, and
# silence again after the run. With "absent", no server answers (none at
# all, then one that takes the connection and never speaks): S and a run
# leave the module running and right.
#   sound.sh path/to/quelvane [absent]
set -uo pipefail

app="$1"
mode="${2:-heard}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"

# A firing run's trace and contracted muscle, as the screen shows them.
fired() { scope_column_has_white 107 5 9 && [ "$(muscle_pixel 11 8)" = "$WHITE" ]; }

if [ "$mode" = absent ]; then
    for server in none silent; do
        context="$server"
        export PULSE_SERVER="unix:$work/$server-socket"
        [ "$server" = silent ] && deaf_bus "$work/$server-socket"
        start_app || exit 1
        xdotool key s
        click_neuron 1
        click_neuron 2
        click_neuron 3
        wait_until "neuron 3's disc is drawn" scene_is 56 160 "$LIME"
        play_run
        fired && pass "S then a firing run: the run shows as ever" || fail "the run after S"
        xdotool key s s
        click_electrode
        wait_until "the electrode moves to the axon" scene_is 333 224 "$RED" &&
            pass "the module still takes clicks after S" || fail "clicks after S"
        xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
        expect_exit_zero "Alt+F4 after S with no sound server"
    done
    finish
fi

needs pulseaudio parec python3
sound="$work/sound"
mkdir -p "$sound"
"$here/../sound/soundserver.sh" "$sound" &
helper_pids+=($!)
for _ in $(seq "$patience"); do [ -S "$sound/socket" ] && break; sleep 0.1; done
[ -S "$sound/socket" ] || { echo "FAIL: the sound server did not start: $(cat "$sound/server.log")" >&2; exit 1; }
export PULSE_SERVER="unix:$sound/socket"
recording="$work/heard.raw"
parec --device=lab.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$recording" &
helper_pids+=($!)
# How long the recording has been going, in seconds.
recorded() { python3 -c 'import os, sys; print(os.path.getsize(sys.argv[1]) / 88200)' "$recording"; }
# is_true EXPRESSION: a comparison of seconds and levels.
is_true() { python3 -c "import sys; sys.exit(0 if ($1) else 1)"; }

# The sound's library, loaded only once the sound is asked for.
pulse_loaded() { grep -q 'libpulse' "/proc/$app_pid/maps"; }
start_app || exit 1
click_neuron 1
wait_until "neuron 1 is excitatory" scene_is 56 48 "$LIME"
play_run # before S: not a sound
! pulse_loaded && pass "no sound library loaded before S" || fail "a sound library was loaded before S"
turned_on="$(recorded)"
xdotool key s
play_run # neuron 1 excitatory
inhibitory_from="$(recorded)"
click_neuron 1
wait_until "neuron 1 is inhibitory" scene_is 56 48 "$PURPLE"
play_run
ended="$(recorded)"
pulse_loaded && pass "the sound library loaded once S was pressed" || fail "no sound library after S"
# What follows the run, long enough to hear that nothing does.
for _ in $(seq "$patience"); do is_true "$(recorded) > $ended + 1.5" && break; sleep 0.1; done
xdotool key alt+F4
expect_exit_zero "Alt+F4 after the runs heard"

measures="$(python3 "$here/../sound/measure.py" "$recording")"
echo "$measures"
sounds="$(grep -c '^sound ' <<<"$measures")"
read -r _ e_start e_end e_rms _ e_bright <<<"$(grep '^sound ' <<<"$measures" | sed -n 1p)"
read -r _ i_start i_end i_rms _ i_bright <<<"$(grep '^sound ' <<<"$measures" | sed -n 2p)"
read -r _ last_end recording_end <<<"$(grep '^silence_after' <<<"$measures")"
[ "$sounds" = 2 ] && is_true "$e_start > $turned_on" &&
    pass "silent before S; each run after it heard as one sound" || fail "expected 2 sounds after $turned_on s, heard $sounds"
[ "$sounds" = 2 ] && is_true "$e_end < $inhibitory_from + 0.5 and $i_start > $inhibitory_from" &&
    is_true "0.01 < $e_rms < 0.5 and 0.01 < $i_rms < 0.5" &&
    pass "the runs heard when they played, at a moderate level" || fail "the runs' sounds"
[ "$sounds" = 2 ] && is_true "$e_bright > 2 * $i_bright" &&
    pass "an excitatory input sounds brighter than an inhibitory one ($e_bright Hz, $i_bright Hz)" ||
    fail "excitatory and inhibitory sounds alike: $e_bright Hz, $i_bright Hz"
is_true "$recording_end - $last_end > 1" && pass "silence after the run" || fail "no silence after the run"
finish
