# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the system's Orca with its speech off and everything it would say
written to its debug log ("SPEECH OUTPUT: '...'" lines), that log written line
by line so that a test can follow it, and no refusal to start because another
Orca of the same user runs (another test, on another display and bus).
    orca_launcher.py LOG"""

import builtins
import sys

LAUNCHER = "/usr/bin/orca"

log = sys.argv[1]
sys.argv = [LAUNCHER, "--debug-file", log, "--disable", "speech"]
scope = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), scope)
scope["otherOrcas"] = lambda: []
scope["open"] = lambda name, mode="r": builtins.open(name, mode, buffering=1, encoding="utf-8")
sys.exit(scope["main"]())
