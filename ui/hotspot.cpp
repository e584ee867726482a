// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hotspot.h"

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

} // namespace ui
