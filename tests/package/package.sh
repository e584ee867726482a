#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks what it holds and needs, validates its
# desktop entry and AppStream file, then unpacks it into a scratch root and
# starts the program from there under Xvfb.
#   package.sh build-folder
set -uo pipefail

build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT # the end-to-end helpers replace this trap; see the end

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: the package did not build" >&2
    exit 1
}
deb="$(ls "$scratch"/out/quelvane_*.deb)"
id=org.quelvane.Quelvane
problems=0
problem() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
expected=(./usr/bin/quelvane "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml")
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    grep -qx -- "$file" <<<"$contents" || problem "the package lacks $file"
done
strays="$(grep -v -E '/$' <<<"$contents" | grep -v -x -F "$(printf '%s\n' "${expected[@]}")")"
[ -z "$strays" ] || problem "the package holds more than the program and its desktop files: $strays"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || problem "the package does not depend on $needed ($depends)"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || problem "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || problem "AppStream file"
[ "$problems" -eq 0 ] && echo "ok: package contents, dependencies, desktop entry and AppStream file"

app="$root/usr/bin/quelvane"
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
failures=$problems
start_app && pass "the unpacked program starts" &&
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
expect_exit_zero "Alt+F4 in the unpacked program"
rm -rf "$scratch"
finish
