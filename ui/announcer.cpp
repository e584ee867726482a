// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QEvent>

namespace ui {

Announcer::Announcer(const QString &first, QWidget *parent)
    : QWidget(parent)
    , m_sentence(first)
{
    setObjectName(QStringLiteral("Annonce"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

bool Announcer::event(QEvent *event)
{
    // Hidden with whatever holds it, it is to stay hidden when that is shown.
    if (event->type() == QEvent::Hide && !isHidden())
        hide();
    return QWidget::event(event);
}

void Announcer::announce(const QString &sentence)
{
    // Hidden, it takes its new name, which clients that keep names learn
    // from the change; shown again, it is read out.
    hide();
    m_sentence = sentence;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
    emit announced(sentence);
}

} // namespace ui
