# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""An assistive client of the running program, through AT-SPI as a screen
reader sees it: the tree (names, roles, states, actions, key bindings), Press
on the controls, and the events a change and a run send.

Prints "ok: ..." or "FAIL: ..." lines; exits 1 on any failure.
    atspi_client.py [PATIENCE_SECONDS]"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE_S = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
failures = 0


def check(condition, what):
    global failures
    if condition:
        print("ok:", what)
    else:
        failures += 1
        print("FAIL:", what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def poll(condition):
    """Dispatches events until condition() holds or patience runs out."""
    deadline = time.monotonic() + PATIENCE_S
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.02)
    return None


def find_app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Quelvane":
            return a
    return None


def walk(obj, path=""):
    here = path + "/" + (obj.name or "?")
    yield obj, here
    for child in obj:
        if child is not None:
            yield from walk(child, here)


def actions(obj):
    try:
        a = obj.queryAction()
    except NotImplementedError:
        return {}
    return {a.getName(i): a.getKeyBinding(i) for i in range(a.nActions)}


def press(obj):
    a = obj.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    a.doAction(names.index("Press"))


# Events as they come, with the source's name and description read on arrival.
events = []


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.name, source.getRoleName(), source.description, event.detail1))
    except Exception as error:  # an object gone meanwhile
        events.append((event.type, None, None, str(error), event.detail1))


def notifications_shown():
    return [e[1] for e in events if e[0].startswith("object:state-changed:showing") and e[2] == "notification"
            and e[4] == 1]


def description_changes():
    return [(e[1], e[3]) for e in events if e[0] == "object:property-change:accessible-description"]


app = poll(find_app)
if not check(app is not None, "the program is on the accessibility bus"):
    sys.exit(1)

pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description",
                                       "object:state-changed:showing", "focus:")
# The frame and its content: what a screen reader walks.
poll(lambda: any(o.getRoleName() == "frame" for o in app))
nodes = list(walk(app))
by_name = {}
for obj, path in nodes:
    by_name.setdefault(obj.name, []).append(obj)

unnamed = [path for obj, path in nodes if not obj.name.strip()]
check(not unnamed, "every object has a name%s" % ("" if not unnamed else ": not " + ", ".join(unnamed)))

for n in range(1, 6):
    found = by_name.get("Neurone %d" % n, [])
    check(len(found) == 1 and found[0].getRoleName() == "push button" and found[0].description == "inactif"
          and "Press" in actions(found[0]) and found[0].getState().contains(pyatspi.STATE_FOCUSABLE),
          "Neurone %d: one focusable push button, state inactif, with Press" % n)
electrode = by_name.get("Électrode", [None])[0]
check(electrode is not None and electrode.getRoleName() == "push button"
      and electrode.description == "sur le corps cellulaire du motoneurone" and "Press" in actions(electrode),
      "Électrode: a push button that says its place, with Press")
starts = [o for o, _ in nodes if "Départ" in o.name and o.getRoleName() == "push button"]
check(len(starts) == 1 and "Press" in actions(starts[0]), "the start button's name holds Départ")
muscles = by_name.get("Muscle relâché", [])
check(len(muscles) == 1 and muscles[0].getState().contains(pyatspi.STATE_FOCUSABLE),
      "one muscle object, named relâché, that the keyboard reaches")
screen = by_name.get("Écran de l’oscilloscope\u00a0: vide", [None])[0]
check(screen is not None and screen.getState().contains(pyatspi.STATE_FOCUSABLE),
      "the oscilloscope's screen says it is empty, and the keyboard reaches it")
check(not [o for o, _ in nodes if o.getRoleName() == "menu item" and not o.name.strip()],
      "no blank menu item")
bindings = {o.name: actions(o) for o, _ in nodes if o.getRoleName() == "menu item"}
check(bindings.get("Effacer l'écran", {}).get("Press", "").split(";")[-1] == "Suppr"
      and bindings.get("Quitter", {}).get("Press", "").split(";")[-1] == "Alt+F4"
      and bindings.get("Obtenir de l'aide", {}).get("Press", "").split(";")[-1] == "F1",
      "menu shortcuts named as on screen: Suppr, Alt+F4, F1")

neurons = [by_name["Neurone %d" % n][0] for n in range(1, 6)]

# Press on neuron 3: its one change, then the sentence that says it.
events.clear()
press(neurons[2])
said = poll(lambda: "Neurone 3\u00a0: excitateur" in notifications_shown())
check(said, "Press on Neurone 3 is said: « Neurone 3 : excitateur »")
check(description_changes() == [("Neurone 3", "excitateur")],
      "it sends one change, for neuron 3 alone: %s" % description_changes())

events.clear()
press(electrode)
check(poll(lambda: "Électrode sur l’axone du motoneurone" in notifications_shown()),
      "Press on the electrode moves it and is said")
check(description_changes() == [("Électrode", "sur l’axone du motoneurone")],
      "one change, for the electrode alone: %s" % description_changes())

# Neurons 1 and 2 excitatory too: a firing run seen from the axon.
press(neurons[0])
press(neurons[1])
poll(lambda: "Neurone 2\u00a0: excitateur" in notifications_shown())
events.clear()
press(starts[0])
# What the run says, from the runs' table that every edition's tests read.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runs.tsv"), encoding="utf-8") as table:
    row = next(line.rstrip("\n").split("\t") for line in table if line.startswith("11100\taxon\t"))
told = [field.split(" ", 1)[1] for field in row[5:]]
result = told[-1]
check(poll(lambda: told[0] in notifications_shown()), "the run's start is said: « %s »" % told[0])
check(poll(lambda: result in notifications_shown()), "its result is said: « %s »" % result)
check(notifications_shown() == told, "one sentence each, in order: %s" % notifications_shown())
check(poll(lambda: muscles[0].name == "Muscle contracté"), "the muscle is named contracté")
trace = result[len("Résultat\u00a0: "):result.rindex("\u202f; ")]
check(screen.name == "Écran de l’oscilloscope\u00a0: " + trace,
      "the oscilloscope's screen names its trace and where it was recorded: %s" % screen.name)
check([c for c in description_changes() if c[0].startswith("Neurone")] == [],
      "the run changes no neuron")

# Clearing the screen is said, and the screen says it is empty again.
clear = [o for o, _ in nodes if o.name == "Effacer l'écran" and o.getRoleName() == "push button"]
events.clear()
press(clear[0])
check(poll(lambda: "Écran de l’oscilloscope effacé" in notifications_shown()), "clearing the screen is said")
check(poll(lambda: screen.name == "Écran de l’oscilloscope\u00a0: vide"), "the screen is named empty again")

sys.exit(1 if failures else 0)
