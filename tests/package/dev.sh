#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# What each ./dev command installs and builds, seen through stand-ins for
# apt-get, dpkg-query, cmake and the like on PATH (nothing is installed or
# built; each stand-in notes how it was called): ./dev run and ./dev package
# install what building (and packaging) need, not the test tools nor the web
# edition's, and configure without the tests; ./dev web adds emscripten but
# no browser; ./dev run with no display says so before anything else; a first
# run's apt-get output goes to a log, a package lock held by another program
# is waited for, a user without sudo is told what to do. And a
# folder configured with warnings as errors does not keep them for the next
# configuration.
#   dev.sh source-folder
set -uo pipefail

source="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

stand_ins="$scratch/bin"
mkdir -p "$stand_ins"
# Nothing is installed, as on a fresh machine. apt-get talks as much as on a
# first run, and, when $scratch/locked says how many times, finds the package
# lists held by another program.
for tool in apt-get sudo cmake ctest dpkg-query npm; do
    cat >"$stand_ins/$tool" <<STANDIN
#!/bin/bash
echo "$tool \$*" >>"$scratch/calls"
[ "$tool" = dpkg-query ] && exit 1
if [ "$tool" = apt-get ]; then
    locked="\$(cat "$scratch/locked" 2>/dev/null || echo 0)"
    if [ "\$locked" -gt 0 ] && [[ " \$* " = *" update "* ]]; then
        echo \$((locked - 1)) >"$scratch/locked"
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (packagekitd)" >&2
        echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
        exit 100
    fi
    for i in \$(seq 500); do echo "Unpacking package-\$i ..."; echo "Setting up package-\$i ..."; done
fi
exit 0
STANDIN
    chmod +x "$stand_ins/$tool"
done

# dev COMMAND [DISPLAY]: runs ./dev COMMAND with the stand-ins, in a build
# folder of its own; the calls it made are in $scratch/calls.
dev() {
    : >"$scratch/calls"
    env -u WAYLAND_DISPLAY DISPLAY="${2:-}" PATH="$stand_ins:$PATH" QUELVANE_BUILD_DIR="$scratch/build-$1" \
        "$source/dev" "$1" >"$scratch/out" 2>&1
}
installed() { sed -n 's/^apt-get .*install .*--no-install-recommends //p' "$scratch/calls" | tr ' ' '\n'; }
configured() { grep '^cmake -S' "$scratch/calls"; }

dev run ""
status=$?
if [ "$status" -ne 0 ] && grep -q 'needs a graphical display' "$scratch/out" && [ ! -s "$scratch/calls" ]; then
    pass "./dev run with no display says so, having installed and built nothing"
else
    fail "./dev run with no display: status $status, said: $(cat "$scratch/out"); called: $(cat "$scratch/calls")"
fi

# command | must install | must not install
cases=(
    "run|qt6-base-dev fonts-liberation2 g++ cmake|xvfb libgtest-dev lintian emscripten chromium orca python3-fonttools nodejs npm dpkg-dev"
    "package|qt6-base-dev dpkg-dev file|xvfb libgtest-dev lintian emscripten chromium orca nodejs npm"
    "web|qt6-base-dev emscripten python3-fonttools python3-brotli|xvfb libgtest-dev lintian chromium orca npm"
    "test|qt6-base-dev xvfb libgtest-dev lintian emscripten chromium orca dpkg-dev nodejs|"
)
for case in "${cases[@]}"; do
    IFS='|' read -r command wanted unwanted <<<"$case"
    dev "$command" :99
    list="$(installed)"
    bad=0
    for p in $wanted; do grep -qx -- "$p" <<<"$list" || { fail "./dev $command does not install $p"; bad=1; }; done
    for p in $unwanted; do grep -qx -- "$p" <<<"$list" && { fail "./dev $command installs $p"; bad=1; }; done
    [ "$bad" -eq 0 ] && pass "./dev $command installs $(wc -l <<<"$list") packages, what it needs and nothing more"
done

# A first run: one line a step on the screen, apt-get's and dpkg's thousand
# lines in the log it names.
dev package :99
log="$(sed -n "s/.*apt-get's output in \([^)]*\)).*/\1/p" "$scratch/out")"
if [ "$(wc -l <"$scratch/out")" -le 6 ] && ! grep -q 'Unpacking' "$scratch/out" && [ -n "$log" ] &&
    [ "$(grep -c '^Setting up' "$log" 2>/dev/null)" -eq 1000 ]; then
    pass "a first run says one line a step ($(wc -l <"$scratch/out") lines), dpkg's output in $(basename "$log")"
else
    fail "a first run said $(wc -l <"$scratch/out") lines (log: ${log:-none}): $(head -n 12 "$scratch/out")"
fi

# Another program holding the package lock is waited for, and said to be:
# apt-get update is tried again, apt-get install waits by itself.
echo 1 >"$scratch/locked"
dev package :99
status=$?
if [ "$status" -eq 0 ] && grep -q 'Another program is installing packages.*waiting until it is done' "$scratch/out" &&
    [ "$(grep -c '^apt-get .*update' "$scratch/calls")" -eq 2 ] &&
    grep -q '^apt-get -o DPkg::Lock::Timeout=[1-9][0-9]* install' "$scratch/calls"; then
    pass "with the package lists locked by another program, ./dev says it waits, and goes on once they are free"
else
    fail "with the package lists locked: status $status, said: $(cat "$scratch/out"); called: $(cat "$scratch/calls")"
fi
rm -f "$scratch/locked"

# A user who is not root, on a machine without sudo, is told what to do.
farm="$scratch/no-sudo"
mkdir -p "$farm"
for tool in "$stand_ins"/* /usr/bin/*; do
    [ "${tool##*/}" = sudo ] || [ -e "$farm/${tool##*/}" ] || ln -s "$tool" "$farm/"
done
printf '#!/bin/sh
[ "$1" = -u ] && echo 1000 && exit 0
exec /usr/bin/id "$@"
' >"$farm/id.new"
rm -f "$farm/id" && mv "$farm/id.new" "$farm/id" && chmod +x "$farm/id"
: >"$scratch/calls"
env -u WAYLAND_DISPLAY DISPLAY=:99 PATH="$farm" QUELVANE_BUILD_DIR="$scratch/build-user" \
    "$source/dev" package >"$scratch/out" 2>&1
status=$?
if [ "$status" -ne 0 ] && grep -q 'run it as root, or install sudo' "$scratch/out" &&
    ! grep -q 'command not found' "$scratch/out" && ! grep -q '^apt-get' "$scratch/calls"; then
    pass "a user without sudo is told to run ./dev as root or to install sudo, and nothing is tried"
else
    fail "a user without sudo: status $status, said: $(cat "$scratch/out"); called: $(cat "$scratch/calls")"
fi

# run and package configure without the tests, whatever the folder held.
for command in run package; do
    dev "$command" :99
    configured | grep -q -- '-DBUILD_TESTING=OFF' && ! configured | grep -q 'WERROR' &&
        pass "./dev $command configures without tests and without warnings as errors" ||
        fail "./dev $command configures as: $(configured)"
done

# Warnings as errors last for the configuration that asked for them.
mkdir -p "$scratch/werror"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(w NONE)\n' >"$scratch/werror/CMakeLists.txt"
sed -n '/^# -DQUELVANE_WERROR=ON/,/^unset(QUELVANE_WERROR CACHE)/p' "$source/CMakeLists.txt" |
    sed 's/add_compile_options(-Werror)/message(STATUS "warnings are errors")/' >>"$scratch/werror/CMakeLists.txt"
first="$(command cmake -S "$scratch/werror" -B "$scratch/werror/build" -DQUELVANE_WERROR=ON 2>&1)"
second="$(command cmake -S "$scratch/werror" -B "$scratch/werror/build" 2>&1)"
if grep -q 'warnings are errors' <<<"$first" && ! grep -q 'warnings are errors' <<<"$second" &&
    ! grep -q QUELVANE_WERROR "$scratch/werror/build/CMakeCache.txt"; then
    pass "-DQUELVANE_WERROR=ON holds for its configuration and is not kept in the cache"
else
    fail "warnings as errors: first configuration said: $first; the second: $second"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
