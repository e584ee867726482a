#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the browser tests' drivers (puppeteer-core, axe-core) into a folder
# of the build, exactly as the lock file pins them: npm ci, with the machine's
# node and npm. It downloads no browser: the tests drive the system's chromium.
# Skipped when that folder already holds what this lock file pins. ./dev test
# and bench/web/run install them so; with --check (the web-drivers test) it
# installs nothing, and only says whether they are there: a test downloads
# nothing.
#   npm-ci.sh [--check] SOURCE-FOLDER DESTINATION-FOLDER
set -eu
check=""
[ "$1" = --check ] && { check=1; shift; }
source="$1"
dest="$2"
if [ -d "$dest/node_modules" ] && cmp -s "$source/package-lock.json" "$dest/installed-lock.json"; then
    echo "the drivers are installed as the lock file pins them"
    exit 0
fi
if [ -n "$check" ]; then
    # shellcheck source=../needs.sh
    source "$(dirname "$0")/../needs.sh"
    skip "the browser tests' drivers are not installed in $dest as $source/package-lock.json pins them: ./dev test installs them with npm ci, from the npm registry"
fi
mkdir -p "$dest"
cp "$source/package.json" "$source/package-lock.json" "$source/.npmrc" "$dest/"
cd "$dest"
rm -f installed-lock.json
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
cp package-lock.json installed-lock.json
