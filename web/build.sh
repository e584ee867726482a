#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition from a configured desktop build folder, installing
# nothing: the pictures baked by the desktop build's own tool, then the core
# compiled by emscripten in a configuration of its own (BUILD/web-build), and
# the page assembled as one file, BUILD/web/quelvane.html. ./dev web installs
# what it needs and calls it; so does the web-page test.
#   web/build.sh BUILD
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"

cmake --build "$build" --target baked-pictures -j"$(nproc)"
# Debian's emscripten runs its JavaScript tools with this machine's node.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S "$here/web" -B "$build/web-build" \
    -DQUELVANE_BAKED_PICTURES="$build/assets/builtinpictures.inc" \
    -DQUELVANE_PAGE="$build/web/quelvane.html" >/dev/null
cmake --build "$build/web-build" -j"$(nproc)"
echo "Written: $build/web/quelvane.html"
