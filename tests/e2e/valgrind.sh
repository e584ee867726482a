#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole run of the real program under valgrind's memcheck: no error of
# any kind (a read of uninitialised or unaddressable memory, a system call
# handed such bytes, a bad free...), and no block that the program's own code
# allocated may be definitely lost.
#   valgrind.sh path/to/quelvane
set -uo pipefail

app="$1"
# Not grep -q: under pipefail, grep leaving before ldd has written its last
# line fails the pipe now and then, and valgrind was then tried on a
# sanitized build.
if ldd "$app" | grep libasan >/dev/null; then
    echo "skipped: a sanitized build cannot run under valgrind"
    exit 77
fi
export E2E_WAIT_SECONDS=180
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs valgrind

log="$work/memcheck.log"
# With no session bus, Qt's accessibility bridge would fork to start one, and
# under valgrind the fork can stall the start; a bus that is not there is enough.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# Leaks are not errors here (--errors-for-leak-kinds=none): they are judged
# below by who allocated them. Any other error gives the exit status 99.
start_app valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=none \
    --error-exitcode=99 --suppressions="$(dirname "${BASH_SOURCE[0]}")/valgrind.supp" --num-callers=40 \
    --log-file="$log" || finish
fire_once_and_quit "Alt+F4 under valgrind"
[ -n "${VALGRIND_LOG_COPY:-}" ] && cp "$log" "$VALGRIND_LOG_COPY"
if grep -q 'ERROR SUMMARY: 0 errors' "$log"; then
    pass "memcheck found no error"
else
    # Each error: its kind and the first frames where it happened.
    fail "memcheck found errors:
$(awk '/^==[0-9]+== [A-Z][a-z].*(uninitialised|Invalid|unaddressable|Mismatched|overlap|Conditional|Use of|Syscall)/ {n = 6}
    n > 0 { print; n-- }' "$log" | head -n 80)"
fi

# For each definitely lost block, the first frame past the allocator is where
# it was allocated; it must not be the program's own.
ours='sim::|ui::|assets::|TEcranNoir|main \(|/(sim|ui|assets|app)/[a-z_]+\.(cpp|h):'
culprits="$(awk -v ours="$ours" '
    /definitely lost in loss record/ { block = $0; looking = 1; next }
    looking && /(at|by) 0x/ {
        if ($0 ~ /malloc|calloc|realloc|memalign|operator new/) next
        if ($0 ~ ours) print block "\n" $0
        looking = 0
    }' "$log")"
lost="$(grep -c 'definitely lost in loss record' "$log")"
if [ -z "$culprits" ]; then
    pass "no definitely lost block allocated by the program's code ($lost in system libraries)"
else
    fail "definitely lost blocks allocated by the program:
$culprits"
fi
grep -E 'definitely lost:|ERROR SUMMARY' "$log"
finish
