# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the system's Orca with its speech on, as a listener has it, but no
synthesizer behind it (none is started, and nothing is heard), and
everything it says written to its debug log ("SPEECH OUTPUT: '...'" lines),
that log written line by line so that a test can follow it, and no refusal
to start because another Orca of the same user runs (another test, on
another display and bus). With speech turned off Orca would log what it
says of the focus but drop its messages, a focused control's changed
description among them, which a listener does hear.
    orca_launcher.py LOG"""

import builtins
import sys

import orca.speech

LAUNCHER = "/usr/bin/orca"

log = sys.argv[1]
sys.argv = [LAUNCHER, "--debug-file", log]
scope = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), scope)
scope["otherOrcas"] = lambda: []
# Orca logs each utterance before it hands it to its speech server: with no
# server it logs them all and sends them nowhere.
orca.speech.init = lambda: None
scope["open"] = lambda name, mode="r": builtins.open(name, mode, buffering=1, encoding="utf-8")
sys.exit(scope["main"]())
