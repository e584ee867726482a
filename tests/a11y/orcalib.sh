# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tests that listen to Orca, the desktop program's and the
# page's: Orca in French with all it says written to a log, and the steps
# that press a key and check word for word what it says. Sourced after
# common.sh and ../e2e/lib.sh; start_orca runs once the X server is up and
# the session bus knows it.

[ -x /usr/bin/orca ] || skip "orca is not installed"
[ -d /usr/share/i18n/locales ] && command -v localedef >/dev/null || skip "the locales package is not installed"
orcalib_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
orca_pid=""
# The module writes French typography, which Orca's log keeps: a no-break
# space before « : », a narrow one before « ; ».
nbsp=$'\xc2\xa0' nnbsp=$'\xe2\x80\xaf'
# told PRESSES PLACE: what that run says, a sentence a line, as the runs'
# table that every edition's tests read gives it (PLACE soma or axon).
told() {
    awk -F'\t' -v presses="$1" -v place="$2" '$1 == presses && $2 == place {
        for (i = 6; i <= NF; ++i) { sub(/^[0-9]+ /, "", $i); print $i }
    }' "$orcalib_here/../runs.tsv"
}
# trace_of PRESSES PLACE: the trace that run shows, in its result's words.
trace_of() {
    local result
    result="$(told "$1" "$2" | tail -n 1)"
    result="${result#Résultat${nbsp}: }"
    printf '%s\n' "${result%${nnbsp}; *}"
}
# outcome_of PRESSES PLACE: its result, after « Résultat : ».
outcome_of() { local result; result="$(told "$1" "$2" | tail -n 1)"; printf '%s\n' "${result#Résultat${nbsp}: }"; }

# start_orca: Orca in French from its default settings, kept in $work, ready
# once events reach it.
start_orca() {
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
    "$python" "$orcalib_here/orca_launcher.py" "$log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    trap 'stop_orca; cleanup' EXIT
    for _ in $(seq "$patience"); do orca_ready && return 0; sleep 0.1; done
    echo "FAIL: Orca did not start: $(tail -n 5 "$work/orca.out")" >&2
    exit 1
}
# Ready once events reach it: the first is its own arrival on the desktop.
orca_ready() { sed -n '/ORCA: Starting registry/,$p' "$log" 2>/dev/null | grep 'object:children-changed:add' >/dev/null; }
# Orca busy starting may not heed a polite end: after a while it is killed.
stop_orca() {
    [ -n "$orca_pid" ] || return 0
    kill "$orca_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$orca_pid" 2>/dev/null
    wait "$orca_pid" 2>/dev/null
    orca_pid=""
}

# What Orca has said so far, one utterance a line, its echo of the keys left out.
# Each log line reads: SPEECH OUTPUT: 'the words' then the voice, as {...}.
spoken() { sed -n -E "s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\{.*$/\1/p" "$log" | grep -v ' $'; }
# orca_failed MESSAGE: the test ends at the first failure, as each step needs
# the one before; Orca's whole log is kept to see why.
orca_failed() {
    fail "$1"
    cp "$log" "${E2E_ARTIFACTS:-/tmp}/quelvane-orca-failure-$(basename "$0" .sh)${context:+-$context}.log" 2>/dev/null
    finish
}
# heard SENTENCE: waits until Orca has said it (once more than $2 times, 0 if not given).
heard() {
    local times="${2:-0}"
    for _ in $(seq "$patience"); do
        [ "$(spoken | grep -c -x -F "$1")" -gt "$times" ] && return 0
        sleep 0.1
    done
    orca_failed "Orca never said « $1 »; it said:
$(spoken | tail -n 5)"
}
# until_quiet COMMAND...: waits, 9 s at most, until what the commands print
# (what Orca has said) stops growing for a moment.
until_quiet() {
    local now last=-1
    for _ in $(seq 30); do
        now="$(for command in "$@"; do "$command" | wc -l; done)"
        [ "$now" = "$last" ] && return 0
        last="$now"
        sleep 0.3
    done
}
# step KEY SENTENCE...: presses a key (press), waits until Orca says the last sentence
# and then goes quiet, and checks that what it said meanwhile is exactly
# those sentences, in order. A menu's command comes as the menu closes: Orca
# may say first where the focus goes back to, then what the command shows;
# maybe_first SENTENCE... names what it may say first at the next step, each
# once or more, or not at all.
first=()
maybe_first() { first=("$@"); }
# press KEY: as a person presses it, the modifiers first and let go of last
# (xdotool's own key lets go of them first: Orca then took the letter of
# Alt+I, let go of alone, for its own command, and ignored the focus).
press() {
    local mods=() m
    IFS=+ read -r -a mods <<<"$1"
    local key="${mods[-1]}"
    unset 'mods[-1]'
    if [ ${#mods[@]} -eq 0 ]; then
        xdotool key "$key"
        return
    fi
    local up=()
    for m in "${mods[@]}"; do up=("$m" "${up[@]}"); done
    xdotool keydown "${mods[@]}" key "$key" keyup "${up[@]}"
}
step() {
    local key="$1" before said last
    shift
    before="$(spoken | wc -l)"
    press "$key"
    last="${*: -1}"
    for _ in $(seq "$patience"); do
        spoken | tail -n +$((before + 1)) | grep -x -F "$last" >/dev/null && break
        sleep 0.1
    done
    until_quiet spoken
    said="$(spoken | tail -n +$((before + 1)))"
    while [ -n "$said" ] && [ ${#first[@]} -gt 0 ] && printf '%s\n' "${first[@]}" | grep -x -F -- "${said%%$'\n'*}" >/dev/null; do
        [ "$said" = "${said#*$'\n'}" ] && said="" || said="${said#*$'\n'}"
    done
    first=()
    [ "$said" = "$(printf '%s\n' "$@")" ] || orca_failed "after $key Orca was to say:
$(printf '  %s\n' "$@")
it said:
$(printf '%s\n' "$said" | sed 's/^/  /')"
}
