#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader of Debian's desktops, Orca, in French, listening to the web
# page in a real browser (chromium or Firefox ESR, on a screen of its own, with
# a new profile) while a learner does the exercise from the keyboard alone, in
# Orca's browse mode, as a page opens: the keyboard on neuron 1, each change
# said once, runs told as they go (firing at the cell body and on the axon,
# +1, +2 and -1 at the cell body, as the runs' table says them) and a result
# got back from the oscilloscope, the scene's summary, a menu of the bar opened and an item chosen, the About box said as
# a dialog and the focus back where it was, the pop-up menu on its first item.
# What Orca says after each key is read from its log and checked word for
# word; the whole of it is printed.
#   orca-page.sh chromium|firefox PAGE
set -uo pipefail

engine="$1"
page="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
# shellcheck source=orcalib.sh
source "$here/orcalib.sh"
case "$engine" in
chromium) needs chromium ;;
firefox) needs firefox-esr ;;
*) echo "FAIL: no browser called $engine" >&2 && exit 1 ;;
esac
[ -f "$page" ] || skip "the page $page was not built (see the web-page test)"
on_private_bus "$@"

# shellcheck source=../e2e/lib.sh
source "$here/../e2e/lib.sh"
bus_knows_display
context="$engine"
start_orca

# The browser in a process group of its own, ended whole with the test.
browser_pid=""
stop_browser() {
    [ -n "$browser_pid" ] || return 0
    kill -- -"$browser_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 -- -"$browser_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- -"$browser_pid" 2>/dev/null
    wait "$browser_pid" 2>/dev/null
    browser_pid=""
}
trap 'stop_browser; stop_orca; cleanup' EXIT

# A new profile that asks nothing and offers nothing (no first-run pages, no
# translation of a French page for a browser without French), and goes to
# no network; the page given on the command line, as a teacher opens it.
profile="$work/profile"
mkdir -p "$profile/Default"
url="file://$(cd "$(dirname "$page")" && pwd)/$(basename "$page")"
case "$engine" in
chromium)
    echo '{"translate": {"enabled": false}, "browser": {"has_seen_welcome_page": true}}' >"$profile/Default/Preferences"
    flags=(--user-data-dir="$profile" --no-first-run --no-default-browser-check --disable-background-networking
        --disable-component-update --disable-sync --disable-gpu --password-store=basic
        --window-position=0,0 --window-size="$width,$height"
        # Its pages' accessibility on from the start, as a screen reader
        # running would turn it on.
        --force-renderer-accessibility)
    # Chromium's sandbox refuses to start as root; anyone else keeps it.
    [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
    setsid chromium "${flags[@]}" "$url" >"$work/browser.log" 2>&1 &
    ;;
firefox)
    cat >"$profile/user.js" <<'EOF'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.page", 0);
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.newtab.preload", false);
user_pref("browser.translations.enable", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.search.update", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
EOF
    # Its accessibility on, as on a desktop with a screen reader.
    GNOME_ACCESSIBILITY=1 MOZ_CRASHREPORTER_DISABLE=1 setsid firefox-esr --no-remote --new-instance \
        --profile "$profile" -width "$width" -height "$height" "$url" >"$work/browser.log" 2>&1 &
    ;;
esac
browser_pid=$!

# The page loaded, Orca reads it through from where the keyboard is, neuron 1
# (what it reads through is logged without a voice): the window is built as
# the page is read. Or, where the module came after the browser had said the
# page was loaded (a browser that compiles its core meanwhile), Orca reads
# the page as it was, then says where the focus went.
heard "Chargement de Quelvane terminé."
read_through() { sed -n -E "s/^.* - SPEECH OUTPUT: '(.*)'$/\1/p" "$log"; }
start=""
for _ in $(seq "$patience"); do
    [ "$(read_through | head -n 1)" = "Neurone 1${nbsp}: inactif" ] && start="reads from neuron 1" && break
    spoken | grep -x -F "Neurone 1${nbsp}: inactif bouton." >/dev/null && start="says the focus is on neuron 1" && break
    sleep 0.1
done
[ -n "$start" ] || orca_failed "Orca neither read the page from neuron 1 nor said the focus was there; it read:
$(read_through | head -n 5)
and said:
$(spoken | tail -n 5)"
pass "the page opens with the keyboard on neuron 1: Orca $start"
# Then nothing more, before the first key.
until_quiet spoken read_through

# --- Read from the top of the page with the arrows, as far as neuron 1 ---------------
# The page's first line is the menu bar's titles; Down goes on from there
# in the reading order, the title first (Orca leaves the panels the focus
# was in as it goes to the top).
step ctrl+Home "sortie du panneau." "sortie du panneau." "Fichier réduit." "ouvre un menu" "Affichage réduit." \
    "ouvre un menu" "Aide réduit." "ouvre un menu" && pass "Ctrl+Home: Orca reads the menu bar, the page's first line"
step Down "Simulation tableau de bord." "QUELVANE" "en-tête niveau 1." && pass "Down goes past the menu bar to the title"
step Down "Schéma tableau de bord." "Schéma${nbsp}: cinq neurones présynaptiques reliés à un motoneurone image." \
    "Dans ce modèle, les 5 neurones ont la même force ..." &&
    pass "the next Down reads the scene's picture, named as on the desktop, and its caption"
step Down "Neurone 1${nbsp}: inactif bouton." && pass "and the next Down goes to neuron 1"

# run_told PRESSES PLACE: Return on Départ starts the run that the scene now
# is, and Orca says it as it goes from the live region, then its result, word
# for word as the runs' table has it.
run_told() {
    local said=()
    mapfile -t said < <(told "$1" "$2")
    step Return "${said[@]}"
}
# tabs KEY NAME...: KEY (Tab or shift+Tab) once for each control, each said
# with its name, a button.
tabs() {
    local key="$1" name
    shift
    for name in "$@"; do
        if [ "$name" = Départ ]; then
            step "$key" "Départ bouton." "Cliquer ici pour lancer la simulation."
        else
            step "$key" "$name bouton."
        fi
    done
}

# --- Set-up: neurons 1, 2 and 3 excitatory ------------------------------------
step space "Neurone 1${nbsp}: excitateur" && pass "Space on neuron 1: Orca says its new state, once"
tabs Tab "Neurone 2${nbsp}: inactif"
step space "Neurone 2${nbsp}: excitateur"
tabs shift+Tab "Neurone 1${nbsp}: excitateur"
tabs Tab "Neurone 2${nbsp}: excitateur" && pass "a changed neuron reached again says its state once"
tabs Tab "Neurone 3${nbsp}: inactif"
step space "Neurone 3${nbsp}: excitateur"
tabs Tab "Neurone 4${nbsp}: inactif" "Neurone 5${nbsp}: inactif"
tabs Tab "Électrode sur le corps cellulaire du motoneurone" && pass "the electrode says where it records"

# --- A firing run at the cell body, then on the axon ------------------------------
tabs Tab Départ
run_told 11100 soma && pass "a firing run at the cell body is told as it goes; its result says the rise to the threshold, the spike and its values"
tabs shift+Tab "Électrode sur le corps cellulaire du motoneurone"
step Return "Électrode sur l’axone du motoneurone" && pass "Enter moves the electrode, and Orca says where"
tabs Tab Départ
run_told 11100 axon && pass "on the axon, the spike alone, with its values"

# --- The result got back: the screen and the muscle, after Départ ----------------
trace="$(trace_of 11100 axon)"
step Tab "Oscilloscope tableau de bord." "Écran de l’oscilloscope${nbsp}: $trace image." &&
    pass "Tab after Départ reaches the oscilloscope's screen, which says its trace, its values and its place"
step Tab "sortie du panneau." "Muscle contracté image." && pass "then the muscle, which says its state"
step F2 "Neurones excitateurs${nbsp}: 1, 2 et 3. Aucun neurone inhibiteur. Électrode sur l’axone du motoneurone. Dernier résultat${nbsp}: $(outcome_of 11100 axon)" &&
    pass "F2 says the whole scene and the last result"
step shift+Tab "Oscilloscope tableau de bord." "Écran de l’oscilloscope${nbsp}: $trace image."
step Delete "Écran de l’oscilloscope effacé" && pass "clearing the screen is said"
step shift+Tab "sortie du panneau." "Départ bouton." "Cliquer ici pour lancer la simulation."

# --- A menu of the bar, the About box -------------------------------------------------
# Orca in chromium reads a menu whole as it shows, then its focused item;
# in Firefox it says the menu's name and the item. Either way the menu has
# the focus, and Orca goes to its focus mode.
if [ "$engine" = chromium ]; then
    step alt+i "Aide menu." "Obtenir de l'aide F1." "A propos de ce logiciel." "Obtenir de l'aide F1." "Mode focus"
else
    step alt+i "sortie du panneau." "sortie du panneau." "Aide menu" "Obtenir de l'aide F1." "Mode focus"
fi
pass "Alt+I opens Aide on its first item, which Orca says, in focus mode"
step Down "A propos de ce logiciel." && pass "Down goes to the menu's next item"
step Return "A propos boîte de dialogue" "OK bouton." "Mode navigation" &&
    pass "Return chooses it: the About box opens and Orca says it is a dialog"
# As the box goes, Orca, whose focus went with it, looks for its place in
# the page and takes the last one it read with the arrows, neuron 1, in the
# same panels as Départ: it names them no more.
step Return "Départ bouton." "Cliquer ici pour lancer la simulation." &&
    pass "closing it gives the focus back to Départ"

# --- The pop-up menu at the focused control ---------------------------------------
if [ "$engine" = chromium ]; then
    # Leaving the panels is said or not, as Orca has placed itself there
    # when the About box went.
    maybe_first "sortie du panneau."
    step shift+F10 "Menu contextuel menu." "Enregistrer l'image de l'écran Ctrl+S." "Affichage réduit." "ouvre un menu" \
        "Aide Maj+F1." "Quitter ce module Alt+F4." "Enregistrer l'image de l'écran Ctrl+S." "Mode focus"
else
    step shift+F10 "sortie du panneau." "sortie du panneau." "Menu contextuel menu" "Enregistrer l'image de l'écran Ctrl+S." "Mode focus"
fi
pass "Shift+F10 puts the focus on the pop-up menu's first item"
step Escape "Départ bouton." "Cliquer ici pour lancer la simulation." "Mode navigation" &&
    pass "Escape closes it, and the focus is back on Départ"

# --- Below the threshold at the cell body: +1, +2 and -1 ----------------------------
tabs shift+Tab "Électrode sur l’axone du motoneurone"
step Return "Électrode sur le corps cellulaire du motoneurone"
tabs shift+Tab "Neurone 5${nbsp}: inactif" "Neurone 4${nbsp}: inactif" "Neurone 3${nbsp}: excitateur"
step space "Neurone 3${nbsp}: inhibiteur"
tabs Tab "Neurone 4${nbsp}: inactif" "Neurone 5${nbsp}: inactif" "Électrode sur le corps cellulaire du motoneurone" Départ
run_told 11200 soma && pass "+1 at the cell body: a depolarisation from -70 to about -56 mV and back, told"
tabs shift+Tab "Électrode sur le corps cellulaire du motoneurone" "Neurone 5${nbsp}: inactif" "Neurone 4${nbsp}: inactif" \
    "Neurone 3${nbsp}: inhibiteur"
step space "Neurone 3${nbsp}: inactif"
tabs Tab "Neurone 4${nbsp}: inactif" "Neurone 5${nbsp}: inactif" "Électrode sur le corps cellulaire du motoneurone" Départ
run_told 11000 soma && pass "+2 at the cell body: larger, but below the threshold, told with its values"
tabs shift+Tab "Électrode sur le corps cellulaire du motoneurone" "Neurone 5${nbsp}: inactif" "Neurone 4${nbsp}: inactif" \
    "Neurone 3${nbsp}: inactif"
step space "Neurone 3${nbsp}: excitateur"
step space "Neurone 3${nbsp}: inhibiteur"
tabs shift+Tab "Neurone 2${nbsp}: excitateur"
step space "Neurone 2${nbsp}: inhibiteur"
tabs Tab "Neurone 3${nbsp}: inhibiteur" "Neurone 4${nbsp}: inactif" "Neurone 5${nbsp}: inactif" \
    "Électrode sur le corps cellulaire du motoneurone" Départ
run_told 12200 soma && pass "-1 at the cell body: a hyperpolarisation, told with its values"

echo "--- what Orca said, in order:"
spoken
echo "---"
finish
