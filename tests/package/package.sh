#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package under a umask of 077, checks what it holds and
# needs, that its folders and files have Debian's permissions all the same and
# the sources' date, has lintian check
# it as Debian's archive would (any error or warning fails), checks that the
# packaged and the built program are hardened as the build asked and carry no
# run path, that the
# one version reaches every place that shows it, validates the desktop entry
# and AppStream file, then unpacks the package into a scratch root and starts
# the program from there under Xvfb.
#   package.sh build-folder
set -uo pipefail

build="$1"
# shellcheck source=../needs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../needs.sh"
needs cpack dpkg-deb lintian desktop-file-validate appstreamcli readelf nm
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT # the end-to-end helpers replace this trap; see the end

# As a builder whose umask keeps everything private.
(umask 077 && cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: the package did not build" >&2
    exit 1
}
deb="$(ls "$scratch"/out/quelvane_*.deb)"
id=org.quelvane.Quelvane
problems=0
problem() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
expected=(./usr/bin/quelvane "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
    ./usr/share/man/man1/quelvane.1.gz ./usr/share/doc/quelvane/changelog.gz ./usr/share/doc/quelvane/copyright)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    grep -qx -- "$file" <<<"$contents" || problem "the package lacks $file"
done
strays="$(grep -v -E '/$' <<<"$contents" | grep -v -x -F "$(printf '%s\n' "${expected[@]}")")"
[ -z "$strays" ] || problem "the package holds more than the program, its documents and desktop files: $strays"

# Every folder 0755 and every file 0644 or 0755, root's, whatever the umask.
odd="$(dpkg-deb -c "$deb" | grep -v -E '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) root/root ')"
[ -z "$odd" ] || problem "under umask 077, entries with other permissions or owners: $odd"
[ "$(stat -c %a "$deb")" = 644 ] || problem "under umask 077, the package file itself is $(stat -c %a "$deb")"
ar tv "$deb" | grep -v '^rw-r--r-- 0/0 ' >/dev/null && problem "under umask 077, the archive's members: $(ar tv "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
# The program uses Qt's private interface, which a Qt of another version may
# not have: dpkg-shlibdeps ties it to the version it was built with.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 "qt6-base-abi (= "; do
    grep -qF "$needed" <<<"$depends" || problem "the package does not depend on $needed ($depends)"
done
# Qt's French key names, what the voice speaks through and the sound's library
# are recommended: the program does without them. The voice's and the sound's
# libraries are opened when first turned on, never linked, so nothing depends
# on them.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for recommended in qt6-translations-l10n speech-dispatcher speech-dispatcher-espeak-ng libpulse0; do
    grep -qF "$recommended" <<<"$depends" && problem "the package depends on $recommended ($depends)"
    grep -qE "(^|, )$recommended(,|$)" <<<"$recommends" ||
        problem "the package does not recommend $recommended (it recommends \"$recommends\")"
done
grep -q libspeechd <<<"$depends" && problem "the package depends on libspeechd ($depends)"

# Pedantic, with the experimental and informational tags too; only errors and
# warnings fail, but every tag is shown.
lintian -EvIL +pedantic "$deb" >"$scratch/lintian.log" 2>&1
grep -v -e '^N: ' -e 'running with root privileges' "$scratch/lintian.log"
! grep -E '^[EW]: ' "$scratch/lintian.log" >/dev/null || problem "lintian reports errors or warnings"
grep -E '^[EW]: ' "$scratch/lintian.log" >/dev/null || echo "ok: lintian reports no error and no warning"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# Dated as its sources: SOURCE_DATE_EPOCH if set, else noon UTC on the
# release day, in a git tree as outside one; the archive's members too.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    epoch="$SOURCE_DATE_EPOCH"
else
    epoch="$(date -u -d "$(sed -n 's/^set(QUELVANE_RELEASE_DATE \(.*\))$/\1/p' "$source_dir/CMakeLists.txt") 12:00" +%s)"
fi
dated="$(find "$root" -mindepth 1 -printf '%T@ %P\n' | sed 's/^\([0-9]*\)[.][0-9]* /\1 /' | grep -v "^$epoch ")"
[ -z "$dated" ] || problem "files not dated $(date -u -d "@$epoch" +%FT%TZ): $dated"
# (Each member of the ar archive: a 60-byte header, the time at bytes 16 to
# 27 and the size at 48 to 57, then the data, padded to an even length.)
offset=8
while [ "$offset" -lt "$(stat -c %s "$deb")" ]; do
    header="$(dd if="$deb" bs=1 skip="$offset" count=60 status=none)"
    member="${header:0:16}" time="${header:16:12}" size="${header:48:10}"
    [ "${time// /}" = "$epoch" ] || problem "the package's member ${member// /} is dated ${time// /}, not $epoch"
    offset=$((offset + 60 + ${size// /} + ${size// /} % 2))
done

# The AppStream description: English by default, French as xml:lang="fr",
# paragraph for paragraph; the metadata's licence (CC0, as the copyright file
# says of that file) and the program's.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q '<summary>[A-Z][a-z]* .*</summary>' "$metainfo" && grep -q '<summary xml:lang="fr">' "$metainfo" ||
    problem "the AppStream summary is not English with a French translation"
english="$(grep -c '<p>' "$metainfo")"
french="$(grep -c '<p xml:lang="fr">' "$metainfo")"
[ "$english" -gt 0 ] && [ "$english" = "$french" ] ||
    problem "the AppStream description has $english English and $french French paragraphs"
grep -E -q "<summary>.*(é|è|à| le | la | des )" "$metainfo" && problem "the default AppStream summary reads French"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" &&
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    problem "the AppStream file does not state both licences"
grep -A2 "^Files: data/$id.metainfo.xml.in" "$root/usr/share/doc/quelvane/copyright" | grep -q '^License: CC0-1.0' ||
    problem "the copyright file does not say that the AppStream file is under CC0-1.0"

# hardened PROGRAM WHICH: hardened as the build was asked to (the program's
# compile and link commands), and starting with no library search relative to
# anywhere. Which hardening that is, a distribution decides: Debian's own
# package builds leave out binding at start (bindnow), which a release build
# here asks for. Position independence and read-only relocations are Debian's
# compiler's and linker's defaults: only turning them off leaves them out.
compiled="$(sed -n 's/^CXX_FLAGS = //p' "$build/app/CMakeFiles/quelvane.dir/flags.make")"
linked="$(cat "$build/app/CMakeFiles/quelvane.dir/link.txt")"
hardened() {
    local dynamic
    dynamic="$(readelf -dW "$1")" || { problem "$2 is not a program readelf can read"; return; }
    ! grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic" || problem "$2 carries a run path"
    if grep -E -q -e '-z[ ,]now' <<<"$linked"; then
        grep -q 'Flags:.*NOW' <<<"$dynamic" || problem "$2 is not bound at start (-z now)"
    fi
    if ! grep -E -q -e '-no-pie' <<<"$linked"; then
        grep -q 'Flags:.*PIE' <<<"$dynamic" || problem "$2 is not position-independent"
    fi
    if ! grep -E -q -e '-z[ ,]norelro' <<<"$linked"; then
        readelf -lW "$1" | grep GNU_RELRO >/dev/null || problem "$2 has no read-only relocations (-z relro)"
    fi
    if grep -E -q -e '-fstack-protector(-strong|-all)?( |$)' <<<"$compiled"; then
        nm -D "$1" | grep __stack_chk_fail >/dev/null || problem "$2 is built without the stack protector"
    fi
}
hardened "$root/usr/bin/quelvane" "the packaged program"
hardened "$build/app/quelvane" "the built program"
readelf -SW "$root/usr/bin/quelvane" | grep -E '\.(symtab|debug_info|comment) ' >/dev/null &&
    problem "the packaged program is not stripped"

# The project's version, as CMake holds it, and everywhere it is shown.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "package version $(dpkg-deb -f "$deb" Version), not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    problem "the AppStream file's release is not $version"
zcat "$root/usr/share/doc/quelvane/changelog.gz" | sed -n 1p | grep "^quelvane ($version) " >/dev/null ||
    problem "the changelog's last entry is not $version"
zcat "$root/usr/share/man/man1/quelvane.1.gz" | grep "^\.TH QUELVANE 1 .*\"Quelvane $version\"" >/dev/null ||
    problem "the manual page is not that of $version"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || problem "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || problem "AppStream file"
[ "$problems" -eq 0 ] && echo "ok: package contents, dependencies, desktop entry and AppStream file"

app="$root/usr/bin/quelvane"
# Started on a private X server where there is one; where there is none, the
# checks above decide: a problem fails the test, else it is skipped for this
# last check alone.
(needs Xvfb xdotool xprop import convert compare) >"$scratch/needs.log" 2>&1
case $? in
0) ;;
77)
    cat "$scratch/needs.log"
    [ "$problems" -eq 0 ] || { echo "$problems check(s) failed" >&2; exit 1; }
    exit 77
    ;;
*) cat "$scratch/needs.log" >&2; exit 1 ;;
esac
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
failures=$problems
start_app && pass "the unpacked program starts" &&
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
expect_exit_zero "Alt+F4 in the unpacked program"
rm -rf "$scratch"
finish
