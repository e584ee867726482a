#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball as package_source does, checks that it holds the
# tracked files and nothing else, then unpacks it, configures, builds and runs
# the core, picture and window tests from the unpacked tree as a Debian
# package's build does (and the browser and end-to-end tests' skips there),
# builds the package there and from another folder under umask 077 to see the
# same bytes, also once that folder is a git tree, configures it
# without tests to see that it then needs no test framework, checks its
# formatting as the test command would there, and makes the tarball again from
# it: outside its own git tree, the same files must come out.
#   sourcetarball.sh build-folder source-folder
set -uo pipefail

build="$1"
source="$2"
# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
needs cpack tar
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

# Then built and tested as a Debian package's build does it (dh with CMake:
# build type None, Debian's flags alone):
# in a folder of the tree named obj-x86_64-linux-gnu, Debian's build flags in
# the environment, no network, and a HOME that nothing can write (an empty
# read-only file system is put on it). In front of PATH, apt-get, npm, sudo
# and the like only note that they were called: a test installs nothing and
# downloads nothing.
obj="$tree/obj-x86_64-linux-gnu"
home="$scratch/home"
installers="$scratch/installers"
mkdir -p "$home" "$installers"
for tool in apt-get apt aptitude sudo npm npx pip pip3 curl wget; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$scratch/installed.log" >"$installers/$tool"
    chmod +x "$installers/$tool"
done
# The same user (unshare -r maps it) in namespaces of its own: one with no
# network but its loopback, one where HOME is mounted read-only and X servers
# have a socket folder of their own. An X server that picks its own number
# (-displayfd, as the tests' do) sees only the abstract sockets of its own
# network namespace: in a namespace of its own, with the /tmp/.X11-unix of
# the machine, it would take the number of a server of the tests running
# beside, replace that server's socket file and remove it when it ends,
# cutting off the clients that connect through the file (WebKit's sandboxed
# page).
isolate=(unshare -mn)
[ "$(id -u)" -eq 0 ] || isolate=(unshare -rmn)
if "${isolate[@]}" true 2>/dev/null; then
    isolated="no network, HOME read-only, X servers' sockets apart"
else
    isolate=()
    isolated="with the network (no namespace could be made here), HOME=/nonexistent"
    home=/nonexistent
fi
as_debian_builds() (
    # (Outside the test command's own settings: it is a distribution's run.)
    unset QUELVANE_TESTS_COMPLETE
    command -v dpkg-buildflags >/dev/null && eval "$(dpkg-buildflags --export=sh)"
    HOME="$home" PATH="$installers:$PATH" exec "${isolate[@]}" bash -c '
        if [ -n "$QUELVANE_ISOLATED" ]; then
            ip link set lo up 2>/dev/null
            mount -t tmpfs -o ro,size=4k,mode=0555 quelvane-home "$HOME" || exit 1
            mkdir -p -m 1777 /tmp/.X11-unix &&
                mount -t tmpfs -o size=64k,mode=1777 quelvane-x11 /tmp/.X11-unix || exit 1
        fi
        exec "$@"' bash "$@"
)
export QUELVANE_ISOLATED="${isolate[*]:+1}"
echo "The unpacked tree is built as Debian builds its packages: ${isolated}, in ${obj#"$tree"/}"
# The build runs beside other tests, some watching a program on screen: it
# gives way to them.
if as_debian_builds cmake -S "$tree" -B "$obj" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=ON >"$scratch/configure.log" 2>&1 &&
    as_debian_builds nice -n 10 cmake --build "$obj" -j"$(nproc)" >"$scratch/build.log" 2>&1; then
    pass "the unpacked tree configures and builds"
else
    tail -n 40 "$scratch/configure.log" "$scratch/build.log" >&2
    fail "the unpacked tree does not build"
    exit 1
fi
grep -q -- '-fstack-protector-strong' "$obj/CMakeCache.txt" ||
    fail "Debian's CXXFLAGS did not reach the build ($(grep '^CMAKE_CXX_FLAGS:' "$obj/CMakeCache.txt"))"
if as_debian_builds ctest --test-dir "$obj" -L '^(sim|assets|ui)$' -j"$(nproc)" >"$scratch/ctest.log" 2>&1; then
    pass "the unpacked tree passes its core, picture and window tests"
else
    tail -n 40 "$scratch/ctest.log" >&2
    fail "the unpacked tree fails its tests"
fi
# The package test there, on a build with Debian's flags alone (no binding at
# start among them).
if QUELVANE_LAYOUT_FACTS="$obj/tools/layout-facts" "$(dirname "${BASH_SOURCE[0]}")/package.sh" "$obj" \
    >"$scratch/package.log" 2>&1; then
    pass "there, the package test passes on Debian's own flags"
else
    grep -E 'FAIL|check' "$scratch/package.log" >&2
    fail "there, the package test fails on Debian's own flags"
fi
# The browser tests' steps there: the page built with the page's own flags
# alone, the drivers that nothing installed reported missing, the browser tests
# skipped for it; and an end-to-end test with no X server on PATH, skipped
# too. Skipped, never failed, never passed.
farm="$scratch/no-xvfb"
mkdir -p "$farm"
for tool in /usr/bin/*; do [ "${tool##*/}" = Xvfb ] || ln -s "$tool" "$farm/"; done
as_debian_builds env PATH="$installers:$farm:/usr/sbin" \
    ctest --test-dir "$obj" -R '^(web-.*|e2e)$' -j"$(nproc)" -V >"$scratch/ctest-skips.log" 2>&1
status=$?
if command -v emcc >/dev/null; then expected_page=Passed; else expected_page=Skipped; fi
grep -E -q "web-page [.]+[ *]+${expected_page}" "$scratch/ctest-skips.log" &&
    grep -E -q 'web-drivers [.]+[*]+Skipped' "$scratch/ctest-skips.log" &&
    grep -E -q 'web-network [.]+[*]+Skipped' "$scratch/ctest-skips.log" &&
    grep -E -q ' e2e [.]+[*]+Skipped' "$scratch/ctest-skips.log" &&
    grep -q 'SKIP: not installed: Xvfb' "$scratch/ctest-skips.log" &&
    grep -q 'SKIP: the browser tests. drivers are not installed' "$scratch/ctest-skips.log" && [ "$status" -eq 0 ] &&
    pass "there, web-page: $expected_page; the browser tests with no drivers and the end-to-end test with no Xvfb: skipped, saying why" || {
    tail -n 60 "$scratch/ctest-skips.log" >&2
    fail "the browser tests' steps or the end-to-end test do not pass or skip as they should there"
}
[ ! -s "$scratch/installed.log" ] && pass "no test installed or downloaded anything" ||
    fail "tests called installers: $(cat "$scratch/installed.log")"

# An X server started there as the end-to-end tests start theirs, on the
# number it picks, has its socket file in that folder alone: the machine's
# /tmp/.X11-unix, where the servers of the tests beside have theirs, never
# sees it, whatever number it took.
if [ -n "$QUELVANE_ISOLATED" ] && command -v Xvfb >/dev/null; then
    apart="$scratch/x-apart"
    mkdir "$apart"
    as_debian_builds bash -c '
        Xvfb -displayfd 3 -nolisten tcp 3>"$1/number" 2>/dev/null &
        for _ in $(seq 100); do [ -s "$1/number" ] && break; sleep 0.1; done
        stat -c "%d %i" "/tmp/.X11-unix/X$(cat "$1/number")" >"$1/inside"
        for _ in $(seq 100); do [ -e "$1/seen" ] && break; sleep 0.1; done
        kill $! && wait $!' bash "$apart" &
    inner=$!
    for _ in $(seq 100); do [ -s "$apart/inside" ] && break; sleep 0.1; done
    number="$(cat "$apart/number" 2>/dev/null)"
    outside="$(stat -c '%d %i' "/tmp/.X11-unix/X$number" 2>/dev/null)"
    touch "$apart/seen"
    wait "$inner"
    [ -s "$apart/inside" ] && [ "$outside" != "$(cat "$apart/inside")" ] &&
        pass "there, an X server on the number it picks (:$number) has its socket file out of the machine's /tmp/.X11-unix" ||
        fail "there, an X server's socket file (:${number:-none}) is in the machine's /tmp/.X11-unix"
fi

# The same sources built in another folder, by a builder whose umask keeps
# everything private, and without the tests, make the same package byte for
# byte, dated noon UTC on the release day (no git here to say otherwise).
elsewhere="$scratch/elsewhere/q"
mkdir -p "$elsewhere"
tar -xzf "$tarball" -C "$elsewhere" --strip-components=1
if (umask 077 && as_debian_builds cmake -S "$elsewhere" -B "$elsewhere/obj-x86_64-linux-gnu" -DCMAKE_BUILD_TYPE=None \
    -DBUILD_TESTING=OFF &&
    as_debian_builds nice -n 10 cmake --build "$elsewhere/obj-x86_64-linux-gnu" -j"$(nproc)") >"$scratch/elsewhere.log" 2>&1 &&
    (unset SOURCE_DATE_EPOCH && cd "$obj" && cpack -G DEB -B "$scratch/deb-one") >>"$scratch/elsewhere.log" 2>&1 &&
    (unset SOURCE_DATE_EPOCH && umask 077 && cd "$elsewhere/obj-x86_64-linux-gnu" && cpack -G DEB -B "$scratch/deb-two") \
        >>"$scratch/elsewhere.log" 2>&1; then
    one="$(ls "$scratch"/deb-one/quelvane_*.deb)" two="$(ls "$scratch"/deb-two/quelvane_*.deb)"
    release="$(date -u -d "$(sed -n 's/^set(QUELVANE_RELEASE_DATE \(.*\))$/\1/p' "$tree/CMakeLists.txt") 12:00" '+%Y-%m-%d %H:%M')"
    if cmp "$one" "$two" >&2; then
        pass "built in another folder, under umask 077 and without the tests, the package is the same byte for byte"
    else
        fail "the package differs when built in another folder under umask 077 (contents, first then second):"
        diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") >&2
    fi
    [ -z "$(dpkg-deb -c "$one" | grep -v -F " $release ")" ] && pass "its files are dated $release, the release day" ||
        fail "the package's files are not all dated $release: $(dpkg-deb -c "$one" | grep -v -F " $release " | head -3)"
    # The same sources as a git tree, with a commit of today: a contributor's
    # clone of the released commit packs the same bytes as its tarball.
    git -C "$elsewhere" init -q && echo /obj-x86_64-linux-gnu/ >"$elsewhere/.git/info/exclude" &&
        git -C "$elsewhere" add -A && git -C "$elsewhere" -c user.name=Quelvane -c user.email=q@quelvane.invalid \
        commit -q -m "the release" && (unset SOURCE_DATE_EPOCH && umask 077 && cd "$elsewhere/obj-x86_64-linux-gnu" &&
        cpack -G DEB -B "$scratch/deb-git") >>"$scratch/elsewhere.log" 2>&1
    if cmp "$two" "$(ls "$scratch"/deb-git/quelvane_*.deb 2>/dev/null)" >&2; then
        pass "packed from a git tree of the same sources, committed today, the package is the same byte for byte"
    else
        fail "the package packed in a git tree differs from the one packed without git"
    fi
else
    tail -n 30 "$scratch/elsewhere.log" >&2
    fail "the tree does not build or package in another folder under umask 077"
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

again="$(make_tarball "$obj/CPackSourceConfig.cmake" "$scratch/again")" &&
    listing "$again" >"$scratch/files-again" &&
    diff "$scratch/files" "$scratch/files-again" >&2 &&
    pass "the unpacked tree, with its build folder, makes the same tarball" ||
    fail "the unpacked tree makes a different tarball"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
