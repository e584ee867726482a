// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hotspot.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

Hotspot::Hotspot(const QString &hint, QWidget *parent)
    : QWidget(parent)
{
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(Qt::UpArrowCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Hotspot::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}

void Hotspot::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}

void Hotspot::mouseReleaseEvent(QMouseEvent *event) { event->ignore(); }

void Hotspot::keyPressEvent(QKeyEvent *event)
{
    const bool acts
        = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!acts || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key held down is one press, as a mouse button held down is.
    event->accept();
    if (!event->isAutoRepeat())
        emit pressed();
}

} // namespace ui
