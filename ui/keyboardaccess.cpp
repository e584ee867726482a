// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardaccess.h"

#include "focusring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace ui {

namespace {

bool isPlain(const QKeyEvent *key) { return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

bool isActivation(const QKeyEvent *key)
{
    return isPlain(key)
        && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

bool opensPopup(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Menu && isPlain(key))
        || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

KeyboardAccess::KeyboardAccess(FocusRing *ring, std::vector<QWidget *> controls, QMenu *popup)
    : QObject(ring)
    , m_ring(ring)
    , m_controls(std::move(controls))
    , m_popup(popup)
{
    for (QWidget *control : m_controls) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }
    for (std::size_t i = 1; i < m_controls.size(); ++i)
        QWidget::setTabOrder(m_controls[i - 1], m_controls[i]);
    // The keyboard starts where the reading starts, whenever the window is shown.
    if (!m_controls.empty())
        m_controls.front()->setFocus(Qt::OtherFocusReason);
}

void KeyboardAccess::openPopupAt(QWidget *control)
{
    if (QApplication::activePopupWidget())
        return;
    m_ring->setKeyboardInUse(true);
    m_popup->popup(control->mapToGlobal(control->rect().center()));
    // Opened from the keyboard, it starts on its first item, as menus do; a
    // screen reader reads that item out.
    if (!m_popup->actions().isEmpty())
        m_popup->setActiveAction(m_popup->actions().constFirst());
    // The menu takes the keyboard focus, as it does itself at the first arrow
    // key: Qt then gives the focus back to the control as the menu closes,
    // and tells screen readers so. Otherwise it only lets the control know,
    // and an Escape at once left the reader on the window.
    m_popup->setFocus(Qt::PopupFocusReason);
}

void KeyboardAccess::showHint(QWidget *control)
{
    // Where a hint would show for a pointer at the control's lower left.
    if (control->toolTip().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), control->toolTip(), control);
}

bool KeyboardAccess::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: focusIn(control, static_cast<QFocusEvent *>(event)->reason()); break;
    case QEvent::FocusOut: focusOut(control, static_cast<QFocusEvent *>(event)->reason()); break;
    case QEvent::KeyPress: return keyPress(control, *static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            openPopupAt(control);
            return true;
        }
        break;
    default: break;
    }
    return false;
}

void KeyboardAccess::focusIn(QWidget *control, Qt::FocusReason reason)
{
    const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (byTab)
        m_ring->setKeyboardInUse(true);
    m_ring->setTarget(control);
    if (!byTab)
        return;
    // Its hint shows as the mouse would show it, once the change of focus,
    // which hides any hint, is over; the focus leaving hides it.
    QTimer::singleShot(0, control, [this, control] {
        if (control->hasFocus())
            showHint(control);
    });
    emit reached(control);
}

void KeyboardAccess::focusOut(QWidget *control, Qt::FocusReason reason)
{
    // A pop-up menu or another window takes the keyboard for a while; the
    // focus comes back to the same control.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
        && m_ring->target() == control)
        m_ring->setTarget(nullptr);
}

bool KeyboardAccess::keyPress(QWidget *control, const QKeyEvent &key)
{
    // The next key hides a hint, as the next click does; Escape does only that.
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        if (key.key() == Qt::Key_Escape && isPlain(&key))
            return true;
    }
    if (opensPopup(&key)) {
        openPopupAt(control);
        return true;
    }
    if (!isActivation(&key))
        return false;
    m_ring->setKeyboardInUse(true);
    // A button acts on Space by itself; Enter clicks it too, as in a dialog.
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (button && key.key() != Qt::Key_Space) {
        if (!key.isAutoRepeat())
            button->click();
        return true;
    }
    return false;
}

} // namespace ui
