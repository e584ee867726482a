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
//
// The accessibility bus, the one screen readers listen on, is a bus of its
// own, which a desktop session names on the X screen (the AT_SPI_BUS property
// of the root window). It is tried the same way, on a third thread: where the
// session bus is late but the accessibility bus answers, Qt is given that bus
// directly (AT_SPI_BUS_ADDRESS), and screen readers still find the window.
// Qt itself connects to the bus the screen names as its first components are
// made, and one that takes the connection and never answers would hold the
// window for good: where it has not answered by then, Qt is kept off it.
class SessionBus {
public:
    // Reads the environment: call before a second thread starts.
    SessionBus();

    // Tries both buses on threads of their own, for a second at most, and
    // returns at once.
    void startProbe();

    // Points Qt at an address that fails at once for a bus that has not
    // answered by now, and at the accessibility bus where it answered and
    // the session bus did not: a bus that answers does so within a fraction
    // of a millisecond, long before the application is up, and one that has
    // not by then is not waited for (the accessibility bus's probe, which
    // has more to do, is given a tenth of a second more if it is still at
    // work). Call before any component is made.
    void giveQtOnlyWhatAnswered();

    // Where Qt was given the accessibility bus directly, starts its bridge
    // on it, which Qt 6.4 leaves off (later versions start it themselves);
    // where the screen names a bus that has gone, lets Qt take the one the
    // session bus names. Call once the first components are made.
    void settleQtBridge() const;

    // What a probe has heard so far.
    enum class Reply { NotYet, Answered, Refused, NoBus };

private:
    struct Probe {
        std::atomic<Reply> reply{Reply::NotYet};
        std::string address; // written before the reply, read after it
    };

    std::string m_sessionAddress; // empty: none, and the library would start one
    std::string m_display;
    std::string m_givenAccessibilityAddress; // AT_SPI_BUS_ADDRESS, set by the user
    bool m_accessibilityBusGiven = false;
    bool m_accessibilityBusGone = false; // named on the screen, and refused
    // Shared with the probes, which may outlive this object.
    std::shared_ptr<Probe> m_session = std::make_shared<Probe>();
    std::shared_ptr<Probe> m_accessibility = std::make_shared<Probe>();
};
