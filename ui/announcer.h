// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace ui {

class Announcement;

// Says sentences to whoever listens through the accessibility interfaces,
// each through an announcement of its own, taken in turn. A screen reader
// reads a notification's name when it comes to the notification's event,
// which on a busy machine can be a second or more later: one notification
// renamed for each sentence had by then the next sentence's name, and Orca
// said that one twice and the one before never (a run's sentences come 0.7 s
// apart). The last sentence stays shown, for a screen reader that looks
// again.
class Announcer : public QObject {
    Q_OBJECT
public:
    // parent holds the announcements and owns the announcer.
    Announcer(const QString &first, QWidget *parent);

    void announce(const QString &sentence);
    QString sentence() const { return m_sentence; }

signals:
    void announced(const QString &sentence);

private:
    // As many as a reader may lag behind by, in sentences.
    static constexpr std::size_t kAnnouncements = 4;
    std::array<Announcement *, kAnnouncements> m_announcements{};
    std::size_t m_last = 0;
    QString m_sentence;
};

} // namespace ui
