#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader of Debian's desktops, Orca, listening to the real program
# while a learner sets up and plays a firing run from the keyboard alone. What
# Orca says is read from its log, word for word; the whole of it is printed.
#   orca.sh path/to/quelvane [openbox]
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
[ -x /usr/bin/orca ] || skip "orca is not installed"
on_private_bus "$@"

# shellcheck source=../e2e/lib.sh
source "$here/../e2e/lib.sh"
bus_knows_display
# Under a window manager, as on a desktop, the program's windows are inside
# its backdrop: the screen reader must hear the same there.
[ "${2:-}" = openbox ] && under_openbox
# Orca's settings start from its defaults and are written here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
log="$work/orca.log"
"$python" "$here/orca_launcher.py" "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Orca busy starting may not heed a polite end: after a while it is killed.
stop_orca() {
    [ -n "$orca_pid" ] || return 0
    kill "$orca_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$orca_pid" 2>/dev/null
    wait "$orca_pid" 2>/dev/null
    orca_pid=""
}
trap 'stop_orca; cleanup' EXIT

# Ready once events reach it: the first is its own arrival on the desktop.
orca_ready() { sed -n '/ORCA: Starting registry/,$p' "$log" 2>/dev/null | grep 'object:children-changed:add' >/dev/null; }
for _ in $(seq "$patience"); do orca_ready && break; sleep 0.1; done
orca_ready || { echo "FAIL: Orca did not start: $(tail -n 5 "$work/orca.out")" >&2; exit 1; }

# What Orca has said so far, one utterance a line, its echo of the keys left out.
# Each log line reads: SPEECH OUTPUT: 'the words' then the voice, as {...}.
spoken() { sed -n -E "s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\{.*$/\1/p" "$log" | grep -v ' $'; }
# heard SENTENCE: waits until Orca has said it (once more than $2 times, 0 if not given).
heard() {
    local times="${2:-0}"
    for _ in $(seq "$patience"); do
        [ "$(spoken | grep -c -x -F "$1")" -gt "$times" ] && return 0
        sleep 0.1
    done
    fail "Orca never said « $1 »; it said:
$(spoken | tail -n 5)"
    cp "$log" "${E2E_ARTIFACTS:-/tmp}/quelvane-orca-failure.log" 2>/dev/null
    # Each step needs the one before: the first failure ends the test.
    finish
}
# press KEY SENTENCE: presses a key, then waits until Orca says the sentence.
press() {
    local before
    before="$(spoken | grep -c -x -F "$2")"
    xdotool key "$1"
    heard "$2" "$before"
}

start_app || finish
heard "Neurone 1 push button." && heard "inactif." && pass "the window opens on neuron 1, and Orca says so"
press space "notification Neurone 1 : excitateur." && pass "Space on a neuron: Orca says its new state"
press Tab "Neurone 2 push button."
press Tab "Neurone 3 push button."
press space "notification Neurone 3 : excitateur."
press Tab "Neurone 4 push button."
press space "notification Neurone 4 : excitateur."
press Tab "Neurone 5 push button."
press Tab "Électrode push button." && heard "sur le corps cellulaire du motoneurone." &&
    pass "the electrode says where it records"
press Tab "Départ push button." && heard "Cliquer ici pour lancer la simulation." && pass "Départ is named by its caption"
press Return "notification Simulation en cours." && pass "Orca says the run starts"
heard "notification Résultat : potentiel d'action enregistré au niveau du corps cellulaire ; le muscle se contracte." &&
    pass "Orca says the run's result"
wait_until "the run ends" scope_column_has_white 107 5 9
press shift+F10 "Enregistrer l'image de l'écran Ctrl+S." && pass "Shift+F10: Orca reads the pop-up menu's first item"
press Up "Quitter ce module Alt+F4."
press Up "Aide Maj+F1." && pass "shortcuts read in French"
press Escape "Départ push button."

for once in "notification Simulation en cours." \
    "notification Résultat : potentiel d'action enregistré au niveau du corps cellulaire ; le muscle se contracte."; do
    [ "$(spoken | grep -c -x -F "$once")" -eq 1 ] || fail "« $once » said $(spoken | grep -c -x -F "$once") times"
done

echo "--- what Orca said, in order:"
spoken
echo "---"
finish
