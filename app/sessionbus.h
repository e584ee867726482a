// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Qt's accessibility bridge asks the session bus, with blocking calls, whether
// a screen reader listens, as the window's first components are made. Where
// there is no bus, the D-Bus library would start one (dbus-launch
// --autolaunch) that outlives the program; where a bus takes connections but
// does not answer, each call waits out its timeout and the window shows
// minutes late. So the bus is tried first, for a second at most, and where it
// would have to be started or does not answer, Qt is given none: the window
// shows, with no bridge. A bus that answers is left to Qt, screen readers and
// all. Only a bus on a local socket is tried; one named any other way (over
// the network, or to be started on demand) is not used.
class SessionBus {
public:
    // Reads the environment: call before a second thread starts.
    SessionBus();

    // Whether the bus answers a first call in time. Blocks for a second at
    // most; may run on a second thread while the application starts.
    void probe();

    // Unless the bus answered, points Qt at an address that fails at once.
    // Call after probe(), before any component is made and while no other
    // thread runs.
    void keepQtOffItUnlessItAnswers() const;

private:
    std::string m_address; // empty: none, and the library would start one
    bool m_answers = false;
};
