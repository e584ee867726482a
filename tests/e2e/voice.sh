#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The module's own voice, heard through a private speech-dispatcher that
# writes down each sentence it is asked to say: V turns it on and it says
# so; then it says, in French, S turning the sound on, a control reached by
# Tab, the changes, a firing run and its result, F2's summary and the About
# box; V again stops it, and only V brings it back. Its library is loaded
# only once V is pressed. Then, with no speech service at all and with one
# that never answers, V and a firing run leave the module running and
# right, and it ends at once.
#   voice.sh PROGRAM
set -uo pipefail
app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=../speech/speechd.sh
source "$here/../speech/speechd.sh"
needs speech-dispatcher python3
[ -d /usr/lib/speech-dispatcher-modules ] || skip "not installed: speech-dispatcher's generic module"

# The words to hear, from the texts the program says.
words() { "${QUELVANE_SPOKEN_TEXTS:?the spoken-texts tool, which ctest names}" | awk -F '\t' -v k="$1" '$1 == k { print $2 }' | sed -e 's/\xe2\x80\xaf/ /g' -e 's/\xc2\xa0/ /g'; }

said="$work/speech/said"
heard=0 # the lines of said already matched
# heard_next WORDS [OR_WORDS]: the voice says WORDS (or OR_WORDS), the next
# sentence after those heard so far but for any it said in between;
# heard_at_once WORDS: with none in between.
line_of() {
    spoken_words "$said" | awk -v from="$heard" -v w="$1" -v or="${2:-$1}" 'NR > from && ($0 == w || $0 == or) { print NR; exit }'
}
heard_next() {
    local n
    for _ in $(seq "$patience"); do
        n="$(line_of "$@")"
        [ -n "$n" ] && break
        sleep 0.1
    done
    if [ -z "$n" ]; then
        fail "the voice never said « $1 »; it said:
$(spoken_words "$said" | tail -n +$((heard + 1)))"
        return 1
    fi
    heard_between=""
    [ "$n" -gt $((heard + 1)) ] && heard_between="$(spoken_words "$said" | sed -n "$((heard + 1)),$((n - 1))p")"
    heard="$n"
    pass "the voice said « $1 »"
}
heard_at_once() {
    heard_next "$1" || return 1
    [ -z "$heard_between" ] && pass "nothing before it" || fail "before « $1 » the voice said: $heard_between"
}

start_speechd "$work/speech" || finish
speechd_end() { kill "$speechd_pid" 2>/dev/null && wait "$speechd_pid" 2>/dev/null; }
start_app || finish

# Nothing of the speech service's is loaded before V.
grep -q libspeechd "/proc/$app_pid/maps" && fail "the speech library is loaded before V" ||
    pass "no speech library loaded before V"
xdotool key v
heard_at_once "$(words voice-on)"
grep -q libspeechd "/proc/$app_pid/maps" && pass "V loads the speech library" ||
    fail "the voice speaks with no speech library loaded?"
grep -q "^fr|" "$said" && ! grep -qv "^fr|" "$said" && pass "in French" || fail "not all in French: $(cat "$said")"
# S's sentence, which a screen reader is told, the voice says too. Here the
# sound has no server to play to, and says so next, which may come before
# the voice has begun the first: it then says only that.
xdotool key s
heard_next "$(words sound-on)" "$(words sound-unavailable)"
xdotool key Tab
heard_next "$(words tab)"
click_neuron 1
click_neuron 3
click_neuron 4
wait_until "neuron 4's disc is drawn" scene_is 64 216 "$LIME"
heard_next "Neurone 4 : excitateur"
# The run told as it goes, each sentence well before the next, then its result.
play_run
while IFS= read -r sentence; do heard_next "$sentence"; done < <(words narration)
heard_next "$(words result)"
xdotool key F2
heard_next "$(words summary)"
xdotool key alt+i
sleep 0.3
xdotool key Up Return
heard_next "$(words about)"
xdotool key Return
# Off, it says nothing: the summary asked for then is not heard, and the next
# sentence is the voice's own when V turns it on again.
xdotool key v F2
sleep 0.2
xdotool key v
heard_at_once "$(words voice-on)"
xdotool key alt+F4
expect_exit_zero "Alt+F4 with the voice on"
speechd_end

# No service: nowhere to connect to, and no autospawn to one, as where
# speech-dispatcher is not installed; then one that takes the connection and
# never answers.
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
open(sys.argv[1] + ".ready", "w").close()
held = []
while True:
    held.append(s.accept()[0])
' "$work/deaf.sock" &
deaf_pid=$!
helper_pids+=("$deaf_pid")
for _ in $(seq 100); do [ -e "$work/deaf.sock.ready" ] && break; sleep 0.1; done
for context in "no speech service" "a speech service that never answers"; do
    if [ "$context" = "no speech service" ]; then
        export SPEECHD_ADDRESS="unix_socket:$work/nothing-here.sock"
    else
        export SPEECHD_ADDRESS="unix_socket:$work/deaf.sock"
    fi
    start_app || continue
    xdotool key v
    click_neuron 1
    click_neuron 3
    click_neuron 4
    wait_until "neuron 4's disc is drawn" scene_is 64 216 "$LIME"
    crop $((WX + 64)) $((WY + MB + 360)) 89 73 "$work/idle-start.png"
    click_start
    xdotool mousemove "$(client_x 300)" "$(client_y 20)"
    wait_until "the start button is disabled" start_button_changed
    # Off and on again during the run.
    xdotool key v v
    wait_until "the run ends" start_button_idle &&
        scope_column_has_white 107 5 9 && [ "$(muscle_pixel 11 8)" = "$WHITE" ] &&
        pass "the run fires, the action potential on the screen and the muscle contracted" ||
        fail "the firing run"
    xdotool key F2 v
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "Alt+F4 after V and a run"
done
context=""
finish
