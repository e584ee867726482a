// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <memory>
#include <string>

// Qt's accessibility bridge asks the session bus, with blocking calls, whether
// a screen reader listens, as the window's first components are made. Where
// there is no bus, the D-Bus library would start one (dbus-launch
// --autolaunch) that outlives the program; where a bus takes connections but
// does not answer, each call waits out its timeout and the window shows
// minutes late. So the bus is tried first, on a second thread from the
// program's start, and where it would have to be started or has not answered
// when the first component is made, Qt is given none: the window shows, with
// no bridge, and the first frame waits for no bus. A bus that answers is left
// to Qt, screen readers and all. Only a bus on a local socket is tried; one
// named any other way (over the network, or to be started on demand) is not
// used.
class SessionBus {
public:
    // Reads the environment: call before a second thread starts.
    SessionBus();

    // Tries the bus on a thread of its own, for a second at most, and returns
    // at once.
    void startProbe();

    // Unless the bus has answered by now, points Qt at an address that fails
    // at once: a bus that answers does so within a fraction of a millisecond,
    // long before the application is up, and one that has not by then is not
    // waited for. Call before any component is made.
    void keepQtOffItUnlessItAnswered() const;

private:
    std::string m_address; // empty: none, and the library would start one
    // Shared with the probe, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> m_answered = std::make_shared<std::atomic<bool>>(false);
};
