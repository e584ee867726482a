// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputblocker.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// Dynamic property set on the blocked window itself, so that the static isBlocked can find it from
// a widget alone, with no pointer to a blocker.
const char *const kBlocked = "quelvaneInputBlocked";

} // namespace

// Follows parents across window boundaries, so a menu or dialog parented to the blocked window
// counts as blocked too; null gives false.
bool InputBlocker::isBlocked(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->property(kBlocked).toBool())
            return true;
    return false;
}

InputBlocker::InputBlocker(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

InputBlocker::~InputBlocker() { setBlocking(false); }

void InputBlocker::setBlocking(bool blocking)
{
    // Override cursors stack: a second push without its own restore would leave the arrow in place
    // after unblocking.
    if (blocking == m_blocking)
        return;
    m_blocking = blocking;
    m_window->setProperty(kBlocked, blocking);
    if (blocking) {
        qApp->installEventFilter(this);
        QToolTip::hideText();
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    } else {
        qApp->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::HoverEnter:
    case QEvent::HoverMove: break;
    case QEvent::Shortcut:
        // Whatever takes it, an action or the menu bar opening a menu on its
        // access key: while blocking, the blocked window is the only one with
        // shortcuts of its own.
        return std::find(m_letThrough.begin(), m_letThrough.end(), watched) == m_letThrough.end();
    default: return false;
    }
    // Input also passes here addressed to non-widget objects such as a QWindow; it goes on, and is
    // stopped when it reaches a widget of the window.
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && inWindow(widget);
}

bool InputBlocker::inWindow(const QWidget *widget) const
{
    // The match is tested before isWindow(), so a top-level m_window still matches; a separate
    // dialog or menu ends the climb and keeps its input, unlike in isBlocked.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == m_window)
            return true;
        if (widget->isWindow())
            return false;
    }
    return false;
}

} // namespace ui
