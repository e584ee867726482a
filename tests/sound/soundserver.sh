#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server of the tests' own, in the foreground until it is ended: a
# PulseAudio with a sink that plays to nothing, "lab", whose monitor parec
# records, and one socket, DIR/socket, for PULSE_SERVER=unix:DIR/socket. It
# reads no configuration and reaches no system instance: its runtime folder,
# its cookie and its home are DIR's.
#   soundserver.sh DIR
set -euo pipefail
dir="$1"
mkdir -p "$dir/home" "$dir/runtime"
chmod 700 "$dir/runtime"
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime"
unset DBUS_SESSION_BUS_ADDRESS
exec pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=file:"$dir/server.log" \
    --load="module-null-sink sink_name=lab rate=44100 channels=1 format=s16le" \
    --load="module-native-protocol-unix socket=$dir/socket auth-anonymous=1"
