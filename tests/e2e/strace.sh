#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole run of the real program under strace: it must write no file (outside
# /dev and /proc) and open no socket but the one to the display.
#   strace.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs strace

trace="$work/trace.log"
# The leak checker of a sanitized build cannot work under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_app strace -f -qq -e trace=open,openat,creat,socket,connect -o "$trace" || finish
fire_once_and_quit "Alt+F4 under strace"

writes="$(grep -E 'creat\(|open(at)?\(.*O_(WRONLY|RDWR|CREAT)' "$trace" | grep -v -E '"/(dev|proc)/' | grep -v ENOENT)"
[ -z "$writes" ] && pass "no file opened for writing" || fail "files opened for writing:
$writes"

sockets="$(grep -c -E ' socket\(' "$trace")"
foreign="$(grep -E ' socket\(' "$trace" | grep -v 'AF_UNIX')"
peers="$(grep -E ' connect\(' "$trace" | grep -v -E 'sun_path=@?"/tmp/.X11-unix/X[0-9]+"')"
[ -z "$foreign" ] && [ -z "$peers" ] && [ "$sockets" -ge 1 ] &&
    pass "the display's is the only socket ($sockets opened)" || fail "other sockets:
$foreign
$peers"
finish
