// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechservice.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace ui {

// The module's own voice: once turned on, it says the sentences it is given,
// each one cutting the one before, through a speech service reached when it
// is first turned on. Off, it says nothing and reaches nothing.
class Voice : public QObject {
    Q_OBJECT
public:
    using Connect = std::function<std::unique_ptr<SpeechService>(Answered answered)>;

    explicit Voice(
        QObject *parent, Connect connect = connectSpeechDispatcher, int answerWaitMs = kAnswerWaitMs);
    ~Voice() override;

    bool isOn() const { return m_on; }
    // Turned off, it stops at once.
    void setOn(bool on);
    void say(const QString &sentence);

    // How long a service that has not answered yet is waited for before it
    // is said not to be there. speech-dispatcher, started on demand, takes a
    // few seconds at most on a slow machine.
    static constexpr int kAnswerWaitMs = 10000;

signals:
    // Once at most: the service cannot be reached, stopped answering, or has
    // not answered in time.
    void unavailable();

private:
    void answered(bool reached);

    Connect m_connect;
    std::unique_ptr<SpeechService> m_service;
    int m_answerWaitMs;
    QTimer *m_answerWait = nullptr;
    bool m_on = false;
    bool m_toldUnavailable = false;
};

} // namespace ui
