// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuopeningalt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace ui {

namespace {

bool isAltPress(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Alt && !key->isAutoRepeat();
}

} // namespace

MenuOpeningAlt::MenuOpeningAlt(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool MenuOpeningAlt::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key press meets the shortcuts first, as it is made.
        if (isAltPress(event))
            m_altOnItsWay = true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Only the bridge's copies, posted, come late. The presses it holds
        // back may pass this filter first, as they are made, on their way to
        // being held.
        if (event->spontaneous() || !m_altOnItsWay)
            break;
        // The copies come in order: any other key after Alt means that Alt
        // came, or that the screen reader kept it. The same press is seen
        // twice, by the window and by the widget it goes on to: the first
        // settles it.
        const bool late = event->type() == QEvent::KeyPress && isAltPress(event) && m_altBeforeMenu;
        m_altOnItsWay = m_altBeforeMenu = false;
        return late && QApplication::activePopupWidget();
    }
    case QEvent::Show:
        if (m_altOnItsWay && qobject_cast<QMenu *>(watched))
            m_altBeforeMenu = true;
        break;
    case QEvent::Hide:
        // Once the menu is closed an Alt press does nothing of the kind.
        if (qobject_cast<QMenu *>(watched) && !QApplication::activePopupWidget())
            m_altBeforeMenu = false;
        break;
    default: break;
    }
    return false;
}

} // namespace ui
