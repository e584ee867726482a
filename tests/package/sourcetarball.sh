#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball as package_source does, checks that it holds the
# tracked files and nothing else, then unpacks it, configures, builds and runs
# the core, picture and window tests from the unpacked tree, configures it
# without tests to see that it then needs no test framework, checks its
# formatting as the test command would there, and makes the tarball again from
# it: outside its own git tree, the same files must come out.
#   sourcetarball.sh build-folder source-folder
set -uo pipefail

build="$1"
source="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# make_tarball CPACK-SOURCE-CONFIG OUT: the tarball's path on stdout.
make_tarball() {
    cpack --config "$1" -B "$2" >"$2.log" 2>&1 || { cat "$2.log" >&2; return 1; }
    ! grep -A8 'CMake Warning' "$2.log" >&2 || fail "cpack warns while making the tarball"
    ls "$2"/quelvane-*.tar.gz
}
# listing TARBALL: its files, without the top folder, sorted.
listing() { tar -tzf "$1" | sed 's|^[^/]*/||' | grep -v -e '/$' -e '^$' | LC_ALL=C sort; }

tarball="$(make_tarball "$build/CPackSourceConfig.cmake" "$scratch/out")" || {
    echo "FAIL: package_source made no tarball" >&2
    exit 1
}
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ "$(basename "$tarball")" = "quelvane-$version.tar.gz" ] || fail "the tarball is $(basename "$tarball")"
[ "$(tar -tzf "$tarball" | sed 's|/.*||' | sort -u)" = "quelvane-$version" ] ||
    fail "the tarball's files are not all in quelvane-$version/"
listing "$tarball" >"$scratch/files"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files | while IFS= read -r f; do [ -e "$f" ] && printf '%s\n' "$f"; done) |
        LC_ALL=C sort >"$scratch/tracked"
    if diff "$scratch/tracked" "$scratch/files" >"$scratch/diff"; then
        pass "the tarball holds the tracked files and nothing else ($(wc -l <"$scratch/files") files)"
    else
        fail "the tarball and the tracked files differ (< tracked only, > tarball only):"
        cat "$scratch/diff" >&2
    fi
fi

# Unpacked where a school's administrator might: in a folder that is itself
# in some other git repository, which must not be taken for the tree's own.
git init -q "$scratch"
tar -xzf "$tarball" -C "$scratch"
tree="$scratch/quelvane-$version"
# The build runs beside other tests, some watching a program on screen: it
# gives way to them.
if cmake -S "$tree" -B "$tree/build" -DBUILD_TESTING=ON >"$scratch/configure.log" 2>&1 &&
    nice -n 10 cmake --build "$tree/build" -j"$(nproc)" >"$scratch/build.log" 2>&1; then
    pass "the unpacked tree configures and builds"
else
    tail -n 40 "$scratch/configure.log" "$scratch/build.log" >&2
    fail "the unpacked tree does not build"
    exit 1
fi
if ctest --test-dir "$tree/build" -L '^(sim|assets|ui)$' -j"$(nproc)" >"$scratch/ctest.log" 2>&1; then
    pass "the unpacked tree passes its core, picture and window tests"
else
    tail -n 40 "$scratch/ctest.log" >&2
    fail "the unpacked tree fails its tests"
fi

# Configured without its tests, the tree looks for no test framework and,
# without its benchmarks, for no benchmark library: a contributor who only
# builds the program needs neither.
if cmake -S "$tree" -B "$scratch/no-tests" -DBUILD_TESTING=OFF >"$scratch/no-tests.log" 2>&1; then
    asked="$(grep -i -E '^[^#/]*(gtest|qt6test|benchmark)[^=]*=' "$scratch/no-tests/CMakeCache.txt")"
    [ -z "$asked" ] && pass "configured without tests, the tree asks for no test framework" ||
        fail "configured without tests, the tree still looks for: $asked"
else
    tail -n 20 "$scratch/no-tests.log" >&2
    fail "the unpacked tree does not configure without its tests"
fi

# The test command's formatting check, which outside git finds the C++ files
# itself and must pass over the build folder now in the tree.
if (cd "$tree" && bash -c 'source <(sed -n "/^cpp_sources()/,/^}/p;/^check_format()/,/^}/p" dev); here="$PWD"; check_format'); then
    pass "the unpacked tree's C++ files are formatted, its build folder left alone"
else
    fail "the formatting check fails in the unpacked tree"
fi

again="$(make_tarball "$tree/build/CPackSourceConfig.cmake" "$scratch/again")" &&
    listing "$again" >"$scratch/files-again" &&
    diff "$scratch/files" "$scratch/files-again" >&2 &&
    pass "the unpacked tree, with its build folder, makes the same tarball" ||
    fail "the unpacked tree makes a different tarball"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
