#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the browser tests' drivers (puppeteer-core, axe-core) into a folder
# of the build, exactly as the lock file pins them: npm ci, with the machine's
# node and npm. It downloads no browser: the tests drive the system's chromium.
# Skipped when that folder already holds what this lock file pins.
#   npm-ci.sh SOURCE-FOLDER DESTINATION-FOLDER
set -eu
source="$1"
dest="$2"
mkdir -p "$dest"
if [ -d "$dest/node_modules" ] && cmp -s "$source/package-lock.json" "$dest/installed-lock.json"; then
    echo "the drivers are installed as the lock file pins them"
    exit 0
fi
cp "$source/package.json" "$source/package-lock.json" "$source/.npmrc" "$dest/"
cd "$dest"
rm -f installed-lock.json
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
cp package-lock.json installed-lock.json
