// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "audiomonitor.h"

#include <QObject>

#include <memory>

namespace ui {

// The oscilloscope's sound on the desktop, through the session's sound
// server. PulseAudio's client library (the one PipeWire desktops serve too)
// is loaded when the sound is first turned on, not linked: a student who
// never asks for sound loads nothing. Connecting and playing happen on a
// thread of its own, so that a server that is missing, refuses or never
// answers costs the window nothing; it only says, once, that there is no
// sound.
class SoundMonitor : public QObject {
    Q_OBJECT
public:
    explicit SoundMonitor(QObject *parent = nullptr);
    ~SoundMonitor() override;

    bool isOn() const { return m_on; }
    // Turned off, what is sounding fades out.
    void setOn(bool on);
    // Known to have no server to play to.
    bool isUnavailable() const { return m_unavailable; }

    // After each tick of a run: plays its samples, when on.
    void tick(const sim::TickScene &scene);

signals:
    // Once, when no sound server can be reached.
    void unavailable();

private:
    struct Playback;

    std::shared_ptr<Playback> m_playback;
    sim::AudioMonitor m_monitor;
    bool m_on = false;
    bool m_unavailable = false;
};

} // namespace ui
