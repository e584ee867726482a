// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice.h"

#include <QTimer>

namespace ui {

// The first setOn(true) starts a timer and connects; the service's answer or the timeout ends in
// answered(), while say() passes sentences on only when the voice is on.
Voice::Voice(QObject *parent, Connect connect, int answerWaitMs)
    : QObject(parent)
    , m_connect(std::move(connect))
    , m_answerWaitMs(answerWaitMs)
{
}

// The service goes first: from then on it tells this object nothing.
Voice::~Voice() { m_service.reset(); }

void Voice::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (on && !m_service) {
        m_answerWait = new QTimer(this);
        m_answerWait->setSingleShot(true);
        connect(m_answerWait, &QTimer::timeout, this, [this] { answered(false); });
        m_answerWait->start(m_answerWaitMs);
        m_service = m_connect([this](bool reached) {
            // Queued, so answered() runs from the event loop once m_service is set, even if the
            // service answers inside m_connect or from another thread.
            QMetaObject::invokeMethod(
                this, [this, reached] { answered(reached); }, Qt::QueuedConnection);
        });
    }
    if (!on && m_service)
        m_service->say({});
}

void Voice::say(const QString &sentence)
{
    if (m_on && m_service)
        m_service->say(sentence.toStdString());
}

void Voice::answered(bool reached)
{
    m_answerWait->stop();
    // This can run again, as when a failure follows a timeout; the flag keeps the signal to one.
    if (!reached && !m_toldUnavailable) {
        m_toldUnavailable = true;
        emit unavailable();
    }
}

} // namespace ui
