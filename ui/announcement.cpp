// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QAccessible>
#include <QEvent>

namespace ui {

Announcement::Announcement(const QString &sentence, QWidget *parent)
    : QWidget(parent)
    , m_sentence(sentence)
{
    setObjectName(QStringLiteral("Annonce"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

bool Announcement::event(QEvent *event)
{
    // Hidden with whatever holds it, it is to stay hidden when that is shown.
    if (event->type() == QEvent::Hide && !isHidden())
        hide();
    return QWidget::event(event);
}

void Announcement::say(const QString &sentence)
{
    hide();
    m_sentence = sentence;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
}

} // namespace ui
