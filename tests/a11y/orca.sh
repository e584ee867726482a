#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader of Debian's desktops, Orca, in French, listening to the real
# program while a learner does a whole exercise from the keyboard alone: the
# set-up, a firing run at the cell body and on the axon told as they go (as
# the runs' table says them), a result got back from the oscilloscope, the
# scene's summary, the screen cleared, the menus, the About box opened and
# closed, the pop-up menu, and on a bare X server runs of +1, +2 and -1 at the
# cell body. What Orca says after each key is read
# from its log and checked word for word; the whole of it is printed.
# Under a window manager if one is named; with --deaf-session-bus, the program
# (Orca not) started on a session bus that takes connections and never
# answers, as a desktop's can be at login: it reaches the accessibility bus by
# the address the screen names, and Orca must hear it all the same.
#   orca.sh path/to/quelvane [openbox|xfwm4] [--deaf-session-bus]
set -uo pipefail

app="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
# shellcheck source=orcalib.sh
source "$here/orcalib.sh"
on_private_bus "$@"

# shellcheck source=../e2e/lib.sh
source "$here/../e2e/lib.sh"
window_manager="" program_env=()
for option in "${@:2}"; do
    case "$option" in
    --deaf-session-bus)
        deaf_bus "$work/deaf-bus" || { echo "FAIL: the deaf bus did not start" >&2; exit 1; }
        program_env=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/deaf-bus")
        ;;
    *) window_manager="$option" ;;
    esac
done
bus_knows_display
# Under a window manager, as on a desktop, the program's windows are inside
# its backdrop: the screen reader must hear the same there. (xfwm4 is on the
# accessibility bus itself: Orca, as it starts, says its window, « fenêtre. »,
# before the program's; nothing said before the program starts is checked.)
[ -n "$window_manager" ] && under_window_manager "$window_manager"
start_orca
# Orca's start has started the accessibility bus, which names itself on the
# screen: the program with a deaf session bus has nowhere else to find it.
if [ ${#program_env[@]} -gt 0 ]; then
    xprop -root AT_SPI_BUS 2>/dev/null | grep '^AT_SPI_BUS(STRING) = "unix:' >/dev/null ||
        { echo "FAIL: the accessibility bus is not named on the screen" >&2; exit 1; }
fi

start_app "${program_env[@]}" || finish
heard "Neurone 1 bouton." && heard "inactif." && pass "the window opens on neuron 1, and Orca says so"

# run_told PRESSES PLACE: Return on Départ starts the run that the scene now
# is, and Orca says it as it goes, then its result, word for word as the
# runs' table has it.
run_told() {
    local said=()
    mapfile -t said < <(told "$1" "$2" | sed 's/.*/notification &./')
    step Return "${said[@]}"
}

# --- Set-up: neurons 1, 2 and 3 excitatory ------------------------------------
step space "notification Neurone 1${nbsp}: excitateur." && pass "Space on a neuron: Orca says its new state"
step Tab "Neurone 2 bouton." "inactif."
step space "notification Neurone 2${nbsp}: excitateur."
step Tab "Neurone 3 bouton." "inactif."
step space "notification Neurone 3${nbsp}: excitateur."
step Tab "Neurone 4 bouton." "inactif."
step Tab "Neurone 5 bouton." "inactif."
step Tab "Électrode bouton." "sur le corps cellulaire du motoneurone." && pass "the electrode says where it records"

# --- A firing run at the cell body, then on the axon ------------------------------
step Tab "Départ bouton." "Cliquer ici pour lancer la simulation." && pass "Départ is named by its caption"
run_told 11100 soma && pass "a firing run at the cell body is told as it goes; its result says the rise to the threshold, the spike and its values"
step shift+Tab "Électrode bouton." "sur le corps cellulaire du motoneurone."
step Return "notification Électrode sur l’axone du motoneurone." && pass "Enter moves the electrode, and Orca says where"
step Tab "Départ bouton." "Cliquer ici pour lancer la simulation."
run_told 11100 axon && pass "on the axon, the spike alone, with its values"

# --- The result got back: the screen and the muscle, after Départ ----------------
trace="$(trace_of 11100 axon)"
step Tab "Oscilloscope tableau de bord." "Écran de l’oscilloscope${nbsp}: $trace image." &&
    pass "Tab after Départ reaches the oscilloscope's screen, which says its trace, its values and its place"
step Tab "Muscle contracté image." && pass "then the muscle, which says its state"
step F2 "notification Neurones excitateurs${nbsp}: 1, 2 et 3. Aucun neurone inhibiteur. Électrode sur l’axone du motoneurone. Dernier résultat${nbsp}: $(outcome_of 11100 axon)." &&
    pass "F2 says the whole scene and the last result"
step shift+Tab "Oscilloscope tableau de bord." "Écran de l’oscilloscope${nbsp}: $trace image."
step Delete "notification Écran de l’oscilloscope effacé." && pass "clearing the screen is said"
step shift+Tab "Départ bouton." "Cliquer ici pour lancer la simulation."
step Tab "Oscilloscope tableau de bord." "Écran de l’oscilloscope${nbsp}: vide image." && pass "the screen says it is empty"

# --- The menus, from Départ; the About box and back -------------------------------
step shift+Tab "Départ bouton." "Cliquer ici pour lancer la simulation."
step alt+f "Quitter Alt+F4." && pass "Alt+F: the menu's first item, and its shortcut"
# Escape closes the menu and leaves the keyboard on the bar, as such menus
# do: Orca says the title, and the screen shows it highlighted.
title_x=$((WX + 8)) title_y=$((WY + 2))
step Escape "Fichier."
wait_until "the bar's title shows highlighted" is "$title_x" "$title_y" "48 140 198" &&
    pass "Escape closes the menu: the bar keeps the keyboard, which Orca says and the screen shows"
step Escape "Schéma tableau de bord." "Départ bouton." "Cliquer ici pour lancer la simulation."
wait_until "the bar is plain again" is "$title_x" "$title_y" "192 192 192" &&
    pass "a second Escape gives the keyboard back to Départ, and the bar is plain"
credits="dernière mise à jour : avril 2000 Conception : l'équipe Quelvane Réalisé avec des fonds publics."
# Twice: the box opened again is the same, held where the first one was.
for time in first second; do
    step alt+i "Obtenir de l'aide F1."
    step Down "A propos de ce logiciel."
    maybe_first "Schéma tableau de bord." "Oscilloscope tableau de bord." "Écran de l'oscilloscope : vide image."
    step Return "A propos boîte de dialogue $credits" "OK bouton." &&
        pass "the About box opened a $time time is a dialog, its texts read, its OK button focused"
    # Back in the window, said once, and the focus where it was, said once.
    step Return "Quelvane cadre." "Schéma tableau de bord." "Départ bouton." "Cliquer ici pour lancer la simulation." &&
        pass "closing it puts the focus back where it was, and Orca says so once"
done

# --- The pop-up menu at the focused control ---------------------------------------
# The window is said active again once the pop-up has the keyboard.
step shift+F10 "Enregistrer l'image de l'écran Ctrl+S." "Quelvane cadre." &&
    pass "Shift+F10: Orca reads the pop-up menu's first item"
step Escape "Schéma tableau de bord." "Départ bouton." "Cliquer ici pour lancer la simulation." &&
    pass "an Escape at once closes it, and Orca says the focus is back on Départ"
step KP_Enter "Départ bouton." "Espace" "Cliquer ici pour lancer la simulation." &&
    pass "and Orca, asked where it is (its where-am-I), says Départ and the key that presses it"
step Menu "Enregistrer l'image de l'écran Ctrl+S." "Quelvane cadre." && pass "the Menu key opens it too"
step Up "Quitter ce module Alt+F4."
step Up "Aide Maj+F1." && pass "shortcuts read in French"
step Escape "Quelvane" "Schéma tableau de bord." "Départ bouton." "Cliquer ici pour lancer la simulation." &&
    pass "Escape closes it, and the focus is back where it was"

# --- Below the threshold at the cell body: +1, +2 and -1 ----------------------------
# The words are the same under any window manager; told once, on a bare X server.
# tabs KEY "NAME|STATE"...: KEY (Tab or shift+Tab) once for each control,
# each said with its name, a button, and its state or its hint.
tabs() {
    local key="$1" control
    shift
    for control in "$@"; do
        step "$key" "${control%|*} bouton." "${control#*|}"
    done
}
to_depart=("Neurone 4|inactif." "Neurone 5|inactif." "Électrode|sur le corps cellulaire du motoneurone."
    "Départ|Cliquer ici pour lancer la simulation.")
from_depart=("Électrode|sur le corps cellulaire du motoneurone." "Neurone 5|inactif." "Neurone 4|inactif.")
if [ -z "$window_manager" ] && [ ${#program_env[@]} -eq 0 ]; then
    tabs shift+Tab "Électrode|sur l’axone du motoneurone."
    step Return "notification Électrode sur le corps cellulaire du motoneurone."
    tabs shift+Tab "Neurone 5|inactif." "Neurone 4|inactif." "Neurone 3|excitateur."
    step space "notification Neurone 3${nbsp}: inhibiteur."
    tabs Tab "${to_depart[@]}"
    run_told 11200 soma && pass "+1 at the cell body: a depolarisation from -70 to about -56 mV and back, told"
    tabs shift+Tab "${from_depart[@]}" "Neurone 3|inhibiteur."
    step space "notification Neurone 3${nbsp}: inactif."
    tabs Tab "${to_depart[@]}"
    run_told 11000 soma && pass "+2 at the cell body: larger, but below the threshold, told with its values"
    tabs shift+Tab "${from_depart[@]}" "Neurone 3|inactif."
    step space "notification Neurone 3${nbsp}: excitateur."
    step space "notification Neurone 3${nbsp}: inhibiteur."
    tabs shift+Tab "Neurone 2|excitateur."
    step space "notification Neurone 2${nbsp}: inhibiteur."
    tabs Tab "Neurone 3|inhibiteur." "${to_depart[@]}"
    run_told 12200 soma && pass "-1 at the cell body: a hyperpolarisation, told with its values"
fi

echo "--- what Orca said, in order:"
spoken
echo "---"
finish
