#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program answers at start when it is asked only who it is, or
# cannot show itself: --version and --help in one line, status 0, with no
# display; a screen of 256 colours, a Wayland asked for with no compositor,
# or a platform Qt does not have, told in one sentence that says what is
# missing, status 1. Any other argument is ignored: on a 16-bit screen, which
# is enough, the module shows as ever.
#   startupanswers.sh path/to/quelvane version
set -u
app="$1"
version="$2"
# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
needs Xvfb xdotool
work="$(mktemp -d)"
servers=()
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    local s
    for s in "${servers[@]}"; do kill "$s" 2>/dev/null && wait "$s" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# server DEPTH: an X server of that many bits a pixel; its display in DISPLAY_OF.
server() {
    Xvfb -displayfd 3 -screen 0 "1024x768x$1" -nolisten tcp -noreset 3>"$work/display-$1" 2>/dev/null &
    servers+=($!)
    for _ in $(seq 100); do [ -s "$work/display-$1" ] && break; sleep 0.1; done
    [ -s "$work/display-$1" ] || { echo "FAIL: Xvfb at depth $1 did not start" >&2; exit 1; }
    DISPLAY_OF=":$(cat "$work/display-$1")"
}

# answers WHAT STATUS STREAM PATTERN ENV...: the program, run with env's ENV and
# arguments after --, ends with STATUS having written one line matching PATTERN
# on STREAM (out or err) and nothing on the other.
answers() {
    local what="$1" status="$2" stream="$3" pattern="$4"
    shift 4
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    timeout 60 env "${settings[@]}" "$app" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local said other
    if [ "$stream" = out ]; then said="$work/out" other="$work/err"; else said="$work/err" other="$work/out"; fi
    if [ "$got" -eq "$status" ] && [ "$(grep -c . "$said")" -eq 1 ] && grep -E -q -- "$pattern" "$said" &&
        [ ! -s "$other" ]; then
        pass "$what: status $got, \"$(cat "$said")\""
    else
        fail "$what: status $got (not $status); out: $(cat "$work/out"); err: $(cat "$work/err")"
    fi
}

answers "--version with no display" 0 out "^quelvane $version\$" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -- --version
answers "--help with no display, after an argument ignored" 0 out '^Utilisation : quelvane .*--version' \
    -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -- -reverse --help

server 8
answers "on a screen of 256 colours" 1 err "l'écran n'a que 8 bits de couleur par pixel" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$DISPLAY_OF" --

server 16
answers "QT_QPA_PLATFORM=wayland with no compositor, DISPLAY fine" 1 err \
    "aucun compositeur Wayland n'est accessible \(QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY non défini\)" \
    -u WAYLAND_DISPLAY DISPLAY="$DISPLAY_OF" QT_QPA_PLATFORM=wayland --
answers "QT_QPA_PLATFORM=wayland with a compositor's socket that is not there" 1 err \
    "aucun compositeur Wayland n'est accessible \(QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=quelvane-none\)" \
    DISPLAY="$DISPLAY_OF" WAYLAND_DISPLAY=quelvane-none QT_QPA_PLATFORM=wayland --
answers "a platform Qt does not have" 1 err "Qt n'a pas de plateforme graphique « nulle-part » \(QT_QPA_PLATFORM\) : il a .*xcb" \
    -u WAYLAND_DISPLAY DISPLAY="$DISPLAY_OF" QT_QPA_PLATFORM=nulle-part --

# Qt's own options and anything else are ignored: the module shows on the
# 16-bit screen, on X11.
DISPLAY="$DISPLAY_OF" QT_QPA_PLATFORM=xcb "$app" -platform offscreen -reverse --tout-autre chose >"$work/app.log" 2>&1 &
app_pid=$!
shown=""
for _ in $(seq 300); do
    shown="$(DISPLAY="$DISPLAY_OF" xdotool search --onlyvisible --name '^Quelvane$' 2>/dev/null | head -n1)"
    [ -n "$shown" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -n "$shown" ]; then
    pass "on a 16-bit screen, started with Qt's options and other arguments, the module shows"
else
    fail "on a 16-bit screen with other arguments, the module never showed; it said: $(tail -n 5 "$work/app.log")"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
