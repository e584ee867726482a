// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "announcement.h"

#include <QWidget>

namespace ui {

Announcer::Announcer(const QString &first, QWidget *parent)
    : QObject(parent)
    , m_sentence(first)
{
    for (Announcement *&announcement : m_announcements)
        announcement = new Announcement(first, parent);
}

void Announcer::announce(const QString &sentence)
{
    // Only the newest shows, so that a reader looking again finds one.
    m_announcements[m_last]->hide();
    m_last = (m_last + 1) % kAnnouncements;
    m_announcements[m_last]->say(sentence);
    m_sentence = sentence;
    emit announced(sentence);
}

} // namespace ui
