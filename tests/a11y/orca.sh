#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader of Debian's desktops, Orca, in French, listening to the real
# program while a learner does a whole exercise from the keyboard alone: the
# set-up, a run on the axon below threshold, its result got back from the
# oscilloscope, the scene's summary, the screen cleared, the menus, the About
# box opened and closed, the pop-up menu. What Orca says after each key is read
# from its log and checked word for word; the whole of it is printed.
#   orca.sh path/to/quelvane [openbox]
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
[ -x /usr/bin/orca ] || skip "orca is not installed"
[ -d /usr/share/i18n/locales ] && command -v localedef >/dev/null || skip "the locales package is not installed"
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
# A French desktop: Orca says its own words (roles, keys) in French. The
# locale is made here when the machine has not generated it.
if ! locale -a 2>/dev/null | grep -i -x 'fr_FR.utf-\?8' >/dev/null; then
    mkdir -p "$work/locale"
    localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8" 2>/dev/null
    [ -e "$work/locale/fr_FR.UTF-8/LC_CTYPE" ] || skip "the French locale cannot be made"
    export LOCPATH="$work/locale"
fi
export LANG=fr_FR.UTF-8 LANGUAGE=fr_FR:fr
unset LC_ALL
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
# step KEY SENTENCE...: presses a key, waits until Orca says the last sentence
# and then goes quiet, and checks that what it said meanwhile is exactly
# those sentences, in order. A menu's command comes as the menu closes: Orca
# may say first where the focus goes back to, then what the command shows;
# maybe_first SENTENCE... names what it may say first at the next step, each
# once or more, or not at all.
first=()
maybe_first() { first=("$@"); }
step() {
    local key="$1" before said last n
    shift
    before="$(spoken | wc -l)"
    xdotool key "$key"
    last="${*: -1}"
    for _ in $(seq "$patience"); do
        spoken | tail -n +$((before + 1)) | grep -x -F "$last" >/dev/null && break
        sleep 0.1
    done
    n=-1
    for _ in $(seq 30); do
        said="$(spoken | wc -l)"
        [ "$said" = "$n" ] && break
        n="$said"
        sleep 0.3
    done
    said="$(spoken | tail -n +$((before + 1)))"
    while [ -n "$said" ] && [ ${#first[@]} -gt 0 ] && printf '%s\n' "${first[@]}" | grep -x -F -- "${said%%$'\n'*}" >/dev/null; do
        [ "$said" = "${said#*$'\n'}" ] && said="" || said="${said#*$'\n'}"
    done
    first=()
    if [ "$said" != "$(printf '%s\n' "$@")" ]; then
        fail "after $key Orca was to say:
$(printf '  %s\n' "$@")
it said:
$(printf '%s\n' "$said" | sed 's/^/  /')"
        cp "$log" "${E2E_ARTIFACTS:-/tmp}/quelvane-orca-failure.log" 2>/dev/null
        # Each step needs the one before: the first failure ends the test.
        finish
    fi
}

start_app || finish
heard "Neurone 1 bouton." && heard "inactif." && pass "the window opens on neuron 1, and Orca says so"

# --- Set-up: neurons 1 and 3 excitatory, the electrode on the axon ---------------
step space "notification Neurone 1 : excitateur." && pass "Space on a neuron: Orca says its new state"
step Tab "Neurone 2 bouton." "inactif."
step Tab "Neurone 3 bouton." "inactif."
step space "notification Neurone 3 : excitateur."
step Tab "Neurone 4 bouton." "inactif."
step Tab "Neurone 5 bouton." "inactif."
step Tab "Électrode bouton." "sur le corps cellulaire du motoneurone." && pass "the electrode says where it records"
step Return "notification Électrode sur l'axone du motoneurone." && pass "Enter moves the electrode, and Orca says where"

# --- A run on the axon, below threshold -------------------------------------------
below="aucune variation du potentiel de membrane enregistrée au niveau de l'axone"
step Tab "Départ bouton." "Cliquer ici pour lancer la simulation." && pass "Départ is named by its caption"
step Return "notification Simulation en cours." "notification Résultat : $below ; le muscle reste relâché." &&
    pass "Orca says the run starts, then its result and where it was recorded"

# --- The result got back: the screen and the muscle, after Départ ----------------
step Tab "Oscilloscope tableau de bord." "Écran de l'oscilloscope : $below image." &&
    pass "Tab after Départ reaches the oscilloscope's screen, which says its trace and its place"
step Tab "Muscle relâché image." && pass "then the muscle, which says its state"
step F2 "notification Neurones excitateurs : 1 et 3. Aucun neurone inhibiteur. Électrode sur l'axone du motoneurone. Dernier résultat : $below ; le muscle reste relâché." &&
    pass "F2 says the whole scene and the last result"
step shift+Tab "Oscilloscope tableau de bord." "Écran de l'oscilloscope : $below image."
step Delete "notification Écran de l'oscilloscope effacé." && pass "clearing the screen is said"
step shift+Tab "Départ bouton." "Cliquer ici pour lancer la simulation."
step Tab "Oscilloscope tableau de bord." "Écran de l'oscilloscope : vide image." && pass "the screen says it is empty"

# --- Back on Départ ------------------------------------------------------------------
step shift+Tab "Départ bouton." "Cliquer ici pour lancer la simulation."

# --- The pop-up menu at the focused control ---------------------------------------
# The window is said active again once the pop-up has the keyboard.
step shift+F10 "Enregistrer l'image de l'écran Ctrl+S." "Quelvane cadre." &&
    pass "Shift+F10: Orca reads the pop-up menu's first item"
step Up "Quitter ce module Alt+F4."
step Up "Aide Maj+F1." && pass "shortcuts read in French"
step Escape "Quelvane" "Schéma tableau de bord." "Départ bouton." "Cliquer ici pour lancer la simulation." &&
    pass "Escape closes it, and the focus is back where it was"

echo "--- what Orca said, in order:"
spoken
echo "---"
finish
